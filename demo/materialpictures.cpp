#include "materialpictures.h"

#include "figures.h"
#include "themepaint.h"

#include <QHash>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <functional>

using namespace Figures;

namespace {

using Scene = std::function<void(QPainter&, const QRectF&)>;

QPointF at(const QRectF& r, qreal x, qreal y)
{
    return QPointF(r.left() + r.width() * x, r.top() + r.height() * y);
}

QRectF part(const QRectF& r, qreal x, qreal y, qreal w, qreal h)
{
    return QRectF(at(r, x, y), QSizeF(r.width() * w, r.height() * h));
}

void fillGround(QPainter& painter, const QRectF& r, qreal from, const QColor& color)
{
    painter.fillRect(part(r, 0, from, 1, 1 - from), color);
}

// The sea, lake or river water of the water cycle pictures, filled into area.
const QColor water(70, 140, 200);

void fillWater(QPainter& painter, const QRectF& area)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(water);
    painter.drawRect(area);
}

// A column of a table picture: its frame and a shaded head with its name; the head's height is
// a sixth of the column's.
void drawTableColumn(QPainter& painter, const QRectF& column, const QString& name, int textSize)
{
    const QRectF head(column.topLeft(), QSizeF(column.width(), column.height() * 0.16));
    painter.setPen(QPen(outline, 1.5));
    painter.setBrush(QColor(220, 236, 240));
    painter.drawRect(head);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(column);
    drawLabel(painter, head, name, textSize, outline, true);
}

void drawBox(QPainter& painter, const QRectF& box, const QString& text, const QColor& fill)
{
    painter.setPen(QPen(outline, 2));
    painter.setBrush(fill);
    painter.drawRoundedRect(box, 10, 10);
    drawLabel(painter, box, text, int(box.height() * 0.3), outline, true);
}

