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
    void onePress_data();
    void onePress();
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
