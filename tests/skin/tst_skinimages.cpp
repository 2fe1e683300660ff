#include "fixture.h"
#include "skinimages.h"

#include <QDateTime>
#include <QFile>
#include <QtTest>

namespace {

QImage picture(const QSize& size, const QColor& color)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

const QString path = QStringLiteral("theme/windows/main/frame.png");

} // namespace

class tst_SkinImages : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void pictureIsTheFilesPremultiplied();
    void changedFileIsDecodedAgain();
    void missingFileIsNullUntilItAppears();
    void pathsAreRelativeToTheCurrentFolder();
};

void tst_SkinImages::cleanup()
{
    SkinImages::clear();
}

void tst_SkinImages::pictureIsTheFilesPremultiplied()
{
    FixtureInstallation fixture;
    fixture.writeImage(path, picture(QSize(12, 7), QColor(200, 100, 50, 128)));
    fixture.enter();
    const QImage image = SkinImages::image(path);
    QCOMPARE(image.size(), QSize(12, 7));
    QCOMPARE(image.format(), QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(image, QImage(path).convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

void tst_SkinImages::changedFileIsDecodedAgain()
{
    FixtureInstallation fixture;
    fixture.writeImage(path, picture(QSize(8, 8), Qt::red));
    fixture.enter();
    QCOMPARE(SkinImages::image(path).pixelColor(1, 1), QColor(Qt::red));

    // Same size, later time of change.
    fixture.writeImage(path, picture(QSize(8, 8), Qt::blue));
    QFile file(fixture.path(path));
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
    file.close();
    QCOMPARE(SkinImages::image(path).pixelColor(1, 1), QColor(Qt::blue));

    // Another size, whatever the time.
    fixture.writeImage(path, picture(QSize(9, 3), Qt::green));
    QCOMPARE(SkinImages::image(path).size(), QSize(9, 3));
}

void tst_SkinImages::missingFileIsNullUntilItAppears()
{
    FixtureInstallation fixture;
    fixture.enter();
    QVERIFY(SkinImages::image(path).isNull());
    fixture.writeImage(path, picture(QSize(5, 5), Qt::red));
    QCOMPARE(SkinImages::image(path).size(), QSize(5, 5));
}

void tst_SkinImages::pathsAreRelativeToTheCurrentFolder()
{
    FixtureInstallation first;
    first.writeImage(path, picture(QSize(4, 4), Qt::red));
    FixtureInstallation second;
    second.writeImage(path, picture(QSize(4, 4), Qt::blue));
    first.enter();
    QCOMPARE(SkinImages::image(path).pixelColor(0, 0), QColor(Qt::red));
    second.enter();
    QCOMPARE(SkinImages::image(path).pixelColor(0, 0), QColor(Qt::blue));
}

QTEST_MAIN(tst_SkinImages)
#include "tst_skinimages.moc"
