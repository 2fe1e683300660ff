#include "fixture.h"
#include "helplauncher.h"
#include "platform.h"

#include <QCoreApplication>
#include <QtTest>

#include <csignal>
#include <fcntl.h>
#include <sys/types.h>
#include <unistd.h>

// A process table the test controls, and a starter that hands out the next id.
struct FakeProcesses
{
    bool listable = true;
    QVector<qint64> running;
    qint64 nextId = 0;
    int starts = 0;

    HelpPlatform platform()
    {
        return { [this](QVector<qint64>* ids, int room) {
                    if (!listable)
                        return false;
                    *ids = running.mid(0, room);
                    return true;
                },
            [this] {
                ++starts;
                if (nextId)
                    running.append(nextId);
                return nextId;
            } };
    }
};

class tst_HelpLauncher : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void secondPressWhileRunningStartsNone();
    void pressAfterViewerEndedStartsAnother();
    void onePress_data();
    void onePress();
    void processListHoldsThisProcess();
    void detachedStartIsListed();
    void detachedStartInheritsNoHandles();
    void viewerChosenByEnvironment();
};

void tst_HelpLauncher::init()
{
    helpProcessId = 0;
}

void tst_HelpLauncher::secondPressWhileRunningStartsNone()
{
    FakeProcesses processes;
    processes.running = { 1, 200 };
    processes.nextId = 4711;
    launchHelp(processes.platform());
    QCOMPARE(helpProcessId, qint64(4711));
    launchHelp(processes.platform());
    QCOMPARE(processes.starts, 1);
}

void tst_HelpLauncher::pressAfterViewerEndedStartsAnother()
{
    FakeProcesses processes;
    processes.nextId = 300;
    launchHelp(processes.platform());
    processes.running.removeAll(300);
    processes.nextId = 301;
    launchHelp(processes.platform());
    QCOMPARE(processes.starts, 2);
    QCOMPARE(helpProcessId, qint64(301));
}

// One press: whether a viewer is started, and which id is kept afterwards.
void tst_HelpLauncher::onePress_data()
{
    QTest::addColumn<bool>("listable");
    QTest::addColumn<QVector<qint64>>("running");
    QTest::addColumn<qint64>("lastId");
    QTest::addColumn<qint64>("nextId");
    QTest::addColumn<int>("starts");
    QTest::addColumn<qint64>("keptId");

    QTest::newRow("process that took the id counts as running")
        << true << QVector<qint64> { 77 } << qint64(77) << qint64(0) << 0 << qint64(77);
    QTest::newRow("unreadable process list does nothing")
        << false << QVector<qint64>() << qint64(5) << qint64(0) << 0 << qint64(5);
    QTest::newRow("failed start forgets the id")
        << true << QVector<qint64>() << qint64(9) << qint64(0) << 1 << qint64(0);
    QTest::newRow("id zero never counts as running")
        << true << QVector<qint64> { 0 } << qint64(0) << qint64(12) << 1 << qint64(12);
}

void tst_HelpLauncher::onePress()
{
    QFETCH(bool, listable);
    QFETCH(QVector<qint64>, running);
    QFETCH(qint64, lastId);
    QFETCH(qint64, nextId);
    QFETCH(int, starts);
    QFETCH(qint64, keptId);
    FakeProcesses processes;
    processes.listable = listable;
    processes.running = running;
    processes.nextId = nextId;
    helpProcessId = lastId;
    launchHelp(processes.platform());
    QCOMPARE(processes.starts, starts);
    QCOMPARE(helpProcessId, keptId);
}

void tst_HelpLauncher::processListHoldsThisProcess()
{
    QVector<qint64> ids;
    QVERIFY(Platform::runningProcessIds(&ids, 1 << 20));
    QVERIFY(ids.contains(QCoreApplication::applicationPid()));
    QVERIFY(Platform::runningProcessIds(&ids, 1));
    QCOMPARE(ids.size(), 1);
}

void tst_HelpLauncher::detachedStartIsListed()
{
    const qint64 id = Platform::startDetached(QStringLiteral("sleep"), { QStringLiteral("30") });
    QVERIFY(id > 0);
    QVector<qint64> ids;
    QVERIFY(Platform::runningProcessIds(&ids, 1 << 20));
    QVERIFY(ids.contains(id));
    ::kill(pid_t(id), SIGTERM);
    QCOMPARE(Platform::startDetached(QStringLiteral("/nonexistent/help-viewer"), {}), qint64(0));
}

// The help viewer's own messages must not land in the viewer's output, where the Flash call
// lines go, and it must hold none of the viewer's files open: its descriptors are the three
// standard ones, each on the null device.
void tst_HelpLauncher::detachedStartInheritsNoHandles()
{
    // A descriptor the viewer keeps open without close-on-exec, as a library might.
    const int leaked = ::open("/dev/zero", O_RDONLY);
    QVERIFY(leaked > 2);
    const qint64 id = Platform::startDetached(QStringLiteral("sleep"), { QStringLiteral("30") });
    ::close(leaked);
    QVERIFY(id > 0);
    const auto descriptors = [fds = QDir(QStringLiteral("/proc/%1/fd").arg(id))] {
        QStringList targets;
        for (const QString& fd : fds.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
            targets.append(fd + QLatin1Char('>') + QFileInfo(fds.filePath(fd)).symLinkTarget());
        targets.sort();
        return targets;
    };
    // The program has started once the process runs it; its inherited descriptors close during
    // that start, a moment later. Its own start-up then opens and closes its locale files, and
    // is over once it sleeps.
    QTRY_COMPARE(QFileInfo(QStringLiteral("/proc/%1/exe").arg(id)).symLinkTarget(),
        QFileInfo(QStandardPaths::findExecutable(QStringLiteral("sleep"))).canonicalFilePath());
    const auto state = [stat = QStringLiteral("/proc/%1/stat").arg(id)] {
        const QByteArray fields = fileBytes(stat);
        return fields.mid(fields.lastIndexOf(')') + 2, 1);
    };
    QTRY_COMPARE(state(), QByteArray("S"));
    QTRY_COMPARE(descriptors(), (QStringList { "0>/dev/null", "1>/dev/null", "2>/dev/null" }));
    ::kill(pid_t(id), SIGTERM);
}

void tst_HelpLauncher::viewerChosenByEnvironment()
{
    qputenv("TALMIRA_HELP_VIEWER", "/opt/viewer/bin/chm-reader");
    QCOMPARE(Platform::helpViewer(), QStringLiteral("/opt/viewer/bin/chm-reader"));
    qunsetenv("TALMIRA_HELP_VIEWER");
    const QString found = Platform::helpViewer();
    QVERIFY(found.isEmpty() || found.endsWith(QLatin1String("xchm"))
        || found.endsWith(QLatin1String("kchmviewer")));
}

QTEST_GUILESS_MAIN(tst_HelpLauncher)
#include "tst_helplauncher.moc"
