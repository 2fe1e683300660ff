#include "figures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

namespace Figures {

void drawSun(QPainter& painter, const QPointF& centre, qreal radius)
{
    painter.setPen(QPen(QColor(236, 160, 40), radius / 8, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 12; ++i) {
        const qreal a = i * M_PI / 6;
        painter.drawLine(centre + QPointF(qCos(a), qSin(a)) * radius * 1.3,
            centre + QPointF(qCos(a), qSin(a)) * radius * 1.7);
    }
    QRadialGradient glow(centre, radius);
    glow.setColorAt(0, QColor(255, 236, 130));
    glow.setColorAt(1, QColor(246, 186, 60));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(centre, radius, radius);
}

void drawHills(QPainter& painter, const QRectF& r, const QColor& color, qreal height, qreal phase)
{
    QPainterPath hills;
    hills.moveTo(r.bottomLeft());
    for (int i = 0; i <= 40; ++i) {
        const qreal x = r.left() + r.width() * i / 40;
        hills.lineTo(x, r.bottom() - height * (0.6 + 0.4 * qSin(phase + i * 0.25)));
    }
    hills.lineTo(r.bottomRight());
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPath(hills);
}

void drawTree(QPainter& painter, const QPointF& foot, qreal height)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(118, 80, 48));
    painter.drawRect(QRectF(foot.x() - height * 0.05, foot.y() - height * 0.4, height * 0.1, height * 0.4));
    painter.setBrush(QColor(64, 140, 72));
    painter.drawEllipse(QPointF(foot.x(), foot.y() - height * 0.62), height * 0.3, height * 0.32);
    painter.setBrush(QColor(88, 166, 88));
    painter.drawEllipse(
        QPointF(foot.x() - height * 0.12, foot.y() - height * 0.7), height * 0.16, height * 0.16);
}

void drawFlower(QPainter& painter, const QPointF& foot, qreal height, const QColor& petals)
{
    painter.setPen(QPen(QColor(70, 140, 70), height / 25));
    painter.drawLine(foot, foot - QPointF(0, height * 0.7));
    painter.setBrush(QColor(96, 170, 90));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRectF(foot.x(), foot.y() - height * 0.35, height * 0.25, height * 0.1));
    const QPointF head = foot - QPointF(0, height * 0.75);
    painter.setBrush(petals);
    for (int i = 0; i < 6; ++i) {
        const qreal a = i * M_PI / 3;
        painter.drawEllipse(head + QPointF(qCos(a), qSin(a)) * height * 0.12, height * 0.1, height * 0.1);
    }
    painter.setBrush(QColor(250, 210, 80));
    painter.drawEllipse(head, height * 0.08, height * 0.08);
}

void drawBird(QPainter& painter, const QPointF& centre, qreal size, const QColor& body)
{
    QPainterPath shape;
    shape.addEllipse(centre, size * 0.5, size * 0.32);
    painter.setPen(QPen(outline, 1.5));
    painter.setBrush(body);
    painter.drawPath(shape);
    painter.setBrush(body.lighter(115));
    painter.drawEllipse(centre + QPointF(size * 0.42, -size * 0.25), size * 0.2, size * 0.2);
    QPolygonF beak({ centre + QPointF(size * 0.6, -size * 0.3), centre + QPointF(size * 0.8, -size * 0.22),
        centre + QPointF(size * 0.6, -size * 0.16) });
    painter.setBrush(QColor(240, 190, 60));
    painter.drawPolygon(beak);
    QPainterPath wing;
    wing.moveTo(centre + QPointF(-size * 0.2, -size * 0.05));
    wing.quadTo(centre + QPointF(0, -size * 0.6), centre + QPointF(size * 0.2, -size * 0.05));
    painter.setBrush(body.darker(135));
    painter.drawPath(wing);
    painter.setBrush(outline);
    painter.drawEllipse(centre + QPointF(size * 0.48, -size * 0.28), 2.5, 2.5);
}

void drawFish(QPainter& painter, const QPointF& centre, qreal size, const QColor& color)
{
    QPainterPath fish;
    fish.moveTo(centre + QPointF(size * 0.5, 0));
    fish.quadTo(centre + QPointF(0, -size * 0.35), centre + QPointF(-size * 0.35, 0));
    fish.quadTo(centre + QPointF(0, size * 0.35), centre + QPointF(size * 0.5, 0));
    fish.moveTo(centre + QPointF(-size * 0.3, 0));
    fish.lineTo(centre + QPointF(-size * 0.6, -size * 0.2));
    fish.lineTo(centre + QPointF(-size * 0.6, size * 0.2));
    fish.closeSubpath();
    painter.setPen(QPen(color.darker(150), 1.5));
    painter.setBrush(color);
    painter.drawPath(fish);
    painter.setBrush(outline);
    painter.drawEllipse(centre + QPointF(size * 0.3, -size * 0.05), 2.5, 2.5);
}

