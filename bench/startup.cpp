// The viewer's start-up up to the main window shown behind the login (the contents read; icon,
// style sheet, style, group tables; the skinned main window built, maximised, shown and
// painted), in turns with a bare QWidget of the same geometry created, shown and painted in the
// same process, over contents of 2 000 and of 8 000 objects. Run it in a
// content installation on a real display, e.g.
//   cd build/demo-install && xvfb-run -a -s "-screen 0 1920x1080x24" ../bench/bench_startup
// Without a display it runs on the offscreen platform, where a bare widget costs almost nothing
// and the ratio says little. Every run starts from cold image caches, as a new process does.
// Nothing that only a later tab needs may be loaded before the login: the target is a ratio
// of at most 1.5.

#include "startup.h"
#include "contentmodel.h"
#include "contentxml.h"
#include "processmodels.h"
#include "ratioreporter.h"
#include "skinimages.h"
#include "windowmain.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPixmapCache>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

constexpr int contentSmall = 2000;
constexpr int contentLarge = 8000;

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

// The files of one size: a "content.xml" of that many objects, written before any clock runs.
QString contentFile(int objects)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("content-%1.xml").arg(objects));
    if (!QFileInfo::exists(path)) {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(contentxml::contentXml(objects));
    }
    return path;
}

// The start-up as main runs it up to the login: the contents read, the application's look, and
// the main window built, maximised, shown and painted; beside a bare widget of the main
// window's geometry shown and painted. Without a window manager showMaximized() would leave a
// bare widget at its default size, and a small window costs the window system far less.
void startupToMainWindow(benchmark::State& state)
{
    const QString content = contentFile(int(state.range(0)));
    runPaired(
        state,
        [&] {
            forgetDecodedImages();
            std::unique_ptr<ContentModel> contents;
            std::unique_ptr<WindowMain> window;
            const double seconds = secondsOf([&] {
                contents = std::make_unique<ContentModel>(content, nullptr);
                prepareApplication(*application);
                window = std::make_unique<WindowMain>(nullptr);
                window->maximize();
                showPainted(*window);
            });
            window.reset();
            contents.reset();
            objectIndex.clear();
            return seconds;
        },
        [&] {
            std::unique_ptr<QWidget> widget;
            return secondsOf([&] {
                widget = std::make_unique<QWidget>();
                widget->setGeometry(QApplication::primaryScreen()->availableGeometry());
                showPainted(*widget);
            });
        });
}
BENCHMARK(startupToMainWindow)
    ->Arg(contentSmall)
    ->Arg(contentLarge)
    ->UseManualTime()
    ->Iterations(30)
    ->Unit(benchmark::kMillisecond);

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
    const std::string small = "startupToMainWindow/" + std::to_string(contentSmall);
    reporter.printGoal("start-up / bare widget", small, 1.5);
    reporter.printGrowth(
        "start-up", small, "startupToMainWindow/" + std::to_string(contentLarge), contentSmall, contentLarge);
    return 0;
}
