#include "generator.h"

#include <QFile>

// The help pages under demo/help are compiled into "help.chm" by chmcmd at build time.
void writeHelp(const QDir& root)
{
    QFile compiled(QStringLiteral(DEMO_HELP_CHM));
    if (!compiled.open(QIODevice::ReadOnly)) {
        reportFailure(compiled.fileName(), compiled.errorString());
        return;
    }
    writeFile(root, QStringLiteral("help.chm"), compiled.readAll());
}
