#include "themeparts.h"

#include "generator.h"
#include "themepaint.h"

#include <QPainterPath>

using namespace Theme;

namespace {

// How a face's symbol is written or drawn.
enum class Glyph
{
    Sans, // bold sans-serif letters or signs
    Serif, // bold serif letters
    Italic, // serif italic
    Underline, // bold serif, underlined
    Printer, // a drawn printer
    Export // a drawn arrow leaving a tray
};

// A button the style sheet draws. Its picture has the button's fixed size; the face fills the
// rectangle face inside it (the whole picture when face is empty), so that a tall or wide
// button keeps a round or pill-shaped face instead of a stretched one.
struct ButtonFace
{
    const char* file; // picture name in "theme/buttons", without the state suffix
    const char* scope; // selector of the widget the button sits in, or empty
    const char* name; // the button's object name
    QSize size;
    QRect face;
    QColor color;
    const char* symbol;
    qreal symbolSize;
    Glyph glyph;
    bool round; // round or pill-shaped; otherwise a rounded rectangle
    bool checkable; // has a picture for the checked state
};

const QColor closeRed(181, 69, 46);
const QColor sand(214, 176, 112);

const ButtonFace faces[] = {
    // Window captions.
    { "button_window_close", "", "button_window_close", { 29, 29 }, {}, closeRed, "\u2715", 14, Glyph::Sans,
        true, false },
    { "button_window_minimize", "", "button_window_minimize", { 29, 29 }, {}, amber, "\u2012", 16,
        Glyph::Sans, true, false },
    { "button_window_maximize", "", "button_window_maximize", { 29, 29 }, {}, amber, "\u25A1", 17,
        Glyph::Sans, true, false },
    { "button_help", "", "button_help", { 54, 45 }, {}, tealLight, "?", 28, Glyph::Sans, false, false },
    { "button_printer", "", "button_printer", { 28, 28 }, {}, sand, "", 0, Glyph::Printer, true, false },
    { "button_favorites", "", "button_favorites", { 24, 24 }, {}, amber, "\u2605", 15, Glyph::Sans, true,
        false },
    { "button_info", "", "button_info", { 24, 24 }, {}, tealLight, "i", 15, Glyph::Serif, true, false },
    // The login and the add-to-favorites window.
    { "button_enter", "", "button_enter", { 83, 36 }, {}, teal, "\u0412\u043E\u0439\u0442\u0438", 16,
        Glyph::Sans, false, false },
    { "button_append_resource", "", "button_append_resource", { 83, 36 }, {}, teal,
        "\u0414\u043E\u0431\u0430\u0432\u0438\u0442\u044C", 13, Glyph::Sans, false, false },
    // The Textbook tab: page buttons beside the spread and the contents button by the slider.
    { "button_prev", "", "button_prev", { 80, 116 }, { 5, 23, 70, 70 }, sand, "\u25C0", 28, Glyph::Sans, true,
        false },
    { "button_next", "", "button_next", { 80, 116 }, { 5, 23, 70, 70 }, sand, "\u25B6", 28, Glyph::Sans, true,
        false },
    { "button_content", "", "button_content", { 145, 112 }, { 4, 52, 137, 46 }, sand,
        "\u2630 \u041E\u0433\u043B\u0430\u0432\u043B\u0435\u043D\u0438\u0435", 14, Glyph::Sans, true, false },
    // The favorites tree's tool buttons.
    { "button_append", "", "button_append", { 29, 30 }, { 1, 1, 27, 28 }, sand, "+", 22, Glyph::Sans, true,
        false },
    { "button_remove", "", "button_remove", { 29, 30 }, { 1, 1, 27, 28 }, sand, "\u2715", 14, Glyph::Sans,
        true, false },
    { "button_export", "", "button_export", { 29, 30 }, { 1, 1, 27, 28 }, sand, "", 0, Glyph::Export, true,
        false },
    // The preview's header row, narrower than the framed windows' buttons.
    { "header_favorites", "QLabel#label_caption ", "button_favorites", { 18, 24 }, { 0, 3, 18, 18 }, amber,
        "\u2605", 12, Glyph::Sans, true, false },
    { "header_extensive", "QLabel#label_caption ", "button_extensive", { 18, 24 }, { 0, 3, 18, 18 },
        tealLight, "\u2922", 12, Glyph::Sans, true, false },
    // The comment viewer: add and remove a comment, and the format buttons.
    { "button_append_comment", "", "button_append_comment", { 18, 32 }, { 0, 2, 18, 27 }, sand, "+", 16,
        Glyph::Sans, true, false },
    { "button_remove_comment", "", "button_remove_comment", { 18, 32 }, { 0, 2, 18, 27 }, sand, "\u2715", 11,
        Glyph::Sans, true, false },
    { "button_bold", "", "button_bold", { 21, 29 }, { 1, 2, 19, 25 }, sand, "B", 15, Glyph::Serif, false,
        true },
    { "button_italic", "", "button_italic", { 21, 29 }, { 1, 2, 19, 25 }, sand, "I", 15, Glyph::Italic, false,
        true },
    { "button_underline", "", "button_underline", { 21, 29 }, { 1, 2, 19, 25 }, sand, "U", 14,
        Glyph::Underline, false, true },
    { "button_upper", "", "button_upper", { 21, 29 }, { 1, 2, 19, 25 }, sand, "x\u00B2", 13, Glyph::Serif,
        false, true },
    { "button_under", "", "button_under", { 21, 29 }, { 1, 2, 19, 25 }, sand, "x\u2082", 13, Glyph::Serif,
        false, true },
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

// An open tray with an arrow rising out of it: the material leaves for another folder.
void drawExport(QPainter& painter, const QRectF& rect, const QColor& color)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal u = rect.width() / 28.0;
    const QPointF o = rect.topLeft();
    QPainterPath tray;
    tray.moveTo(o + QPointF(7 * u, 15 * u));
    tray.lineTo(o + QPointF(7 * u, 21 * u));
    tray.lineTo(o + QPointF(21 * u, 21 * u));
    tray.lineTo(o + QPointF(21 * u, 15 * u));
    QPainterPath arrow;
    arrow.moveTo(o + QPointF(14 * u, 17 * u));
    arrow.lineTo(o + QPointF(14 * u, 6 * u));
    arrow.moveTo(o + QPointF(10 * u, 10 * u));
    arrow.lineTo(o + QPointF(14 * u, 6 * u));
    arrow.lineTo(o + QPointF(18 * u, 10 * u));
    painter.setBrush(Qt::NoBrush);
    for (const QPainterPath& path : { tray, arrow }) {
        painter.setPen(QPen(QColor(0, 0, 0, 70), 2.4 * u, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(path.translated(0, u));
        painter.setPen(QPen(color, 2.4 * u, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(path);
    }
    painter.restore();
}

QFont glyphFont(Glyph glyph, qreal pixelSize)
{
    const bool sans = glyph == Glyph::Sans;
    QFont font(sans ? QStringLiteral("DejaVu Sans") : QStringLiteral("DejaVu Serif"));
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    font.setBold(glyph != Glyph::Italic);
    font.setItalic(glyph == Glyph::Italic);
    font.setUnderline(glyph == Glyph::Underline);
    return font;
}

// The mark's colour: dark ink on the light sand faces, white on the others; muted when the
// button is disabled.
QColor markColor(const ButtonFace& button, State state)
{
    const bool light = button.color == sand;
    if (state == State::Disabled)
        return light ? QColor(95, 67, 43, 110) : QColor(255, 255, 255, 150);
    return light ? inkDark : QColor(Qt::white);
}

// checked: the pressed face in teal with a white mark, for a format that is switched on.
QImage face(const ButtonFace& button, State state, bool checked = false)
{
    const QRect area = button.face.isEmpty() ? QRect(QPoint(0, 0), button.size) : button.face;
    const QColor base = checked ? teal : button.color;
    const qreal radius = button.round ? qMin(area.width(), area.height()) / 2.0 : qMin(7, area.width() / 3);
    QImage image = canvas(button.size.width(), button.size.height());
    QPainter painter(&image);
    painter.drawImage(area.topLeft(), buttonFace(area.width(), area.height(), base, state, radius));
    const QColor mark = checked ? QColor(Qt::white) : markColor(button, state);
    const QRectF symbolArea = QRectF(area).adjusted(0, -1, 0, -1);
    switch (button.glyph) {
    case Glyph::Printer:
        drawPrinter(painter, QRectF(area), state == State::Disabled ? QColor(170, 170, 170) : teal);
        break;
    case Glyph::Export:
        drawExport(painter, QRectF(area), mark);
        break;
    default:
        drawSymbol(painter, symbolArea, QString::fromUtf8(button.symbol), mark,
            glyphFont(button.glyph, button.symbolSize));
        break;
    }
    return image;
}

QString facePath(const ButtonFace& button, const QString& state)
{
    return QStringLiteral("theme/buttons/%1_%2.png").arg(QLatin1String(button.file), state);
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

// A small arrow pointing down (the combo box's drop-down, an open tree branch) or right (a
// closed tree branch).
QImage arrow(bool down)
{
    QImage image = canvas(12, 12);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(wood);
    if (down)
        painter.drawPolygon(QPolygonF({ QPointF(1.5, 3.5), QPointF(10.5, 3.5), QPointF(6, 9) }));
    else
        painter.drawPolygon(QPolygonF({ QPointF(3.5, 1.5), QPointF(9, 6), QPointF(3.5, 10.5) }));
    return image;
}

// The check box marks: an empty and a ticked parchment square, and a half-ticked one for a
// chapter whose paragraphs are ticked only in part.
enum class Tick
{
    Off,
    On,
    Partial
};

QImage checkMark(Tick tick)
{
    QImage image = canvas(16, 16);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(wood, 1));
    painter.setBrush(QColor(255, 252, 242));
    painter.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 3, 3);
    if (tick == Tick::On) {
        QPainterPath mark;
        mark.moveTo(4, 8.5);
        mark.lineTo(7, 11.5);
        mark.lineTo(12.5, 4.5);
        painter.setPen(QPen(teal, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(mark);
    } else if (tick == Tick::Partial) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(tealLight);
        painter.drawRoundedRect(QRectF(4.5, 4.5, 7, 7), 1.5, 1.5);
    }
    return image;
}

} // namespace

QByteArray buttonStyleRules()
{
    QByteArray rules;
    for (const ButtonFace& button : faces) {
        const QString selector
            = QStringLiteral("%1QPushButton#%2").arg(QLatin1String(button.scope), QLatin1String(button.name));
        const QString rule = QStringLiteral("%1%2 { border: none; padding: 0px; background: transparent; "
                                            "border-image: url(%3); }\n");
        // Later rules win among pseudo-states of equal weight: a checked format button shows
        // its checked face also under the pointer, and a pressed one its pressed face.
        rules += rule.arg(selector, QString(), facePath(button, QStringLiteral("normal"))).toLatin1();
        rules += rule.arg(selector, QStringLiteral(":hover"), facePath(button, QStringLiteral("hover")))
                     .toLatin1();
        if (button.checkable)
            rules
                += rule.arg(selector, QStringLiteral(":checked"), facePath(button, QStringLiteral("checked")))
                       .toLatin1();
        rules += rule.arg(selector, QStringLiteral(":pressed"), facePath(button, QStringLiteral("pressed")))
                     .toLatin1();
        rules += rule.arg(selector, QStringLiteral(":disabled"), facePath(button, QStringLiteral("disabled")))
                     .toLatin1();
    }
    return rules;
}

void writeButtons(const QDir& root)
{
    for (const ButtonFace& button : faces) {
        for (const State state : states)
            writeImage(root, facePath(button, stateName(state)), face(button, state));
        if (button.checkable)
            writeImage(root, facePath(button, QStringLiteral("checked")), face(button, State::Normal, true));
    }
    writeImage(root, QStringLiteral("theme/tabs/tab_normal.png"), tab(false, false));
    writeImage(root, QStringLiteral("theme/tabs/tab_hover.png"), tab(false, true));
    writeImage(root, QStringLiteral("theme/tabs/tab_selected.png"), tab(true, false));
    writeImage(root, QStringLiteral("theme/other/arrow_down.png"), arrow(true));
    writeImage(root, QStringLiteral("theme/other/arrow_right.png"), arrow(false));
    writeImage(root, QStringLiteral("theme/other/check_off.png"), checkMark(Tick::Off));
    writeImage(root, QStringLiteral("theme/other/check_on.png"), checkMark(Tick::On));
    writeImage(root, QStringLiteral("theme/other/check_partial.png"), checkMark(Tick::Partial));
}
