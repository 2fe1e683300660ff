#include "desktoplook.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QStyleFactory>
#include <QTranslator>

void applyDesktopLook(QApplication& application)
{
    // The programs' own texts are Russian already; without Qt's catalogue its dialogs would
    // speak English inside them. A missing catalogue leaves Qt's English texts.
    auto* qtTexts = new QTranslator(&application);
    if (qtTexts->load(QStringLiteral("qtbase_ru"), QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(qtTexts);
    else
        delete qtTexts;
    QStyle* style = QStyleFactory::create(QStringLiteral("Cleanlooks"));
    QApplication::setStyle(style ? style : QStyleFactory::create(QStringLiteral("Fusion")));
}
