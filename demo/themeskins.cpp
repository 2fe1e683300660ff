#include "themeparts.h"

#include "generator.h"
#include "themepaint.h"

#include <QPainterPath>

using namespace Theme;

namespace {

// The main window's header band: teal, darker towards the bottom, with faint gold ornaments.
const QColor headTop(64, 116, 117);
const QColor headBottom(38, 78, 82);
constexpr int headHeight = 65;
constexpr int mainFrameWidth = 320;
constexpr int mainFrameHeight = 130;
// Inner border width of the main window; matches the window's layout margins.
constexpr int border = 8;

void fillHeadBand(QPainter& painter, const QRect& rect)
{
    QLinearGradient band(rect.topLeft(), rect.bottomLeft());
    band.setColorAt(0, headTop);
    band.setColorAt(1, headBottom);
    painter.fillRect(rect, band);
}

QLinearGradient woodGradient(const QPointF& from, const QPointF& to)
{
    QLinearGradient gradient(from, to);
    gradient.setColorAt(0, wood.darker(130));
    gradient.setColorAt(0.45, wood.lighter(115));
    gradient.setColorAt(1, wood.darker(140));
    return gradient;
}

QImage mainHead()
{
    QImage image(2560, headHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    fillHeadBand(painter, image.rect());
    QColor faint = gold;
    faint.setAlpha(28);
    ornament(painter, image.rect().adjusted(0, -30, 0, 30), faint, 11, 70);
    return image;
}

// The main frame: a wooden rim with rounded top corners, a dark strip above the header band,
// a gold line under it and an emblem in the top-left corner. Everything else is transparent,
// so the head and body images show through.
QImage mainFrame()
{
    const int w = mainFrameWidth;
    const int h = mainFrameHeight;
    const int bandBottom = 10 + headHeight;
    QImage image = canvas(w, h);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    QPainterPath outline;
    outline.addRoundedRect(QRectF(0, 0, w, h + 12), 12, 12);
    painter.setPen(Qt::NoPen);
    painter.setBrush(woodGradient(QPointF(0, 0), QPointF(0, 10)));
    painter.drawRect(QRectF(0, 0, w, 10));
    painter.setBrush(woodGradient(QPointF(0, 0), QPointF(border, 0)));
    painter.drawRect(QRectF(0, 10, border, h - 10));
    painter.setBrush(woodGradient(QPointF(w - border, 0), QPointF(w, 0)));
    painter.drawRect(QRectF(w - border, 10, border, h - 10));
    painter.setBrush(woodGradient(QPointF(0, h - 4), QPointF(0, h)));
    painter.drawRect(QRectF(0, h - 4, w, 4));

    // The header band's left end, under the emblem, where the head image does not reach.
    fillHeadBand(painter, QRect(border, 10, 75 - border, headHeight));
    // The lines under the band stay inside the top border: row 75 is the one the side edges
    // are stretched from.
    painter.fillRect(QRectF(border, bandBottom - 3, w - 2 * border, 2), gold.darker(115));
    painter.fillRect(QRectF(border, bandBottom - 1, w - 2 * border, 1), inkDark);

    // Emblem: a gold medallion with an open book.
    const QPointF centre(46, 10 + headHeight / 2.0);
    QRadialGradient medal(centre - QPointF(6, 6), 30);
    medal.setColorAt(0, gold.lighter(125));
    medal.setColorAt(1, amber.darker(130));
    painter.setBrush(medal);
    painter.setPen(QPen(inkDark, 1.5));
    painter.drawEllipse(centre, 25, 25);
    painter.setPen(QPen(cream, 1.2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, 20, 20);
    drawSymbol(painter, QRectF(centre - QPointF(20, 21), QSizeF(40, 40)), QStringLiteral("\u0422"), inkDark,
        26, true);

    // Round the outer top corners off.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.fillPath(outline, Qt::black);
    return image;
}

// The product title drawn as a picture: gold serif letters with a dark shadow.
QImage mainCaption()
{
    QImage image = canvas(300, 46);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(28);
    font.setBold(true);
    font.setLetterSpacing(QFont::PercentageSpacing, 106);
    painter.setFont(font);
    const QRect area(4, 0, 296, 32);
    const QString title = QStringLiteral("\u0422\u0430\u043B\u044C\u043C\u0438\u0440\u0430");
    painter.setPen(QColor(20, 30, 30, 150));
    painter.drawText(area.translated(2, 2), Qt::AlignLeft | Qt::AlignVCenter, title);
    QLinearGradient letters(0, 4, 0, 30);
    letters.setColorAt(0, QColor(255, 240, 200));
    letters.setColorAt(1, gold);
    painter.setPen(QPen(QBrush(letters), 1));
    painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter, title);
    QFont small(QStringLiteral("DejaVu Sans"));
    small.setPixelSize(11);
    painter.setFont(small);
    painter.setPen(QColor(230, 240, 230, 200));
    painter.drawText(QRect(8, 31, 200, 15), Qt::AlignLeft | Qt::AlignVCenter,
        QStringLiteral("\u044D\u043B\u0435\u043A\u0442\u0440\u043E\u043D\u043D\u044B\u0439 "
                       "\u0443\u0447\u0435\u0431\u043D\u0438\u043A"));
    return image;
}

QImage parchment(int width, int height, const QColor& base, quint32 seed, int ornaments)
{
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    paperTexture(painter, image.rect(), base, seed);
    QColor faint = ink;
    faint.setAlpha(18);
    ornament(painter, image.rect(), faint, seed + 1, ornaments);
    return image;
}

// The login and framed windows' frame: a light golden title bar 39 pixels high over a thin
// brown rim; the centre is transparent.
QImage authFrame()
{
    const int w = 120;
    const int h = 56;
    QImage image = canvas(w, h);
    QPainter painter(&image);
    QLinearGradient bar(0, 0, 0, 39);
    bar.setColorAt(0, QColor(250, 236, 200));
    bar.setColorAt(0.5, QColor(240, 214, 156));
    bar.setColorAt(1, QColor(226, 190, 120));
    painter.fillRect(QRect(0, 0, w, 39), bar);
    painter.fillRect(QRect(0, 37, w, 1), QColor(170, 126, 70));
    painter.fillRect(QRect(0, 38, w, 1), QColor(255, 246, 222));
    painter.setPen(QColor(122, 90, 56));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(0, 0, w - 1, h - 1));
    return image;
}

} // namespace

void writeSkins(const QDir& root)
{
    writeImage(root, QStringLiteral("theme/windows/main/frame.png"), mainFrame());
    writeImage(root, QStringLiteral("theme/windows/main/bg_head.jpg"), mainHead());
    writeImage(root, QStringLiteral("theme/windows/main/caption.png"), mainCaption());
    writeImage(root, QStringLiteral("theme/windows/main/bg_body1.jpg"), parchment(1280, 800, paper, 21, 20));
    writeImage(root, QStringLiteral("theme/windows/main/bg_body2.jpg"), parchment(2560, 1600, cream, 31, 40));
    writeImage(root, QStringLiteral("theme/windows/auth/frame.png"), authFrame());
    writeImage(root, QStringLiteral("theme/windows/auth/bg_body.jpg"), parchment(900, 700, cream, 41, 6));
}
