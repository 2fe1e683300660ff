#include "startup.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    prepareProcess();
    QApplication application(argc, argv);
    prepareApplication(application);
    return runViewer(application);
}
