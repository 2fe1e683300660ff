// The Flash player as the pupil meets it: how soon a movie calls the program and shows its first
// frame after SetMovie, and the memory of the whole process tree (the viewer and the web
// engine's helper processes, proportional set size). Targets:
//   the first movie after login, to its first FlashCall                         ≤ 600 ms
//   a movie given while the spares are warm, to its first FlashCall             ≤ 250 ms
//   five movies of one material given at once, until all have called            ≤ 800 ms
//   a movie given while the spares are warm, until its first frame shows        ≤ 300 ms
//   the process tree with one movie, beside one that makes no spares            ≤ +10 %
//   each further movie                                                          ≤ +40 MB
// The first movie after login and the memory are measured in new processes, one login each,
// in turns with a process that makes no spares (the player as it was before them). The warm
// times are measured in turns with their floor: a page of the player's profile whose body has
// the movie's colour, from setHtml until the view shows that colour. Runs on the offscreen
// platform unless another is set.

#include "flashruffle.h"
#include "flashruffleprofile.h"
#include "flashrufflescheme.h"
#include "flashrufflespare.h"
#include "ratioreporter.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <unistd.h>
#include <vector>

namespace {

const QColor movieColour(0x20, 0x40, 0xc0);
const QSize movieSize(400, 300);
const int patience = 60000;
// Started with this argument and "spares" or "plain", the program runs one login and prints
// its figures (seconds, megabytes with one movie, with five) on one line.
const char loginArgument[] = "--login";
const int loginPairs = 3;

QString moviePath;
// Stands in for the main window, which owns the spares from the login on.
QObject* loginOwner = nullptr;

// Runs the event loop until done() holds; false when it still does not after a minute.
bool runUntil(const std::function<bool()>& done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > patience)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
    return true;
}

void runFor(int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
}

// True when the centre of widget shows the movie's colour.
bool showsMovieColour(QWidget& widget)
{
    return widget.grab().toImage().pixelColor(widget.rect().center()) == movieColour;
}

// Every spare warm, and a moment for the last one to settle.
void waitForSpares()
{
    FlashRuffle::prepare(loginOwner);
    runUntil([] { return FlashRuffleSpare::warmCount() == FlashRuffleSpare::capacity; });
    runFor(300);
}

// One movie in a top-level window of its own, started with the three calls of the Flash viewer.
// Its first frame fills the stage with the movie's colour.
struct Movie
{
    Movie()
        : host(std::make_unique<QWidget>())
        , control(new FlashRuffle(host.get()))
    {
        QObject::connect(control, &FlashControl::flashCall, control, [this] { ++calls; });
        host->resize(movieSize);
        control->resize(movieSize);
    }

    void start()
    {
        control->setFlashVars(
            QStringLiteral("bgcolor=%23ffffff&param=&history=&type=&caption=&user=pupil1&fill=0x%1")
                .arg(movieColour.name().mid(1)));
        control->setMovie(moviePath);
        control->setBackgroundColor(QStringLiteral("#ffffff"));
        host->show();
    }

    std::unique_ptr<QWidget> host;
    FlashRuffle* control;
    int calls = 0;
};

using Movies = std::vector<std::unique_ptr<Movie>>;

bool called(Movie& movie)
{
    return movie.calls > 0;
}

bool framed(Movie& movie)
{
    return showsMovieColour(*movie.control);
}

// Adds count movies to movies and starts them; the seconds from their start until done holds
// for every movie, a minute when it never does.
double startMovies(Movies& movies, int count, const std::function<bool(Movie&)>& done)
{
    const std::size_t first = movies.size();
    for (int i = 0; i < count; ++i)
        movies.push_back(std::make_unique<Movie>());
    QElapsedTimer timer;
    timer.start();
    for (std::size_t i = first; i < movies.size(); ++i)
        movies[i]->start();
    const bool reached = runUntil([&] {
        return std::all_of(movies.cbegin(), movies.cend(),
            [&](const std::unique_ptr<Movie>& movie) { return done(*movie); });
    });
    return reached ? double(timer.nsecsElapsed()) / 1e9 : patience / 1000.0;
}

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

// The megabytes of this process and of every process descending from it (the web engine's
// QtWebEngineProcess helpers).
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

// One login, in a process of its own: the pupil's first movie comes in the turn of the event
// loop right after the login, which with spares is the turn that begins to make them. Prints
// the seconds from the login to that movie's first FlashCall, then the megabytes of the process
// tree with that movie and with five, each once the player has settled (the spares warm again).
int runLogin(bool spares)
{
    const auto settle = [spares] {
        runFor(1500);
        if (spares)
            waitForSpares();
        runFor(1000);
        return processTreeMegabytes();
    };
    QElapsedTimer timer;
    timer.start();
    if (spares)
        FlashRuffle::prepare(loginOwner);
    QCoreApplication::processEvents();
    Movies movies;
    startMovies(movies, 1, called);
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    const double one = settle();
    startMovies(movies, 4, called);
    const double five = settle();
    std::printf("%f %f %f\n", seconds, one, five);
    return 0;
}

