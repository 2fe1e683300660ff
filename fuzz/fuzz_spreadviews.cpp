// A spread file as the two programs show it: the viewer's spread view (layout, painting, hit
// test, the snapshot of a pressed hitzone) and the editor's canvas (load, rescale, painting,
// save). Whatever coordinates a file holds, nothing reads outside a zone or the picture, a press
// reports a zone that exists, and what the canvas saves reads back with the zones it showed.

#include "doublepage.h"
#include "fuzzsupport.h"
#include "spreadfile.h"
#include "viewerpage.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>

namespace {

const QSize pictureSize(200, 100);

void press(QWidget* widget, const QPointF& position, Qt::MouseButton button)
{
    QMouseEvent move(QEvent::MouseMove, position, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
    QMouseEvent event(QEvent::MouseButtonPress, position, button, button, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

void render(QWidget* widget)
{
    QImage canvas(widget->size().boundedTo(QSize(1024, 1024)).expandedTo(QSize(1, 1)), QImage::Format_ARGB32);
    widget->render(&canvas);
}

// Points of a zone mapped to the view as the view maps them: its first corner and the middle of
// its bounding box.
QList<QPointF> probes(const QPolygonF& zone, const QRect& picture)
{
    const qreal sx = qreal(picture.width()) / pictureSize.width();
    const qreal sy = qreal(picture.height()) / pictureSize.height();
    const auto map
        = [&](const QPointF& p) { return QPointF(p.x() * sx + picture.left(), p.y() * sy + picture.top()); };
    return { map(zone.value(0)), map(zone.boundingRect().center()) };
}

void spreadView(const QString& path)
{
    ViewerPage page;
    page.resize(400, 300);
    int pressed = -1;
    QObject::connect(
        &page, &ViewerPage::selectedHitzone, [&](int number, const QImage&) { pressed = number; });
    page.loadPage(path);
    render(&page);
    const QList<QPolygonF> zones = page.zones();
    for (int i = 0; i < qMin(zones.size(), 16); ++i) {
        for (const QPointF& probe : probes(zones.at(i), page.pictureRect())) {
            pressed = -1;
            press(&page, probe, i % 2 ? Qt::RightButton : Qt::LeftButton);
            FUZZ_CHECK(pressed == -1 || (pressed >= 1 && pressed <= zones.size()));
        }
    }
    page.resize(97, 61);
    render(&page);
    press(&page, QPointF(48, 30), Qt::LeftButton);
}

void editorCanvas(const QString& path)
{
    DoublePage canvas;
    canvas.loadFromFile(path);
    canvas.show();
    render(&canvas);
    const int closed = canvas.zones().size() - 1;
    FUZZ_CHECK(closed >= 0);
    press(&canvas, QPointF(10, 10), Qt::LeftButton);
    press(&canvas, QPointF(60, 12), Qt::LeftButton);
    press(&canvas, QPointF(58, 40), Qt::LeftButton);
    canvas.closeHitzone();
    render(&canvas);
    // Saving a picture outside any "data" folder would ask the author in a message box.
    if (SpreadFile::storedPicturePath(canvas.picturePath()).isNull())
        return;
    canvas.saveToFile();
    const SpreadFile::ReadResult saved = SpreadFile::read(path);
    FUZZ_CHECK(saved.status == SpreadFile::Status::Ok);
    FUZZ_CHECK(saved.spread.zones.size() == closed + 1);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Fuzz::initialise(true);
    QImage picture(pictureSize, QImage::Format_RGB32);
    picture.fill(Qt::yellow);
    QDir().mkpath(Fuzz::scratchPath(QStringLiteral("data")));
    FUZZ_CHECK(picture.save(Fuzz::scratchPath(QStringLiteral("data/pic.png"))));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path
        = Fuzz::writeScratch(QStringLiteral("data/textbook/012-013.xml"), Fuzz::input(data, size));
    spreadView(path);
    editorCanvas(path);
    return 0;
}
