#include "viewerweb.h"

#include <QPrinter>

ViewerWeb::ViewerWeb(QWidget* parent)
    : QWebEngineView(parent)
{ }

ViewerWeb::~ViewerWeb()
{
    *alive = false;
}

void ViewerWeb::print(QPrinter* printer)
{
    page()->print(printer, [this, printer, stillAlive = alive](bool) {
        if (*stillAlive)
            emit printed(printer);
    });
}
