// Speed of the Textbook tab's spread view and hitzone table against the bare work they build on,
// each case run in turns with its floor:
//  (a) repainting a spread view of three zones at an unchanged size beside one
//      QPainter::drawPixmap of a pre-scaled pixmap of the same size (the picture must be scaled
//      once per size, not on every paint); at 1200×840 and at half of each side, two sizes whose
//      pictures both fit the processor's cache, so that the growth is the painting's own;
//  (b) reading an "objects.dat" of 25 000 and of 100 000 keys beside a bare
//      QDataStream >> QHash of the same bytes;
//  (c) hover hit tests over a spread with 200 and with 800 zones beside the same points tested
//      against the zones' polygons;
//  (d) the Textbook tab at 1920×1080 turned to the next spread, up to the spread view's first
//      paint (spread file and picture read, picture scaled, zones laid out and drawn), beside
//      the same picture read with a bare QImageReader, scaled to the same size and drawn with
//      one drawImage; once with the next spread not yet prepared (the turn comes before the
//      event loop has run since the last one) and once with it prepared ahead; with spread
//      pictures of 1400×980 and of twice that.
// Every case reads the installation it runs in, which is the current directory. After the runs
// the program prints the goals (a), (b) and (d) and the growth of every case.

#include <QApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <QWindow>
#include <benchmark/benchmark.h>

#include <memory>

#include "benchmain.h"
#include "hitzoneobjects.h"
#include "sheettextbook.h"
#include "shellslider.h"
#include "spreadfile.h"
#include "viewerhitzone.h"
#include "viewerpage.h"

namespace {

constexpr int tableSmall = 25000;
constexpr int tableLarge = 100000;
constexpr int zonesSmall = 200;
constexpr int zonesLarge = 800;
const QSize viewSize(1200, 840);
const QSize screenSize(1920, 1080);
const QSize spreadPicture(1400, 980);
constexpr int turnSpreads = 8; // spreads of each picture size, turned through in order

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
        for (const int scale : { 1, 2 })
            writeTextbook(scale);
    }

    // The installation of a textbook whose spread pictures are spreadPicture times scale.
    QString textbookPath(int scale) const { return dir.filePath(QStringLiteral("textbook-%1").arg(scale)); }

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

    // Spreads whose pictures differ from spread to spread, each with three zones.
    void writeTextbook(int scale) const
    {
        const QDir textbook(textbookPath(scale));
        QDir().mkpath(textbook.filePath(QStringLiteral("data/textbook/pages")));
        for (int k = 0; k < turnSpreads; ++k) {
            const QString name = QStringLiteral("%1-%2")
                                     .arg(2 * k + 4, 3, 10, QLatin1Char('0'))
                                     .arg(2 * k + 5, 3, 10, QLatin1Char('0'));
            const QString picture = QStringLiteral("data/textbook/pages/%1.jpg").arg(name);
            printedPage(spreadPicture * scale, k).save(textbook.filePath(picture), "JPEG", 90);
            QList<QPolygonF> zones;
            for (int z = 0; z < 3; ++z) {
                const QRectF cell(QPointF(100 + z * 400, 600) * scale, QSizeF(300, 200) * scale);
                zones.append(
                    QPolygonF({ cell.topLeft(), cell.topRight(), cell.bottomRight(), cell.bottomLeft() }));
            }
            SpreadFile::write(
                textbook.filePath(QStringLiteral("data/textbook/%1.xml").arg(name)), { picture, zones });
        }
    }

    // Two pages of lines of word-like strokes with a picture on each, as a scanned spread looks.
    static QImage printedPage(const QSize& size, int seed)
    {
        QImage page(size, QImage::Format_RGB32);
        page.fill(QColor(250, 247, 240));
        QPainter painter(&page);
        painter.scale(size.width() / 1400.0, size.height() / 980.0);
        for (int side = 0; side < 2; ++side) {
            const int left = side * 700 + 60;
            for (int line = 0; line < 40; ++line) {
                int x = left;
                for (int word = 0; x < left + 560; ++word) {
                    const int width = 12 + (seed * 7 + line * 13 + word * 29) % 50;
                    painter.fillRect(QRect(x, 60 + line * 12, width, 7), QColor(40, 40, 50));
                    x += width + 6;
                }
            }
            QLinearGradient shade(left, 560, left + 560, 900);
            shade.setColorAt(0, QColor::fromHsv((seed * 40 + side * 90) % 360, 120, 220));
            shade.setColorAt(1, QColor::fromHsv((seed * 40 + side * 90 + 60) % 360, 200, 120));
            painter.setBrush(shade);
            painter.setPen(QPen(Qt::black, 2));
            painter.drawEllipse(QRect(left, 580, 560, 320));
        }
        return page;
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
    const QSize size(viewSize / int(state.range(0)));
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

// The Textbook tab shown at the size of a full-HD screen in a textbook installation of its own,
// turning through its spreads and over to the first again. It works in that installation's
// folder and returns to the previous current directory.
class TurningTab
{
public:
    explicit TurningTab(int scale)
        : previous(QDir::currentPath())
    {
        QDir::setCurrent(installation().textbookPath(scale));
        initTextbookDir();
        tab = std::make_unique<SheetTextbook>();
        tab->resize(screenSize);
        tab->show();
        page = tab->findChild<ViewerPage*>();
        while (!page->isVisible() || page->pictureRect().isNull() || !tab->windowHandle()->isExposed())
            QCoreApplication::processEvents();
    }
    ~TurningTab()
    {
        tab.reset();
        QDir::setCurrent(previous);
    }

    // Turns forward from a spread that has a next one; with ahead, only once the view has
    // prepared it. Returns the seconds of the turn itself.
    double turn(bool ahead)
    {
        if (tab->slider->value() == tab->slider->maximum())
            tab->slider->setValue(0);
        const QString next = ShellSlider::pagePath(tab->slider->value() + 1);
        while (ahead && page->preparedPage() != next)
            QCoreApplication::processEvents();
        return secondsOf([&] { tab->clickNext(); });
    }

    // The floor of a turn: the picture of the spread shown, read with a bare reader, scaled to
    // the size the view shows it at and drawn once on a screen-sized canvas.
    double bareTurn()
    {
        const QString picture = SpreadFile::read(tab->slider->currentPagePath()).spread.picture;
        const QSize size = page->pictureRect().size();
        return secondsOf([&] {
            QImageReader reader(picture);
            const QImage read = reader.read();
            const QImage scaled = read.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            QPainter painter(&screen);
            painter.drawImage(4, 4, scaled);
        });
    }

private:
    const QString previous;
    std::unique_ptr<SheetTextbook> tab;
    ViewerPage* page = nullptr;
    QImage screen { screenSize, QImage::Format_ARGB32_Premultiplied };
};

void turnSpread(benchmark::State& state)
{
    TurningTab tab(int(state.range(0)));
    runPaired(
        state, [&] { return tab.turn(false); }, [&] { return tab.bareTurn(); });
}

void turnSpreadPrepared(benchmark::State& state)
{
    TurningTab tab(int(state.range(0)));
    runPaired(
        state, [&] { return tab.turn(true); }, [&] { return tab.bareTurn(); });
}

} // namespace

