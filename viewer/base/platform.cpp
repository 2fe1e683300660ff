#include "platform.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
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

#ifdef Q_OS_UNIX
namespace {

// The program's side of a detached start, between fork and exec (async-signal-safe calls
// only): standard input, output and error on the null device, every other descriptor closed
// by the exec. When the exec fails, its errno goes to failurePipe.
[[noreturn]] void execInheritingNoHandles(
    const char* path, char* const* argv, const char* folder, int failurePipe)
{
    const int null = ::open("/dev/null", O_RDWR);
    if (null < 0 || ::dup2(null, 0) < 0 || ::dup2(null, 1) < 0 || ::dup2(null, 2) < 0)
        ::_exit(127);
    if (::close_range(3, ~0U, CLOSE_RANGE_CLOEXEC) != 0) {
        for (long fd = 3, last = ::sysconf(_SC_OPEN_MAX); fd < last; ++fd)
            ::fcntl(int(fd), F_SETFD, FD_CLOEXEC);
    }
    if (::chdir(folder) == 0)
        ::execve(path, argv, environ);
    const int error = errno;
    [[maybe_unused]] const ssize_t written = ::write(failurePipe, &error, sizeof error);
    ::_exit(127);
}

} // namespace
#endif

// Unix: started through a process of its own that exits at once, so the program belongs to no
// process of the viewer (never left behind as its zombie) and leads a session of its own.
qint64 startDetached(const QString& program, const QStringList& arguments)
{
#ifdef Q_OS_UNIX
    // Everything the child needs is made before fork: after it only async-signal-safe calls.
    const QByteArray path = QFile::encodeName(QStandardPaths::findExecutable(program));
    if (path.isEmpty())
        return 0;
    QByteArrayList strings { path };
    for (const QString& argument : arguments)
        strings.append(argument.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& string : strings)
        argv.push_back(string.data());
    argv.push_back(nullptr);
    const QByteArray folder = QFile::encodeName(QDir::currentPath());

    int idPipe[2];
    if (::pipe2(idPipe, O_CLOEXEC) != 0)
        return 0;
    const pid_t middle = ::fork();
    if (middle == 0) {
        ::close(idPipe[0]);
        ::setsid();
        int failurePipe[2];
        pid_t id = -1;
        if (::pipe2(failurePipe, O_CLOEXEC) == 0) {
            id = ::fork();
            if (id == 0)
                execInheritingNoHandles(path.constData(), argv.data(), folder.constData(), failurePipe[1]);
            ::close(failurePipe[1]);
            // The pipe closes without a word when the exec succeeded.
            int error = 0;
            if (id > 0 && ::read(failurePipe[0], &error, sizeof error) > 0)
                id = -1;
        }
        const qint64 started = id > 0 ? id : 0;
        [[maybe_unused]] const ssize_t written = ::write(idPipe[1], &started, sizeof started);
        ::_exit(0);
    }
    ::close(idPipe[1]);
    qint64 started = 0;
    if (middle < 0 || ::read(idPipe[0], &started, sizeof started) != sizeof started)
        started = 0;
    ::close(idPipe[0]);
    if (middle > 0)
        ::waitpid(middle, nullptr, 0);
    return started;
#else
    qint64 id = 0;
    if (!QProcess::startDetached(program, arguments, QDir::currentPath(), &id))
        return 0;
    return id;
#endif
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
