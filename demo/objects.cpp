// The material folders "data/objects/<id>" of the demo contents: one folder for every object of
// "data/content.xml", laid out by the material's group. Every picture shows what the material's
// title promises; "htm" pages and "html" texts carry the material's own text; movies come from
// the demo's Flash movies; animations and models have a still of themselves below the movie, which
// shows something even where no Flash player is installed.

#include "generator.h"
#include "materialpictures.h"
#include "materialtexts.h"
#include "movies.h"
#include "quizzes.h"
#include "themepaint.h"

#include <QDomDocument>
#include <QFile>
#include <QHash>

#include <functional>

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

QString escaped(const QString& text)
{
    return text.toHtmlEscaped();
}

// A picture for a material: its scene over most of the picture, the caption below.
QImage drawPicture(
    const QString& caption, const QSize& size, const std::function<void(QPainter&, const QRectF&)>& scene)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Theme::cream);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QRect area(0, 0, size.width(), size.height() - 48);
    scene(painter, area);
    const QRect band(0, area.bottom() + 1, size.width(), 48);
    painter.fillRect(band, Theme::inkDark);
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(20);
    painter.setFont(font);
    painter.setPen(Theme::cream);
    painter.drawText(band.adjusted(12, 0, -12, 0), Qt::AlignCenter | Qt::TextWordWrap, caption);
    return image;
}

QImage materialPicture(const Material& material, const QSize& size)
{
    return drawPicture(material.caption, size, [&material](QPainter& painter, const QRectF& area) {
        drawMaterialScene(painter, area, material.id);
    });
}

// A web page with a picture of its own beside the text.
QByteArray webPage(const Material& material, const QString& picture)
{
    return QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>%1</title>"
                          "<style>body{font-family:Tahoma,sans-serif;background:#fbf4e4;color:#3a2616;"
                          "margin:24px}h1{color:#2f6f73;font-size:24px}img{float:right;margin:0 0 12px 18px;"
                          "border:2px solid #7c5634;max-width:45%}</style></head>"
                          "<body><h1>%1</h1><img src=\"%2\" alt=\"\">%3</body></html>\n")
        .arg(escaped(material.caption), picture, materialText(material.id))
        .toUtf8();
}

