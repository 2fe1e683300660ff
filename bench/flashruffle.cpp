// The Flash player: the time from SetMovie to the movie's first FlashCall, and the memory of
// the whole process tree (the viewer and the web engine's helper processes, proportional set
// size), for 1 and for 5 movies open at once. The first iteration of the first benchmark starts
// cold (the web profile and the player's compiled code are made then); it is given on its own
// as cold_ms. Runs on the offscreen platform unless another is set.

#include "flashruffle.h"
#include "flashruffleprofile.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <benchmark/benchmark.h>

#include <memory>
#include <unistd.h>
#include <vector>

namespace {

QString moviePath;

qint64 pssKilobytes(const QString& pid)
{
    QFile file(QStringLiteral("/proc/%1/smaps_rollup").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    QTextStream in(&file);
    for (QString line = in.readLine(); !line.isNull(); line = in.readLine()) {
        if (line.startsWith(QLatin1String("Pss:")))
            return line.section(QLatin1Char(' '), 1, -1, QString::SectionSkipEmpty)
                .section(QLatin1Char(' '), 0, 0)
                .toLongLong();
    }
    return 0;
}

QString parentOf(const QString& pid)
{
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QString stat = QString::fromLatin1(file.readAll());
    // The command name in parentheses may hold blanks; the fields after it are plain.
    return stat.mid(stat.lastIndexOf(QLatin1Char(')')) + 2).section(QLatin1Char(' '), 1, 1);
}

// This process and every process descending from it.
double processTreeMegabytes()
{
    QStringList tree { QString::number(getpid()) };
    const QStringList all = QDir(QStringLiteral("/proc")).entryList({ QStringLiteral("[0-9]*") }, QDir::Dirs);
    for (bool grew = true; grew;) {
        grew = false;
        for (const QString& pid : all) {
            if (!tree.contains(pid) && tree.contains(parentOf(pid))) {
                tree.append(pid);
                grew = true;
            }
        }
    }
    qint64 total = 0;
    for (const QString& pid : qAsConst(tree))
        total += pssKilobytes(pid);
    return double(total) / 1024.0;
}

struct Movie
{
    Movie()
        : host(std::make_unique<QWidget>())
        , control(new FlashRuffle(host.get()))
    {
        QObject::connect(control, &FlashControl::flashCall, control, [this] { ++calls; });
        host->resize(400, 300);
        control->resize(host->size());
        host->show();
    }

    std::unique_ptr<QWidget> host;
    FlashRuffle* control;
    int calls = 0;
};

void firstFlashCall(benchmark::State& state)
{
    static bool cold = true;
    const int count = int(state.range(0));
    for (auto _ : state) {
        std::vector<std::unique_ptr<Movie>> movies;
        for (int i = 0; i < count; ++i)
            movies.push_back(std::make_unique<Movie>());
        QElapsedTimer timer;
        timer.start();
        for (auto& movie : movies)
            movie->control->setMovie(moviePath);
        const auto allCalled = [&movies] {
            for (auto& movie : movies) {
                if (movie->calls == 0)
                    return false;
            }
            return true;
        };
        while (!allCalled() && timer.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        if (!allCalled()) {
            state.SkipWithError("a movie made no call within a minute");
            break;
        }
        state.SetIterationTime(seconds);
        if (cold) {
            state.counters["cold_ms"] = seconds * 1000.0;
            cold = false;
        }
        state.counters["pss_mb"] = processTreeMegabytes();
    }
}

BENCHMARK(firstFlashCall)->Arg(1)->Arg(5)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!qEnvironmentVariableIsSet("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QApplication application(argc, argv);
    FlashRuffleProfile::setPlayerFolder(QStringLiteral(RUFFLE_PLAYER_DIR));
    QTemporaryDir installation;
    const QString movie = installation.filePath(QStringLiteral("movie.swf"));
    if (!FlashRuffle::isInstalled() || !QFile::copy(QStringLiteral(BENCH_MOVIE), movie)) {
        QTextStream(stderr) << "needs the Ruffle player in " RUFFLE_PLAYER_DIR " and the movie " BENCH_MOVIE
                               "\n";
        return 1;
    }
    QDir::setCurrent(installation.path());
    moviePath = movie;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
