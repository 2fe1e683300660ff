/*
 * Paints the small pictures of a theme in memory and writes them, together with the stylesheet,
 * below a root directory. Each helper returns a finished QImage and touches no file; writeTheme
 * passes the results to writeImage under fixed relative paths. The group tables are the shared
 * state: fillGroupTables has to run before legend, which takes its codes, titles and row count
 * from them.
 */
#include "generator.h"

#include "apptables.h"
#include "themepaint.h"
#include "themeparts.h"

#include <QFile>

#include <algorithm>

using namespace Theme;

namespace {

// The application icon: an open book on a teal tile.
QImage applicationIcon(int size)
{
    QImage image = canvas(size, size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF tile = QRectF(image.rect()).adjusted(1, 1, -1, -1);
    QLinearGradient fill(tile.topLeft(), tile.bottomLeft());
    fill.setColorAt(0, tealLight);
    fill.setColorAt(1, teal.darker(120));
    painter.setBrush(fill);
    painter.setPen(QPen(inkDark, 1));
    // The corner radius scales with the icon: at size 48 it is 9.6 pixels.
    painter.drawRoundedRect(tile, size / 5.0, size / 5.0);
    drawSymbol(painter, tile, QStringLiteral("\u0422"), gold, size * 0.7, true);
    return image;
}

// The separator before a framed window's close button.
QImage splitter()
{
    QImage image = canvas(2, 28);
    QPainter painter(&image);
    QLinearGradient fade(0, 0, 0, 28);
    fade.setColorAt(0, QColor(122, 90, 56, 0));
    fade.setColorAt(0.5, QColor(122, 90, 56, 220));
    fade.setColorAt(1, QColor(122, 90, 56, 0));
    painter.fillRect(QRect(0, 0, 1, 28), fade);
    // Setting a colour at 0.5 again replaces that stop, so the second column keeps the transparent
    // ends and only its middle turns light.
    fade.setColorAt(0.5, QColor(255, 248, 230, 230));
    painter.fillRect(QRect(1, 0, 1, 28), fade);
    return image;
}

// The legend of the hitzone list: every group icon with its title, in the order of the titles.
QImage legend()
{
    QStringList codes = groupIconsSmall.keys();
    // The keys come in the table's own order, so they are sorted by title; QString's operator<
    // compares character codes, not locale rules.
    std::sort(codes.begin(), codes.end(), [](const QString& left, const QString& right) {
        return groupNames.value(left) < groupNames.value(right);
    });
    // Rounds up for two columns: 7 codes give 4 rows and a height of 176. With no codes rows is 0,
    // but the loop that divides by it never runs.
    const int rows = (codes.size() + 1) / 2;
    // The constructor leaves the pixels uninitialised, so the background has to be painted before
    // anything else.
    QImage image(620, 56 + rows * 30, QImage::Format_RGB32);
    QPainter painter(&image);
    paperTexture(painter, image.rect(), cream, 51);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont title(QStringLiteral("DejaVu Serif"));
    title.setPixelSize(18);
    title.setBold(true);
    painter.setFont(title);
    painter.setPen(ink);
    painter.drawText(QRect(0, 10, image.width(), 30), Qt::AlignCenter,
        QStringLiteral("\u0423\u0441\u043B\u043E\u0432\u043D\u044B\u0435 "
                       "\u043E\u0431\u043E\u0437\u043D\u0430\u0447\u0435\u043D\u0438\u044F"));
    QFont text(QStringLiteral("DejaVu Sans"));
    text.setPixelSize(13);
    painter.setFont(text);
    for (int i = 0; i < codes.size(); ++i) {
        // Fills the left column downwards first: with 4 rows, entry 5 lands in column 1, row 1, at
        // (324, 78).
        const QPoint at(24 + (i / rows) * 300, 48 + (i % rows) * 30);
        painter.drawImage(at, groupIcon(codes.at(i), 26));
        painter.drawText(
            QRect(at + QPoint(34, 0), QSize(260, 26)), Qt::AlignVCenter, groupNames.value(codes.at(i)));
    }
    return image;
}

// The small mark before a framed window's caption.
QImage captionMark()
{
    QImage image = canvas(10, 10);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(wood);
    painter.drawPolygon(QPolygonF({ QPointF(5, 0.5), QPointF(9.5, 5), QPointF(5, 9.5), QPointF(0.5, 5) }));
    return image;
}

// The band behind the comment viewer's tab bar: a light strip with rounded ends, drawn with its
// 11 outer columns kept and the middle column stretched.
QImage commentsHeader()
{
    QImage image = canvas(40, 32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, 0, 0, 32);
    fill.setColorAt(0, QColor(253, 246, 228));
    fill.setColorAt(1, QColor(238, 218, 172));
    painter.setPen(QPen(QColor(201, 169, 122), 1));
    painter.setBrush(fill);
    // The rectangle reaches below the 32-pixel image, so its lower corners are cut off and only
    // the top ones appear rounded.
    painter.drawRoundedRect(QRectF(0.5, 0.5, 39, 40), 8, 8);
    return image;
}

} // namespace

void writeTheme(const QDir& root)
{
    fillGroupTables();
    writeSkins(root);
    writeButtons(root);
    writeIcons(root);
    writeImage(root, QStringLiteral("theme/theme.ico"), applicationIcon(48));
    writeImage(root, QStringLiteral("theme/splitter.png"), splitter());
    writeImage(root, QStringLiteral("theme/info.jpg"), legend());
    writeImage(root, QStringLiteral("theme/other/caption_mark.png"), captionMark());
    writeImage(root, QStringLiteral("theme/other/header.png"), commentsHeader());

    QFile style(QStringLiteral(":/demo/style.qss"));
    style.open(QIODevice::ReadOnly);
    // The generated button rules come last, so they win over earlier rules of equal specificity;
    // the newline keeps them off the file's last line.
    writeFile(root, QStringLiteral("theme/style.qss"), style.readAll() + "\n" + buttonStyleRules());
}
