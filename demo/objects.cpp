// The material folders "data/objects/<id>" of the demo contents: one folder for every object of
// "data/content.xml", laid out by the material's group. Pictures are drawn here; "htm" pages
// carry a picture of their own; "html" texts get the pupil's comment tabs; movies come from the
// demo's Flash movies, each beside a picture so that the material shows something even where no
// Flash player is installed.

#include "generator.h"
#include "movies.h"
#include "quizzes.h"
#include "themepaint.h"

#include <QDomDocument>
#include <QFile>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QtMath>

namespace {

struct Material
{
    QString id;
    QString type;
    QString caption;
};

// Every object of the written contents, in document order.
QList<Material> materialsOf(const QDir& root)
{
    QList<Material> materials;
    QFile file(root.absoluteFilePath(QStringLiteral("data/content.xml")));
    QDomDocument document;
    if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file)) {
        reportFailure(file.fileName(), QStringLiteral("no contents to write the materials of"));
        return materials;
    }
    const QDomNodeList objects = document.elementsByTagName(QStringLiteral("object"));
    for (int i = 0; i < objects.size(); ++i) {
        const QDomElement object = objects.at(i).toElement();
        materials.append({ object.attribute(QStringLiteral("id")), object.attribute(QStringLiteral("type")),
            object.attribute(QStringLiteral("caption")) });
    }
    return materials;
}

quint32 seedOf(const QString& text)
{
    return quint32(qHash(text));
}

QString escaped(const QString& text)
{
    return text.toHtmlEscaped();
}

// The shapes of a picture, by the kind of material it illustrates.
enum class Drawing
{
    Landscape,
    Chart,
    Table,
    Map,
    Scheme,
    Card
};

Drawing drawingFor(const QString& type)
{
    if (type == QLatin1String("dia"))
        return Drawing::Chart;
    if (type == QLatin1String("tab"))
        return Drawing::Table;
    if (type == QLatin1String("atl"))
        return Drawing::Map;
    if (type == QLatin1String("sch"))
        return Drawing::Scheme;
    if (type == QLatin1String("con") || type == QLatin1String("tra"))
        return Drawing::Card;
    return Drawing::Landscape;
}

void drawLandscape(QPainter& painter, const QRect& area, QRandomGenerator& random)
{
    QLinearGradient sky(area.topLeft(), area.bottomLeft());
    sky.setColorAt(0, QColor(120, 178, 222));
    sky.setColorAt(1, QColor(226, 238, 244));
    painter.fillRect(area, sky);
    painter.setBrush(QColor(255, 214, 102));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPointF(area.left() + area.width() * (0.15 + random.bounded(70) / 100.0),
                            area.top() + area.height() * 0.22),
        area.height() * 0.09, area.height() * 0.09);
    const QColor hills[] = { QColor(126, 168, 96), QColor(92, 140, 72), QColor(64, 112, 58) };
    for (int layer = 0; layer < 3; ++layer) {
        QPainterPath hill;
        const qreal base = area.top() + area.height() * (0.55 + layer * 0.13);
        hill.moveTo(area.left(), area.bottom());
        hill.lineTo(area.left(), base);
        for (int x = 0; x <= 6; ++x)
            hill.quadTo(area.left() + area.width() * (x + 0.5) / 6.0, base - random.bounded(40) - 10,
                area.left() + area.width() * (x + 1) / 6.0, base);
        hill.lineTo(area.right(), area.bottom());
        painter.setBrush(hills[layer]);
        painter.drawPath(hill);
    }
}

void drawChart(QPainter& painter, const QRect& area, QRandomGenerator& random)
{
    painter.fillRect(area, Theme::cream);
    painter.setPen(QPen(Theme::inkDark, 2));
    const QPoint origin(area.left() + 40, area.bottom() - 30);
    painter.drawLine(origin, QPoint(area.right() - 20, origin.y()));
    painter.drawLine(origin, QPoint(origin.x(), area.top() + 20));
    const int bars = 8;
    const int step = (area.width() - 80) / bars;
    for (int i = 0; i < bars; ++i) {
        const int height = 30 + random.bounded(area.height() - 90);
        painter.fillRect(QRect(origin.x() + 10 + i * step, origin.y() - height, step - 14, height),
            i % 2 ? Theme::teal : Theme::amber);
    }
}

