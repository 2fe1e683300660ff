// The Flash player as the pupil meets it: how soon a movie calls the program and shows its first
// frame after SetMovie, and the memory of the whole process tree (the viewer and the web
// engine's helper processes, proportional set size). Targets:
//   the first movie after login, from the login's end to its first FlashCall   ≤ 600 ms
//   a movie given while the spares are warm, to its first FlashCall            ≤ 250 ms
//   five movies of one material given at once, until all have called           ≤ 800 ms
//   a movie given while the spares are warm, until its first frame shows       ≤ 300 ms
//   the process tree with one movie and the spares, beside the movie alone     ≤ +10 %
//   each further movie                                                         ≤ +40 MB
// The first movie after login is measured in new processes, one login each (the pupil typing for
// a second and a half), in turns with a process that makes no spares (the player as it was
// before them), which then measures the memory. The warm times are measured in turns with their
// floor: a page of the player's profile whose body has the movie's colour, from setHtml until the
// view shows that colour.
// Runs on the offscreen platform unless another is set.

#include "flashruffle.h"
#include "benchmain.h"
#include "flashruffleprofile.h"
#include "flashrufflescheme.h"
#include "flashrufflespare.h"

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
const int loginPairs = 5;
const int typingMilliseconds = 1500;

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

// The megabytes of the process tree once they hold still: the web engine goes on compiling the
// player's code for a while after a movie has started, and its memory with it.
double settledMegabytes()
{
    const double stillWithin = 2;
    QElapsedTimer timer;
    timer.start();
    double before = processTreeMegabytes();
    for (;;) {
        runFor(1000);
        const double now = processTreeMegabytes();
        if (std::abs(now - before) < stillWithin || timer.elapsed() > patience)
            return now;
        before = now;
    }
}

// One login, in a process of its own: a window stands in for the login, shown and waiting while
// the pupil types a name and a password, which takes a pupil typing fast a second and a half;
// with spares the first one warms up meanwhile. The pupil's first movie comes in the turn of the
// event loop right after the login's, which with spares is the turn that goes on to make the
// others. Prints the seconds from the login's end to that movie's first FlashCall. Without
// spares it goes on to the memory of the process tree, each figure once it has settled: with
// that movie alone, once the spares have been made beside it, and with four movies more (which
// take spares, and the spares made again). Memory is compared within one process: from one
// process to the next it differs by more than the spares take.
int runLogin(bool spares)
{
    {
        QWidget loginWindow;
        loginWindow.resize(300, 200);
        if (spares)
            FlashRuffle::prepareFirst(&loginWindow, loginOwner);
        loginWindow.show();
        runFor(typingMilliseconds);
    }
    QElapsedTimer sinceLogin;
    sinceLogin.start();
    if (spares)
        FlashRuffle::prepare(loginOwner);
    QCoreApplication::processEvents();
    Movies movies;
    startMovies(movies, 1, called);
    std::printf("%f", double(sinceLogin.nsecsElapsed()) / 1e9);
    if (!spares) {
        const double alone = settledMegabytes();
        waitForSpares();
        const double withSpares = settledMegabytes();
        startMovies(movies, 4, called);
        runFor(1500);
        waitForSpares();
        std::printf(" %f %f %f", alone, withSpares, settledMegabytes());
    }
    std::printf("\n");
    return 0;
}

struct Login
{
    double seconds;
    // Without spares only; NaN with them.
    double alone;
    double withSpares;
    double fiveMovies;
};

// One login in a new process; a minute and no memory when the process gives no figures.
Login login(bool spares)
{
    QProcess process;
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(QCoreApplication::applicationFilePath(),
        { QLatin1String(loginArgument), QLatin1String(spares ? "spares" : "plain") });
    process.waitForFinished(5 * patience);
    const QStringList figures
        = QString::fromLatin1(process.readAllStandardOutput()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    Login login { patience / 1000.0, std::nan(""), std::nan(""), std::nan("") };
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0
        || figures.size() != (spares ? 1 : 4))
        return login;
    login.seconds = figures.at(0).toDouble();
    if (!spares) {
        login.alone = figures.at(1).toDouble();
        login.withSpares = figures.at(2).toDouble();
        login.fiveMovies = figures.at(3).toDouble();
    }
    return login;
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
    std::vector<double> alone;
    std::vector<double> spareShare;
    std::vector<double> further;
    runPaired(
        state, [] { return login(true).seconds; },
        [&] {
            const Login figures = login(false);
            alone.push_back(figures.alone);
            spareShare.push_back(figures.withSpares / figures.alone);
            further.push_back((figures.fiveMovies - figures.withSpares) / 4);
            return figures.seconds;
        });
    state.counters["pss_alone_mb"] = median(alone);
    state.counters["pss_with_spares_ratio"] = median(spareShare);
    state.counters["pss_further_mb"] = median(further);
}
BENCHMARK(firstMovieAfterLogin)->Apply(paired<loginPairs>);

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
BENCHMARK(warmFirstCall)->Arg(1)->Arg(5)->Apply(paired<5>);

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
BENCHMARK(warmFirstFrame)->Apply(paired<5>);

} // namespace

int main(int argc, char** argv)
{
    drawOffscreenUnlessNamed();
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
    return runAndPrint(argc, argv, [&](RatioReporter& reporter) {
        reporter.printTime("first movie after login, from the login's end to its first FlashCall",
            "firstMovieAfterLogin", 600);
        reporter.printTime("warm movie, to its first FlashCall", "warmFirstCall/1", 250);
        reporter.printTime("five movies of one material, until all have called", "warmFirstCall/5", 800);
        reporter.printTime("warm movie, until its first frame shows", "warmFirstFrame", 300);
        const double alone = reporter.counter("firstMovieAfterLogin", "pss_alone_mb");
        const QByteArray withSpares
            = QStringLiteral("process tree with one movie and the spares, beside the movie alone (%1 MB)")
                  .arg(alone, 0, 'f', 1)
                  .toUtf8();
        reporter.printAmount(withSpares.constData(),
            alone * reporter.counter("firstMovieAfterLogin", "pss_with_spares_ratio"), "MB", 1.1 * alone);
        reporter.printAmount("process tree, each further movie",
            reporter.counter("firstMovieAfterLogin", "pss_further_mb"), "MB", 40);
    });
}
