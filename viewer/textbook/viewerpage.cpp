#include "viewerpage.h"

#include "contentroot.h"
#include "spreadfile.h"

#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QTimer>

namespace {

const QColor outerFrameColor(152, 180, 197);
const QColor innerFrameColor(205, 210, 214);

QPen zonePen()
{
    return QPen(QBrush(QColor(30, 255, 0)), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

QBrush zoneBrush()
{
    return QBrush(QColor(179, 255, 173, 127));
}

// The zone's corners moved inside the picture, with a margin of 2 pixels: a spread file may hold
// any finite coordinate, and a snapshot of a zone reaching far beyond the picture would only
// add empty area, up to sizes that cannot be allocated or rounded to whole pixels. Zones on the
// picture, the editor's axis-parallel ones in particular, keep their exact shape.
QPolygonF insidePicture(const QPolygonF& zone, const QSize& picture)
{
    QPolygonF bounded;
    bounded.reserve(zone.size());
    for (const QPointF& point : zone)
        bounded.append(QPointF(
            qBound(-2.0, point.x(), picture.width() + 2.0), qBound(-2.0, point.y(), picture.height() + 2.0)));
    return bounded;
}

// The 2-pixel frame a pen of width 2 draws along the edges of a whole-pixel rectangle: a band
// from 1 pixel outside to 1 pixel inside each edge. Filled as four strips, which costs a small
// part of what stroking the rectangle does.
void drawFrame(QPainter& painter, const QRect& rect, const QColor& color)
{
    const QRect band = rect.normalized().adjusted(-1, -1, 1, 1);
    painter.fillRect(QRect(band.left(), band.top(), band.width(), 2), color);
    painter.fillRect(QRect(band.left(), band.bottom() - 1, band.width(), 2), color);
    painter.fillRect(QRect(band.left(), band.top() + 2, 2, band.height() - 4), color);
    painter.fillRect(QRect(band.right() - 1, band.top() + 2, 2, band.height() - 4), color);
}

} // namespace

ViewerPage::ViewerPage(QWidget* parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAttribute(Qt::WA_MouseTracking);
}

void ViewerPage::loadPage(const QString& path)
{
    if (preparedFor(path)) {
        shown = std::move(prepared->spread);
    } else {
        // Laid out in every case, also when the file could not be read, so that no outline of
        // the previous spread stays clickable once its zones are gone.
        readSpread(path, shown);
        layOut(shown);
    }
    prepared.reset();
    shownPainted = false;
    repaint();
    hoverHitzone = -1;
}

bool ViewerPage::readSpread(const QString& path, Spread& into) const
{
    into.pageFile = path;
    into.hitzones.clear();
    // No spread files at all give an empty path: nothing to read.
    const SpreadFile::ReadResult result = path.isEmpty() ? SpreadFile::ReadResult() : SpreadFile::read(path);
    if (result.status != SpreadFile::Status::Ok)
        return false;
    into.imageFile = result.spread.picture;
    QImage picture;
    // A picture outside the content installation is a missing picture.
    if (picture.load(ContentRoot::file(into.imageFile)))
        into.image = picture;
    into.hitzones = result.spread.zones;
    return true;
}

void ViewerPage::updateLayout()
{
    layOut(shown);
}

void ViewerPage::layOut(Spread& into) const
{
    const QImage& image = into.image;
    const QPoint centre((width() - 1) / 2, (height() - 1) / 2);
    const QSize fitted = image.size().scaled(size(), Qt::KeepAspectRatio);
    into.area = QRect(QPoint(0, 0), fitted - QSize(8, 8));
    into.area.moveCenter(centre);

    into.scaledHitzones.clear();
    into.outlines.clear();
    into.picture = QPixmap();
    into.outlinesInPicture = false;
    if (image.isNull()) {
        // Without a picture the zones have no place on screen: none is drawn or hit.
        into.imageRect = QRect();
        return;
    }
    into.imageRect = QRect(into.area.topLeft(), image.size().scaled(into.area.size(), Qt::KeepAspectRatio));
    const qreal sx = qreal(into.imageRect.width()) / image.width();
    const qreal sy = qreal(into.imageRect.height()) / image.height();
    into.scaledHitzones.reserve(into.hitzones.size());
    into.outlines.reserve(into.hitzones.size());
    // What the outlines' antialiased pen touches stays within 2 pixels of their paths.
    const QRectF onPicture = QRectF(into.imageRect).adjusted(2, 2, -2, -2);
    bool allOnPicture = true;
    for (const QPolygonF& zone : qAsConst(into.hitzones)) {
        QPolygonF mapped;
        mapped.reserve(zone.size());
        for (const QPointF& point : zone)
            mapped.append(
                QPointF(point.x() * sx + into.imageRect.left(), point.y() * sy + into.imageRect.top()));
        into.scaledHitzones.append(mapped);
        into.outlines.append(outlinePath(mapped));
        allOnPicture = allOnPicture && onPicture.contains(into.outlines.constLast().boundingRect());
    }

    // The picture is scaled once per size, at the screen's pixel ratio. When every outline lies on
    // it, they are drawn into it then too, and a repaint only draws the picture and the frames.
    const qreal ratio = devicePixelRatioF();
    QImage scaled = image.scaled(into.area.size() * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(ratio);
    if (allOnPicture && !into.outlines.isEmpty()) {
        QPainter painter(&scaled);
        painter.translate(-into.imageRect.topLeft());
        paintOutlines(into, painter);
        into.outlinesInPicture = true;
    }
    into.picture = QPixmap::fromImage(std::move(scaled));
}

void ViewerPage::paintOutlines(const Spread& from, QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(zonePen());
    painter.setBrush(zoneBrush());
    for (const QPainterPath& outline : qAsConst(from.outlines))
        painter.drawPath(outline);
}

void ViewerPage::prepareAhead(const QString& path)
{
    aheadPath = path;
    if (prepared && prepared->spread.pageFile != path)
        prepared.reset();
    if (shownPainted)
        prepareSoon();
}

void ViewerPage::prepareSoon()
{
    if (!preparing && !aheadPath.isEmpty() && aheadPath != shown.pageFile && !preparedFor(aheadPath)) {
        preparing = true;
        QTimer::singleShot(0, this, &ViewerPage::prepare);
    }
}

QString ViewerPage::preparedPage() const
{
    return prepared && preparedFor(prepared->spread.pageFile) ? prepared->spread.pageFile : QString();
}

void ViewerPage::prepare()
{
    preparing = false;
    if (aheadPath.isEmpty() || aheadPath == shown.pageFile || preparedFor(aheadPath))
        return;
    prepared.reset();
    Prepared ahead;
    // The times are taken before the files are read: a change made while they are read is
    // seen at the turn.
    ahead.pageModified = QFileInfo(aheadPath).lastModified();
    ahead.spread = shown;
    if (!readSpread(aheadPath, ahead.spread))
        return;
    ahead.pictureModified = QFileInfo(ContentRoot::file(ahead.spread.imageFile)).lastModified();
    layOut(ahead.spread);
    ahead.size = size();
    ahead.ratio = devicePixelRatioF();
    prepared = std::move(ahead);
}

bool ViewerPage::preparedFor(const QString& path) const
{
    return prepared && !path.isEmpty() && prepared->spread.pageFile == path && prepared->size == size()
        && prepared->ratio == devicePixelRatioF() && QFileInfo(path).lastModified() == prepared->pageModified
        && QFileInfo(ContentRoot::file(prepared->spread.imageFile)).lastModified()
        == prepared->pictureModified;
}

int ViewerPage::hitzoneAt(const QPointF& position) const
{
    for (int i = 0; i < shown.scaledHitzones.size(); ++i) {
        if (shown.scaledHitzones.at(i).containsPoint(position, Qt::OddEvenFill))
            return i + 1;
    }
    return -1;
}

QPainterPath ViewerPage::outlinePath(const QPolygonF& zone)
{
    QPainterPath path;
    const int n = zone.size();
    if (n < 2)
        return path;
    const QPointF p0 = zone.at(0);
    const QPointF p1 = zone.at(1);
    // The path starts 1 pixel along the first edge, where the arc of the first corner ends.
    QPointF start = p0;
    if (p0.x() != p1.x())
        start.rx() = p1.x() > p0.x() ? p0.x() + 1 : p0.x() - 1;
    else
        start.ry() = p0.y() > p1.y() ? p0.y() - 1 : p0.y() + 1;
    path.moveTo(start);
    QPointF a = start;
    QPointF b = p1;
    for (int j = 2; j < n; ++j) {
        roundCorner(path, a, b, zone.at(j));
        a = b;
        b = zone.at(j);
    }
    roundCorner(path, a, b, p0);
    roundCorner(path, b, p0, p1);
    return path;
}

void ViewerPage::roundCorner(
    QPainterPath& path, const QPointF& prev, const QPointF& corner, const QPointF& next)
{
    if (next.x() == prev.x())
        return;
    const qreal x = corner.x();
    const qreal y = corner.y();
    const bool right = next.x() > prev.x();
    QPointF topLeft;
    qreal start = 0;
    qreal sweep = 0;
    if (prev.x() != corner.x()) {
        // Horizontal incoming edge.
        if (right && prev.y() > next.y()) {
            topLeft = QPointF(x - 2, y - 2), start = 270, sweep = 90;
        } else if (right) {
            topLeft = QPointF(x - 2, y), start = 90, sweep = -90;
        } else if (next.y() > prev.y()) {
            topLeft = QPointF(x, y), start = 90, sweep = 90;
        } else {
            topLeft = QPointF(x, y - 2), start = 270, sweep = -90;
        }
    } else {
        // Vertical incoming edge.
        if (right && prev.y() > next.y()) {
            topLeft = QPointF(x, y), start = 180, sweep = -90;
        } else if (right) {
            topLeft = QPointF(x, y - 2), start = 180, sweep = 90;
        } else if (next.y() > prev.y()) {
            topLeft = QPointF(x - 2, y - 2), start = 0, sweep = -90;
        } else {
            topLeft = QPointF(x - 2, y), start = 0, sweep = 90;
        }
    }
    path.arcTo(QRectF(topLeft, QSizeF(2, 2)), start, sweep);
}

void ViewerPage::hoverAt(const QPointF& position)
{
    hoverHitzone = hitzoneAt(position);
    if (hoverHitzone != -1)
        setCursor(Qt::PointingHandCursor);
    else if (!shown.scaledHitzones.isEmpty())
        setCursor(Qt::ArrowCursor);
}

QImage ViewerPage::snapshot(const QPolygonF& hitzone) const
{
    const QPolygonF zone = insidePicture(hitzone, shown.image.size());
    const QRectF bounds = zone.boundingRect();
    QImage shot = shown.image.copy(
        qRound(bounds.left()), qRound(bounds.top()), qRound(bounds.width()) + 2, qRound(bounds.height()) + 2);
    if (shot.isNull())
        return shot;
    QPolygon local = zone.toPolygon();
    local.translate(-local.boundingRect().topLeft());

    QPainter painter(&shot);
    // Everything of the zone's bounding box outside the zone turns white.
    painter.setPen(Qt::white);
    painter.setBrush(Qt::white);
    painter.drawPolygon(QPolygon(local.boundingRect()).subtracted(local), Qt::OddEvenFill);
    painter.setPen(zonePen());
    painter.setBrush(zoneBrush());
    painter.drawPath(outlinePath(QPolygonF(local)));
    return shot;
}

void ViewerPage::mousePressEvent(QMouseEvent* event)
{
    hoverAt(event->localPos());
    if (hoverHitzone != -1) {
        const QImage shot = snapshot(shown.hitzones.at(hoverHitzone - 1));
        emit selectedHitzone(hoverHitzone, shot);
    }
    event->accept();
}

void ViewerPage::mouseMoveEvent(QMouseEvent* event)
{
    hoverAt(event->localPos());
    event->accept();
}

void ViewerPage::paintEvent(QPaintEvent*)
{
    // On a screen of another pixel ratio the picture is scaled again for that ratio.
    if (!shown.picture.isNull() && shown.picture.devicePixelRatio() != devicePixelRatioF())
        layOut(shown);
    QPainter painter(this);
    const QPoint topLeft = shown.area.topLeft();
    const QPoint bottomRight = shown.area.bottomRight();
    drawFrame(painter, QRect(topLeft - QPoint(2, 2), bottomRight + QPoint(-1, 3)), outerFrameColor);
    drawFrame(painter, QRect(topLeft, bottomRight + QPoint(-3, 1)), innerFrameColor);

    if (!shown.picture.isNull())
        painter.drawPixmap(shown.imageRect.topLeft(), shown.picture);

    if (!shown.outlinesInPicture)
        paintOutlines(shown, painter);
    painter.end();

    shownPainted = true;
    prepareSoon();
}

void ViewerPage::resizeEvent(QResizeEvent* event)
{
    prepared.reset();
    updateLayout();
    event->accept();
}