// A text for the comment viewer.
QByteArray text(const Material& material)
{
    return QStringLiteral("<h2 style=\"color:#2f6f73\">%1</h2>%2")
        .arg(escaped(material.caption), materialText(material.id))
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

// The animation each animated or video material plays.
QString animationOf(const QString& id)
{
    static const QHash<QString, QString> scenes = { { QStringLiteral("m0101"), QStringLiteral("earth") },
        { QStringLiteral("m0202"), QStringLiteral("clouds") },
        { QStringLiteral("m0301"), QStringLiteral("sprout") },
        { QStringLiteral("m0409"), QStringLiteral("birds") },
        { QStringLiteral("m0201"), QStringLiteral("cycle") },
        { QStringLiteral("m0401"), QStringLiteral("habitats") },
        { QStringLiteral("m0311"), QStringLiteral("redbook") } };
    return QStringLiteral("animation-") + scenes.value(id, QStringLiteral("earth")) + QStringLiteral(".swf");
}

// The contents of an interactive model, as its movies read them: the list's heading, then one
// item a line, "name|colour|size|shape|what to know".
QByteArray modelOf(const QString& id)
{
    if (id == QLatin1String("m0304"))
        return "Ярусы леса: выбери ярус\n"
               "Деревья|3c8c46|9|tree|Первый, верхний ярус: дуб, липа, ель. Их кроны получают больше всего "
               "света.\n"
               "Кустарники|5aa050|6|shrub|Второй ярус: лещина, шиповник, малина. Им хватает света под "
               "деревьями.\n"
               "Травы|8cc864|4|grass|Третий ярус: папоротник, ландыш, черника. Многие цветут весной, пока "
               "лес без "
               "листвы.\n"
               "Мхи и лишайники|a0b45a|2|moss|Нижний ярус у самой земли. Мох держит влагу, как губка.\n";
    return "Планеты Солнечной системы\n"
           "Меркурий|aaa096|2|planet|Самая близкая к Солнцу и самая маленькая планета. Год на ней длится 88 "
           "земных "
           "суток.\n"
           "Венера|e6c882|4|planet|Самая горячая планета: её окутывают плотные облака, которые держат "
           "тепло.\n"
           "Земля|4682d2|4|planet|Наша планета. Единственная, где есть жидкая вода и жизнь. У неё один "
           "спутник — "
           "Луна.\n"
           "Марс|d2643c|3|planet|Красная планета: её почва содержит много ржавчины. На Марсе есть высокие "
           "горы.\n"
           "Юпитер|dcaa78|10|planet|Самая большая планета. Она состоит из газов, на ней бушует огромный "
           "ураган.\n"
           "Сатурн|e6d296|9|planet|Планета с яркими кольцами из льда и камней.\n"
           "Уран|96d2e6|6|planet|Холодная голубая планета. Она вращается, будто лёжа на боку.\n"
           "Нептун|506edc|6|planet|Самая далёкая планета. На ней дуют самые сильные ветры.\n";
}

struct Trainer
{
    const char* action;
    const char* question;
    const char* answers;
    int right;
};

// A trainer's task; the right answer opens the next material, "jump" on top of the trainer,
// "load" in its place.
Trainer trainerOf(const QString& id)
{
    if (id == QLatin1String("m0308"))
        return { "load", "Лист похож на раскрытую ладонь с пятью острыми лопастями. С какого он дерева?",
            "Берёза|Клён|Дуб", 1 };
    if (id == QLatin1String("m0411"))
        return { "jump",
            "На снегу следы: две длинные отметины впереди, две маленькие позади. Кто здесь пробежал?",
            "Заяц|Лиса|Белка", 0 };
    return { "jump", "В полдень солнце стоит на юге. В какую сторону падает твоя тень?",
        "На север|На юг|На восток", 0 };
}

// The movie that a Flash material plays, by its group, with the files it reads.
void writeMovieFor(const QDir& root, const QString& folder, const Material& material, const Material& next)
{
    if (material.type == QLatin1String("con")) {
        writeMovie(root, QStringLiteral("quiz.swf"), folder + QStringLiteral("/movie.swf"));
        writeQuiz(root, folder, material.id);
    } else if (material.type == QLatin1String("mod")) {
        writeMovie(root, QStringLiteral("model-list.swf"), folder + QStringLiteral("/list.swf"));
        writeMovie(root, QStringLiteral("model-card.swf"), folder + QStringLiteral("/card.swf"));
        writeFile(root, folder + QStringLiteral("/model.txt"), modelOf(material.id));
    } else if (material.type == QLatin1String("tra")) {
        const Trainer trainer = trainerOf(material.id);
        const QString movie = QLatin1String(trainer.action) + QStringLiteral(".swf");
        writeMovie(root, movie, folder + QLatin1Char('/') + movie);
        writeFile(root, folder + QStringLiteral("/trainer.txt"),
            QStringLiteral("%1\n%2\n%3\n%4\n%5\n")
                .arg(QString::fromUtf8(trainer.question), QString::fromUtf8(trainer.answers))
                .arg(trainer.right)
                .arg(next.id, next.caption)
                .toUtf8());
    } else {
        writeMovie(root, animationOf(material.id), folder + QStringLiteral("/movie.swf"));
    }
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
    static const QStringList texts = { QStringLiteral("tex"), QStringLiteral("def"), QStringLiteral("dic") };
    return texts.contains(type);
}

void writeObject(const QDir& root, const Material& material, const Material& next)
{
    const QString folder = QStringLiteral("data/objects/") + material.id;
    QStringList normal;
    QStringList preview;
    if (isMovie(material.type)) {
        writeMovieFor(root, folder, material, next);
        writeImage(root, folder + QStringLiteral("/poster.png"), materialPicture(material, QSize(480, 360)));
        if (material.type == QLatin1String("mod")) {
            normal << media(QStringLiteral("list.swf"), QStringLiteral("rowsf=\"2\""))
                   << media(QStringLiteral("card.swf"), QStringLiteral("col=\"1\""));
        } else if (material.type == QLatin1String("tra")) {
            normal << media(QLatin1String(trainerOf(material.id).action) + QStringLiteral(".swf"),
                QStringLiteral("printable=\"true\""));
        } else if (material.type == QLatin1String("con")) {
            normal << media(QStringLiteral("movie.swf"), QStringLiteral("printable=\"true\""), quizFile);
        } else {
            normal << media(QStringLiteral("movie.swf"), QStringLiteral("rowsf=\"2\" colspan=\"2\""));
        }
        // A still of the animation or the model below it; a test or a trainer takes the whole
        // window, the still is only its preview.
        if (material.type != QLatin1String("tra") && material.type != QLatin1String("con")) {
            normal << media(
                QStringLiteral("poster.png"), QStringLiteral("row=\"1\" colspan=\"2\" printable=\"true\""));
        }
        preview << media(QStringLiteral("poster.png"));
    } else if (isWebPage(material.type)) {
        writeImage(root, folder + QStringLiteral("/figure.png"), materialPicture(material, QSize(420, 300)));
        writeFile(
            root, folder + QStringLiteral("/page.htm"), webPage(material, QStringLiteral("figure.png")));
        normal << media(QStringLiteral("page.htm"), QStringLiteral("printable=\"true\""));
    } else if (isText(material.type)) {
        writeFile(root, folder + QStringLiteral("/text.html"), text(material));
        normal << media(QStringLiteral("text.html"), QStringLiteral("printable=\"true\""));
    } else if (material.type == QLatin1String("sli")) {
        const QStringList captions = slideCaptions(material.id);
        for (int slide = 0; slide < captions.size(); ++slide) {
            const QString name = QStringLiteral("slide%1.jpg").arg(slide + 1);
            writeImage(root, folder + QLatin1Char('/') + name,
                drawPicture(captions.at(slide), QSize(400, 300),
                    [&material, slide](QPainter& painter, const QRectF& area) {
                        drawSlide(painter, area, material.id, slide);
                    }));
            normal << media(name, QStringLiteral("col=\"%1\" printable=\"true\"").arg(slide));
        }
    } else {
        const QString name = material.type == QLatin1String("pho") ? QStringLiteral("photo.jpg")
                                                                   : QStringLiteral("picture.png");
        writeImage(root, folder + QLatin1Char('/') + name, materialPicture(material, QSize(800, 600)));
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
        writeObject(root, materials.at(i), materials.at((i + 1) % materials.size()));
}
