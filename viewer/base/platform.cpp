#include "platform.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace Platform {

QString userDataHome()
{
#ifdef Q_OS_WIN
    return QDir::home().filePath(QStringLiteral("Application Data"));
#else
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
#endif
}

bool runningProcessIds(QVector<qint64>* ids, int room)
{
    ids->clear();
#ifdef Q_OS_LINUX
    const QDir proc(QStringLiteral("/proc"));
    if (!proc.exists())
        return false;
    for (const QString& entry : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (ids->size() >= room)
            break;
        bool isNumber = false;
        const qint64 id = entry.toLongLong(&isNumber);
        if (isNumber)
            ids->append(id);
    }
    return true;
#else
    Q_UNUSED(room)
    return false;
#endif
}

qint64 startDetached(const QString& program, const QStringList& arguments)
{
    qint64 id = 0;
    if (!QProcess::startDetached(program, arguments, QDir::currentPath(), &id))
        return 0;
    return id;
}

QString helpViewer()
{
    const QString chosen = qEnvironmentVariable("TALMIRA_HELP_VIEWER");
    if (!chosen.isEmpty())
        return chosen;
    for (const char* name : { "xchm", "kchmviewer" }) {
        const QString found = QStandardPaths::findExecutable(QLatin1String(name));
        if (!found.isEmpty())
            return found;
    }
    return QString();
}

void prepareWebEngineEnvironment()
{
#ifdef Q_OS_UNIX
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
#endif
}

} // namespace Platform
