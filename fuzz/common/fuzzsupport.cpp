#include "fuzzsupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

// The model tester's report of flags on the invalid index: the favorites model makes the empty
// area of its view selectable, editable and enabled, which the tester does not expect.
bool expectedModelReport(const QString& message)
{
    return message.contains(QLatin1String("flags == Qt::ItemIsDropEnabled || flags == 0"));
}

void quietMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const bool modelReport = context.category && qstrcmp(context.category, "qt.modeltest") == 0
        && type != QtDebugMsg && type != QtInfoMsg;
    if (type == QtFatalMsg || (modelReport && !expectedModelReport(message))) {
        std::fprintf(stderr, "%s: %s\n", context.category ? context.category : "qFatal", qPrintable(message));
        std::abort();
    }
}

QTemporaryDir& scratch()
{
    // In memory where the system has it: every input may be written to a file.
    static QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists()
            ? QStringLiteral("/dev/shm/fuzz-XXXXXX")
            : QDir::tempPath() + QStringLiteral("/fuzz-XXXXXX"));
    return dir;
}

} // namespace

namespace Fuzz {

void initialise(bool withWidgets)
{
    qInstallMessageHandler(quietMessages);
    if (!scratch().isValid())
        fail(__FILE__, __LINE__, "scratch folder");
    QDir::setCurrent(scratch().path());
    if (withWidgets && !QCoreApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "fuzz";
        static char* argv[] = { name, nullptr };
        // Lives until the process ends, as the viewer's own application object does.
        new QApplication(argc, argv);
    }
}

QByteArray input(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<int>(size));
}

QString scratchPath(const QString& relative)
{
    return scratch().filePath(relative);
}

QString writeScratch(const QString& relative, const QByteArray& bytes)
{
    const QString path = scratchPath(relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        fail(__FILE__, __LINE__, "writing the scratch file");
    return path;
}

void fail(const char* file, int line, const char* condition)
{
    std::fprintf(stderr, "FUZZ_CHECK failed at %s:%d: %s\n", file, line, condition);
    std::abort();
}

} // namespace Fuzz
