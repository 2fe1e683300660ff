/*
 * Supplies the drawing steps the theme's pictures are built from: blank canvases, paper, scattered
 * ornaments, button faces and centred symbols. Functions that take a painter draw into the
 * caller's picture, while canvas and buttonFace return a new one. paperTexture and ornament take
 * their randomness from a generator seeded by the caller, so no random state is kept between
 * calls. stateColor and stateName translate a State into a colour and a file name suffix, and
 * buttonFace builds its shading on the former.
 */
#include "themepaint.h"

#include <QPainterPath>
#include <QRandomGenerator>
#include <QtMath>

namespace Theme {

QImage canvas(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so without this fill the transparent parts would show
    // leftover memory.
    image.fill(Qt::transparent);
    return image;
}

void paperTexture(QPainter& painter, const QRect& rect, const QColor& base, quint32 seed)
{
    QRandomGenerator random(seed);
    painter.fillRect(rect, base);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Fibres: short faint strokes, lighter and darker than the paper.
    const int fibres = rect.width() * rect.height() / 180;
    // The count follows the area, which keeps the density equal at any size: 1280 by 800 gives
    // 5688 fibres. Adding or removing a random call in the loop shifts the numbers for everything
    // after it and changes the whole texture.
    for (int i = 0; i < fibres; ++i) {
        const QPointF start(
            rect.left() + random.bounded(rect.width()), rect.top() + random.bounded(rect.height()));
        const qreal angle = random.bounded(360) * M_PI / 180.0;
        const qreal length = 2 + random.bounded(7);
        QColor color = random.bounded(2) ? base.lighter(106) : base.darker(104);
        color.setAlpha(70 + random.bounded(80));
        painter.setPen(QPen(color, 0.8));
        painter.drawLine(start, start + QPointF(qCos(angle) * length, qSin(angle) * length));
    }
    // A soft darkening towards the edges.
    QRadialGradient vignette(rect.center(), qMax(rect.width(), rect.height()) * 0.75);
    // Clear up to 0.55 of the radius, then slowly browner. For 1280 by 800 the radius is 960, so
    // darkening starts 528 pixels from the centre and reaches an alpha of about 21 in the corners.
    vignette.setColorAt(0.55, QColor(0, 0, 0, 0));
    vignette.setColorAt(1.0, QColor(80, 50, 20, 40));
    painter.fillRect(rect, vignette);
    painter.restore();
}

namespace {

void drawBook(QPainter& painter, const QPointF& centre, qreal size, const QColor& color)
{
    // The outline starts at the foot of the spine and runs clockwise: left page, dip at the top of
    // the spine, right page. All offsets are fractions of w and h, so the book scales as a whole.
    QPainterPath book;
    const qreal w = size;
    const qreal h = size * 0.62;
    book.moveTo(centre + QPointF(0, h * 0.42));
    book.cubicTo(centre + QPointF(-w * 0.2, h * 0.2), centre + QPointF(-w * 0.35, h * 0.25),
        centre + QPointF(-w / 2, h * 0.35));
    book.lineTo(centre + QPointF(-w / 2, -h * 0.45));
    book.cubicTo(centre + QPointF(-w * 0.35, -h * 0.55), centre + QPointF(-w * 0.2, -h * 0.55),
        centre + QPointF(0, -h * 0.35));
    book.cubicTo(centre + QPointF(w * 0.2, -h * 0.55), centre + QPointF(w * 0.35, -h * 0.55),
        centre + QPointF(w / 2, -h * 0.45));
    book.lineTo(centre + QPointF(w / 2, h * 0.35));
    book.cubicTo(centre + QPointF(w * 0.35, h * 0.25), centre + QPointF(w * 0.2, h * 0.2),
        centre + QPointF(0, h * 0.42));
    painter.setPen(QPen(color, qMax(1.0, size / 40)));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(book);
    painter.drawLine(centre + QPointF(0, -h * 0.35), centre + QPointF(0, h * 0.42));
    for (int line = 1; line <= 3; ++line) {
        // Text lines sit at -0.14, 0.02 and 0.18 of the height and sink slightly towards the
        // spine, following the pages' curve.
        const qreal y = -h * 0.3 + line * h * 0.16;
        painter.drawLine(centre + QPointF(-w * 0.4, y), centre + QPointF(-w * 0.1, y + h * 0.04));
        painter.drawLine(centre + QPointF(w * 0.1, y + h * 0.04), centre + QPointF(w * 0.4, y));
    }
}

void drawStar(QPainter& painter, const QPointF& centre, qreal radius, const QColor& color)
{
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        // Outer and inner points alternate in steps of 36 degrees, starting straight up because y
        // grows downwards. With radius 10 the first point is (0, -10) and the second about (2.5,
        // -3.4).
        const qreal r = i % 2 ? radius * 0.42 : radius;
        const qreal angle = -M_PI / 2 + i * M_PI / 5;
        const QPointF point = centre + QPointF(qCos(angle) * r, qSin(angle) * r);
        if (i == 0)
            star.moveTo(point);
        else
            star.lineTo(point);
    }
    star.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPath(star);
}

} // namespace

