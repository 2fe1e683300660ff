// The viewer's start-up up to the main window shown behind the login (the installation's
// contents read, as main reads them before the application object exists; icon, style sheet,
// style, group tables; the skinned main window built, maximised, shown and painted), in turns
// with a bare QWidget of the same geometry created, shown and painted in the same process; at
// the size of the screen and at half of its sides. Run it in a content installation on a real
// display, e.g.
//   cd build/demo-install && xvfb-run -a -s "-screen 0 1920x1080x24" ../bench/bench_startup
// Without a display it runs on the offscreen platform, where a bare widget costs almost nothing
// and the ratio says little. Every run starts from cold image caches, as a new process does.
// The target is a ratio of at most 1.5.

#include "startup.h"
#include "benchmain.h"
#include "processmodels.h"
#include "skinimages.h"
#include "windowmain.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPixmapCache>
#include <QScreen>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

QApplication* application = nullptr;

// Counts the paint events of one widget.
class PaintCounter final : public QObject
{
public:
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// Shows a top-level widget and returns once the window system has shown it and it has painted.
void showPainted(QWidget& widget)
{
    PaintCounter counter(widget);
    widget.show();
    QElapsedTimer timer;
    timer.start();
    while (!(widget.windowHandle() && widget.windowHandle()->isExposed() && counter.paints > 0)
        && timer.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// What a new process has not decoded yet.
void forgetDecodedImages()
{
    QPixmapCache::clear();
    SkinImages::clear();
}

// The geometry of a window at one size: the screen's available area (divisor 1, where main
// maximises the main window) or a window of half its sides, no smaller than the main window's
// minimum size of 800 x 600.
QRect windowGeometry(int divisor)
{
    const QRect available = QApplication::primaryScreen()->availableGeometry();
    return QRect(available.topLeft(), (available.size() / divisor).expandedTo(QSize(800, 600)));
}

// The start-up as main runs it up to the login: the contents read, the application's look, and
// the main window built, maximised (or put at the smaller size), shown and painted; beside a
// bare widget of the same geometry shown and painted. Without a window manager showMaximized()
// would leave a bare widget at its default size, and a small window costs the window system far
// less.
void startupToMainWindow(benchmark::State& state)
{
    const int divisor = int(state.range(0));
    const QRect geometry = windowGeometry(divisor);
    runPaired(
        state,
        [&] {
            forgetDecodedImages();
            std::unique_ptr<WindowMain> window;
            const double seconds = secondsOf([&] {
                createContentModels();
                prepareApplication(*application);
                window = std::make_unique<WindowMain>(nullptr);
                if (divisor == 1)
                    window->maximize();
                else
                    window->setGeometry(geometry);
                showPainted(*window);
            });
            window.reset();
            destroyProcessModels();
            return seconds;
        },
        [&] {
            std::unique_ptr<QWidget> widget;
            return secondsOf([&] {
                widget = std::make_unique<QWidget>();
                widget->setGeometry(geometry);
                showPainted(*widget);
            });
        });
}
BENCHMARK(startupToMainWindow)->Arg(1)->Arg(2)->Apply(paired<30>);

} // namespace

int main(int argc, char* argv[])
{
    if (!QDir(QStringLiteral("theme")).exists()) {
        std::fprintf(stderr, "bench_startup: run it in a content installation (no theme/ in %s)\n",
            qPrintable(QDir::currentPath()));
        return 1;
    }
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && !qEnvironmentVariableIsSet("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    prepareProcess();
    QApplication app(argc, argv);
    application = &app;
    std::printf("platform: %s\n", qPrintable(QGuiApplication::platformName()));
    return runAndPrint(argc, argv, [&](RatioReporter& reporter) {
        reporter.printGoal("start-up / bare widget", "startupToMainWindow/1", 1.5);
        const QSize large = windowGeometry(1).size();
        const QSize small = windowGeometry(2).size();
        reporter.printGrowth("start-up", "startupToMainWindow/2", "startupToMainWindow/1",
            small.width() * small.height(), large.width() * large.height());
    });
}