void drawMountains(QPainter& painter, const QRectF& r)
{
    const QList<QPair<qreal, qreal>> peaks = { { 0.25, 0.75 }, { 0.55, 0.95 }, { 0.85, 0.6 } };
    for (const auto& peak : peaks) {
        const qreal x = r.left() + r.width() * peak.first;
        const qreal h = r.height() * peak.second;
        const qreal w = r.width() * 0.32;
        QPolygonF mountain({ { x - w, r.bottom() }, { x, r.bottom() - h }, { x + w, r.bottom() } });
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(120, 118, 140));
        painter.drawPolygon(mountain);
        QPolygonF snow({ { x - w * 0.22, r.bottom() - h * 0.78 }, { x, r.bottom() - h },
            { x + w * 0.22, r.bottom() - h * 0.78 }, { x, r.bottom() - h * 0.84 } });
        painter.setBrush(QColor(250, 250, 255));
        painter.drawPolygon(snow);
    }
}

void drawCompass(QPainter& painter, const QPointF& centre, qreal radius)
{
    painter.setPen(QPen(outline, 2));
    painter.setBrush(QColor(255, 252, 242));
    painter.drawEllipse(centre, radius, radius);
    for (int i = 0; i < 4; ++i) {
        const qreal a = i * M_PI / 2;
        QPolygonF needle({ centre + QPointF(qCos(a), qSin(a)) * radius * 0.9,
            centre + QPointF(qCos(a + M_PI / 2), qSin(a + M_PI / 2)) * radius * 0.12,
            centre + QPointF(qCos(a - M_PI / 2), qSin(a - M_PI / 2)) * radius * 0.12 });
        painter.setBrush(i == 3 ? QColor(200, 60, 50) : QColor(70, 90, 120));
        painter.drawPolygon(needle);
    }
    drawLabel(painter, QRectF(centre.x() - radius, centre.y() - radius * 1.32, radius * 2, radius * 0.4),
        QStringLiteral("С"), int(radius * 0.26), outline, true);
}

void fillSky(QPainter& painter, const QRectF& r)
{
    QLinearGradient sky(r.topLeft(), r.bottomLeft());
    sky.setColorAt(0, QColor(150, 196, 232));
    sky.setColorAt(1, QColor(232, 244, 250));
    painter.fillRect(r, sky);
}

void drawCloud(QPainter& painter, const QPointF& centre, qreal size, const QColor& color)
{
    painter.setPen(QPen(color.darker(112), 1));
    painter.setBrush(color);
    QPainterPath cloud;
    cloud.setFillRule(Qt::WindingFill);
    for (const QPointF& puff :
        { QPointF(-0.32, 0.08), QPointF(-0.1, -0.12), QPointF(0.16, -0.06), QPointF(0.34, 0.1) })
        cloud.addEllipse(centre + puff * size, size * 0.26, size * 0.2);
    cloud.addRoundedRect(
        QRectF(centre.x() - size * 0.45, centre.y(), size * 0.9, size * 0.22), size * 0.1, size * 0.1);
    painter.drawPath(cloud.simplified());
}

