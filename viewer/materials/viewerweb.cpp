#include "viewerweb.h"

#include "partprinter.h"
#include "viewerwebguard.h"
#include "wholefile.h"

#include <QPrinter>

ViewerWeb::ViewerWeb(QWidget* parent)
    : QWebEngineView(parent)
{
    setPage(new QWebEnginePage(ViewerWebGuard::profile(), this));
}

ViewerWeb::~ViewerWeb()
{
    *alive = false;
}

void ViewerWeb::print(QPrinter* printer)
{
    auto done = [this, printer, stillAlive = alive] {
        if (*stillAlive)
            emit printed(printer);
    };
    const QString file = beginPrintPart(printer);
    if (file.isEmpty()) {
        page()->print(printer, [done](bool) { done(); });
        return;
    }
    // The page is ready only after the other parts of the material have printed and moved the
    // printer on to their own files: it is written to the part's file it started with.
    page()->printToPdf(
        [done, file](const QByteArray& pdf) {
            if (!pdf.isEmpty())
                WholeFile::save(file, pdf);
            done();
        },
        printer->pageLayout());
}
