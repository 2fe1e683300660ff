#include "themeparts.h"

#include "generator.h"
#include "themepaint.h"

#include <QPainterPath>

using namespace Theme;

namespace {

// A button the style sheet draws: its object name, face size, colour and symbol.
struct ButtonFace
{
    const char* name;
    int width;
    int height;
    QColor color;
    const char* symbol;
    qreal symbolSize;
    bool round;
};

const QColor closeRed(181, 69, 46);
const QColor sand(214, 176, 112);

const ButtonFace faces[] = {
    { "button_window_close", 29, 29, closeRed, "\u2715", 14, true },
    { "button_window_minimize", 29, 29, amber, "\u2012", 16, true },
    { "button_window_maximize", 29, 29, amber, "\u25A1", 17, true },
    { "button_help", 54, 45, tealLight, "?", 28, false },
    { "button_enter", 83, 36, teal, "\u0412\u043E\u0439\u0442\u0438", 16, false },
    { "button_favorites", 24, 24, amber, "\u2605", 15, true },
    { "button_info", 24, 24, tealLight, "i", 15, true },
    { "button_prev", 32, 32, sand, "\u25C0", 15, true },
    { "button_next", 32, 32, sand, "\u25B6", 15, true },
    { "button_content", 32, 32, sand, "\u2630", 17, true },
    { "button_append", 32, 32, sand, "+", 22, true },
    { "button_append_resource", 32, 32, sand, "+", 22, true },
    { "button_append_comment", 32, 32, sand, "\u270E", 17, true },
    { "button_remove", 32, 32, sand, "\u2715", 15, true },
    { "button_remove_comment", 32, 32, sand, "\u2715", 15, true },
    { "button_export", 32, 32, sand, "\u21EA", 18, true },
    { "button_extensive", 32, 32, sand, "\u2922", 18, true },
    { "button_upper", 32, 32, sand, "\u25B2", 14, true },
    { "button_under", 32, 32, sand, "\u25BC", 14, true },
    { "button_bold", 32, 32, sand, "B", 17, false },
    { "button_italic", 32, 32, sand, "I", 17, false },
    { "button_underline", 32, 32, sand, "U", 17, false },
};

const State states[] = { State::Normal, State::Hover, State::Pressed, State::Disabled };

// A printer: paper sheet over a rounded body with a slot.
void drawPrinter(QPainter& painter, const QRectF& rect, const QColor& color)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal u = rect.width() / 28.0;
    const QPointF o = rect.topLeft();
    painter.setPen(QPen(QColor(0, 0, 0, 90), u));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(o + QPointF(9 * u, 5 * u), QSizeF(10 * u, 7 * u)));
    painter.setBrush(color);
    painter.setPen(QPen(color.darker(170), u));
    painter.drawRoundedRect(QRectF(o + QPointF(5 * u, 11 * u), QSizeF(18 * u, 9 * u)), 2 * u, 2 * u);
    painter.setBrush(Qt::white);
    painter.setPen(QPen(QColor(0, 0, 0, 90), u));
    painter.drawRect(QRectF(o + QPointF(9 * u, 17 * u), QSizeF(10 * u, 6 * u)));
    painter.restore();
}

QImage face(const ButtonFace& button, State state)
{
    const qreal radius = button.round ? qMin(button.width, button.height) / 2.0 : 7;
    QImage image = buttonFace(button.width, button.height, button.color, state, radius);
    QPainter painter(&image);
    const QColor mark = state == State::Disabled ? QColor(250, 250, 250, 180) : QColor(Qt::white);
    drawSymbol(painter, QRectF(image.rect()).adjusted(0, -1, 0, -1), QString::fromUtf8(button.symbol), mark,
        button.symbolSize, button.name == QByteArray("button_info"));
    return image;
}

QImage printerFace(State state)
{
    QImage image = buttonFace(28, 28, sand, state, 14);
    QPainter painter(&image);
    drawPrinter(painter, QRectF(0, 0, 28, 28), state == State::Disabled ? QColor(170, 170, 170) : teal);
    return image;
}

// The main tab bar's tab: parchment when selected (it joins the page below), teal glass
// otherwise.
QImage tab(bool selected, bool hover)
{
    QImage image = canvas(48, 40);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(0.5, 0.5, 47, 52), 9, 9);
    QLinearGradient fill(0, 0, 0, 40);
    if (selected) {
        fill.setColorAt(0, QColor(255, 250, 236));
        fill.setColorAt(1, cream);
    } else {
        const QColor glass = hover ? tealLight : teal.lighter(112);
        fill.setColorAt(0, glass.lighter(125));
        fill.setColorAt(1, glass.darker(115));
    }
    painter.setClipRect(QRect(0, 0, 48, 40));
    painter.setPen(QPen(selected ? gold.darker(130) : gold.darker(110), 1));
    painter.setBrush(fill);
    painter.drawPath(shape);
    return image;
}

// The combo box's drop-down arrow.
QImage arrowDown()
{
    QImage image = canvas(12, 12);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(wood);
    painter.drawPolygon(QPolygonF({ QPointF(1.5, 3.5), QPointF(10.5, 3.5), QPointF(6, 9) }));
    return image;
}

// The check box marks: an empty and a ticked parchment square.
QImage checkMark(bool checked)
{
    QImage image = canvas(16, 16);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(wood, 1));
    painter.setBrush(QColor(255, 252, 242));
    painter.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 3, 3);
    if (checked) {
        QPainterPath tick;
        tick.moveTo(4, 8.5);
        tick.lineTo(7, 11.5);
        tick.lineTo(12.5, 4.5);
        painter.setPen(QPen(teal, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(tick);
    }
    return image;
}

} // namespace

QByteArray buttonStyleRules()
{
    QStringList names = { QStringLiteral("button_printer") };
    for (const ButtonFace& button : faces)
        names.append(QLatin1String(button.name));
    QByteArray rules;
    for (const QString& name : names) {
        const QString rule
            = QStringLiteral("QPushButton#%1%2 { border: none; padding: 0px; background: transparent; "
                             "border-image: url(theme/buttons/%1_%3.png); }\n");
        rules += rule.arg(name, QString(), QStringLiteral("normal")).toLatin1();
        rules += rule.arg(name, QStringLiteral(":hover"), QStringLiteral("hover")).toLatin1();
        rules += rule.arg(name, QStringLiteral(":pressed"), QStringLiteral("pressed")).toLatin1();
        rules += rule.arg(name, QStringLiteral(":disabled"), QStringLiteral("disabled")).toLatin1();
    }
    return rules;
}

void writeButtons(const QDir& root)
{
    for (const ButtonFace& button : faces) {
        for (const State state : states) {
            writeImage(root,
                QStringLiteral("theme/buttons/%1_%2.png").arg(QLatin1String(button.name), stateName(state)),
                face(button, state));
        }
    }
    for (const State state : states)
        writeImage(root, QStringLiteral("theme/buttons/button_printer_%1.png").arg(stateName(state)),
            printerFace(state));
    writeImage(root, QStringLiteral("theme/tabs/tab_normal.png"), tab(false, false));
    writeImage(root, QStringLiteral("theme/tabs/tab_hover.png"), tab(false, true));
    writeImage(root, QStringLiteral("theme/tabs/tab_selected.png"), tab(true, false));
    writeImage(root, QStringLiteral("theme/other/arrow_down.png"), arrowDown());
    writeImage(root, QStringLiteral("theme/other/check_off.png"), checkMark(false));
    writeImage(root, QStringLiteral("theme/other/check_on.png"), checkMark(true));
}