void drawSolarSystem(QPainter& painter, const QRectF& r)
{
    painter.fillRect(r, QColor(16, 22, 52));
    const qreal s = r.height();
    // The Sun's edge at the left, too big to fit.
    QRadialGradient glow(at(r, -0.12, 0.5), s * 0.42);
    glow.setColorAt(0, QColor(255, 236, 130));
    glow.setColorAt(1, QColor(246, 176, 50));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(at(r, -0.12, 0.5), s * 0.42, s * 0.42);
    struct Planet
    {
        qreal size;
        QColor color;
    };
    const QList<Planet> planets = { { 0.025, QColor(170, 160, 150) }, { 0.04, QColor(230, 200, 130) },
        { 0.042, QColor(70, 130, 210) }, { 0.03, QColor(210, 100, 60) }, { 0.1, QColor(220, 170, 120) },
        { 0.085, QColor(230, 210, 150) }, { 0.06, QColor(150, 210, 230) }, { 0.058, QColor(80, 110, 220) } };
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < planets.size(); ++i) {
        const QPointF centre = at(r, 0.3 + i * 0.09, 0.5);
        painter.setPen(QPen(QColor(200, 200, 230, 90), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(at(r, 0.02, 0.5), centre.x() - r.left() - r.width() * 0.02, s * 0.45);
        painter.setPen(Qt::NoPen);
        painter.setBrush(planets.at(i).color);
        painter.drawEllipse(centre, s * planets.at(i).size, s * planets.at(i).size);
        if (i == 5) {
            painter.setPen(QPen(QColor(240, 225, 180), 2));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(centre, s * 0.14, s * 0.03);
        }
    }
}

void drawWaterCycle(QPainter& painter, const QRectF& r)
{
    fillSky(painter, r);
    drawSun(painter, at(r, 0.12, 0.18), r.height() * 0.08);
    fillWater(painter, part(r, 0, 0.75, 0.5, 0.25));
    QPainterPath hill;
    hill.moveTo(at(r, 0.4, 1));
    hill.quadTo(at(r, 0.75, 0.25), at(r, 1, 0.45));
    hill.lineTo(at(r, 1, 1));
    painter.setBrush(QColor(110, 160, 90));
    painter.drawPath(hill);
    painter.setPen(QPen(water, r.height() * 0.02, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    QPainterPath river;
    river.moveTo(at(r, 0.85, 0.55));
    river.cubicTo(at(r, 0.7, 0.7), at(r, 0.65, 0.8), at(r, 0.48, 0.82));
    painter.drawPath(river);
    for (int i = 0; i < 3; ++i)
        drawArrow(painter, at(r, 0.15 + i * 0.1, 0.7), at(r, 0.2 + i * 0.1, 0.4), QColor(255, 255, 255), 3);
    drawCloud(painter, at(r, 0.55, 0.2), r.width() * 0.25);
    drawArrow(painter, at(r, 0.36, 0.25), at(r, 0.44, 0.22), QColor(255, 255, 255), 3);
    drawRain(painter, at(r, 0.78, 0.3), r.width() * 0.16, r.height() * 0.22);
    drawCloud(painter, at(r, 0.8, 0.2), r.width() * 0.2, QColor(180, 190, 210));
}

void drawCloudBirth(QPainter& painter, const QRectF& r)
{
    fillSky(painter, r);
    drawSun(painter, at(r, 0.85, 0.2), r.height() * 0.09);
    fillWater(painter, part(r, 0, 0.8, 1, 0.2));
    painter.setPen(QPen(QColor(255, 255, 255, 200), 3, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    for (int i = 0; i < 5; ++i) {
        QPainterPath vapour;
        vapour.moveTo(at(r, 0.2 + i * 0.12, 0.78));
        vapour.cubicTo(
            at(r, 0.17 + i * 0.12, 0.65), at(r, 0.23 + i * 0.12, 0.55), at(r, 0.2 + i * 0.12, 0.42));
        painter.drawPath(vapour);
    }
    drawCloud(painter, at(r, 0.45, 0.25), r.width() * 0.4);
}

void drawStatesOfWater(QPainter& painter, const QRectF& r)
{
    painter.fillRect(r, Qt::white);
    const QStringList heads = { QStringLiteral("Лёд"), QStringLiteral("Вода"), QStringLiteral("Пар") };
    const QStringList rows
        = { QStringLiteral("твёрдое"), QStringLiteral("жидкое"), QStringLiteral("газообразное") };
    for (int c = 0; c < 3; ++c) {
        const QRectF column = part(r, 0.04 + c * 0.31, 0.06, 0.3, 0.88);
        drawTableColumn(painter, column, heads.at(c), int(r.height() * 0.06));
        const QPointF centre(column.center().x(), column.top() + column.height() * 0.48);
        const qreal s = column.width() * 0.5;
        if (c == 0) {
            painter.setPen(QPen(QColor(120, 170, 210), 2));
            painter.setBrush(QColor(200, 230, 250));
            painter.drawRect(QRectF(centre - QPointF(s / 2, s / 2), QSizeF(s, s)));
            painter.drawLine(centre - QPointF(s / 2, s / 2), centre + QPointF(s / 2 - 6, -s / 2 + 6));
        } else if (c == 1) {
            drawDrop(painter, centre, s * 1.2);
        } else {
            painter.setPen(QPen(QColor(160, 170, 190), 4, Qt::SolidLine, Qt::RoundCap));
            painter.setBrush(Qt::NoBrush);
            for (int i = 0; i < 3; ++i) {
                QPainterPath steam;
                steam.moveTo(centre + QPointF(-s * 0.4 + i * s * 0.4, s * 0.5));
                steam.cubicTo(centre + QPointF(-s * 0.6 + i * s * 0.4, 0),
                    centre + QPointF(-s * 0.2 + i * s * 0.4, 0),
                    centre + QPointF(-s * 0.4 + i * s * 0.4, -s * 0.5));
                painter.drawPath(steam);
            }
        }
        drawLabel(painter,
            QRectF(
                column.left(), column.top() + column.height() * 0.75, column.width(), column.height() * 0.2),
            rows.at(c), int(r.height() * 0.045));
    }
}

void drawRiverAndLake(QPainter& painter, const QRectF& r)
{
    fillSky(painter, r);
    fillGround(painter, r, 0.35, QColor(120, 170, 100));
    for (int i = 0; i < 9; ++i)
        drawConifer(painter, at(r, 0.05 + i * 0.11, 0.4), r.height() * (0.2 + (i % 3) * 0.04));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(80, 150, 210));
    painter.drawEllipse(part(r, 0.5, 0.55, 0.45, 0.3));
    QPainterPath river;
    river.moveTo(at(r, 0.0, 0.45));
    river.cubicTo(at(r, 0.3, 0.5), at(r, 0.1, 0.95), at(r, 0.55, 0.72));
    painter.setPen(QPen(QColor(80, 150, 210), r.height() * 0.05, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(river);
}

void drawGlasses(QPainter& painter, const QRectF& r)
{
    painter.fillRect(r, QColor(246, 240, 226));
    painter.fillRect(part(r, 0, 0.8, 1, 0.2), QColor(190, 150, 110));
    for (int i = 0; i < 2; ++i) {
        const QRectF glass = part(r, 0.15 + i * 0.45, 0.3, 0.25, 0.5);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(110, 170, 220, 170));
        painter.drawRect(glass.adjusted(4, glass.height() * 0.3, -4, 0));
        if (i == 1) {
            painter.setBrush(QColor(230, 245, 255));
            painter.setPen(QPen(QColor(140, 180, 210), 1.5));
            painter.drawRect(QRectF(glass.left() + glass.width() * 0.15, glass.top() + glass.height() * 0.25,
                glass.width() * 0.3, glass.width() * 0.3));
            painter.drawRect(QRectF(glass.left() + glass.width() * 0.5, glass.top() + glass.height() * 0.28,
                glass.width() * 0.3, glass.width() * 0.3));
        }
        painter.setPen(QPen(QColor(120, 130, 140), 3));
        painter.setBrush(Qt::NoBrush);
        painter.drawPolyline(
            QPolygonF({ glass.topLeft(), glass.bottomLeft(), glass.bottomRight(), glass.topRight() }));
    }
    // A thermometer between the glasses.
    painter.setPen(QPen(outline, 2));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(part(r, 0.465, 0.1, 0.04, 0.6), 6, 6);
    painter.setBrush(QColor(210, 50, 40));
    painter.drawEllipse(at(r, 0.485, 0.72), r.width() * 0.03, r.width() * 0.03);
    painter.fillRect(part(r, 0.478, 0.45, 0.014, 0.26), QColor(210, 50, 40));
}

void drawWaterFilter(QPainter& painter, const QRectF& r)
{
    painter.fillRect(r, QColor(246, 240, 226));
    const QRectF bottle = part(r, 0.12, 0.08, 0.3, 0.8);
    const QList<QPair<QString, QColor>> layers = { { QStringLiteral("гравий"), QColor(150, 140, 130) },
        { QStringLiteral("песок"), QColor(230, 200, 140) }, { QStringLiteral("уголь"), QColor(60, 60, 60) },
        { QStringLiteral("вата"), QColor(250, 250, 250) } };
    for (int i = 0; i < layers.size(); ++i) {
        const QRectF layer(bottle.left(), bottle.top() + bottle.height() * (0.2 + i * 0.15), bottle.width(),
            bottle.height() * 0.15);
        painter.fillRect(layer, layers.at(i).second);
        drawArrow(painter, QPointF(r.left() + r.width() * 0.55, layer.center().y()),
            QPointF(bottle.right() + 8, layer.center().y()), outline, 2);
        drawLabel(painter, QRectF(r.left() + r.width() * 0.57, layer.top(), r.width() * 0.4, layer.height()),
            layers.at(i).first, int(r.height() * 0.06));
    }
    painter.setPen(QPen(QColor(120, 130, 140), 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(bottle);
    drawDrop(painter, QPointF(bottle.center().x(), bottle.bottom() + r.height() * 0.06), r.height() * 0.08);
}

void drawFlowerParts(QPainter& painter, const QRectF& r)
{
    painter.fillRect(r, QColor(240, 248, 232));
    const QPointF foot = at(r, 0.4, 0.96);
    drawFlower(painter, foot, r.height() * 0.9, QColor(230, 90, 120));
    const QList<QPair<QString, QPointF>> labels = { { QStringLiteral("лепесток"), at(r, 0.4 + 0.08, 0.24) },
        { QStringLiteral("пестик и тычинки"), at(r, 0.4, 0.3) },
        { QStringLiteral("лист"), at(r, 0.4 + 0.1, 0.66) }, { QStringLiteral("стебель"), at(r, 0.4, 0.82) } };
    for (int i = 0; i < labels.size(); ++i) {
        const QPointF textAt = at(r, 0.7, 0.15 + i * 0.22);
        drawArrow(painter, textAt - QPointF(r.width() * 0.02, 0), labels.at(i).second, outline, 1.5);
        drawLabel(painter,
            QRectF(textAt.x(), textAt.y() - r.height() * 0.06, r.width() * 0.29, r.height() * 0.12),
            labels.at(i).first, int(r.height() * 0.05));
    }
}

void drawForestTrees(QPainter& painter, const QRectF& r)
{
    fillSky(painter, r);
    fillGround(painter, r, 0.82, QColor(110, 160, 90));
    drawBirch(painter, at(r, 0.15, 0.88), r.height() * 0.75);
    drawTree(painter, at(r, 0.4, 0.9), r.height() * 0.8);
    drawConifer(painter, at(r, 0.65, 0.9), r.height() * 0.85);
    drawBirch(painter, at(r, 0.86, 0.88), r.height() * 0.6);
    const QStringList names = { QStringLiteral("берёза"), QStringLiteral("дуб"), QStringLiteral("ель"),
        QStringLiteral("берёза") };
    const qreal xs[] = { 0.15, 0.4, 0.65, 0.86 };
    for (int i = 0; i < 3; ++i)
        drawLabel(painter, QRectF(at(r, xs[i] - 0.1, 0.9), QSizeF(r.width() * 0.2, r.height() * 0.1)),
            names.at(i), int(r.height() * 0.05), Qt::white, true);
}

void drawForestLayers(QPainter& painter, const QRectF& r)
{
    fillSky(painter, r);
    fillGround(painter, r, 0.85, QColor(120, 100, 70));
    for (int i = 0; i < 3; ++i)
        drawTree(painter, at(r, 0.15 + i * 0.25, 0.86), r.height() * 0.8);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(70, 140, 70));
    for (int i = 0; i < 4; ++i)
        painter.drawEllipse(at(r, 0.05 + i * 0.22, 0.78), r.width() * 0.06, r.height() * 0.08);
    painter.setBrush(QColor(120, 180, 90));
    for (int i = 0; i < 14; ++i)
        painter.drawEllipse(at(r, 0.03 + i * 0.06, 0.84), r.width() * 0.015, r.height() * 0.04);
    painter.setBrush(QColor(90, 130, 60));
    painter.drawRect(part(r, 0, 0.86, 0.75, 0.03));
    const QStringList layers = { QStringLiteral("деревья"), QStringLiteral("кустарники"),
        QStringLiteral("травы"), QStringLiteral("мхи") };
    const qreal ys[] = { 0.35, 0.76, 0.83, 0.88 };
    for (int i = 0; i < 4; ++i) {
        drawArrow(painter, at(r, 0.83, 0.18 + i * 0.2), at(r, 0.72, ys[i]), outline, 1.5);
        drawLabel(painter, part(r, 0.8, 0.1 + i * 0.2, 0.2, 0.12), layers.at(i), int(r.height() * 0.045),
            outline, true);
    }
}

void drawTreeScheme(QPainter& painter, const QRectF& r)
{
    painter.fillRect(r, Theme::cream);
    const QRectF top = part(r, 0.35, 0.06, 0.3, 0.16);
    const QRectF left = part(r, 0.06, 0.4, 0.34, 0.16);
    const QRectF right = part(r, 0.6, 0.4, 0.34, 0.16);
    drawArrow(
        painter, QPointF(top.center().x(), top.bottom()), QPointF(left.center().x(), left.top()), outline);
    drawArrow(
        painter, QPointF(top.center().x(), top.bottom()), QPointF(right.center().x(), right.top()), outline);
    drawBox(painter, top, QStringLiteral("Деревья"), Theme::gold);
    drawBox(painter, left, QStringLiteral("Хвойные"), QColor(190, 220, 190));
    drawBox(painter, right, QStringLiteral("Лиственные"), QColor(220, 236, 180));
    drawConifer(painter, at(r, 0.14, 0.96), r.height() * 0.34);
    drawConifer(painter, at(r, 0.32, 0.96), r.height() * 0.28);
    drawTree(painter, at(r, 0.68, 0.96), r.height() * 0.36);
    drawBirch(painter, at(r, 0.86, 0.96), r.height() * 0.32);
}

void drawOldTree(QPainter& painter, const QRectF& r)
{
    fillSky(painter, r);
    fillGround(painter, r, 0.85, QColor(120, 170, 100));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(100, 70, 45));
    QPainterPath trunk;
    trunk.moveTo(at(r, 0.3, 0.87));
    trunk.cubicTo(at(r, 0.42, 0.7), at(r, 0.4, 0.5), at(r, 0.45, 0.35));
    trunk.lineTo(at(r, 0.57, 0.35));
    trunk.cubicTo(at(r, 0.6, 0.5), at(r, 0.58, 0.7), at(r, 0.72, 0.87));
    painter.drawPath(trunk);
    painter.setBrush(QColor(60, 120, 60));
    for (const QPointF& crown :
        { QPointF(0.5, 0.22), QPointF(0.32, 0.3), QPointF(0.68, 0.3), QPointF(0.5, 0.1) })
        painter.drawEllipse(at(r, crown.x(), crown.y()), r.width() * 0.2, r.height() * 0.14);
    // A grown-up beside the trunk shows how big the tree is.
    painter.setBrush(QColor(50, 60, 90));
    painter.drawEllipse(at(r, 0.82, 0.7), r.height() * 0.022, r.height() * 0.022);
    painter.drawRect(QRectF(at(r, 0.812, 0.725), QSizeF(r.height() * 0.035, r.height() * 0.13)));
}

void drawRedBook(QPainter& painter, const QRectF& r)
{
    painter.fillRect(r, QColor(236, 228, 214));
    const QRectF book = part(r, 0.28, 0.08, 0.44, 0.84);
    painter.setPen(QPen(QColor(120, 20, 20), 3));
    painter.setBrush(QColor(190, 40, 40));
    painter.drawRoundedRect(book, 8, 8);
    drawLabel(painter,
        QRectF(book.left(), book.top() + book.height() * 0.06, book.width(), book.height() * 0.2),
        QStringLiteral("КРАСНАЯ КНИГА"), int(book.height() * 0.07), QColor(255, 230, 200), true);
    painter.setBrush(QColor(250, 240, 220));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPointF(book.center().x(), book.top() + book.height() * 0.6), book.width() * 0.32,
        book.width() * 0.32);
    drawFlower(painter, QPointF(book.center().x(), book.top() + book.height() * 0.85), book.height() * 0.45,
        QColor(240, 200, 60));
}

void drawHabitats(QPainter& painter, const QRectF& r)
{
    const QRectF forest = part(r, 0, 0, 0.333, 1);
    const QRectF pond = part(r, 0.333, 0, 0.334, 1);
    const QRectF meadow = part(r, 0.667, 0, 0.333, 1);
    fillSky(painter, r);
    painter.fillRect(part(r, 0, 0.75, 1, 0.25), QColor(120, 170, 100));
    drawConifer(painter, at(forest, 0.3, 0.8), r.height() * 0.6);
    drawTree(painter, at(forest, 0.72, 0.82), r.height() * 0.55);
    drawBird(painter, at(forest, 0.72, 0.35), r.height() * 0.12, QColor(200, 84, 60));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(80, 150, 210));
    painter.drawRect(part(pond, 0, 0.55, 1, 0.45));
    drawFish(painter, at(pond, 0.35, 0.72), r.height() * 0.14, QColor(240, 160, 70));
    drawFish(painter, at(pond, 0.7, 0.88), r.height() * 0.11, QColor(250, 220, 90));
    for (int i = 0; i < 5; ++i)
        drawFlower(painter, at(meadow, 0.15 + i * 0.17, 0.95), r.height() * 0.3,
            i % 2 ? QColor(240, 220, 80) : QColor(150, 110, 220));
    const QStringList names
        = { QStringLiteral("в лесу"), QStringLiteral("в воде"), QStringLiteral("на лугу") };
    int i = 0;
    for (const QRectF& place : { forest, pond, meadow })
        drawLabel(painter, QRectF(place.left(), place.top() + 4, place.width(), place.height() * 0.14),
            names.at(i++), int(r.height() * 0.06), outline, true);
}

void drawAnimalGroups(QPainter& painter, const QRectF& r)
{
    painter.fillRect(r, Qt::white);
    const QStringList heads = { QStringLiteral("Звери"), QStringLiteral("Птицы"), QStringLiteral("Рыбы"),
        QStringLiteral("Насекомые") };
    for (int c = 0; c < 4; ++c) {
        const QRectF column = part(r, 0.02 + c * 0.24, 0.05, 0.23, 0.9);
        drawTableColumn(painter, column, heads.at(c), int(r.height() * 0.05));
        const QPointF centre(column.center().x(), column.top() + column.height() * 0.55);
        const qreal s = column.width() * 0.6;
        switch (c) {
        case 0:
            // A hare: body, head and long ears.
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(160, 130, 100));
            painter.drawEllipse(centre, s * 0.4, s * 0.28);
            painter.drawEllipse(centre + QPointF(s * 0.38, -s * 0.28), s * 0.17, s * 0.15);
            painter.drawEllipse(centre + QPointF(s * 0.36, -s * 0.6), s * 0.05, s * 0.2);
            painter.drawEllipse(centre + QPointF(s * 0.46, -s * 0.58), s * 0.05, s * 0.2);
            break;
        case 1:
            drawBird(painter, centre, s, QColor(90, 140, 200));
            break;
        case 2:
            drawFish(painter, centre, s, QColor(240, 160, 70));
            break;
        default:
            // A butterfly.
            painter.setPen(QPen(outline, 2));
            painter.setBrush(QColor(240, 150, 60));
            painter.drawEllipse(centre + QPointF(-s * 0.22, -s * 0.15), s * 0.22, s * 0.2);
            painter.drawEllipse(centre + QPointF(s * 0.22, -s * 0.15), s * 0.22, s * 0.2);
            painter.drawEllipse(centre + QPointF(-s * 0.17, s * 0.17), s * 0.15, s * 0.13);
            painter.drawEllipse(centre + QPointF(s * 0.17, s * 0.17), s * 0.15, s * 0.13);
            painter.setBrush(outline);
            painter.drawEllipse(centre, s * 0.04, s * 0.3);
            break;
        }
    }
}

void drawFeeder(QPainter& painter, const QRectF& r)
{
    fillSky(painter, r);
    fillGround(painter, r, 0.85, QColor(245, 248, 252));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(110, 76, 46));
    painter.drawRect(part(r, 0.47, 0.5, 0.06, 0.36));
    painter.setBrush(QColor(160, 110, 60));
    painter.drawRect(part(r, 0.28, 0.48, 0.44, 0.05));
    painter.drawPolygon(QPolygonF({ at(r, 0.24, 0.22), at(r, 0.5, 0.06), at(r, 0.76, 0.22) }));
    painter.setBrush(QColor(250, 250, 255));
    painter.drawPolygon(
        QPolygonF({ at(r, 0.27, 0.2), at(r, 0.5, 0.07), at(r, 0.73, 0.2), at(r, 0.5, 0.12) }));
    painter.setBrush(QColor(140, 95, 50));
    painter.drawRect(part(r, 0.3, 0.22, 0.03, 0.26));
    painter.drawRect(part(r, 0.67, 0.22, 0.03, 0.26));
    drawBird(painter, at(r, 0.4, 0.42), r.height() * 0.14, QColor(210, 60, 50));
    drawBird(painter, at(r, 0.58, 0.42), r.height() * 0.12, QColor(240, 200, 60));
    drawBird(painter, at(r, 0.18, 0.6), r.height() * 0.12, QColor(120, 110, 100));
}

void drawBookAndForest(QPainter& painter, const QRectF& r)
{
    fillSky(painter, r);
    fillGround(painter, r, 0.6, QColor(120, 170, 100));
    for (int i = 0; i < 6; ++i)
        drawConifer(painter, at(r, 0.08 + i * 0.17, 0.64), r.height() * 0.35);
    painter.setPen(QPen(outline, 2));
    painter.setBrush(QColor(252, 248, 236));
    painter.drawPolygon(QPolygonF({ at(r, 0.2, 0.7), at(r, 0.5, 0.75), at(r, 0.5, 0.97), at(r, 0.2, 0.92) }));
    painter.drawPolygon(QPolygonF({ at(r, 0.8, 0.7), at(r, 0.5, 0.75), at(r, 0.5, 0.97), at(r, 0.8, 0.92) }));
    painter.setPen(QPen(QColor(150, 140, 120), 1.5));
    for (int i = 0; i < 4; ++i) {
        painter.drawLine(at(r, 0.24, 0.76 + i * 0.04), at(r, 0.46, 0.8 + i * 0.04));
        painter.drawLine(at(r, 0.54, 0.8 + i * 0.04), at(r, 0.76, 0.76 + i * 0.04));
    }
    drawBird(painter, at(r, 0.5, 0.3), r.height() * 0.16, QColor(120, 100, 80));
}

void drawMigration(QPainter& painter, const QRectF& r)
{
    fillSky(painter, r);
    drawHills(painter, r, QColor(200, 170, 90), r.height() * 0.25, 1.0);
    painter.setPen(QPen(outline, 3, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    for (int i = 0; i < 9; ++i) {
        const int side = i % 2 ? 1 : -1;
        const int rank = (i + 1) / 2;
        const QPointF bird = at(r, 0.7 - rank * 0.07, 0.4 + side * rank * 0.06);
        QPainterPath wings;
        wings.moveTo(bird + QPointF(-14, -6));
        wings.quadTo(bird + QPointF(-6, -10), bird);
        wings.quadTo(bird + QPointF(6, -10), bird + QPointF(14, -6));
        painter.drawPath(wings);
    }
    drawArrow(painter, at(r, 0.78, 0.4), at(r, 0.95, 0.4), QColor(200, 60, 50), 4);
    drawLabel(painter, part(r, 0.78, 0.22, 0.2, 0.12), QStringLiteral("на юг"), int(r.height() * 0.06),
        QColor(200, 60, 50), true);
}

void drawSproutStages(QPainter& painter, const QRectF& r)
{
    fillSky(painter, r);
    painter.fillRect(part(r, 0, 0.55, 1, 0.45), QColor(140, 100, 60));
    for (int stage = 0; stage < 4; ++stage) {
        const QPointF ground = at(r, 0.14 + stage * 0.24, 0.55);
        // Side by side, the sprouts are as tall as their leaves leave them room across.
        drawSprout(painter, ground, qMin(r.height() * 0.8, r.width() * 0.4), stage);
        if (stage < 3)
            drawArrow(
                painter, at(r, 0.2 + stage * 0.24, 0.9), at(r, 0.3 + stage * 0.24, 0.9), Qt::white, 2.5);
    }
}

void drawWinterChart(QPainter& painter, const QRectF& r)
{
    painter.fillRect(r, QColor(252, 248, 238));
    const QStringList names = { QStringLiteral("спят"), QStringLiteral("запасают корм"),
        QStringLiteral("меняют шубку"), QStringLiteral("улетают на юг") };
    const qreal values[] = { 0.45, 0.7, 0.35, 0.9 };
    const QColor colors[]
        = { QColor(120, 100, 180), QColor(200, 140, 60), QColor(150, 170, 200), QColor(90, 160, 90) };
    for (int i = 0; i < 4; ++i) {
        const QRectF row = part(r, 0.04, 0.08 + i * 0.22, 0.92, 0.18);
        drawLabel(painter, QRectF(row.left(), row.top(), row.width() * 0.32, row.height()), names.at(i),
            int(r.height() * 0.05));
        painter.setPen(Qt::NoPen);
        painter.setBrush(colors[i]);
        painter.drawRect(QRectF(row.left() + row.width() * 0.34, row.top() + row.height() * 0.15,
            row.width() * 0.64 * values[i], row.height() * 0.7));
    }
}

void drawWeatherCalendar(QPainter& painter, const QRectF& r)
{
    painter.fillRect(r, Qt::white);
    const QRectF grid
        = r.adjusted(r.width() * 0.03, r.height() * 0.14, -r.width() * 0.03, -r.height() * 0.03);
    const QStringList days = { QStringLiteral("пн"), QStringLiteral("вт"), QStringLiteral("ср"),
        QStringLiteral("чт"), QStringLiteral("пт"), QStringLiteral("сб"), QStringLiteral("вс") };
    const qreal w = grid.width() / 7;
    const qreal h = grid.height() / 5;
    for (int d = 0; d < 7; ++d)
        drawLabel(painter, QRectF(grid.left() + d * w, r.top(), w, grid.top() - r.top()), days.at(d),
            int(r.height() * 0.05), outline, true);
    for (int day = 0; day < 30; ++day) {
        const QRectF cell(grid.left() + (day % 7) * w, grid.top() + (day / 7) * h, w, h);
        painter.setPen(QPen(QColor(190, 180, 160), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(cell);
        painter.setFont(QFont(QStringLiteral("DejaVu Sans"), -1));
        drawLabel(painter, QRectF(cell.left() + 2, cell.top() + 2, w * 0.35, h * 0.35),
            QString::number(day + 1), int(h * 0.22));
        const QPointF centre = cell.center() + QPointF(w * 0.08, h * 0.08);
        switch ((day * 7 + day / 3) % 4) {
        case 0:
            drawSun(painter, centre, h * 0.14);
            break;
        case 1:
            drawCloud(painter, centre, w * 0.5, QColor(210, 215, 225));
            break;
        case 2:
            drawCloud(painter, centre - QPointF(0, h * 0.1), w * 0.45, QColor(180, 185, 200));
            drawRain(painter, centre + QPointF(0, h * 0.05), w * 0.35, h * 0.3);
            break;
        default:
            drawSun(painter, centre - QPointF(w * 0.12, h * 0.1), h * 0.1);
            drawCloud(painter, centre + QPointF(w * 0.05, h * 0.05), w * 0.4);
            break;
        }
    }
}

void drawCloudKinds(QPainter& painter, const QRectF& r)
{
    const QStringList names
        = { QStringLiteral("кучевые"), QStringLiteral("перистые"), QStringLiteral("слоистые") };
    for (int i = 0; i < 3; ++i) {
        const QRectF panel = part(r, i / 3.0, 0, 1 / 3.0, 1).adjusted(3, 3, -3, -3);
        fillSky(painter, panel);
        painter.save();
        painter.setClipRect(panel);
        if (i == 0) {
            drawCloud(painter, at(panel, 0.5, 0.4), panel.width() * 0.7);
        } else if (i == 1) {
            painter.setPen(QPen(QColor(255, 255, 255, 230), 4, Qt::SolidLine, Qt::RoundCap));
            painter.setBrush(Qt::NoBrush);
            for (int k = 0; k < 5; ++k) {
                QPainterPath wisp;
                wisp.moveTo(at(panel, 0.1, 0.2 + k * 0.1));
                wisp.quadTo(at(panel, 0.5, 0.1 + k * 0.1), at(panel, 0.9, 0.25 + k * 0.1));
                painter.drawPath(wisp);
            }
        } else {
            painter.fillRect(part(panel, 0, 0.15, 1, 0.4), QColor(190, 196, 208));
            painter.fillRect(part(panel, 0, 0.3, 1, 0.15), QColor(170, 176, 190));
        }
        painter.restore();
        painter.fillRect(part(panel, 0, 0.8, 1, 0.2), QColor(110, 160, 90));
        drawLabel(painter, part(panel, 0, 0.8, 1, 0.2), names.at(i), int(r.height() * 0.06), Qt::white, true);
    }
}

void drawLocalMap(QPainter& painter, const QRectF& r)
{
    painter.fillRect(r, QColor(236, 232, 200));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(130, 180, 110));
    painter.drawEllipse(part(r, 0.05, 0.05, 0.35, 0.35));
    painter.drawEllipse(part(r, 0.6, 0.55, 0.35, 0.4));
    painter.setBrush(QColor(110, 170, 220));
    painter.drawEllipse(part(r, 0.62, 0.12, 0.22, 0.18));
    painter.setPen(QPen(QColor(80, 140, 210), r.height() * 0.025, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    QPainterPath river;
    river.moveTo(at(r, 0.73, 0.3));
    river.cubicTo(at(r, 0.6, 0.5), at(r, 0.3, 0.5), at(r, 0.2, 0.98));
    painter.drawPath(river);
    painter.setPen(QPen(QColor(150, 110, 80), 3, Qt::DashLine));
    painter.drawLine(at(r, 0.05, 0.65), at(r, 0.95, 0.45));
    for (const QPointF& house : { QPointF(0.45, 0.62), QPointF(0.5, 0.58), QPointF(0.55, 0.61) }) {
        painter.setPen(QPen(outline, 1));
        painter.setBrush(QColor(200, 80, 60));
        painter.drawRect(QRectF(at(r, house.x(), house.y()), QSizeF(r.width() * 0.03, r.width() * 0.03)));
    }
    drawLabel(painter, part(r, 0.38, 0.66, 0.25, 0.08), QStringLiteral("село"), int(r.height() * 0.045));
    drawLabel(painter, part(r, 0.08, 0.18, 0.3, 0.08), QStringLiteral("лес"), int(r.height() * 0.045));
    drawLabel(painter, part(r, 0.6, 0.16, 0.26, 0.08), QStringLiteral("озеро"), int(r.height() * 0.045));
    drawCompass(painter, at(r, 0.9, 0.15), r.height() * 0.07);
}

void drawSchoolYard(QPainter& painter, const QRectF& r)
{
    painter.fillRect(r, QColor(200, 226, 180));
    drawBox(painter, part(r, 0.08, 0.08, 0.42, 0.3), QStringLiteral("школа"), QColor(240, 220, 190));
    painter.setPen(QPen(Qt::white, 2));
    painter.setBrush(QColor(120, 180, 110));
    painter.drawRect(part(r, 0.58, 0.45, 0.36, 0.45));
    painter.drawEllipse(at(r, 0.76, 0.675), r.width() * 0.05, r.width() * 0.05);
    drawLabel(painter, part(r, 0.58, 0.45, 0.36, 0.12), QStringLiteral("стадион"), int(r.height() * 0.045),
        Qt::white, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(210, 200, 170));
    painter.drawRect(part(r, 0.27, 0.38, 0.06, 0.62));
    painter.setBrush(QColor(70, 140, 70));
    for (int i = 0; i < 4; ++i)
        painter.drawEllipse(
            at(r, 0.1 + (i % 2) * 0.1, 0.5 + (i / 2) * 0.2), r.width() * 0.04, r.width() * 0.04);
    drawBox(painter, part(r, 0.6, 0.08, 0.3, 0.2), QStringLiteral("сад"), QColor(250, 210, 210));
    // The north at the top, as on every plan.
    drawArrow(painter, at(r, 0.52, 0.3), at(r, 0.52, 0.1), QColor(200, 60, 50), 3);
    drawLabel(painter, part(r, 0.47, 0.0, 0.1, 0.1), QStringLiteral("С"), int(r.height() * 0.06),
        QColor(200, 60, 50), true);
}

void drawMorningValley(QPainter& painter, const QRectF& r)
{
    QLinearGradient dawn(r.topLeft(), r.bottomLeft());
    dawn.setColorAt(0, QColor(250, 200, 160));
    dawn.setColorAt(0.6, QColor(255, 236, 200));
    painter.fillRect(r, dawn);
    drawSun(painter, at(r, 0.7, 0.5), r.height() * 0.08);
    drawHills(painter, r, QColor(130, 160, 120), r.height() * 0.5, 0.5);
    painter.fillRect(part(r, 0, 0.6, 1, 0.06), QColor(255, 255, 255, 120));
    drawHills(painter, r, QColor(96, 140, 86), r.height() * 0.3, 3.0);
    painter.setPen(QPen(QColor(140, 180, 220), r.height() * 0.03, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    QPainterPath river;
    river.moveTo(at(r, 0.4, 0.75));
    river.cubicTo(at(r, 0.6, 0.85), at(r, 0.3, 0.9), at(r, 0.5, 1));
    painter.drawPath(river);
    drawTree(painter, at(r, 0.15, 0.9), r.height() * 0.4);
}

void drawEarthAxis(QPainter& painter, const QRectF& r)
{
    painter.fillRect(r, QColor(14, 20, 48));
    drawGlobe(painter, r.center(), r.height() * 0.32);
    drawLabel(
        painter, part(r, 0, 0.02, 1, 0.1), QStringLiteral("день и ночь"), int(r.height() * 0.06), Qt::white);
}

void drawCompassPage(QPainter& painter, const QRectF& r)
{
    painter.fillRect(r, QColor(246, 238, 220));
    drawCompass(painter, r.center() + QPointF(0, r.height() * 0.06), r.height() * 0.36);
}

// A test or a trainer: a card with its subject's emblem and a question mark.
Scene card(const Scene& emblem)
{
    return [emblem](QPainter& painter, const QRectF& r) {
        Theme::paperTexture(painter, r.toRect(), Theme::paper, 7);
        const QRectF frame = r.adjusted(14, 14, -14, -14);
        const QRectF inside = QRectF(frame.left() + frame.width() * 0.08, frame.top() + frame.height() * 0.1,
            frame.width() * 0.5, frame.height() * 0.8);
        painter.save();
        QPainterPath clip;
        clip.addRoundedRect(inside, 14, 14);
        painter.setClipPath(clip);
        emblem(painter, inside);
        painter.restore();
        painter.setPen(QPen(Theme::teal, 4));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(frame, 18, 18);
        Theme::drawSymbol(painter,
            QRectF(frame.left() + frame.width() * 0.6, frame.top(), frame.width() * 0.38, frame.height()),
            QStringLiteral("?"), Theme::teal, frame.height() * 0.5, true);
    };
}

void drawLeaves(QPainter& painter, const QRectF& r)
{
    painter.fillRect(r, QColor(240, 246, 230));
    drawLeaf(painter, at(r, 0.22, 0.45), r.height() * 0.4, Leaf::Maple);
    drawLeaf(painter, at(r, 0.52, 0.45), r.height() * 0.45, Leaf::Oak);
    drawLeaf(painter, at(r, 0.8, 0.45), r.height() * 0.35, Leaf::Birch);
}

void drawFishPond(QPainter& painter, const QRectF& r)
{
    painter.fillRect(r, QColor(90, 160, 210));
    drawFish(painter, at(r, 0.35, 0.4), r.height() * 0.3, QColor(240, 160, 70));
    drawFish(painter, at(r, 0.65, 0.7), r.height() * 0.25, QColor(250, 220, 90));
}

void drawTap(QPainter& painter, const QRectF& r)
{
    painter.fillRect(r, QColor(230, 240, 246));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(150, 160, 170));
    painter.drawRect(part(r, 0.1, 0.2, 0.5, 0.12));
    painter.drawRect(part(r, 0.5, 0.2, 0.1, 0.25));
    painter.drawRect(part(r, 0.3, 0.1, 0.06, 0.12));
    drawDrop(painter, at(r, 0.55, 0.65), r.height() * 0.25);
}

void drawSproutEmblem(QPainter& painter, const QRectF& r)
{
    fillSky(painter, r);
    painter.fillRect(part(r, 0, 0.6, 1, 0.4), QColor(140, 100, 60));
    drawSprout(painter, at(r, 0.5, 0.6), r.height() * 0.8, 3);
}

void drawForestAnimals(QPainter& painter, const QRectF& r)
{
    fillSky(painter, r);
    fillGround(painter, r, 0.75, QColor(120, 170, 100));
    drawConifer(painter, at(r, 0.25, 0.8), r.height() * 0.6);
    drawBird(painter, at(r, 0.65, 0.35), r.height() * 0.25, QColor(90, 140, 200));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(210, 110, 40));
    painter.drawEllipse(at(r, 0.65, 0.82), r.width() * 0.12, r.height() * 0.07);
    painter.drawEllipse(at(r, 0.8, 0.76), r.width() * 0.05, r.height() * 0.05);
}

void drawSnowTracks(QPainter& painter, const QRectF& r, Track kind)
{
    painter.fillRect(r, QColor(246, 248, 252));
    drawTracks(painter,
        r.adjusted(r.width() * 0.05, r.height() * 0.25, -r.width() * 0.05, -r.height() * 0.25), kind);
}

const QHash<QString, Scene>& scenes()
{
    static const QHash<QString, Scene> all = {
        { QStringLiteral("m0101"), drawEarthAxis },
        { QStringLiteral("m0102"), drawMorningValley },
        { QStringLiteral("m0103"), drawSolarSystem },
        { QStringLiteral("m0104"), card([](QPainter& p, const QRectF& r) {
             p.fillRect(r, QColor(16, 22, 52));
             drawSun(p, at(r, 0.3, 0.5), r.height() * 0.16);
             drawGlobe(p, at(r, 0.75, 0.5), r.height() * 0.12);
         }) },
        { QStringLiteral("m0105"), drawCompassPage },
        { QStringLiteral("m0106"), drawLocalMap },
        { QStringLiteral("m0107"), card(drawCompassPage) },
        { QStringLiteral("m0108"), drawSchoolYard },
        { QStringLiteral("m0109"), drawWeatherCalendar },
        { QStringLiteral("m0110"), drawCloudKinds },
        { QStringLiteral("m0112"), card([](QPainter& p, const QRectF& r) {
             fillSky(p, r);
             drawCloud(p, at(r, 0.5, 0.35), r.width() * 0.7, QColor(190, 196, 210));
             drawRain(p, at(r, 0.5, 0.55), r.width() * 0.5, r.height() * 0.3);
         }) },
        { QStringLiteral("m0201"), drawWaterCycle },
        { QStringLiteral("m0202"), drawCloudBirth },
        { QStringLiteral("m0203"), drawStatesOfWater },
        { QStringLiteral("m0204"), drawRiverAndLake },
        { QStringLiteral("m0205"), card([](QPainter& p, const QRectF& r) {
             fillSky(p, r);
             p.fillRect(part(r, 0, 0.45, 1, 0.55), QColor(90, 160, 210));
             drawBird(p, at(r, 0.3, 0.35), r.height() * 0.22, QColor(240, 240, 240));
             drawFish(p, at(r, 0.6, 0.75), r.height() * 0.22, QColor(240, 160, 70));
         }) },
        { QStringLiteral("m0209"), drawGlasses },
        { QStringLiteral("m0211"), drawWaterFilter },
        { QStringLiteral("m0212"), card([](QPainter& p, const QRectF& r) {
             p.fillRect(r, QColor(230, 244, 250));
             drawDrop(p, at(r, 0.5, 0.55), r.height() * 0.45);
             drawDrop(p, at(r, 0.2, 0.3), r.height() * 0.15);
             drawDrop(p, at(r, 0.8, 0.3), r.height() * 0.15);
         }) },
        { QStringLiteral("m0301"), drawSproutStages },
        { QStringLiteral("m0302"), drawFlowerParts },
        { QStringLiteral("m0303"), drawForestTrees },
        { QStringLiteral("m0304"), drawForestLayers },
        { QStringLiteral("m0305"), drawOldTree },
        { QStringLiteral("m0307"), card([](QPainter& p, const QRectF& r) {
             p.fillRect(r, QColor(240, 248, 232));
             drawFlower(p, at(r, 0.5, 0.98), r.height() * 0.9, QColor(150, 110, 220));
         }) },
        { QStringLiteral("m0308"), card(drawLeaves) },
        { QStringLiteral("m0309"), drawTreeScheme },
        { QStringLiteral("m0311"), drawRedBook },
        { QStringLiteral("m0312"), card(drawSproutEmblem) },
        { QStringLiteral("m0401"), drawHabitats },
        { QStringLiteral("m0402"), drawAnimalGroups },
        { QStringLiteral("m0404"), drawFeeder },
        { QStringLiteral("m0405"), card(drawForestAnimals) },
        { QStringLiteral("m0407"), card([](QPainter& p, const QRectF& r) {
             p.fillRect(r, QColor(240, 246, 230));
             drawLeaf(p, at(r, 0.22, 0.5), r.height() * 0.35, Leaf::Birch);
             drawArrow(p, at(r, 0.38, 0.5), at(r, 0.55, 0.5), outline, 3);
             drawFish(p, at(r, 0.78, 0.5), r.height() * 0.35, QColor(240, 160, 70));
         }) },
        { QStringLiteral("m0408"), drawBookAndForest },
        { QStringLiteral("m0409"), drawMigration },
        { QStringLiteral("m0411"),
            card([](QPainter& p, const QRectF& r) { drawSnowTracks(p, r, Track::Hare); }) },
        { QStringLiteral("m0412"), drawWinterChart },
    };
    return all;
}

struct Slide
{
    QString caption;
    Scene scene;
};

const QHash<QString, QList<Slide>>& slideShows()
{
    static const QHash<QString, QList<Slide>> all = {
        { QStringLiteral("m0210"),
            { { QStringLiteral("Родник: вода выходит из-под земли"),
                  [](QPainter& p, const QRectF& r) {
                      fillSky(p, r);
                      drawMountains(p, part(r, 0, 0.2, 1, 0.5));
                      fillGround(p, r, 0.7, QColor(120, 170, 100));
                      p.setPen(QPen(QColor(80, 150, 210), r.height() * 0.04, Qt::SolidLine, Qt::RoundCap));
                      p.drawLine(at(r, 0.45, 0.7), at(r, 0.6, 1));
                  } },
                { QStringLiteral("В чистом озере живут рыбы"), drawFishPond },
                { QStringLiteral("Закрывай кран — береги воду"), drawTap } } },
        { QStringLiteral("m0410"),
            { { QStringLiteral("Заяц: длинные задние лапы впереди"),
                  [](QPainter& p, const QRectF& r) { drawSnowTracks(p, r, Track::Hare); } },
                { QStringLiteral("Лиса: следы ровной цепочкой"),
                    [](QPainter& p, const QRectF& r) { drawSnowTracks(p, r, Track::Fox); } },
                { QStringLiteral("Птица: три пальца вперёд, один назад"),
                    [](QPainter& p, const QRectF& r) { drawSnowTracks(p, r, Track::Bird); } } } },
    };
    return all;
}

} // namespace

void drawMaterialScene(QPainter& painter, const QRectF& area, const QString& id)
{
    const auto scene = scenes().constFind(id);
    if (scene != scenes().constEnd()) {
        painter.save();
        painter.setClipRect(area);
        (*scene)(painter, area);
        painter.restore();
    }
}

QStringList slideCaptions(const QString& id)
{
    QStringList captions;
    for (const Slide& slide : slideShows().value(id))
        captions.append(slide.caption);
    return captions;
}

void drawSlide(QPainter& painter, const QRectF& area, const QString& id, int slide)
{
    const QList<Slide> slides = slideShows().value(id);
    if (slide < 0 || slide >= slides.size())
        return;
    painter.save();
    painter.setClipRect(area);
    slides.at(slide).scene(painter, area);
    painter.restore();
}
