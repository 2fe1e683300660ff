#include "generator.h"

#include "figures.h"
#include "spreadfile.h"
#include "themepaint.h"

#include <QDataStream>
#include <QHash>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QTextLayout>
#include <QtMath>

#include <algorithm>

using namespace Theme;
using namespace Figures;

namespace {

// One page of a spread is 700 x 980 pixels; the spread picture holds two side by side.
constexpr int pageWidth = 700;
constexpr int pageHeight = 980;
constexpr int margin = 60;

enum class Figure
{
    Landscape,
    Sun,
    Map,
    Chart,
    Compass,
    Water,
    Tree,
    Flower,
    Bird,
    Fish,
    Weather,
    Mountains
};

struct FigureSpec
{
    Figure kind;
    const char* caption;
};

// A page: its heading, its text and its figures (one or two). The layout follows the count.
struct PageSpec
{
    const char* heading;
    const char* text;
    QList<FigureSpec> figures;
};

struct SpreadSpec
{
    const char* chapter;
    PageSpec left;
    PageSpec right;
    // The contents materials each hitzone of the spread leads to, in zone order.
    QList<QStringList> materials;
};

const QList<SpreadSpec>& spreads();

const QColor pageInk(48, 40, 34);
const QColor headingColor(38, 96, 104);
const QColor figureFrame(150, 124, 92);

QFont font(const char* family, int pixelSize, bool bold = false, bool italic = false)
{
    QFont f { QLatin1String(family) };
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

// Lays text out in whole lines inside rect; returns the height used. Lines that would not fit
// entirely are left out, as a typesetter would move them to the next page.
int drawText(QPainter& painter, const QRect& rect, const QString& text)
{
    const QFont textFont = font("DejaVu Serif", 17);
    const QFontMetricsF metrics(textFont);
    const qreal leading = metrics.height() * 1.35;
    qreal y = rect.top();
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(QStringLiteral("\u2003") + paragraph, textFont);
        QTextOption option;
        option.setAlignment(Qt::AlignJustify);
        layout.setTextOption(option);
        layout.beginLayout();
        QList<qreal> lineTops;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(rect.width());
            line.setPosition(QPointF(0, y - rect.top()));
            lineTops.append(y);
            y += leading;
        }
        layout.endLayout();
        painter.setPen(pageInk);
        for (int i = 0; i < layout.lineCount(); ++i) {
            if (lineTops.at(i) + metrics.height() > rect.bottom())
                return rect.height();
            layout.lineAt(i).draw(&painter, rect.topLeft());
        }
        y += leading * 0.3;
    }
    return int(y - rect.top());
}