void drawTable(QPainter& painter, const QRect& area, QRandomGenerator& random)
{
    painter.fillRect(area, Qt::white);
    const int rows = 6;
    const int columns = 4;
    const QRect grid = area.adjusted(20, 20, -20, -20);
    painter.fillRect(QRect(grid.left(), grid.top(), grid.width(), grid.height() / rows), Theme::tealLight);
    painter.setPen(QPen(Theme::ink, 1.5));
    for (int r = 0; r <= rows; ++r)
        painter.drawLine(grid.left(), grid.top() + r * grid.height() / rows, grid.right(),
            grid.top() + r * grid.height() / rows);
    for (int c = 0; c <= columns; ++c)
        painter.drawLine(grid.left() + c * grid.width() / columns, grid.top(),
            grid.left() + c * grid.width() / columns, grid.bottom());
    painter.setPen(QPen(Theme::wood, 3, Qt::SolidLine, Qt::RoundCap));
    for (int r = 1; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const int y = grid.top() + r * grid.height() / rows + grid.height() / rows / 2;
            const int x = grid.left() + c * grid.width() / columns + 12;
            painter.drawLine(x, y, x + 20 + random.bounded(grid.width() / columns - 40), y);
        }
}

void drawMap(QPainter& painter, const QRect& area, QRandomGenerator& random)
{
    painter.fillRect(area, QColor(168, 206, 226));
    painter.setPen(QPen(QColor(120, 100, 60), 2));
    for (int i = 0; i < 3; ++i) {
        QPainterPath land;
        const QPointF centre(area.left() + area.width() * (0.25 + 0.25 * i),
            area.top() + area.height() * (0.35 + random.bounded(30) / 100.0));
        const int points = 9;
        for (int p = 0; p < points; ++p) {
            const qreal angle = 2 * M_PI * p / points;
            const qreal radius = area.height() * (0.14 + random.bounded(12) / 100.0);
            const QPointF point = centre + QPointF(qCos(angle) * radius * 1.4, qSin(angle) * radius);
            if (p == 0)
                land.moveTo(point);
            else
                land.lineTo(point);
        }
        land.closeSubpath();
        painter.setBrush(QColor(214, 196, 140));
        painter.drawPath(land);
    }
    painter.setPen(QPen(QColor(60, 110, 170), 3));
    painter.drawLine(area.left() + area.width() / 5, area.bottom() - 30, area.right() - 40, area.top() + 60);
}

void drawScheme(QPainter& painter, const QRect& area, QRandomGenerator& random)
{
    painter.fillRect(area, Theme::cream);
    const QRect first(area.left() + 30, area.top() + area.height() / 2 - 30, 120, 60);
    const QRect second(area.center().x() - 60, area.top() + 40, 120, 60);
    const QRect third(area.right() - 150, area.bottom() - 100 - random.bounded(40), 120, 60);
    painter.setPen(QPen(Theme::inkDark, 2));
    painter.drawLine(first.center(), second.center());
    painter.drawLine(second.center(), third.center());
    for (const QRect& box : { first, second, third }) {
        painter.setBrush(Theme::gold);
        painter.drawRoundedRect(box, 10, 10);
    }
}

void drawCard(QPainter& painter, const QRect& area, QRandomGenerator& random)
{
    Theme::paperTexture(painter, area, Theme::paper, random.generate());
    painter.setPen(QPen(Theme::teal, 4));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(area.adjusted(14, 14, -14, -14), 18, 18);
    Theme::drawSymbol(painter, QRectF(area.adjusted(0, 20, 0, -area.height() / 3)), QStringLiteral("?"),
        Theme::teal, area.height() / 3.0, true);
}

