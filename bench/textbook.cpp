// Speed of the Textbook tab's spread view and hitzone table against the bare work they build on,
// each case run in turns with its floor:
//  (a) repainting a spread view of three zones at an unchanged size beside one
//      QPainter::drawPixmap of a pre-scaled pixmap of the same size (the picture must be scaled
//      once per size, not on every paint); at 1200×840 and at twice that;
//  (b) reading an "objects.dat" of 25 000 and of 100 000 keys beside a bare
//      QDataStream >> QHash of the same bytes;
//  (c) hover hit tests over a spread with 200 and with 800 zones beside the same points tested
//      against the zones' polygons.
// After the runs the program prints the goals (a) and (b) and the growth of every case.

#include <QApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "hitzoneobjects.h"
#include "ratioreporter.h"
#include "spreadfile.h"
#include "viewerhitzone.h"
#include "viewerpage.h"

namespace {

constexpr int tableSmall = 25000;
constexpr int tableLarge = 100000;
constexpr int zonesSmall = 200;
constexpr int zonesLarge = 800;
const QSize viewSize(1200, 840);

// The installation every benchmark reads: a spread picture, spreads with 3, 200 and 800 zones
// and two "objects.dat" tables.
struct Installation
{
    QTemporaryDir dir;
    QString picturePath;
    QString spreadPath; // three zones, as on a real spread

    Installation()
    {
        QDir().mkpath(dir.filePath(QStringLiteral("data")));
        picturePath = dir.filePath(QStringLiteral("data/page.png"));
        QImage picture(1400, 980, QImage::Format_RGB32);
        picture.fill(QColor(250, 245, 235));
        QPainter painter(&picture);
        for (int i = 0; i < zonesLarge; ++i)
            painter.fillRect(zoneCell(i), QColor(60 + i % 40 * 4, 90 + i / 40 * 6, 200));
        painter.end();
        picture.save(picturePath);
        spreadPath = dir.filePath(QStringLiteral("data/004-005.xml"));
        SpreadFile::write(spreadPath, { picturePath, zones(3) });
        for (const int count : { zonesSmall, zonesLarge })
            SpreadFile::write(denseSpreadPath(count), { picturePath, zones(count) });
        for (const int keys : { tableSmall, tableLarge })
            writeTable(keys);
    }

    QString denseSpreadPath(int zoneCount) const
    {
        return dir.filePath(QStringLiteral("data/zones-%1.xml").arg(zoneCount));
    }
    QString tablePath(int keys) const
    {
        return dir.filePath(QStringLiteral("data/objects-%1.dat").arg(keys));
    }

private:
    // 40 columns of 20 rows of small cells over the picture.
    static QRectF zoneCell(int i) { return QRectF(20 + i % 40 * 34, 20 + i / 40 * 47, 28, 40); }

    static QList<QPolygonF> zones(int count)
    {
        QList<QPolygonF> list;
        for (int i = 0; i < count; ++i) {
            const QRectF cell = zoneCell(i);
            list.append(
                QPolygonF({ cell.topLeft(), cell.topRight(), cell.bottomRight(), cell.bottomLeft() }));
        }
        return list;
    }