struct Login
{
    double seconds;
    double oneMovie;
    double fiveMovies;
};

// One login in a new process; the memory is NaN when the process gives no figures.
Login login(const char* kind)
{
    QProcess process;
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(
        QCoreApplication::applicationFilePath(), { QLatin1String(loginArgument), QLatin1String(kind) });
    process.waitForFinished(5 * patience);
    const QStringList figures
        = QString::fromLatin1(process.readAllStandardOutput()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0 || figures.size() != 3)
        return { patience / 1000.0, std::nan(""), std::nan("") };
    return { figures.at(0).toDouble(), figures.at(1).toDouble(), figures.at(2).toDouble() };
}

// The median of values, NaN when one of them is.
double median(std::vector<double> values)
{
    if (std::any_of(values.cbegin(), values.cend(), [](double value) { return std::isnan(value); }))
        return std::nan("");
    std::sort(values.begin(), values.end());
    return quantileOf(values, 0.5);
}

// The floor: a page of the player's profile, in the renderer of the movies, showing a body of
// the movie's colour.
double floorPage()
{
    QWebEngineView view;
    auto* page = new QWebEnginePage(FlashRuffleProfile::shared(), &view);
    view.setPage(page);
    view.resize(movieSize);
    QElapsedTimer timer;
    timer.start();
    page->setHtml(QStringLiteral("<body style=\"background:%1\"></body>").arg(movieColour.name()),
        FlashRuffleScheme::pageUrl());
    view.show();
    runUntil([&view] { return showsMovieColour(view); });
    return double(timer.nsecsElapsed()) / 1e9;
}

// Logins with spares in turns with logins without them. It runs first, before this process has
// made anything of the web engine, so that its logins have the machine to themselves.
void firstMovieAfterLogin(benchmark::State& state)
{
    std::vector<double> withSpares;
    std::vector<double> without;
    std::vector<double> further;
    runPaired(
        state,
        [&] {
            const Login figures = login("spares");
            withSpares.push_back(figures.oneMovie);
            further.push_back((figures.fiveMovies - figures.oneMovie) / 4);
            return figures.seconds;
        },
        [&] {
            const Login figures = login("plain");
            without.push_back(figures.oneMovie);
            return figures.seconds;
        });
    state.counters["pss_one_mb"] = median(withSpares);
    state.counters["pss_one_plain_mb"] = median(without);
    state.counters["pss_further_mb"] = median(further);
}
BENCHMARK(firstMovieAfterLogin)->Iterations(loginPairs)->UseManualTime()->Unit(benchmark::kMillisecond);

void warmFirstCall(benchmark::State& state)
{
    const int count = int(state.range(0));
    runPaired(
        state,
        [count] {
            waitForSpares();
            Movies movies;
            return startMovies(movies, count, called);
        },
        floorPage);
}
BENCHMARK(warmFirstCall)->Arg(1)->Arg(5)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

void warmFirstFrame(benchmark::State& state)
{
    runPaired(
        state,
        [] {
            waitForSpares();
            Movies movies;
            return startMovies(movies, 1, framed);
        },
        floorPage);
}
BENCHMARK(warmFirstFrame)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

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
    QObject owner;
    loginOwner = &owner;
    if (argc == 3 && qstrcmp(argv[1], loginArgument) == 0)
        return runLogin(qstrcmp(argv[2], "spares") == 0);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printTime("first movie after login, to its first FlashCall", "firstMovieAfterLogin", 600);
    reporter.printTime("warm movie, to its first FlashCall", "warmFirstCall/1", 250);
    reporter.printTime("five movies of one material, until all have called", "warmFirstCall/5", 800);
    reporter.printTime("warm movie, until its first frame shows", "warmFirstFrame", 300);
    const double plain = reporter.counter("firstMovieAfterLogin", "pss_one_plain_mb");
    const QByteArray withOne = QStringLiteral("process tree with one movie, beside %1 MB without spares")
                                   .arg(plain, 0, 'f', 1)
                                   .toUtf8();
    reporter.printAmount(
        withOne.constData(), reporter.counter("firstMovieAfterLogin", "pss_one_mb"), "MB", 1.1 * plain);
    reporter.printAmount("process tree, each further movie",
        reporter.counter("firstMovieAfterLogin", "pss_further_mb"), "MB", 40);
    benchmark::Shutdown();
    return 0;
}
