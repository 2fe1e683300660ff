#include "generator.h"

#include "themepaint.h"

#include <QPainterPath>

using namespace Theme;

// The slider is 190 pixels high. Its groove picture is drawn from y = 51, and the band that
// takes presses starts 97 pixels lower: the track is drawn in the groove picture's rows 97 to
// 110. The handle stands on y = 183, the strokes' ticks end just above the track, and the
// bubble replaces the handle while it is dragged.
namespace {

constexpr int grooveHeight = 120;
constexpr int trackTop = 97;
constexpr int trackHeight = 14;
constexpr int bubbleHeight = 150;
constexpr int bubbleBody = 118;

QImage groove()
{
    QImage image = canvas(800, grooveHeight);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF track(2, trackTop, image.width() - 4, trackHeight);
    QLinearGradient fill(track.topLeft(), track.bottomLeft());
    fill.setColorAt(0, wood.darker(130));
    fill.setColorAt(0.5, wood);
    fill.setColorAt(1, amber.darker(110));
    painter.setPen(QPen(inkDark, 1));
    painter.setBrush(fill);
    painter.drawRoundedRect(track, 6, 6);
    painter.setPen(QPen(QColor(255, 240, 210, 120), 1));
    painter.drawLine(QPointF(track.left() + 6, track.top() + 3), QPointF(track.right() - 6, track.top() + 3));
    return image;
}

QImage handle(bool inverse)
{
    QImage image = canvas(26, 50);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF knob(2, 10, 22, 32);
    QLinearGradient fill(knob.topLeft(), knob.topRight());
    fill.setColorAt(inverse ? 1 : 0, tealLight.lighter(115));
    fill.setColorAt(inverse ? 0 : 1, teal.darker(115));
    painter.setPen(QPen(inkDark, 1.2));
    painter.setBrush(fill);
    painter.drawRoundedRect(knob, 6, 6);
    painter.setPen(QPen(gold, 2));
    for (int i = 0; i < 3; ++i)
        painter.drawLine(QPointF(8, 19 + 6 * i), QPointF(18, 19 + 6 * i));
    QPolygonF pointer({ { 9, 42 }, { 17, 42 }, { 13, 48 } });
    painter.setPen(Qt::NoPen);
    painter.setBrush(teal.darker(115));
    painter.drawPolygon(pointer);
    return image;
}

QImage stroke()
{
    QImage image = canvas(3, 78);
    QPainter painter(&image);
    painter.fillRect(QRect(1, 60, 2, 18), QColor(76, 183, 136));
    return image;
}

QImage button(bool next, State state)
{
    QImage image = canvas(46, 120);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(23, 104);
    QRadialGradient fill(centre - QPointF(5, 6), 24);
    fill.setColorAt(0, stateColor(amber, state).lighter(125));
    fill.setColorAt(1, stateColor(wood, state));
    painter.setPen(QPen(inkDark, 1.2));
    painter.setBrush(fill);
    painter.drawEllipse(centre, 14, 14);
    const qreal d = next ? 1 : -1;
    QPolygonF arrow(
        { centre + QPointF(6 * d, 0), centre + QPointF(-4 * d, -7), centre + QPointF(-4 * d, 7) });
    painter.setPen(Qt::NoPen);
    painter.setBrush(cream);
    painter.drawPolygon(arrow);
    return image;
}

// The bubble: a rounded body with a light head for the spread's name and a tail pointing down
// at the handle, at the left end (normal) or the right end (inverse). The slider stretches one
// plain column of the body under the text, so the corners and the tail stay as drawn.
QImage hint(bool inverse)
{
    const int width = inverse ? 179 : 178;
    QImage image = canvas(width, bubbleHeight);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal tip = inverse ? width - 14 : 14;
    QPainterPath body;
    body.addRoundedRect(QRectF(1, 1, width - 2, bubbleBody), 10, 10);
    QPainterPath tail;
    tail.moveTo(tip - 10, bubbleBody - 1);
    tail.lineTo(tip, bubbleHeight - 2);
    tail.lineTo(tip + 10, bubbleBody - 1);
    tail.closeSubpath();
    const QPainterPath shape = body.united(tail);
    painter.setPen(QPen(teal.darker(120), 1.5));
    painter.setBrush(QColor(255, 251, 240, 245));
    painter.drawPath(shape);
    painter.setClipPath(shape);
    painter.fillRect(QRectF(0, 0, width, 38), QColor(214, 236, 226));
    painter.setPen(QPen(teal, 1));
    painter.drawLine(QPointF(0, 38), QPointF(width, 38));
    return image;
}

} // namespace

void writeSliderTheme(const QDir& root)
{
    const QString folder = QStringLiteral("theme/slider/");
    writeImage(root, folder + QStringLiteral("slider_groove.png"), groove());
    writeImage(root, folder + QStringLiteral("slider_handle.png"), handle(false));
    writeImage(root, folder + QStringLiteral("slider_handle_inverse.png"), handle(true));
    writeImage(root, folder + QStringLiteral("slider_stroke_big.png"), stroke());
    writeImage(root, folder + QStringLiteral("slider_hint_normal.png"), hint(false));
    writeImage(root, folder + QStringLiteral("slider_hint_inverse.png"), hint(true));
    const QList<QPair<State, const char*>> states
        = { { State::Normal, "normal" }, { State::Hover, "hover" }, { State::Pressed, "press" } };
    for (const auto& state : states) {
        writeImage(root,
            folder + QStringLiteral("slider_button_prev_%1.png").arg(QLatin1String(state.second)),
            button(false, state.first));
        writeImage(root,
            folder + QStringLiteral("slider_button_next_%1.png").arg(QLatin1String(state.second)),
            button(true, state.first));
    }
}
