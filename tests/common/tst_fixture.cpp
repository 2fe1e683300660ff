#include "fixture.h"

#include <QtTest>

#include <atomic>
#include <cstdlib>
#include <thread>

class tst_Fixture : public QObject
{
    Q_OBJECT

private slots:
    void installationsWhileAnotherThreadReadsTheEnvironment();
};

// The web engine's threads read the environment for as long as the process runs, while a test
// builds and drops one installation after another.
void tst_Fixture::installationsWhileAnotherThreadReadsTheEnvironment()
{
    std::atomic_bool done { false };
    std::thread reader([&done] {
        while (!done)
            std::getenv("TALMIRA_UNSET_VARIABLE");
    });
    for (int i = 0; i < 500; ++i)
        FixtureInstallation installation;
    done = true;
    reader.join();
}

QTEST_GUILESS_MAIN(tst_Fixture)
#include "tst_fixture.moc"
