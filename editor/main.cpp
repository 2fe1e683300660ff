#include "mainwindow.h"

#include <QApplication>
#include <QStyleFactory>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Cleanlooks comes from the style plugins; Fusion is the nearest built-in look without them.
    QStyle* style = QStyleFactory::create(QStringLiteral("Cleanlooks"));
    QApplication::setStyle(style ? style : QStyleFactory::create(QStringLiteral("Fusion")));
    MainWindow window;
    return app.exec();
}
