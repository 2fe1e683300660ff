#include <QCryptographicHash>
#include <QDomDocument>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

struct Material
{
    QString id;
    QString caption;
};

QDomDocument parsed(const QString& path)
{
    QFile file(path);
    QDomDocument document;
    if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file))
        qWarning("%s does not parse", qPrintable(path));
    return document;
}

// The media elements of a material's description.
QList<QDomElement> mediaOf(const QDomDocument& description)
{
    QList<QDomElement> media;
    for (QDomElement element = description.documentElement().firstChildElement(QStringLiteral("media"));
         !element.isNull(); element = element.nextSiblingElement(QStringLiteral("media")))
        media.append(element);
    return media;
}

} // namespace

// The demo installation as the generator writes it, read as the viewer reads it.
class tst_DemoMaterials : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyMediaFileExists();
    void picturesDrawnAndDistinct();
    void trainersLeadToTheMaterialTheyName();
    void materialsUseEveryRequest();

private:
    QString objectFolder(const QString& id) const
    {
        return install.filePath(QStringLiteral("data/objects/") + id);
    }

    QTemporaryDir install;
    QList<Material> materials;
};

void tst_DemoMaterials::initTestCase()
{
    QVERIFY(install.isValid());
    QProcess generator;
    generator.start(QStringLiteral(DEMO_GENERATOR), { install.path() });
    QVERIFY(generator.waitForFinished(120000));
    QCOMPARE(generator.exitCode(), 0);
    const QDomNodeList objects = parsed(install.filePath(QStringLiteral("data/content.xml")))
                                     .elementsByTagName(QStringLiteral("object"));
    for (int i = 0; i < objects.size(); ++i) {
        const QDomElement object = objects.at(i).toElement();
        materials.append(
            { object.attribute(QStringLiteral("id")), object.attribute(QStringLiteral("caption")) });
    }
    QVERIFY(materials.size() > 40);
}

void tst_DemoMaterials::everyMediaFileExists()
{
    for (const Material& material : qAsConst(materials)) {
        const QDir folder(objectFolder(material.id));
        const QList<QDomElement> media = mediaOf(parsed(folder.filePath(QStringLiteral("normal.xml"))));
        QVERIFY2(!media.isEmpty(), qPrintable(material.id));
        for (const QDomElement& element : media) {
            const QString file = element.attribute(QStringLiteral("file"));
            QVERIFY2(folder.exists(file), qPrintable(material.id + QLatin1Char('/') + file));
            if (!element.text().isEmpty())
                QVERIFY2(folder.exists(element.text()),
                    qPrintable(material.id + QLatin1Char('/') + element.text()));
        }
    }
}

// A picture that a second material shows too, or a picture left blank, would not show what its
// material's title promises.
void tst_DemoMaterials::picturesDrawnAndDistinct()
{
    QHash<QByteArray, QString> seen;
    for (const Material& material : qAsConst(materials)) {
        const QDir folder(objectFolder(material.id));
        for (const QString& name : folder.entryList({ QStringLiteral("*.png"), QStringLiteral("*.jpg") })) {
            const QString where = material.id + QLatin1Char('/') + name;
            const QImage image(folder.filePath(name));
            QVERIFY2(!image.isNull(), qPrintable(where));
            // The scene above the caption band: a blank one has a single colour.
            const QImage scene = image.copy(0, 0, image.width(), image.height() * 3 / 4)
                                     .convertToFormat(QImage::Format_RGB32);
            QSet<QRgb> colours;
            for (int y = 0; y < scene.height() && colours.size() < 8; y += 4)
                for (int x = 0; x < scene.width(); x += 4)
                    colours.insert(scene.pixel(x, y));
            QVERIFY2(colours.size() >= 8, qPrintable(where + QStringLiteral(" is blank")));
            const QByteArray hash = QCryptographicHash::hash(
                QByteArray::fromRawData(
                    reinterpret_cast<const char*>(scene.constBits()), int(scene.sizeInBytes())),
                QCryptographicHash::Sha1);
            QVERIFY2(!seen.contains(hash),
                qPrintable(where + QStringLiteral(" shows the picture of ") + seen.value(hash)));
            seen.insert(hash, where);
        }
    }
}

void tst_DemoMaterials::trainersLeadToTheMaterialTheyName()
{
    int trainers = 0;
    for (const Material& material : qAsConst(materials)) {
        QFile file(QDir(objectFolder(material.id)).filePath(QStringLiteral("trainer.txt")));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        ++trainers;
        // The question, the answers, the right one, the next material's id and its title.
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        QVERIFY2(lines.size() >= 5, qPrintable(material.id));
        const QStringList answers = lines.at(1).split(QLatin1Char('|'));
        bool number = false;
        const int right = lines.at(2).toInt(&number);
        QVERIFY2(number && right >= 0 && right < answers.size(), qPrintable(material.id));
        const auto next = std::find_if(materials.cbegin(), materials.cend(),
            [&lines](const Material& other) { return other.id == lines.at(3); });
        QVERIFY2(next != materials.cend(), qPrintable(material.id + QStringLiteral(" leads nowhere")));
        QCOMPARE(lines.at(4), next->caption);
    }
    QVERIFY(trainers > 0);
}

// The demo shows the requests a movie makes of the viewer for other movies and materials: a
// material opened on top ("jump"), one put in the movie's place ("load") and two movies of one
// material talking to each other ("send").
void tst_DemoMaterials::materialsUseEveryRequest()
{
#ifndef HAVE_HAXE
    QSKIP("haxe was not installed at build time: the demo has no movies");
#endif
    QSet<QString> movies;
    bool pair = false;
    for (const Material& material : qAsConst(materials)) {
        int count = 0;
        for (const QDomElement& element :
            mediaOf(parsed(QDir(objectFolder(material.id)).filePath(QStringLiteral("normal.xml"))))) {
            const QString file = element.attribute(QStringLiteral("file"));
            if (file.endsWith(QLatin1String(".swf"))) {
                movies.insert(file);
                ++count;
            }
        }
        pair = pair || count > 1;
    }
    QVERIFY(movies.contains(QStringLiteral("jump.swf")));
    QVERIFY(movies.contains(QStringLiteral("load.swf")));
    QVERIFY(pair);
}

QTEST_GUILESS_MAIN(tst_DemoMaterials)
#include "tst_demomaterials.moc"