BENCHMARK(turnSpread)->Arg(1)->Arg(2)->Apply(paired<60>);
BENCHMARK(turnSpreadPrepared)->Arg(1)->Arg(2)->Apply(paired<60>);
BENCHMARK(repaintSpreadView)->Arg(1)->Arg(2)->Apply(paired<200, benchmark::kMicrosecond>);
BENCHMARK(readHitzoneTable)->Arg(tableSmall)->Arg(tableLarge)->Apply(paired<20>);
BENCHMARK(hoverHitTest)->Arg(zonesSmall)->Arg(zonesLarge)->Apply(paired<40>);

int main(int argc, char* argv[])
{
    drawOffscreenUnlessNamed();
    QApplication application(argc, argv);
    // Built before any clock runs; its pictures are read only from inside it.
    QDir::setCurrent(installation().dir.path());

    return runAndPrint(argc, argv, [&](RatioReporter& reporter) {
        reporter.printGoal("(a) spread view repaint / drawPixmap", "repaintSpreadView/1", 2);
        reporter.printGoal("(b) objects.dat reader / QDataStream >> QHash",
            "readHitzoneTable/" + std::to_string(tableSmall), 1.3);
        reporter.printGoal("(d) spread turn / QImageReader + drawImage", "turnSpread/1", 1.3);
        reporter.printGoal(
            "(d) spread turn prepared ahead / QImageReader + drawImage", "turnSpreadPrepared/1", 0.3);
        const QSize small = viewSize / 2;
        reporter.printGrowth("(a) spread view repaint", "repaintSpreadView/2", "repaintSpreadView/1",
            small.width() * small.height(), viewSize.width() * viewSize.height());
        reporter.printGrowth("(b) objects.dat reader", "readHitzoneTable/" + std::to_string(tableSmall),
            "readHitzoneTable/" + std::to_string(tableLarge), tableSmall, tableLarge);
        const double picturePixels = spreadPicture.width() * spreadPicture.height();
        reporter.printGrowth(
            "(d) spread turn", "turnSpread/1", "turnSpread/2", picturePixels, 4 * picturePixels);
        reporter.printGrowth("(d) spread turn prepared ahead", "turnSpreadPrepared/1", "turnSpreadPrepared/2",
            picturePixels, 4 * picturePixels);
        reporter.printGrowth("(c) hover hit test", "hoverHitTest/" + std::to_string(zonesSmall),
            "hoverHitTest/" + std::to_string(zonesLarge), zonesSmall, zonesLarge);
    });
}
