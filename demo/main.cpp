#include "generator.h"
#include "movies.h"

#include <QGuiApplication>
#include <QTextStream>

// demo_generator <folder>: writes the demo content installation into folder.
int main(int argc, char* argv[])
{
    // Pictures are drawn off-screen; no display is needed.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    QTextStream err(stderr);
    if (arguments.size() != 2) {
        err << "usage: demo_generator <output folder>\n";
        return 2;
    }
    const QDir root(arguments.at(1));
    if (!QDir().mkpath(root.absolutePath())) {
        err << "cannot create " << root.absolutePath() << "\n";
        return 1;
    }
    writeTheme(root);
    writeHelp(root);
    writeContent(root);
    writeTextbook(root);
    writeMovies(root);
    writeObjects(root);
    return generationFailed() ? 1 : 0;
}