    void writeTable(int keys) const
    {
        QHash<QString, QStringList> table;
        for (int i = 0; i < keys; ++i)
            table.insert(hitzoneKey(QStringLiteral("%1-%2")
                                        .arg(i / 100, 3, 10, QLatin1Char('0'))
                                        .arg(i / 100 + 1, 3, 10, QLatin1Char('0')),
                             i % 100 + 1),
                { QStringLiteral("m%1").arg(i, 5, 10, QLatin1Char('0')),
                    QStringLiteral("m%1").arg(i + 7, 5, 10, QLatin1Char('0')) });
        QFile file(tablePath(keys));
        file.open(QIODevice::WriteOnly);
        QDataStream stream(&file);
        stream << table;
    }
};

Installation& installation()
{
    static Installation built;
    return built;
}

void repaintSpreadView(benchmark::State& state)
{
    const QSize size(viewSize * int(state.range(0)));
    ViewerPage page;
    page.resize(size);
    page.loadPage(installation().spreadPath);
    const QImage picture(installation().picturePath);
    const QPixmap scaled = QPixmap::fromImage(
        picture.scaled(size - QSize(8, 8), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    QImage target(size, QImage::Format_ARGB32_Premultiplied);
    runPaired(
        state,
        [&] {
            // The view's own painting: the window background belongs to the tab behind it.
            return secondsOf([&] { page.render(&target, QPoint(), QRegion(), QWidget::RenderFlags()); });
        },
        [&] {
            return secondsOf([&] {
                QPainter painter(&target);
                painter.drawPixmap(4, 4, scaled);
            });
        });
    benchmark::DoNotOptimize(target.constBits());
}

void readHitzoneTable(benchmark::State& state)
{
    const QString path = installation().tablePath(int(state.range(0)));
    runPaired(
        state,
        [&] {
            return secondsOf([&] {
                const QHash<QString, QStringList> table = readHitzoneObjects(path);
                benchmark::DoNotOptimize(table.size());
            });
        },
        [&] {
            return secondsOf([&] {
                QFile file(path);
                file.open(QIODevice::ReadOnly);
                QDataStream stream(&file);
                QHash<QString, QStringList> table;
                stream >> table;
                benchmark::DoNotOptimize(table.size());
            });
        });
}

// Pointer positions spread over the view, most of them between or outside the zones, so that
// a test usually walks every zone; beside the same points tested against the zones' own
// polygons in the picture's coordinates.
void hoverHitTest(benchmark::State& state)
{
    const QString path = installation().denseSpreadPath(int(state.range(0)));
    ViewerPage page;
    page.resize(viewSize);
    page.loadPage(path);
    QVector<QPointF> points;
    for (int y = 0; y < viewSize.height(); y += 37)
        for (int x = 0; x < viewSize.width(); x += 41)
            points.append(QPointF(x, y));
    const QList<QPolygonF> zones = page.zones();
    runPaired(
        state,
        [&] {
            return secondsOf([&] {
                for (const QPointF& point : qAsConst(points))
                    benchmark::DoNotOptimize(page.hitzoneAt(point));
            });
        },
        [&] {
            return secondsOf([&] {
                for (const QPointF& point : qAsConst(points)) {
                    int found = -1;
                    for (int i = 0; i < zones.size() && found < 0; ++i)
                        found = zones.at(i).containsPoint(point, Qt::OddEvenFill) ? i : -1;
                    benchmark::DoNotOptimize(found);
                }
            });
        });
}

} // namespace

BENCHMARK(repaintSpreadView)->Arg(1)->Arg(2)->UseManualTime()->Iterations(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(readHitzoneTable)
    ->Arg(tableSmall)
    ->Arg(tableLarge)
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(hoverHitTest)
    ->Arg(zonesSmall)
    ->Arg(zonesLarge)
    ->UseManualTime()
    ->Iterations(40)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char* argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    installation(); // built before any clock runs

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    reporter.printGoal("(a) spread view repaint / drawPixmap", "repaintSpreadView/1", 2);
    reporter.printGoal("(b) objects.dat reader / QDataStream >> QHash",
        "readHitzoneTable/" + std::to_string(tableSmall), 1.3);
    const QSize large = viewSize * 2;
    reporter.printGrowth("(a) spread view repaint", "repaintSpreadView/1", "repaintSpreadView/2",
        viewSize.width() * viewSize.height(), large.width() * large.height());
    reporter.printGrowth("(b) objects.dat reader", "readHitzoneTable/" + std::to_string(tableSmall),
        "readHitzoneTable/" + std::to_string(tableLarge), tableSmall, tableLarge);
    reporter.printGrowth("(c) hover hit test", "hoverHitTest/" + std::to_string(zonesSmall),
        "hoverHitTest/" + std::to_string(zonesLarge), zonesSmall, zonesLarge);
    benchmark::Shutdown();
    return 0;
}