void drawRain(QPainter& painter, const QPointF& top, qreal width, qreal length)
{
    painter.setPen(QPen(QColor(70, 120, 200), qMax(1.5, width / 60), Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 8; ++i) {
        const QPointF start = top + QPointF(-width / 2 + i * width / 7, (i % 3) * length * 0.25);
        painter.drawLine(start, start + QPointF(-length * 0.2, length * 0.5));
    }
}

void drawGlobe(QPainter& painter, const QPointF& centre, qreal radius)
{
    painter.save();
    QPainterPath ball;
    ball.addEllipse(centre, radius, radius);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(60, 120, 200));
    painter.drawPath(ball);
    painter.setClipPath(ball);
    painter.setBrush(QColor(96, 168, 90));
    painter.drawEllipse(centre + QPointF(-radius * 0.35, -radius * 0.3), radius * 0.35, radius * 0.45);
    painter.drawEllipse(centre + QPointF(radius * 0.3, radius * 0.25), radius * 0.3, radius * 0.4);
    painter.drawEllipse(centre + QPointF(radius * 0.45, -radius * 0.55), radius * 0.25, radius * 0.15);
    painter.setBrush(QColor(10, 20, 50, 150));
    painter.drawRect(QRectF(centre.x() - radius, centre.y() - radius, radius, radius * 2));
    painter.restore();
    // The axis, tilted as the Earth's is, and the arrow of the turn from west to east.
    const QPointF axis(
        qSin(qDegreesToRadians(23.5)) * radius * 1.35, -qCos(qDegreesToRadians(23.5)) * radius * 1.35);
    painter.setPen(QPen(QColor(200, 60, 50), 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(centre - axis, centre + axis);
    QPainterPath turn;
    const QRectF orbit(centre.x() - radius * 1.2, centre.y() - radius * 0.35, radius * 2.4, radius * 0.7);
    turn.arcMoveTo(orbit, 200);
    turn.arcTo(orbit, 200, 140);
    painter.setPen(QPen(QColor(250, 200, 60), 3, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(turn);
    drawArrow(painter, turn.pointAtPercent(0.92), turn.pointAtPercent(1), QColor(250, 200, 60));
}

void drawConifer(QPainter& painter, const QPointF& foot, qreal height)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(110, 76, 46));
    painter.drawRect(
        QRectF(foot.x() - height * 0.04, foot.y() - height * 0.15, height * 0.08, height * 0.15));
    painter.setBrush(QColor(40, 110, 70));
    for (int tier = 0; tier < 3; ++tier) {
        const qreal base = foot.y() - height * (0.12 + tier * 0.26);
        const qreal half = height * (0.26 - tier * 0.06);
        painter.drawPolygon(QPolygonF({ QPointF(foot.x() - half, base),
            QPointF(foot.x(), base - height * 0.4), QPointF(foot.x() + half, base) }));
    }
}

void drawBirch(QPainter& painter, const QPointF& foot, qreal height)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(150, 200, 90));
    painter.drawEllipse(QPointF(foot.x(), foot.y() - height * 0.7), height * 0.2, height * 0.3);
    const QRectF trunk(foot.x() - height * 0.035, foot.y() - height * 0.75, height * 0.07, height * 0.75);
    painter.setBrush(QColor(245, 245, 238));
    painter.setPen(QPen(QColor(160, 160, 150), 1));
    painter.drawRect(trunk);
    painter.setPen(QPen(QColor(40, 40, 40), qMax(1.5, height / 90), Qt::SolidLine, Qt::RoundCap));
    for (int i = 1; i < 7; ++i) {
        const qreal y = trunk.top() + trunk.height() * i / 7;
        painter.drawLine(QPointF(trunk.left() + (i % 2) * trunk.width() * 0.4, y),
            QPointF(trunk.left() + trunk.width() * (0.5 + (i % 2) * 0.5), y));
    }
}

void drawLeaf(QPainter& painter, const QPointF& centre, qreal size, Leaf kind)
{
    QPainterPath leaf;
    QColor color;
    switch (kind) {
    case Leaf::Maple:
        color = QColor(226, 120, 50);
        for (int i = 0; i <= 10; ++i) {
            // Five pointed lobes, spread like the fingers of an open hand.
            const qreal a = M_PI * (1.0 + i / 10.0) + M_PI / 20;
            const qreal r = (i % 2 ? 0.22 : 0.5) * size;
            const QPointF point = centre + QPointF(qCos(a) * r, qSin(a) * r);
            if (i == 0)
                leaf.moveTo(centre);
            leaf.lineTo(point);
        }
        leaf.closeSubpath();
        break;
    case Leaf::Oak:
        color = QColor(140, 150, 60);
        leaf.moveTo(centre + QPointF(0, size * 0.5));
        for (int i = 0; i <= 8; ++i) {
            const qreal y = size * (0.4 - i * 0.1);
            const qreal x = size * ((i % 2) ? 0.28 : 0.16) * (1 - i / 12.0);
            leaf.lineTo(centre + QPointF(x, y));
        }
        for (int i = 8; i >= 0; --i) {
            const qreal y = size * (0.4 - i * 0.1);
            const qreal x = size * ((i % 2) ? 0.28 : 0.16) * (1 - i / 12.0);
            leaf.lineTo(centre + QPointF(-x, y));
        }
        leaf.closeSubpath();
        break;
    case Leaf::Birch:
        color = QColor(120, 180, 70);
        leaf.moveTo(centre + QPointF(0, size * 0.45));
        leaf.cubicTo(centre + QPointF(size * 0.45, size * 0.2), centre + QPointF(size * 0.25, -size * 0.2),
            centre + QPointF(0, -size * 0.45));
        leaf.cubicTo(centre + QPointF(-size * 0.25, -size * 0.2), centre + QPointF(-size * 0.45, size * 0.2),
            centre + QPointF(0, size * 0.45));
        break;
    }
    painter.setPen(QPen(color.darker(150), 1.5));
    painter.setBrush(color);
    painter.drawPath(leaf);
    painter.drawLine(centre + QPointF(0, size * 0.5), centre + QPointF(0, size * 0.75));
}

