#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>

// The drawing steps the demo's pictures share: the textbook's figures and the materials'
// pictures are put together from these.
namespace Figures {

// The dark brown of outlines, eyes and labels.
const QColor outline(48, 40, 34);

void drawSun(QPainter& painter, const QPointF& centre, qreal radius);
// A wavy band of hills filling r from its bottom up to about height.
void drawHills(QPainter& painter, const QRectF& r, const QColor& color, qreal height, qreal phase);
// A broad-leaved tree standing on foot.
void drawTree(QPainter& painter, const QPointF& foot, qreal height);
void drawFlower(QPainter& painter, const QPointF& foot, qreal height, const QColor& petals);
// A small bird facing right.
void drawBird(QPainter& painter, const QPointF& centre, qreal size, const QColor& body = QColor(200, 84, 60));
void drawFish(QPainter& painter, const QPointF& centre, qreal size, const QColor& color);
// Three snow-capped peaks along the bottom of r.
void drawMountains(QPainter& painter, const QRectF& r);
// A compass card with its needles and the letter of the north.
void drawCompass(QPainter& painter, const QPointF& centre, qreal radius);

// A sky from blue at the top to pale at the bottom.
void fillSky(QPainter& painter, const QRectF& r);
void drawCloud(
    QPainter& painter, const QPointF& centre, qreal size, const QColor& color = QColor(250, 252, 255));
// Slanted rain strokes under a cloud of the given width.
void drawRain(QPainter& painter, const QPointF& top, qreal width, qreal length);
// The Earth with its tilted axis; its right half lit by a sun to the right.
void drawGlobe(QPainter& painter, const QPointF& centre, qreal radius);
// A fir standing on foot.
void drawConifer(QPainter& painter, const QPointF& foot, qreal height);
// A birch: a white trunk with black marks and a light crown.
void drawBirch(QPainter& painter, const QPointF& foot, qreal height);
enum class Leaf
{
    Maple,
    Oak,
    Birch
};
void drawLeaf(QPainter& painter, const QPointF& centre, qreal size, Leaf kind);
void drawDrop(
    QPainter& painter, const QPointF& centre, qreal size, const QColor& color = QColor(70, 140, 220));
// A line with an arrowhead at to.
void drawArrow(
    QPainter& painter, const QPointF& from, const QPointF& to, const QColor& color, qreal width = 3);
// Text centred in r, in a sans-serif font of the given pixel size.
void drawLabel(QPainter& painter, const QRectF& r, const QString& text, int pixelSize,
    const QColor& color = outline, bool bold = false);
enum class Track
{
    Hare,
    Fox,
    Bird
};
// A trail of footprints across r, as the animal leaves it on snow.
void drawTracks(QPainter& painter, const QRectF& r, Track kind);
// A young plant: stage 0 a seed in the soil, 1 its first root, 2 a sprout, 3 a plant with leaves.
void drawSprout(QPainter& painter, const QPointF& ground, qreal size, int stage);

} // namespace Figures
