#include "startup.h"

#include "apptables.h"
#include "desktoplook.h"
#include "flashcontrol.h"
#include "platform.h"
#include "shellslider.h"
#include "wholefile.h"
#include "windowauth.h"
#include "windowmain.h"

#include <QApplication>
#include <QFile>
#include <QIcon>

void prepareProcess()
{
    Platform::prepareWebEngineEnvironment();
    // The web views of the material viewers share the GUI's OpenGL context.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // The spread folder is listed from the start-up directory.
    initTextbookDir();
}

QString readStyleSheet(const QString& path)
{
    return QString::fromLatin1(WholeFile::beforeFirstNul(WholeFile::read(path, WholeFile::maxDocumentSize)));
}

void prepareApplication(QApplication& application)
{
    application.setWindowIcon(QIcon(QStringLiteral("theme/theme.ico")));
    subjectName = QApplication::translate("main", "Ливорна");
    application.setStyleSheet(readStyleSheet(QStringLiteral("theme/style.qss")));
    applyDesktopLook(application);
    fillGroupTables();
}

int runViewer(QApplication& application)
{
    WindowMain window(nullptr);
    window.maximize();
    window.show();
    WindowAuth login(&window);
    // The first movie's player warms up while the pupil types.
    FlashControl::prepareFirst(&login, &window);
    login.exec();
    if (pupilDir == QDir(perUserFolder()))
        return 0;
    window.createSheets();
    FlashControl::prepare(&window);
    return application.exec();
}