void drawDrop(QPainter& painter, const QPointF& centre, qreal size, const QColor& color)
{
    QPainterPath drop;
    drop.moveTo(centre + QPointF(0, -size * 0.6));
    drop.cubicTo(centre + QPointF(size * 0.15, -size * 0.3), centre + QPointF(size * 0.45, 0),
        centre + QPointF(size * 0.4, size * 0.2));
    drop.arcTo(QRectF(centre.x() - size * 0.4, centre.y() - size * 0.2, size * 0.8, size * 0.8), 0, -180);
    drop.cubicTo(centre + QPointF(-size * 0.45, 0), centre + QPointF(-size * 0.15, -size * 0.3),
        centre + QPointF(0, -size * 0.6));
    painter.setPen(QPen(color.darker(140), 1.5));
    painter.setBrush(color);
    painter.drawPath(drop);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 150));
    painter.drawEllipse(centre + QPointF(-size * 0.15, size * 0.1), size * 0.08, size * 0.12);
}

void drawArrow(QPainter& painter, const QPointF& from, const QPointF& to, const QColor& color, qreal width)
{
    painter.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(from, to);
    const qreal a = qAtan2(to.y() - from.y(), to.x() - from.x());
    const qreal head = width * 4;
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPolygon(QPolygonF({ to, to - QPointF(qCos(a - 0.45), qSin(a - 0.45)) * head,
        to - QPointF(qCos(a + 0.45), qSin(a + 0.45)) * head }));
}

void drawLabel(
    QPainter& painter, const QRectF& r, const QString& text, int pixelSize, const QColor& color, bool bold)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(qMax(8, pixelSize));
    font.setBold(bold);
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(r, Qt::AlignCenter | Qt::TextWordWrap, text);
}

void drawTracks(QPainter& painter, const QRectF& r, Track kind)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(120, 130, 160));
    const qreal s = qMin(r.height() * 0.3, r.width() * 0.08);
    for (int i = 0; i < 5; ++i) {
        const QPointF at(r.left() + r.width() * (0.1 + i * 0.2), r.center().y() + ((i % 2) ? -s : s) * 0.6);
        switch (kind) {
        case Track::Hare:
            // The long hind feet land ahead of the small front ones.
            painter.drawEllipse(at + QPointF(s * 0.9, -s * 0.5), s * 0.55, s * 0.22);
            painter.drawEllipse(at + QPointF(s * 0.9, s * 0.5), s * 0.55, s * 0.22);
            painter.drawEllipse(at + QPointF(-s * 0.2, -s * 0.1), s * 0.2, s * 0.2);
            painter.drawEllipse(at + QPointF(-s * 0.7, s * 0.1), s * 0.2, s * 0.2);
            break;
        case Track::Fox: {
            // One neat line of prints: four toes over a pad.
            const QPointF print(r.left() + r.width() * (0.1 + i * 0.2), r.center().y());
            painter.drawEllipse(print, s * 0.28, s * 0.24);
            for (int toe = 0; toe < 4; ++toe)
                painter.drawEllipse(
                    print + QPointF(s * (0.3 + (toe == 1 || toe == 2) * 0.1), s * (-0.36 + toe * 0.24)),
                    s * 0.1, s * 0.09);
            break;
        }
        case Track::Bird:
            painter.setPen(QPen(QColor(120, 130, 160), s * 0.12, Qt::SolidLine, Qt::RoundCap));
            for (const qreal a : { -0.5, 0.0, 0.5 })
                painter.drawLine(at, at + QPointF(qCos(a), qSin(a)) * s);
            painter.drawLine(at, at - QPointF(s * 0.5, 0));
            painter.setPen(Qt::NoPen);
            break;
        }
    }
}

void drawSprout(QPainter& painter, const QPointF& ground, qreal size, int stage)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(150, 100, 50));
    painter.drawEllipse(ground + QPointF(0, size * 0.25), size * 0.12, size * 0.08);
    if (stage >= 1) {
        painter.setPen(QPen(QColor(230, 220, 190), size * 0.03, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(ground + QPointF(0, size * 0.3), ground + QPointF(-size * 0.04, size * 0.5));
        painter.drawLine(ground + QPointF(0, size * 0.33), ground + QPointF(size * 0.08, size * 0.45));
    }
    if (stage >= 2) {
        painter.setPen(QPen(QColor(80, 160, 70), size * 0.04, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(ground + QPointF(0, size * 0.22), ground - QPointF(0, size * 0.2 * stage));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(110, 190, 90));
        const QPointF top = ground - QPointF(0, size * 0.2 * stage);
        painter.drawEllipse(top + QPointF(-size * 0.1, 0), size * 0.1, size * 0.05);
        painter.drawEllipse(top + QPointF(size * 0.1, 0), size * 0.1, size * 0.05);
    }
    if (stage >= 3) {
        painter.drawEllipse(ground + QPointF(-size * 0.15, -size * 0.3), size * 0.15, size * 0.07);
        painter.drawEllipse(ground + QPointF(size * 0.15, -size * 0.4), size * 0.15, size * 0.07);
    }
}

} // namespace Figures
