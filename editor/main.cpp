#include "desktoplook.h"
#include "mainwindow.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    applyDesktopLook(app);
    MainWindow window;
    return app.exec();
}
