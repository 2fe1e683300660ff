// The viewer's start-up up to the main window shown behind the login (icon, style sheet,
// style, group tables, the skinned main window built, maximised, shown and painted), beside a
// bare QWidget of the same geometry created, shown and painted in the same process. Run it in a
// content installation on a real display, e.g.
//   cd build/demo-install && xvfb-run -a -s "-screen 0 1920x1080x24" ../bench/bench_startup
// Without a display it runs on the offscreen platform, where a bare widget costs almost nothing
// and the ratio says little. Every run starts from cold image caches, as a new process does.
// Nothing that only a later tab needs may be loaded before the login: the target is a ratio
// of at most 2.

#include "startup.h"
#include "ratioreporter.h"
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

void startupToMainWindow(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        forgetDecodedImages();
        state.ResumeTiming();
        prepareApplication(*application);
        WindowMain window(nullptr);
        window.maximize();
        showPainted(window);
    }
}
BENCHMARK(startupToMainWindow)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The two halves of the start-up on their own, to see where its time goes.
void applicationLook(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        forgetDecodedImages();
        state.ResumeTiming();
        prepareApplication(*application);
    }
}
BENCHMARK(applicationLook)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void mainWindowShown(benchmark::State& state)
{
    prepareApplication(*application);
    for (auto _ : state) {
        state.PauseTiming();
        forgetDecodedImages();
        state.ResumeTiming();
        WindowMain window(nullptr);
        window.maximize();
        showPainted(window);
    }
}
BENCHMARK(mainWindowShown)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// The main window's geometry: without a window manager showMaximized() would leave a bare
// widget at its default size, and a small window costs the window system far less.
void bareWidget(benchmark::State& state)
{
    for (auto _ : state) {
        QWidget widget;
        widget.setGeometry(QApplication::primaryScreen()->availableGeometry());
        showPainted(widget);
    }
}
BENCHMARK(bareWidget)->Unit(benchmark::kMillisecond)->MinTime(2.0);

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
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("start-up / bare widget", "startupToMainWindow", "bareWidget", 2);
    return 0;
}
