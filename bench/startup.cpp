// The viewer's start-up up to the main window shown behind the login (icon, style sheet,
// style, group tables, the skinned main window built, maximised and shown), beside a bare
// QWidget created and shown in the same process. Run it in a content installation, e.g.
//   cd build/demo-install && ../bench/bench_startup
// Nothing that only a later tab needs may be loaded before the login: the target is a ratio
// of at most 2.

#include "startup.h"
#include "ratioreporter.h"
#include "windowmain.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

QApplication* application = nullptr;

// Returns once the window system has shown the window and it has painted.
void waitExposed(QWidget& widget)
{
    QElapsedTimer timer;
    timer.start();
    while (!(widget.windowHandle() && widget.windowHandle()->isExposed()) && timer.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::processEvents();
}

void startupToMainWindow(benchmark::State& state)
{
    for (auto _ : state) {
        prepareApplication(*application);
        WindowMain window(nullptr);
        window.maximize();
        window.show();
        waitExposed(window);
    }
}
BENCHMARK(startupToMainWindow)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The two halves of the start-up on their own, to see where its time goes.
void applicationLook(benchmark::State& state)
{
    for (auto _ : state)
        prepareApplication(*application);
}
BENCHMARK(applicationLook)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void mainWindowShown(benchmark::State& state)
{
    prepareApplication(*application);
    for (auto _ : state) {
        WindowMain window(nullptr);
        window.maximize();
        window.show();
        waitExposed(window);
    }
}
BENCHMARK(mainWindowShown)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void bareWidget(benchmark::State& state)
{
    for (auto _ : state) {
        QWidget widget;
        widget.showMaximized();
        waitExposed(widget);
    }
}
BENCHMARK(bareWidget)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Prints the usual table and keeps each benchmark's real time per iteration for the ratio.

} // namespace

int main(int argc, char* argv[])
{
    if (!QDir(QStringLiteral("theme")).exists()) {
        std::fprintf(stderr, "bench_startup: run it in a content installation (no theme/ in %s)\n",
            qPrintable(QDir::currentPath()));
        return 1;
    }
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    prepareProcess();
    QApplication app(argc, argv);
    application = &app;
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("start-up / bare widget", "startupToMainWindow", "bareWidget", 2);
    return 0;
}