// A picture for a material: its drawing over most of the picture, the caption below.
QImage drawPicture(const Material& material, Drawing drawing, const QSize& size, quint32 seed)
{
    QImage image(size, QImage::Format_RGB32);
    QRandomGenerator random(seed);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QRect area(0, 0, size.width(), size.height() - 48);
    switch (drawing) {
    case Drawing::Landscape:
        drawLandscape(painter, area, random);
        break;
    case Drawing::Chart:
        drawChart(painter, area, random);
        break;
    case Drawing::Table:
        drawTable(painter, area, random);
        break;
    case Drawing::Map:
        drawMap(painter, area, random);
        break;
    case Drawing::Scheme:
        drawScheme(painter, area, random);
        break;
    case Drawing::Card:
        drawCard(painter, area, random);
        break;
    }
    const QRect band(0, area.bottom() + 1, size.width(), 48);
    painter.fillRect(band, Theme::inkDark);
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(20);
    painter.setFont(font);
    painter.setPen(Theme::cream);
    painter.drawText(band.adjusted(12, 0, -12, 0), Qt::AlignCenter | Qt::TextWordWrap, material.caption);
    return image;
}

QString paragraphs(const Material& material)
{
    return QStringLiteral("<p>Этот материал — «%1» — дополняет параграф учебника. Прочитай его внимательно "
                          "и подумай, что нового ты узнал.</p>"
                          "<p>Выдели главное и запиши свои вопросы во вкладке комментария: их можно "
                          "обсудить на уроке.</p>")
        .arg(escaped(material.caption));
}

// A web page with a picture of its own beside the text.
QByteArray webPage(const Material& material, const QString& picture)
{
    return QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>%1</title>"
                          "<style>body{font-family:Tahoma,sans-serif;background:#fbf4e4;color:#3a2616;"
                          "margin:24px}h1{color:#2f6f73;font-size:24px}img{float:right;margin:0 0 12px 18px;"
                          "border:2px solid #7c5634;max-width:45%}</style></head>"
                          "<body><h1>%1</h1><img src=\"%2\" alt=\"\">%3</body></html>\n")
        .arg(escaped(material.caption), picture, paragraphs(material))
        .toUtf8();
}

// A text for the comment viewer.
QByteArray text(const Material& material)
{
    return QStringLiteral("<h2 style=\"color:#2f6f73\">%1</h2>%2")
        .arg(escaped(material.caption), paragraphs(material))
        .toUtf8();
}

QString media(const QString& file, const QString& attributes = QString(), const QString& content = QString())
{
    QString element = QStringLiteral("<media file=\"%1\"").arg(file);
    if (!attributes.isEmpty())
        element += QLatin1Char(' ') + attributes;
    return content.isEmpty() ? element + QStringLiteral("/>")
                             : element + QLatin1Char('>') + content + QStringLiteral("</media>");
}

QByteArray description(const QStringList& mediaElements)
{
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<object>\n    ")
        + mediaElements.join(QStringLiteral("\n    ")) + QStringLiteral("\n</object>\n"))
        .toUtf8();
}

// A trainer asks for the next material: opened on top ("jump") or in its own place ("load").
QString navigationAction(const Material& material)
{
    return seedOf(material.id) % 2 ? QStringLiteral("jump") : QStringLiteral("load");
}

// The movie that a Flash material plays, by its group; the navigation movies ask for the next
// material of the contents.
void writeMovieFor(const QDir& root, const QString& folder, const Material& material, const QString& next)
{
    if (material.type == QLatin1String("con")) {
        writeMovie(root, QStringLiteral("quiz.swf"), folder + QStringLiteral("/movie.swf"));
        writeQuiz(root, folder, material.id);
    } else if (material.type == QLatin1String("mod")) {
        writeMovie(root, QStringLiteral("pair-north.swf"), folder + QStringLiteral("/north.swf"));
        writeMovie(root, QStringLiteral("pair-south.swf"), folder + QStringLiteral("/south.swf"));
    } else if (material.type == QLatin1String("tra"))
        writeNavigationMovie(root, folder, navigationAction(material), next);
    else
        writeMovie(root, QStringLiteral("animation.swf"), folder + QStringLiteral("/movie.swf"));
}

