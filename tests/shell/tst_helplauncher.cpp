#include "helplauncher.h"
#include "platform.h"

#include <QCoreApplication>
#include <QtTest>

#include <csignal>
#include <sys/types.h>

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
    void processThatTookTheIdCountsAsRunning();
    void unreadableProcessListDoesNothing();
    void failedStartForgetsTheId();
    void idZeroNeverCountsAsRunning();
    void processListHoldsThisProcess();
    void detachedStartIsListed();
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

void tst_HelpLauncher::processThatTookTheIdCountsAsRunning()
{
    FakeProcesses processes;
    helpProcessId = 77;
    processes.running = { 77 };
    launchHelp(processes.platform());
    QCOMPARE(processes.starts, 0);
}

void tst_HelpLauncher::unreadableProcessListDoesNothing()
{
    FakeProcesses processes;
    processes.listable = false;
    helpProcessId = 5;
    launchHelp(processes.platform());
    QCOMPARE(processes.starts, 0);
    QCOMPARE(helpProcessId, qint64(5));
}

void tst_HelpLauncher::failedStartForgetsTheId()
{
    FakeProcesses processes;
    helpProcessId = 9;
    processes.nextId = 0;
    launchHelp(processes.platform());
    QCOMPARE(processes.starts, 1);
    QCOMPARE(helpProcessId, qint64(0));
}

void tst_HelpLauncher::idZeroNeverCountsAsRunning()
{
    FakeProcesses processes;
    processes.running = { 0 };
    processes.nextId = 12;
    launchHelp(processes.platform());
    QCOMPARE(processes.starts, 1);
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
