#include "introduction.h"

#include "flashcontrol.h"

#include <QCoreApplication>
#include <QVBoxLayout>

Introduction::Introduction(QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FlashControl* flash = FlashControl::create(this);
    layout->addWidget(flash);
    flash->setMovie(QCoreApplication::applicationDirPath() + QStringLiteral("/data/introduction.swf"));
    connect(flash, &FlashControl::flashCall, this, &Introduction::_close);
}

void Introduction::_close()
{
    hide();
}