// One picture of the textbook inside its frame, chosen by kind; seed varies the details.
void drawFigure(QPainter& painter, const QRect& rect, Figure kind, quint32 seed)
{
    QRandomGenerator random(seed);
    painter.save();
    painter.setClipRect(rect);
    const QRectF r(rect);
    const QPointF c = r.center();
    const qreal s = qMin(r.width(), r.height());
    QLinearGradient sky(r.topLeft(), r.bottomLeft());
    sky.setColorAt(0, QColor(178, 218, 242));
    sky.setColorAt(1, QColor(232, 244, 250));
    switch (kind) {
    case Figure::Landscape:
        painter.fillRect(r, sky);
        drawSun(painter, r.topRight() + QPointF(-s * 0.25, s * 0.25), s * 0.1);
        drawHills(painter, r, QColor(136, 190, 110), r.height() * 0.45, random.bounded(6));
        drawHills(painter, r, QColor(96, 160, 86), r.height() * 0.28, random.bounded(6) + 2);
        drawTree(painter, QPointF(r.left() + r.width() * 0.25, r.bottom() - r.height() * 0.2), s * 0.45);
        break;
    case Figure::Sun:
        painter.fillRect(r, QColor(24, 34, 74));
        for (int i = 0; i < 40; ++i) {
            painter.setPen(QPen(QColor(255, 255, 230, 120 + random.bounded(130)), 1 + random.bounded(2)));
            painter.drawPoint(QPointF(
                r.left() + random.bounded(int(r.width())), r.top() + random.bounded(int(r.height()))));
        }
        drawSun(painter, c - QPointF(r.width() * 0.2, 0), s * 0.18);
        painter.setPen(QPen(QColor(200, 200, 230, 160), 1, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(c - QPointF(r.width() * 0.2, 0), r.width() * 0.38, s * 0.3);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(70, 130, 210));
        painter.drawEllipse(c + QPointF(r.width() * 0.18, -s * 0.12), s * 0.07, s * 0.07);
        break;
    case Figure::Map: {
        painter.fillRect(r, QColor(170, 208, 232));
        QPainterPath land;
        for (int i = 0; i < 12; ++i) {
            const qreal a = i * M_PI / 6;
            const qreal k = 0.3 + random.bounded(10) / 60.0;
            const QPointF point = c + QPointF(qCos(a) * r.width() * k, qSin(a) * r.height() * k);
            if (i == 0)
                land.moveTo(point);
            else
                land.lineTo(point);
        }
        land.closeSubpath();
        painter.setPen(QPen(QColor(120, 100, 70), 1.5));
        painter.setBrush(QColor(214, 200, 150));
        painter.drawPath(land);
        painter.setPen(QPen(QColor(70, 130, 200), 2.5));
        painter.setBrush(Qt::NoBrush);
        QPainterPath river;
        river.moveTo(c + QPointF(-r.width() * 0.05, -r.height() * 0.25));
        river.cubicTo(c + QPointF(r.width() * 0.1, -r.height() * 0.05),
            c - QPointF(r.width() * 0.1, -r.height() * 0.05),
            c + QPointF(r.width() * 0.05, r.height() * 0.3));
        painter.drawPath(river);
        painter.setBrush(QColor(200, 60, 50));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(c + QPointF(r.width() * 0.08, r.height() * 0.02), 5, 5);
        break;
    }
    case Figure::Chart: {
        painter.fillRect(r, QColor(252, 248, 238));
        painter.setPen(QPen(pageInk, 1.5));
        const QRectF axes
            = r.adjusted(r.width() * 0.12, r.height() * 0.1, -r.width() * 0.06, -r.height() * 0.14);
        painter.drawLine(axes.bottomLeft(), axes.topLeft());
        painter.drawLine(axes.bottomLeft(), axes.bottomRight());
        const QList<QColor> colors
            = { QColor(86, 150, 200), QColor(230, 150, 60), QColor(110, 170, 90), QColor(200, 90, 80) };
        const int bars = 6;
        const qreal w = axes.width() / (bars * 1.5);
        for (int i = 0; i < bars; ++i) {
            const qreal h = axes.height() * (0.25 + random.bounded(70) / 100.0);
            painter.setBrush(colors.at(i % colors.size()));
            painter.drawRect(QRectF(axes.left() + w * (0.5 + 1.5 * i), axes.bottom() - h, w, h));
        }
        break;
    }
    case Figure::Compass:
        painter.fillRect(r, QColor(246, 238, 220));
        drawCompass(painter, c + QPointF(0, s * 0.06), s * 0.36);
        break;
    case Figure::Water:
        painter.fillRect(r, sky);
        painter.fillRect(QRectF(r.left(), c.y(), r.width(), r.height() / 2), QColor(80, 150, 200));
        painter.setPen(QPen(QColor(220, 240, 255), 2));
        for (int i = 0; i < 6; ++i) {
            const qreal y = c.y() + 12 + i * r.height() / 14;
            painter.drawLine(
                QPointF(r.left() + 20 + random.bounded(40), y), QPointF(r.left() + r.width() * 0.4, y));
        }
        drawFish(painter, c + QPointF(r.width() * 0.15, r.height() * 0.25), s * 0.25, QColor(240, 160, 70));
        drawMountains(painter, QRectF(r.left(), r.top() + r.height() * 0.15, r.width(), r.height() * 0.35));
        break;
    case Figure::Tree:
        painter.fillRect(r, sky);
        painter.fillRect(QRectF(r.left(), r.bottom() - r.height() * 0.18, r.width(), r.height() * 0.18),
            QColor(120, 176, 96));
        drawTree(painter, QPointF(c.x(), r.bottom() - r.height() * 0.12), r.height() * 0.85);
        break;
    case Figure::Flower:
        painter.fillRect(r, QColor(236, 246, 228));
        for (int i = 0; i < 3; ++i) {
            const QColor petals
                = QList<QColor> { QColor(230, 90, 120), QColor(150, 110, 220), QColor(250, 150, 60) }.at(i);
            drawFlower(painter, QPointF(r.left() + r.width() * (0.22 + 0.28 * i), r.bottom() - 8),
                r.height() * (0.7 + 0.1 * (i % 2)), petals);
        }
        break;
    case Figure::Bird:
        painter.fillRect(r, sky);
        painter.setPen(QPen(QColor(118, 80, 48), 6, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(r.left(), c.y() + s * 0.2), QPointF(r.right(), c.y() + s * 0.15));
        drawBird(painter, c, s * 0.45);
        break;
    case Figure::Fish:
        painter.fillRect(r, QColor(80, 150, 200));
        for (int i = 0; i < 3; ++i)
            drawFish(painter,
                QPointF(
                    r.left() + r.width() * (0.25 + 0.25 * i), r.top() + r.height() * (0.3 + 0.2 * (i % 2))),
                s * 0.3,
                QList<QColor> { QColor(240, 160, 70), QColor(250, 220, 90), QColor(200, 100, 150) }.at(i));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(90, 160, 90));
        for (int i = 0; i < 5; ++i)
            painter.drawEllipse(QRectF(r.left() + r.width() * (0.1 + 0.2 * i), r.bottom() - 30, 14, 60));
        break;
    case Figure::Weather: {
        painter.fillRect(r, QColor(206, 216, 226));
        drawSun(painter, c + QPointF(s * 0.25, -s * 0.2), s * 0.12);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(250, 252, 255));
        for (const QPointF& puff : { QPointF(-0.2, 0), QPointF(0, -0.1), QPointF(0.18, 0.02) })
            painter.drawEllipse(c + puff * s, s * 0.18, s * 0.14);
        painter.setPen(QPen(QColor(70, 120, 200), 2.5, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 7; ++i) {
            const QPointF top = c + QPointF(-s * 0.3 + i * s * 0.09, s * 0.18);
            painter.drawLine(top, top + QPointF(-6, 18));
        }
        break;
    }
    case Figure::Mountains:
        painter.fillRect(r, sky);
        drawMountains(painter, r.adjusted(0, r.height() * 0.15, 0, 0));
        drawHills(painter, r, QColor(110, 170, 100), r.height() * 0.15, 1.0);
        break;
    }
    painter.restore();
    painter.setPen(QPen(figureFrame, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect);
}

// Draws one page and returns the rectangles of its figures.
QList<QRect> drawPage(
    QPainter& painter, const PageSpec& page, const char* chapter, int number, int left, quint32 seed)
{
    // The running head and the page number.
    painter.setFont(font("DejaVu Sans", 14, false, true));
    painter.setPen(QColor(140, 120, 96));
    painter.drawText(QRect(left + margin, 24, pageWidth - 2 * margin, 24),
        (left == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter, QString::fromUtf8(chapter));
    painter.drawLine(left + margin, 52, left + pageWidth - margin, 52);
    painter.setFont(font("DejaVu Serif", 18, true));
    painter.drawText(QRect(left, pageHeight - 56, pageWidth, 30), Qt::AlignCenter, QString::number(number));

    painter.setFont(font("DejaVu Serif", 32, true));
    painter.setPen(headingColor);
    painter.drawText(QRect(left + margin, 72, pageWidth - 2 * margin, 50), Qt::AlignLeft | Qt::AlignVCenter,
        QString::fromUtf8(page.heading));

    // Text and figures flow down the page: the first paragraph, the figures, the rest of the
    // text, and a task for the pupil in what space is left.
    const QStringList paragraphs = QString::fromUtf8(page.text).split(QLatin1Char('\n'));
    const int contentLeft = left + margin;
    const int contentWidth = pageWidth - 2 * margin;
    const int bottom = pageHeight - 80;
    int y = 140;
    const int split = page.figures.size() == 1 ? 1 : paragraphs.size();
    y += drawText(painter, QRect(contentLeft, y, contentWidth, bottom - y),
        paragraphs.mid(0, split).join(QLatin1Char('\n')));
    QList<QRect> figures;
    if (page.figures.size() == 1) {
        figures.append(QRect(contentLeft + 20, y + 10, contentWidth - 40, 290));
    } else {
        const int w = (contentWidth - 30) / 2;
        figures.append(QRect(contentLeft, y + 10, w, 240));
        figures.append(QRect(contentLeft + w + 30, y + 10, w, 240));
    }
    for (int i = 0; i < figures.size(); ++i) {
        drawFigure(painter, figures.at(i), page.figures.at(i).kind, seed + quint32(i));
        painter.setFont(font("DejaVu Sans", 14, false, true));
        painter.setPen(QColor(110, 92, 70));
        painter.drawText(figures.at(i).adjusted(-10, figures.at(i).height() + 6, 10, 34),
            Qt::AlignHCenter | Qt::AlignTop, QString::fromUtf8(page.figures.at(i).caption));
    }
    y = figures.first().bottom() + 50;
    y += drawText(painter, QRect(contentLeft, y, contentWidth, bottom - y),
        paragraphs.mid(split).join(QLatin1Char('\n')));
    if (bottom - y >= 90) {
        const QRect task(contentLeft, y + 10, contentWidth, std::min(bottom - y - 10, 110));
        painter.setPen(QPen(headingColor, 1.5));
        painter.setBrush(QColor(228, 240, 236));
        painter.drawRoundedRect(task, 10, 10);
        painter.setFont(font("DejaVu Sans", 16, true));
        painter.setPen(headingColor);
        painter.drawText(
            task.adjusted(18, 10, -18, 0), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Подумай и ответь"));
        painter.setFont(font("DejaVu Serif", 16, false, true));
        painter.setPen(pageInk);
        painter.drawText(task.adjusted(18, 38, -18, -8), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
            QStringLiteral("Расскажи соседу по парте, что нового ты узнал из темы «%1». Рассмотри рисунки и "
                           "найди на них то, о чём говорится в тексте.")
                .arg(QString::fromUtf8(page.heading)));
    }
    return figures;
}

// The spread picture and its hitzones: a rectangle a few pixels around every figure.
QImage drawSpread(const SpreadSpec& spec, int firstPage, QList<QPolygonF>* zones)
{
    QImage image(2 * pageWidth, pageHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paperTexture(painter, image.rect(), QColor(253, 250, 242), quint32(firstPage));
    // The fold between the pages.
    QLinearGradient fold(pageWidth - 40, 0, pageWidth + 40, 0);
    fold.setColorAt(0, QColor(0, 0, 0, 0));
    fold.setColorAt(0.5, QColor(90, 70, 40, 70));
    fold.setColorAt(1, QColor(0, 0, 0, 0));
    painter.fillRect(QRect(pageWidth - 40, 0, 80, pageHeight), fold);

    QList<QRect> figures = drawPage(painter, spec.left, spec.chapter, firstPage, 0, quint32(firstPage) * 10);
    figures
        += drawPage(painter, spec.right, spec.chapter, firstPage + 1, pageWidth, quint32(firstPage) * 10 + 5);
    for (const QRect& figure : qAsConst(figures)) {
        const QRectF zone = QRectF(figure).adjusted(-6, -6, 6, 6);
        zones->append(QPolygonF({ zone.topLeft(), zone.topRight(), zone.bottomRight(), zone.bottomLeft() }));
    }
    return image;
}

QString pageNumber(int page)
{
    return QStringLiteral("%1").arg(page, 3, 10, QLatin1Char('0'));
}

} // namespace

void writeTextbook(const QDir& root)
{
    QHash<QString, QStringList> hitzoneMaterials;
    int firstPage = 4;
    for (const SpreadSpec& spec : spreads()) {
        const QString name = pageNumber(firstPage) + QLatin1Char('-') + pageNumber(firstPage + 1);
        const QString picture = QStringLiteral("data/textbook/pages/%1.png").arg(name);
        QList<QPolygonF> zones;
        writeImage(root, picture, drawSpread(spec, firstPage, &zones));
        const QString path = root.absoluteFilePath(QStringLiteral("data/textbook/%1.xml").arg(name));
        QString error;
        if (!SpreadFile::write(path, { picture, zones }, &error))
            reportFailure(path, error);
        for (int zone = 0; zone < zones.size() && zone < spec.materials.size(); ++zone)
            hitzoneMaterials.insert(QStringLiteral("%1-%2").arg(name).arg(zone + 1, 2, 10, QLatin1Char('0')),
                spec.materials.at(zone));
        firstPage += 2;
    }
    QByteArray table;
    QDataStream stream(&table, QIODevice::WriteOnly);
    stream << hitzoneMaterials;
    writeFile(root, QStringLiteral("data/objects.dat"), table);
    writeSliderTheme(root);
}

namespace {

const QList<SpreadSpec>& spreads()
{
    static const QList<SpreadSpec> all = {
        { "Глава 1. Земля и небо",
            { "Наша планета",
                "Земля — огромный шар, на котором живут люди, звери и растения. Она вращается вокруг своей "
                "оси "
                "и за сутки делает один полный оборот. Поэтому день сменяется ночью, а утро — вечером.\n"
                "Посмотри на рисунок: так выглядит родной край весенним утром. Над холмами встаёт солнце, "
                "и всё вокруг просыпается.",
                { { Figure::Landscape, "Рис. 1. Утро в долине" } } },
            { "Солнце и планеты",
                "Солнце — ближайшая к нам звезда. Оно даёт Земле свет и тепло. Вокруг Солнца движутся восемь "
                "планет, и Земля — третья из них по удалённости. Путь планеты вокруг Солнца называют "
                "орбитой.\n"
                "Один оборот вокруг Солнца Земля совершает за год. За это время сменяются четыре времени "
                "года: зима, весна, лето и осень. Луна — спутник Земли — обходит нашу планету примерно за "
                "месяц.",
                { { Figure::Sun, "Рис. 2. Земля на орбите" },
                    { Figure::Weather, "Рис. 3. Солнце и облака" } } },
            { { "m0102", "m0101" }, { "m0103", "m0101" }, { "m0104" } } },
        { "Глава 1. Земля и небо",
            { "Стороны горизонта",
                "Всё пространство, которое мы видим вокруг себя на открытой местности, называют кругозором. "
                "Линию, где небо словно сходится с землёй, называют линией горизонта.\n"
                "Основных сторон горизонта четыре: север, юг, запад и восток. Чтобы не заблудиться в лесу, "
                "путешественники берут с собой компас.",
                { { Figure::Compass, "Рис. 4. Компас" } } },
            { "Карта и план",
                "Карта — это уменьшенное изображение земной поверхности. На ней условными знаками показаны "
                "горы, реки, озёра, города и дороги. Синим цветом на карте обозначают воду, зелёным — "
                "низменности, "
                "коричневым — горы.\n"
                "План местности рисуют для небольшого участка: школьного двора, парка или улицы.",
                { { Figure::Map, "Рис. 5. Карта острова" }, { Figure::Mountains, "Рис. 6. Горы" } } },
            { { "m0105", "m0107" }, { "m0106" }, { "m0106", "m0105" } } },
        { "Глава 1. Земля и небо",
            { "Погода",
                "Погода — это состояние воздуха в данном месте в данное время. Она бывает солнечной и "
                "пасмурной, "
                "тёплой и холодной, с дождём или без него. Погода часто меняется даже в течение одного дня.\n"
                "За погодой наблюдают метеорологи. Они измеряют температуру воздуха, силу ветра и количество "
                "осадков.",
                { { Figure::Weather, "Рис. 7. Переменная облачность" } } },
            { "Календарь погоды",
                "Вести календарь погоды может каждый. Каждый день в одно и то же время отмечай, какая "
                "температура "
                "воздуха, было ли облачно, шёл ли дождь или снег, откуда дул ветер.\n"
                "В конце месяца посчитай, сколько было солнечных дней, а сколько пасмурных. Построй по своим "
                "записям столбчатую диаграмму.",
                { { Figure::Chart, "Рис. 8. Солнечные дни по месяцам" },
                    { Figure::Sun, "Рис. 9. Солнце и Земля" } } },
            { { "m0104", "m0101" }, { "m0103" }, { "m0103", "m0102" } } },
        { "Глава 2. Вода вокруг нас",
            { "Вода на Земле",
                "Вода покрывает большую часть поверхности нашей планеты. Это океаны и моря, реки и озёра, "
                "болота и ледники. Без воды не может жить ни одно растение и ни одно животное.\n"
                "Вода бывает в трёх состояниях: жидком, твёрдом (лёд и снег) и газообразном (пар).",
                { { Figure::Water, "Рис. 10. Озеро у подножия гор" } } },
            { "Круговорот воды",
                "Солнце нагревает воду в морях и реках, и она превращается в пар. Тёплый пар поднимается "
                "вверх, "
                "охлаждается и собирается в облака. Из облаков вода снова выпадает на землю дождём или "
                "снегом.\n"
                "Дождевая вода стекает в ручьи и реки, а реки несут её в моря. Так вода совершает круговорот "
                "в природе.",
                { { Figure::Weather, "Рис. 11. Дождь из облака" },
                    { Figure::Landscape, "Рис. 12. Ручьи бегут в долину" } } },
            { { "m0203", "m0201" }, { "m0202", "m0201" }, { "m0201" } } },
        { "Глава 2. Вода вокруг нас",
            { "Реки и озёра",
                "Река начинается с родника, болота или ледника. Место, где начинается река, называют "
                "истоком, "
                "а место, где она впадает в море или другую реку, — устьем.\n"
                "Озеро — это природное углубление, заполненное водой. Бывают озёра пресные и солёные.",
                { { Figure::Map, "Рис. 13. Река на карте" } } },
            { "Жители водоёмов",
                "В реках и озёрах живут рыбы, раки, лягушки, водяные жуки. На берегах гнездятся птицы. "
                "Водные растения дают им корм и укрытие.\n"
                "Рыбы дышат жабрами: они извлекают из воды растворённый в ней воздух. Поэтому так важно, "
                "чтобы вода в водоёмах оставалась чистой.",
                { { Figure::Fish, "Рис. 14. Рыбы в пруду" }, { Figure::Bird, "Рис. 15. Птица на берегу" } } },
            { { "m0204" }, { "m0205", "m0204" }, { "m0205" } } },
        { "Глава 2. Вода вокруг нас",
            { "Берегите воду",
                "Чистой пресной воды на Земле не так много, как кажется. Её нужно беречь. Закрывай кран, "
                "когда чистишь зубы, и не оставляй воду течь понапрасну.\n"
                "Не бросай мусор в реки и озёра: от него страдают рыбы и птицы.",
                { { Figure::Water, "Рис. 16. Чистое озеро" } } },
            { "Опыт: вода и лёд",
                "Налей воду в пластиковый стаканчик и отметь фломастером её уровень. Поставь стаканчик в "
                "морозильник. Что случилось с водой через несколько часов? Где теперь уровень льда?\n"
                "Запиши результат опыта в тетрадь и сравни его с выводами одноклассников. Объясни, почему "
                "зимой "
                "лопаются трубы, если в них осталась вода.",
                { { Figure::Chart, "Рис. 17. Уровень воды и льда" },
                    { Figure::Mountains, "Рис. 18. Ледник в горах" } } },
            { { "m0204", "m0203" }, { "m0203" }, { "m0203", "m0201" } } },
        { "Глава 3. Растения",
            { "Как живёт растение",
                "У растения есть корень, стебель, листья, цветки и плоды с семенами. Корень удерживает "
                "растение "
                "в почве и всасывает из неё воду. По стеблю вода поднимается к листьям.\n"
                "Листья на свету превращают воду и воздух в питательные вещества.",
                { { Figure::Tree, "Рис. 19. Дуб — долгожитель леса" } } },
            { "Цветы",
                "Цветок — орган размножения растения. Яркие лепестки и запах привлекают насекомых. Пчёлы и "
                "бабочки "
                "переносят пыльцу с цветка на цветок, и на месте цветка образуется плод.\n"
                "Одни растения цветут весной, другие — летом, третьи — осенью. Понаблюдай, какие цветы "
                "растут "
                "возле твоей школы.",
                { { Figure::Flower, "Рис. 20. Луговые цветы" },
                    { Figure::Landscape, "Рис. 21. Луг летом" } } },
            { { "m0301" }, { "m0302" }, { "m0301", "m0302" } } },
        { "Глава 3. Растения",
            { "Деревья и кустарники",
                "У дерева один толстый одревесневший стебель — ствол. У кустарника несколько тонких "
                "стволиков. "
                "Травы имеют мягкие зелёные стебли.\n"
                "Деревья бывают лиственными и хвойными. Осенью лиственные деревья сбрасывают листья.",
                { { Figure::Tree, "Рис. 22. Лиственное дерево" } } },
            { "Растения леса",
                "Лес — это сообщество растений и животных. В нём несколько ярусов: высокие деревья, "
                "кустарники "
                "пониже, травы и мхи у самой земли.\n"
                "Каждое растение леса занимает своё место и получает столько света, сколько ему нужно. Мхи "
                "и папоротники любят тень и влагу.",
                { { Figure::Tree, "Рис. 23. Верхний ярус — деревья" },
                    { Figure::Flower, "Рис. 24. Лесные цветы" } } },
            { { "m0303" }, { "m0304", "m0303" }, { "m0302" } } },
        { "Глава 3. Растения",
            { "Растения и человек",
                "Растения дают человеку пищу, одежду, лекарства, материалы для постройки домов. Из древесины "
                "делают мебель и бумагу, из льна и хлопка — ткани.\n"
                "Многие растения человек выращивает сам: пшеницу, картофель, яблони.",
                { { Figure::Landscape, "Рис. 25. Поле и сад" } } },
            { "Красная книга",
                "Некоторых растений в природе осталось совсем мало. Их заносят в Красную книгу и охраняют. "
                "Рвать такие растения нельзя.\n"
                "Ты тоже можешь помочь природе: не ломай ветки, не вытаптывай траву на лугу, сажай деревья "
                "вместе со взрослыми.",
                { { Figure::Flower, "Рис. 26. Редкие цветы" },
                    { Figure::Chart, "Рис. 27. Сколько осталось" } } },
            { { "m0305" }, { "m0305", "m0302" }, { "m0303" } } },
        { "Глава 4. Животные",
            { "Разнообразие животных",
                "Животные очень разные. Насекомые, рыбы, птицы и звери — все они животные. У насекомых шесть "
                "ног, "
                "у птиц — перья и крылья, у рыб — чешуя и плавники, у зверей — шерсть.\n"
                "Животные живут на суше, в воде, в почве и даже в воздухе.",
                { { Figure::Bird, "Рис. 28. Снегирь" } } },
            { "Кто что ест",
                "Одни животные питаются растениями — это растительноядные. Другие охотятся на животных — это "
                "хищники. Третьи едят и растения, и животных — это всеядные.\n"
                "Так в природе образуются цепи питания: растение, затем растительноядное животное, затем "
                "хищник.",
                { { Figure::Fish, "Рис. 29. Рыбы и водоросли" }, { Figure::Flower, "Рис. 30. Растения" } } },
            { { "m0401", "m0402" }, { "m0402" }, { "m0401" } } },
        { "Глава 4. Животные",
            { "Птицы",
                "Тело птицы покрыто перьями. У птиц есть клюв и два крыла, но не все птицы умеют летать. "
                "Птицы откладывают яйца и высиживают птенцов.\n"
                "Осенью многие птицы улетают в тёплые края, а весной возвращаются.",
                { { Figure::Bird, "Рис. 31. Зимующая птица" } } },
            { "Обитатели водоёмов",
                "В воде живут не только рыбы. Там можно встретить раков, моллюсков, жуков-плавунцов, лягушек "
                "и тритонов. У берегов охотятся цапли и зимородки.\n"
                "Понаблюдай за жизнью пруда в парке и нарисуй тех, кого удалось увидеть.",
                { { Figure::Fish, "Рис. 32. Жители пруда" }, { Figure::Water, "Рис. 33. Пруд в парке" } } },
            { { "m0403", "m0404" }, { "m0402" }, { "m0401" } } },
        { "Глава 4. Животные",
            { "Животные зимой",
                "Зимой животным трудно найти корм. Медведь и ёж впадают в спячку. Белка делает запасы орехов "
                "и грибов. Заяц меняет серую шубку на белую.\n"
                "Птицам зимой помогают люди: вешают кормушки и насыпают в них семена.",
                { { Figure::Mountains, "Рис. 34. Зимние горы" } } },
            { "Проверь себя",
                "Ответь на вопросы. Чем птицы отличаются от зверей? Почему рыбы могут дышать под водой? "
                "Какие животные впадают в зимнюю спячку? Приведи примеры растительноядных животных и "
                "хищников.\n"
                "Выполни тест по главе и посмотри свою отметку в журнале.",
                { { Figure::Bird, "Рис. 35. Кто это?" }, { Figure::Tree, "Рис. 36. Дуб" } } },
            { { "m0405" }, { "m0404", "m0405" }, { "m0405", "m0403" } } },
    };
    return all;
}

} // namespace
