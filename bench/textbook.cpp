// Speed of the Textbook tab's spread view and hitzone table against the bare work they build on:
//  (a) repainting a spread view of three zones at an unchanged size beside one
//      QPainter::drawPixmap of a pre-scaled pixmap of the same size (the picture must be scaled
//      once per size, not on every paint);
//  (b) reading an "objects.dat" of 100 000 keys beside a bare QDataStream >> QHash of the
//      same bytes;
//  (c) a hover hit test over a spread with 200 zones.
// After the runs the program prints the ratios (a) and (b).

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

constexpr int tableKeys = 100000;
constexpr int zoneRows = 10;
constexpr int zoneColumns = 20;
const QSize viewSize(1200, 840);

// The installation every benchmark reads: a spread picture with 200 zones and an objects.dat.
struct Installation
{
    QTemporaryDir dir;
    QString picturePath;
    QString spreadPath; // three zones, as on a real spread
    QString denseSpreadPath; // 200 zones
    QString tablePath;
    QByteArray tableBytes;

    Installation()
    {
        QImage picture(1400, 980, QImage::Format_RGB32);
        picture.fill(QColor(250, 245, 235));
        QPainter painter(&picture);
        QList<QPolygonF> zones;
        for (int row = 0; row < zoneRows; ++row) {
            for (int column = 0; column < zoneColumns; ++column) {
                const QRectF cell(20 + column * 68, 20 + row * 94, 56, 80);
                painter.fillRect(cell, QColor(60 + 9 * column, 90 + 12 * row, 200));
                zones.append(
                    QPolygonF({ cell.topLeft(), cell.topRight(), cell.bottomRight(), cell.bottomLeft() }));
            }
        }
        painter.end();
        picturePath = dir.filePath(QStringLiteral("data/page.png"));
        QDir().mkpath(dir.filePath(QStringLiteral("data")));
        picture.save(picturePath);
        spreadPath = dir.filePath(QStringLiteral("data/004-005.xml"));
        SpreadFile::write(spreadPath, { picturePath, zones.mid(0, 3) });
        denseSpreadPath = dir.filePath(QStringLiteral("data/006-007.xml"));
        SpreadFile::write(denseSpreadPath, { picturePath, zones });

        QHash<QString, QStringList> table;
        for (int i = 0; i < tableKeys; ++i)
            table.insert(hitzoneKey(QStringLiteral("%1-%2")
                                        .arg(i / 100, 3, 10, QLatin1Char('0'))
                                        .arg(i / 100 + 1, 3, 10, QLatin1Char('0')),
                             i % 100 + 1),
                { QStringLiteral("m%1").arg(i, 5, 10, QLatin1Char('0')),
                    QStringLiteral("m%1").arg(i + 7, 5, 10, QLatin1Char('0')) });
        QDataStream stream(&tableBytes, QIODevice::WriteOnly);
        stream << table;
        tablePath = dir.filePath(QStringLiteral("data/objects.dat"));
        QFile file(tablePath);
        file.open(QIODevice::WriteOnly);
        file.write(tableBytes);
    }
};

Installation& installation()
{
    static Installation built;
    return built;
}

void repaintSpreadView(benchmark::State& state)
{
    ViewerPage page;
    page.resize(viewSize);
    page.loadPage(installation().spreadPath);
    QImage target(viewSize, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        // The view's own painting: the window background belongs to the tab behind it.
        page.render(&target, QPoint(), QRegion(), QWidget::RenderFlags());
        benchmark::DoNotOptimize(target.constBits());
    }
}

void drawPrescaledPixmap(benchmark::State& state)
{
    const QImage picture(installation().picturePath);
    const QPixmap scaled = QPixmap::fromImage(
        picture.scaled(viewSize - QSize(8, 8), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    QImage target(viewSize, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&target);
        painter.drawPixmap(4, 4, scaled);
        painter.end();
        benchmark::DoNotOptimize(target.constBits());
    }
}

void readHitzoneTable(benchmark::State& state)
{
    for (auto _ : state) {
        const QHash<QString, QStringList> table = readHitzoneObjects(installation().tablePath);
        benchmark::DoNotOptimize(table.size());
    }
}

void bareDataStreamHash(benchmark::State& state)
{
    for (auto _ : state) {
        QFile file(installation().tablePath);
        file.open(QIODevice::ReadOnly);
        QDataStream stream(&file);
        QHash<QString, QStringList> table;
        stream >> table;
        benchmark::DoNotOptimize(table.size());
    }
}

// Pointer positions spread over the view, most of them between or outside the zones, so that
// a test usually walks every zone.
void hoverHitTest(benchmark::State& state)
{
    ViewerPage page;
    page.resize(viewSize);
    page.loadPage(installation().denseSpreadPath);
    QVector<QPointF> points;
    for (int y = 0; y < viewSize.height(); y += 37)
        for (int x = 0; x < viewSize.width(); x += 41)
            points.append(QPointF(x, y));
    int next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(page.hitzoneAt(points.at(next)));
        next = (next + 1) % points.size();
    }
}

} // namespace

BENCHMARK(repaintSpreadView)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
BENCHMARK(drawPrescaledPixmap)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
BENCHMARK(readHitzoneTable)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(bareDataStreamHash)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(hoverHitTest)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

int main(int argc, char* argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    installation(); // built before any clock runs

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    reporter.printRatio(
        "(a) spread view repaint / drawPixmap", "repaintSpreadView", "drawPrescaledPixmap", 2);
    reporter.printRatio(
        "(b) objects.dat reader / QDataStream >> QHash", "readHitzoneTable", "bareDataStreamHash", 1.3);
    benchmark::Shutdown();
    return 0;
}