bool isMovie(const QString& type)
{
    static const QStringList movies = { QStringLiteral("ani"), QStringLiteral("mod"), QStringLiteral("vid"),
        QStringLiteral("con"), QStringLiteral("tra") };
    return movies.contains(type);
}

bool isWebPage(const QString& type)
{
    static const QStringList pages
        = { QStringLiteral("int"), QStringLiteral("bio"), QStringLiteral("pra"), QStringLiteral("lab") };
    return pages.contains(type);
}

bool isText(const QString& type)
{
    static const QStringList texts
        = { QStringLiteral("tex"), QStringLiteral("def"), QStringLiteral("dic"), QStringLiteral("aud") };
    return texts.contains(type);
}

void writeObject(const QDir& root, const Material& material, const QString& next)
{
    const QString folder = QStringLiteral("data/objects/") + material.id;
    const quint32 seed = seedOf(material.id);
    const Drawing drawing = drawingFor(material.type);
    QStringList normal;
    QStringList preview;
    if (isMovie(material.type)) {
        writeMovieFor(root, folder, material, next);
        writeImage(root, folder + QStringLiteral("/poster.png"),
            drawPicture(material, drawing, QSize(480, 360), seed));
        if (material.type == QLatin1String("mod")) {
            normal << media(QStringLiteral("north.swf"), QStringLiteral("rowsf=\"2\""))
                   << media(QStringLiteral("south.swf"), QStringLiteral("col=\"1\""));
        } else if (material.type == QLatin1String("tra")) {
            normal << media(navigationAction(material) + QStringLiteral(".swf"),
                QStringLiteral("rowsf=\"2\" colspan=\"2\""), QStringLiteral("target.txt"));
        } else if (material.type == QLatin1String("con")) {
            normal << media(
                QStringLiteral("movie.swf"), QStringLiteral("rowsf=\"2\" colspan=\"2\""), quizFile);
        } else {
            normal << media(QStringLiteral("movie.swf"), QStringLiteral("rowsf=\"2\" colspan=\"2\""));
        }
        normal << media(
            QStringLiteral("poster.png"), QStringLiteral("row=\"1\" colspan=\"2\" printable=\"true\""));
        preview << media(QStringLiteral("poster.png"));
    } else if (isWebPage(material.type)) {
        writeImage(root, folder + QStringLiteral("/figure.png"),
            drawPicture(material, drawing, QSize(420, 300), seed));
        writeFile(
            root, folder + QStringLiteral("/page.htm"), webPage(material, QStringLiteral("figure.png")));
        normal << media(QStringLiteral("page.htm"), QStringLiteral("printable=\"true\""));
    } else if (isText(material.type)) {
        writeFile(root, folder + QStringLiteral("/text.html"), text(material));
        normal << media(QStringLiteral("text.html"), QStringLiteral("printable=\"true\""));
    } else if (material.type == QLatin1String("sli")) {
        for (int slide = 0; slide < 3; ++slide) {
            const QString name = QStringLiteral("slide%1.jpg").arg(slide + 1);
            writeImage(root, folder + QLatin1Char('/') + name,
                drawPicture(material, Drawing::Landscape, QSize(400, 300), seed + quint32(slide)));
            normal << media(name, QStringLiteral("col=\"%1\" printable=\"true\"").arg(slide));
        }
    } else {
        const QString name = material.type == QLatin1String("pho") ? QStringLiteral("photo.jpg")
                                                                   : QStringLiteral("picture.png");
        writeImage(
            root, folder + QLatin1Char('/') + name, drawPicture(material, drawing, QSize(800, 600), seed));
        normal << media(name, QStringLiteral("printable=\"true\""));
    }
    writeFile(root, folder + QStringLiteral("/normal.xml"), description(normal));
    if (!preview.isEmpty())
        writeFile(root, folder + QStringLiteral("/preview.xml"), description(preview));
}

} // namespace

void writeObjects(const QDir& root)
{
    const QList<Material> materials = materialsOf(root);
    for (int i = 0; i < materials.size(); ++i)
        writeObject(root, materials.at(i), materials.at((i + 1) % materials.size()).id);
}
