#include "processmodels.h"
#include "startup.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    prepareProcess();
    // The contents are read before the application object exists and before its look is set.
    createContentModels();
    QApplication application(argc, argv);
    prepareApplication(application);
    return runViewer(application);
}
