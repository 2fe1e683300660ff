#include "doublepage.h"

#include "spreadfile.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

#include <limits>

namespace {

const int gridStep = 5;

const QColor gridColor(150, 150, 150, 127);
const QColor zoneColor(255, 0, 0, 255);
const QColor zoneFill(255, 0, 0, 32);

// The corner that follows last when the author clicks at p: the new edge is horizontal when p
// lies further away across than along, otherwise vertical (equal distances included).
QPointF snapped(const QPointF& last, const QPointF& p)
{
    if (qAbs(last.y() - p.y()) < qAbs(last.x() - p.x()))
        return QPointF(p.x(), last.y());
    return QPointF(last.x(), p.y());
}

void showWarning(const QString& text)
{
    QMessageBox::warning(nullptr, DoublePage::tr("Error!!!"), text, QMessageBox::Ok);
}

} // namespace

DoublePage::DoublePage(QWidget* parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAttribute(Qt::WA_MouseTracking);
    hitzones.append(QPolygonF());
}

void DoublePage::attachImage(const QString& path)
{
    imagePath = path;
    image = QImage(path);
    setFixedSize(image.size());
    repaint();
}

void DoublePage::closeHitzone()
{
    QPolygonF& open = hitzones.last();
    if (open.isEmpty())
        return;
    const QPointF first = open.first();
    QPointF& last = open.last();
    if (qAbs(first.y() - last.y()) < qAbs(first.x() - last.x()))
        last.setY(first.y());
    else
        last.setX(first.x());
    hitzones.append(QPolygonF());
    repaint();
}

void DoublePage::removeLastPoint()
{
    QPolygonF& open = hitzones.last();
    if (!open.isEmpty())
        open.removeLast();
    repaint();
}

void DoublePage::saveToFile()
{
    if (fileName.isNull()) {
        fileName
            = QFileDialog::getSaveFileName(this, tr("Сохранить файл"), QString(), QStringLiteral("*.xml"));
        if (fileName.isEmpty()) {
            fileName = QString();
            return;
        }
    }
    const QString stored = SpreadFile::storedPicturePath(imagePath);
    if (stored.isNull()) {
        showWarning(tr("The folder \"data\" not found!!!"));
        return;
    }
    const Spread spread { stored, hitzones.mid(0, hitzones.size() - 1) };
    QString reason;
    if (!SpreadFile::write(fileName, spread, &reason))
        showWarning(tr("The file \"%1\" not saved: %2").arg(fileName, reason));
}

void DoublePage::loadFromFile(const QString& name)
{
    fileName = name;
    hitzones.clear();
    const SpreadFile::ReadResult result = SpreadFile::read(name);
    if (result.status == SpreadFile::Status::Unreadable) {
        hitzones.append(QPolygonF());
        return;
    }
    if (result.status == SpreadFile::Status::Ok) {
        imagePath = result.spread.picture;
        image = QImage(imagePath);
        hitzones = result.spread.zones;
        // The zones come in picture pixels; bring them into the canvas's current size. Fixing
        // the canvas to the picture's size below brings them back by the resize that follows.
        rescale(image.size(), size());
    }
    hitzones.append(QPolygonF());
    setFixedSize(image.size());
}

void DoublePage::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        QPolygonF& open = hitzones.last();
        const QPointF p = event->localPos();
        open.append(open.isEmpty() ? p : snapped(open.last(), p));
        repaint();
    }
    event->accept();
}

void DoublePage::mouseMoveEvent(QMouseEvent* event)
{
    cursorX = event->pos().x();
    cursorY = event->pos().y();
    event->accept();
    update();
}

void DoublePage::resizeEvent(QResizeEvent* event)
{
    // The first resize, when the canvas is first shown, has no valid old size: the zones are
    // then taken to be in picture pixels.
    rescale(event->oldSize().width() < 0 ? image.size() : event->oldSize(), event->size());
    event->accept();
}

void DoublePage::showEvent(QShowEvent* event)
{
    // The file is read again at the first showing only, when the canvas has its final size;
    // later showings (a window restored after minimising) keep what was drawn since the last save.
    if (!shownBefore) {
        shownBefore = true;
        if (!fileName.isEmpty())
            loadFromFile(fileName);
    }
    QWidget::showEvent(event);
}

void DoublePage::rescale(const QSize& from, const QSize& to)
{
    if (from.isEmpty() || to.isEmpty())
        return;
    scaleX = float(to.width()) / float(from.width());
    scaleY = float(to.height()) / float(from.height());
    for (QPolygonF& zone : hitzones) {
        for (QPointF& point : zone)
            point = QPointF(point.x() * double(scaleX), point.y() * double(scaleY));
    }
}

void DoublePage::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.drawImage(0, 0, image);

    painter.setPen(QPen(gridColor, 0));
    for (int x = 0; x < width(); x += gridStep)
        painter.drawLine(x, 0, x, height());
    for (int y = 0; y < height(); y += gridStep)
        painter.drawLine(0, y, width(), y);

    paintClosedZones(painter);
    paintOpenZone(painter);

    painter.setPen(QPen(Qt::blue, 1));
    painter.drawLine(cursorX, 0, cursorX, height());
    painter.drawLine(0, cursorY, width(), cursorY);
    event->accept();
}

void DoublePage::paintClosedZones(QPainter& painter) const
{
    painter.setPen(QPen(zoneColor, 0));
    painter.setBrush(zoneFill);
    QFont font = painter.font();
    font.setWeight(QFont::Bold);
    for (int i = 0; i < hitzones.size() - 1; ++i) {
        const QPolygonF& zone = hitzones.at(i);
        painter.drawPolygon(zone, Qt::WindingFill);
        const QRectF bounds = zone.boundingRect();
        // A zone from a spread file may be taller than any font: its number then takes the
        // largest size a font has rather than a size that does not fit in an int.
        const qreal half = bounds.height() / 2;
        if (half >= 1)
            font.setPixelSize(int(qMin(half, qreal(std::numeric_limits<int>::max()))));
        painter.setFont(font);
        painter.drawText(bounds, Qt::AlignCenter, QString::number(i + 1));
    }
    painter.setBrush(Qt::NoBrush);
}

void DoublePage::paintOpenZone(QPainter& painter) const
{
    const QPolygonF& open = hitzones.last();
    if (open.isEmpty())
        return;
    QPen pen(zoneColor, 3);
    painter.setPen(pen);
    painter.drawPoint(open.first());
    for (int k = 1; k < open.size(); ++k) {
        const QPointF& from = open.at(k - 1);
        const QPointF& to = open.at(k);
        pen.setWidth(3);
        painter.setPen(pen);
        painter.drawPoint(to);
        pen.setWidth(0);
        painter.setPen(pen);
        if (from.x() != to.x())
            painter.drawLine(0, int(from.y()), width(), int(to.y()));
        else
            painter.drawLine(int(from.x()), 0, int(to.x()), height());
    }
    pen.setWidth(2);
    painter.setPen(pen);
    painter.drawPolyline(open);
}