void ornament(QPainter& painter, const QRect& rect, const QColor& color, quint32 seed, int count)
{
    QRandomGenerator random(seed);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < count; ++i) {
        // Only the centre is kept inside rect; a shape may reach beyond it, and nothing here clips
        // it.
        const QPointF centre(
            rect.left() + random.bounded(rect.width()), rect.top() + random.bounded(rect.height()));
        // About one shape in three is a star, of radius 6 to 15; books are 50 to 139 wide. Both
        // helpers set pen and brush themselves, since either may follow the other.
        if (random.bounded(3) == 0)
            drawStar(painter, centre, 6 + random.bounded(10), color);
        else
            drawBook(painter, centre, 50 + random.bounded(90), color);
    }
    painter.restore();
}

QColor stateColor(const QColor& base, State state)
{
    switch (state) {
    case State::Hover:
        return base.lighter(118);
    case State::Pressed:
        return base.darker(122);
    case State::Disabled: {
        // qGray weighs the channels by brightness: teal (47, 111, 115) becomes 89, which
        // lighter(130) raises to about 115.
        const int grey = qGray(base.rgb());
        return QColor(grey, grey, grey).lighter(130);
    }
    case State::Normal:
        break;
    }
    return base;
}

QString stateName(State state)
{
    // buttonStyleRules spells these same suffixes out as literals, while writeButtons names the
    // pictures through this function. Changing one without the other leaves style rules pointing
    // at pictures that are not written.
    switch (state) {
    case State::Hover:
        return QStringLiteral("hover");
    case State::Pressed:
        return QStringLiteral("pressed");
    case State::Disabled:
        return QStringLiteral("disabled");
    case State::Normal:
        break;
    }
    return QStringLiteral("normal");
}

QImage buttonFace(int width, int height, const QColor& base, State state, qreal radius)
{
    QImage image = canvas(width, height);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // A disabled face is faded into the background and has no gloss, so that it reads as
    // unavailable beside an enabled one of the same colour.
    const bool disabled = state == State::Disabled;
    if (disabled)
        painter.setOpacity(0.45);
    const QColor face = stateColor(base, state);
    // Half a pixel on each side keeps the rim sharp, and one more row at the bottom is left for
    // the shadow: a 29 by 29 face is 28 wide and 27 high.
    const QRectF outer = QRectF(image.rect()).adjusted(0.5, 0.5, -0.5, -1.5);
    // Shadow, rim, face and a highlight over the upper half.
    painter.setPen(Qt::NoPen);
    // Under an opaque face only the shadow's lower edge shows; a disabled face is translucent, so
    // the shadow also tints it.
    painter.setBrush(QColor(40, 25, 10, 70));
    painter.drawRoundedRect(outer.translated(0, 1), radius, radius);
    QLinearGradient fill(outer.topLeft(), outer.bottomLeft());
    fill.setColorAt(0, face.lighter(135));
    fill.setColorAt(0.5, face);
    fill.setColorAt(1, face.darker(125));
    painter.setBrush(fill);
    painter.setPen(QPen(face.darker(170), 1));
    painter.drawRoundedRect(outer, radius, radius);
    if (disabled)
        return image;
    // Covers the upper half inside the rim: for a face 27 high it runs from 2 to 14.
    QRectF shine = outer.adjusted(2, 1.5, -2, -outer.height() / 2);
    QLinearGradient gloss(shine.topLeft(), shine.bottomLeft());
    gloss.setColorAt(0, QColor(255, 255, 255, state == State::Pressed ? 60 : 130));
    gloss.setColorAt(1, QColor(255, 255, 255, 10));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gloss);
    // The radius shrinks with the inset to follow the rim's curve, and qMax stops it going
    // negative for nearly square corners.
    painter.drawRoundedRect(shine, qMax(0.0, radius - 2), qMax(0.0, radius - 2));
    return image;
}

void drawSymbol(QPainter& painter, const QRectF& rect, const QString& text, const QColor& color,
    qreal pixelSize, bool serif, bool bold)
{
    QFont font(serif ? QStringLiteral("DejaVu Serif") : QStringLiteral("DejaVu Sans"));
    // setPixelSize needs a value above zero, so tiny sizes are raised to 1.
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    font.setBold(bold);
    drawSymbol(painter, rect, text, color, font);
}

void drawSymbol(
    QPainter& painter, const QRectF& rect, const QString& text, const QColor& color, const QFont& font)
{
    // Callers may go on painting after the symbol, so their font, pen and render hints are put
    // back at the end.
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setFont(font);
    // The shadow's strength is fixed and does not follow the alpha of color, so a muted mark keeps
    // the same shadow.
    painter.setPen(QColor(0, 0, 0, 80));
    painter.drawText(rect.translated(0, 1), Qt::AlignCenter, text);
    painter.setPen(color);
    painter.drawText(rect, Qt::AlignCenter, text);
    painter.restore();
}

} // namespace Theme
