/*
 * Paints the icons of the material groups, the favorites folders and the search tab, and saves
 * them below a root directory. writeIcons drives the work: folderIcon and magnifier paint fixed 16
 * by 16 pictures, while groupIcon runs twice for each key of groupIconsBig. Those keys decide
 * which group icons are written and which hue each gets; symbols() only supplies the sign on top.
 * Pictures are painted back to front, so the order of the drawing calls matters.
 */
#include "themeparts.h"

#include "apptables.h"
#include "generator.h"
#include "themepaint.h"

#include <QHash>
#include <QPainterPath>

namespace {

// The symbol on each group's icon.
const QHash<QString, QString>& symbols()
{
    // Built on the first call and shared by later ones. A code without an entry here still gets an
    // icon, with the question mark groupIcon falls back to.
    static const QHash<QString, QString> table = {
        { QStringLiteral("tab"), QStringLiteral("\u25A6") },
        { QStringLiteral("dia"), QStringLiteral("\u2583\u2585\u2587") },
        { QStringLiteral("atl"), QStringLiteral("\u2295") },
        { QStringLiteral("aud"), QStringLiteral("\u266B") },
        { QStringLiteral("vid"), QStringLiteral("\u25B6") },
        { QStringLiteral("dic"), QStringLiteral("\u0410\u0430") },
        { QStringLiteral("int"), QStringLiteral("!") },
        { QStringLiteral("bio"), QStringLiteral("\u263A") },
        { QStringLiteral("tex"), QStringLiteral("\u00B6") },
        { QStringLiteral("con"), QStringLiteral("\u2714") },
        { QStringLiteral("tra"), QStringLiteral("\u21BB") },
        { QStringLiteral("pra"), QStringLiteral("\u270E") },
        { QStringLiteral("pic"), QStringLiteral("\u273F") },
        { QStringLiteral("pho"), QStringLiteral("\u25C9") },
        { QStringLiteral("ani"), QStringLiteral("\u2604") },
        { QStringLiteral("mod"), QStringLiteral("\u269B") },
        { QStringLiteral("sli"), QStringLiteral("\u2750") },
        { QStringLiteral("lss"), QStringLiteral("\u2691") },
        { QStringLiteral("smb"), QStringLiteral("\u266A") },
        { QStringLiteral("wri"), QStringLiteral("\u2712") },
        { QStringLiteral("gra"), QStringLiteral("Ab") },
        { QStringLiteral("lrn"), QStringLiteral("\u2605") },
        { QStringLiteral("lst"), QStringLiteral("\u266C") },
    };
    return table;
}

// A folder of the favorites tree: a closed manila folder, or an open one with a sheet inside.
QImage folderIcon(bool open)
{
    QImage image = Theme::canvas(16, 16);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor edge = Theme::wood;
    // Half-pixel coordinates centre the one-pixel pen on a pixel row or column, so straight edges
    // stay sharp under antialiasing.
    QPainterPath back;
    back.moveTo(1.5, 13.5);
    back.lineTo(1.5, 3.5);
    back.lineTo(6, 3.5);
    back.lineTo(7.5, 5);
    back.lineTo(14.5, 5);
    back.lineTo(14.5, 13.5);
    back.closeSubpath();
    painter.setPen(QPen(edge, 1));
    painter.setBrush(Theme::amber.darker(108));
    painter.drawPath(back);
    if (open) {
        // The sheet spans rows 2.5 to 10.5 and the front flap, painted after it, starts at 7.5, so
        // only the sheet's upper part shows.
        painter.setPen(QPen(QColor(150, 130, 100), 0.8));
        painter.setBrush(QColor(255, 252, 242));
        painter.drawRect(QRectF(3.5, 2.5, 9, 8));
        QPainterPath front;
        front.moveTo(1.5, 13.5);
        front.lineTo(3.5, 7.5);
        front.lineTo(15.5, 7.5);
        front.lineTo(14.5, 13.5);
        front.closeSubpath();
        QLinearGradient fill(0, 7, 0, 14);
        fill.setColorAt(0, Theme::gold.lighter(110));
        fill.setColorAt(1, Theme::amber);
        painter.setPen(QPen(edge, 1));
        painter.setBrush(fill);
        painter.drawPath(front);
    } else {
        QLinearGradient fill(0, 6, 0, 14);
        fill.setColorAt(0, Theme::gold.lighter(110));
        fill.setColorAt(1, Theme::amber);
        painter.setPen(QPen(edge, 1));
        painter.setBrush(fill);
        painter.drawRoundedRect(QRectF(1.5, 6.5, 13, 7), 1, 1);
    }
    return image;
}

// The search tab's magnifier.
QImage magnifier()
{
    QImage image = Theme::canvas(16, 16);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The handle goes first so that the lens ring covers its inner end: the ring reaches 4.6 + 0.8
    // = 5.4 from the lens centre, and the handle's round cap reaches back to about 4.5.
    painter.setPen(QPen(Theme::inkDark, 2.4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(10.5, 10.5), QPointF(14.5, 14.5));
    painter.setPen(QPen(Theme::teal, 1.6));
    painter.setBrush(QColor(220, 240, 240, 200));
    painter.drawEllipse(QPointF(6.5, 6.5), 4.6, 4.6);
    return image;
}

} // namespace

QImage groupIcon(const QString& code, int size)
{
    const QStringList codes = groupIconsBig.keys();
    // indexOf gives -1 for an unknown code; qMax turns that into 0, the first group's hue.
    const int index = qMax(0, codes.indexOf(code));
    // Spreads the hues evenly over the colour circle: with 24 codes, index 3 gets 3 * 360 / 24 =
    // 45. Adding a group changes the divisor and so can recolour the existing icons. The inner
    // qMax prevents a division by zero when there are no codes.
    const QColor base = QColor::fromHsv(index * 360 / qMax(1, codes.size()), 150, 175);
    QImage image = Theme::canvas(size, size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The extra pixel left free at the bottom holds the shadow: at size 48 the tile ends at 46 and
    // its shadow at 47.
    const QRectF tile = QRectF(image.rect()).adjusted(1, 1, -1, -2);
    const qreal radius = size / 5.0;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 25, 10, 60));
    painter.drawRoundedRect(tile.translated(0, 1), radius, radius);
    QLinearGradient fill(tile.topLeft(), tile.bottomLeft());
    fill.setColorAt(0, base.lighter(140));
    fill.setColorAt(1, base.darker(115));
    painter.setBrush(fill);
    painter.setPen(QPen(base.darker(160), size > 32 ? 1.5 : 1));
    painter.drawRoundedRect(tile, radius, radius);
    const QString symbol = symbols().value(code, QStringLiteral("?"));
    // Signs of several characters need smaller letters to fit the tile's width: at size 48 a
    // single character gets a 30 pixel font, a longer sign 20.
    const qreal scale = symbol.size() > 1 ? 0.42 : 0.62;
    Theme::drawSymbol(painter, tile, symbol, Qt::white, size * scale);
    return image;
}

void writeIcons(const QDir& root)
{
    writeImage(root, QStringLiteral("theme/other/icons/folder_expanded.png"), folderIcon(true));
    writeImage(root, QStringLiteral("theme/other/icons/folder_collapsed.png"), folderIcon(false));
    writeImage(root, QStringLiteral("theme/other/icons/magnifier.png"), magnifier());
    for (const QString& code : groupIconsBig.keys()) {
        writeImage(
            root, QStringLiteral("theme/other/icons/groups/big/ico_%1.png").arg(code), groupIcon(code, 48));
        writeImage(
            root, QStringLiteral("theme/other/icons/groups/small/ico_%1.png").arg(code), groupIcon(code, 26));
    }
}
