#include "fixture.h"
#include "spreadfile.h"
#include "viewerpage.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QColor figureColor(20, 40, 230);

// A page picture of 1000 x 700 pixels, white, with two blue figures.
QImage pagePicture()
{
    QImage image(1000, 700, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.fillRect(QRect(600, 400, 200, 150), figureColor);
    painter.fillRect(QRect(100, 100, 200, 100), figureColor);
    painter.end();
    return image;
}

QPolygonF rectZone(qreal left, qreal top, qreal right, qreal bottom)
{
    return QPolygonF({ { left, top }, { right, top }, { right, bottom }, { left, bottom } });
}

QByteArray spread(const QString& picture, const QList<QPolygonF>& zones)
{
    return SpreadFile::toBytes({ picture, zones });
}

// A figure pixel, also under the zones' translucent green.
bool isFigure(const QColor& c)
{
    return c.blue() > c.red() + 50;
}

// The bounding box of the figure pixels in a rendering, found from the pixels alone.
QRect figureBounds(const QImage& rendering, const QRect& within)
{
    QRect bounds;
    for (int y = within.top(); y <= within.bottom(); ++y) {
        for (int x = within.left(); x <= within.right(); ++x) {
            const QColor c = rendering.pixelColor(x, y);
            if (c.blue() > 200 && c.red() < 60 && c.green() < 80)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

} // namespace

class tst_ViewerPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void readsZones_data();
    void readsZones();
    void figureHitAtItsCentre_data();
    void figureHitAtItsCentre();
    void resizedViewDrawsAsBuiltAtThatSize();
    void zoneBeyondPictureDrawnThere();
    void pressWithAnyButton_data();
    void pressWithAnyButton();
    void pressOutsideEmitsNothing();
    void overlappingZonesFirstWins();
    void snapshotAtNaturalSize_data();
    void snapshotAtNaturalSize();
    void snapshotWhitensOutsideZone();
    void missingPictureMakesNoZoneClickable();
    void failedLoadDropsOldZones();
    void keepsPictureWhenNewOneIsMissing();
    void pictureOutsideInstallationIsMissing_data();
    void pictureOutsideInstallationIsMissing();
    void emptyPathShowsFramesOnly();
    void singlePointZoneIsHarmless();
    void preparedSpreadIsTheOneDrawn();
    void preparedSpreadDroppedWhenAnotherLoads();
    void preparedSpreadDroppedOnResize();
    void preparedSpreadReadAgainWhenItsFilesChange_data();
    void preparedSpreadReadAgainWhenItsFilesChange();

private:
    // Shows spread shownPath in page at its size, asks for aheadPath ahead, and returns once
    // the view has painted and prepared it.
    static void prepareWhileShown(ViewerPage& page, const QString& shownPath, const QString& aheadPath);
    // How a new view of that size draws path loaded after first (when not empty).
    static QImage freshRendering(const QSize& size, const QString& path, const QString& first = QString());
    // Press at a point of the picture (in picture pixels) and return the emitted number, -1 for none.
    int pressAt(ViewerPage& page, const QPointF& picturePoint, Qt::MouseButton button = Qt::LeftButton);
    QString write(const QString& name, const QByteArray& bytes);

    FixtureInstallation fixture;
    // A page picture outside the installation, and a link to it inside.
    QTemporaryDir outside;
};

void tst_ViewerPage::initTestCase()
{
    fixture.writeImage(QStringLiteral("data/textbook/pages/page.png"), pagePicture());
    QVERIFY(outside.isValid());
    QVERIFY(pagePicture().save(outside.filePath(QStringLiteral("page.png"))));
    QVERIFY(QFile::link(outside.filePath(QStringLiteral("page.png")),
        fixture.path(QStringLiteral("data/textbook/pages/link.png"))));
    fixture.enter();
}

QString tst_ViewerPage::write(const QString& name, const QByteArray& bytes)
{
    const QString relative = QStringLiteral("data/textbook/") + name;
    fixture.write(relative, bytes);
    return fixture.path(relative);
}

int tst_ViewerPage::pressAt(ViewerPage& page, const QPointF& picturePoint, Qt::MouseButton button)
{
    const QRect r = page.pictureRect();
    const QPoint at(qRound(r.left() + picturePoint.x() * r.width() / 1000.0),
        qRound(r.top() + picturePoint.y() * r.height() / 700.0));
    QSignalSpy spy(&page, &ViewerPage::selectedHitzone);
    QTest::mousePress(&page, button, {}, at);
    QTest::mouseRelease(&page, button, {}, at);
    return spy.isEmpty() ? -1 : spy.first().at(0).toInt();
}

void tst_ViewerPage::readsZones_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("zones");
    QTest::addColumn<QPointF>("press");
    QTest::addColumn<int>("number");

    const QByteArray head = "<doublepage file=\"data/textbook/pages/page.png\">";
    QTest::newRow("three zones, second broken") << head
            + "<hitzone number=\"1\">100,100,300,100,300,200,100,200</hitzone>"
              "<hitzone number=\"2\">1,2,3,4,5</hitzone>"
              "<hitzone number=\"3\">600,400,800,400,800,550,600,550</hitzone></doublepage>"
                                                << 2 << QPointF(700, 475) << 2;
    QTest::newRow("number attributes ignored")
        << head + "<hitzone number=\"7\">600,400,800,400,800,550,600,550</hitzone></doublepage>" << 1
        << QPointF(700, 475) << 1;
    QTest::newRow("empty zone skipped")
        << head + "<hitzone/><hitzone>600,400,800,400,800,550,600,550</hitzone></doublepage>" << 1
        << QPointF(700, 475) << 1;
    QTest::newRow("bad number reads as 0")
        << head + "<hitzone>x,0,800,0,800,550,0,550</hitzone></doublepage>" << 1 << QPointF(50, 50) << 1;
    QTest::newRow("other children ignored")
        << head + "<note>600,400</note><hitzone>600,400,800,400,800,550,600,550</hitzone></doublepage>" << 1
        << QPointF(700, 475) << 1;
    QTest::newRow("wrong root") << QByteArray("<spread file=\"data/textbook/pages/page.png\">"
                                              "<hitzone>600,400,800,400,800,550,600,550</hitzone></spread>")
                                << 0 << QPointF(700, 475) << -1;
    QTest::newRow("not well-formed") << head + "<hitzone>600,400,800,400" << 0 << QPointF(700, 475) << -1;
}

void tst_ViewerPage::readsZones()
{
    QFETCH(QByteArray, content);
    QFETCH(int, zones);
    QFETCH(QPointF, press);
    QFETCH(int, number);

    ViewerPage page;
    page.resize(800, 560);
    // A good spread first, so that the picture is there even when the case under test reads none.
    page.loadPage(
        write(QStringLiteral("good.xml"), spread(QStringLiteral("data/textbook/pages/page.png"), {})));
    page.loadPage(write(QStringLiteral("case.xml"), content));
    QCOMPARE(page.zones().size(), zones);
    QCOMPARE(pressAt(page, press), number);
}

void tst_ViewerPage::figureHitAtItsCentre_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("worked example 504x354") << QSize(504, 354);
    QTest::newRow("natural size") << QSize(1000, 700);
    QTest::newRow("twice") << QSize(2000, 1400);
    QTest::newRow("tall") << QSize(640, 900);
    QTest::newRow("wide") << QSize(1300, 500);
    QTest::newRow("small odd") << QSize(333, 251);
}

void tst_ViewerPage::figureHitAtItsCentre()
{
    QFETCH(QSize, size);
    const QString picture = QStringLiteral("data/textbook/pages/page.png");
    ViewerPage page;
    page.resize(size);
    page.loadPage(write(QStringLiteral("plain.xml"), spread(picture, {})));
    // Where the figure lands on screen, found from the rendering alone.
    const QImage rendering = page.grab().toImage();
    const QRect lower = figureBounds(
        rendering, QRect(size.width() / 2, size.height() / 2, size.width() / 2, size.height() / 2));
    QVERIFY(!lower.isEmpty());

    page.loadPage(write(QStringLiteral("zoned.xml"),
        spread(picture, { rectZone(100, 100, 300, 200), rectZone(600, 400, 800, 550) })));
    QCOMPARE(page.hitzoneAt(lower.center()), 2);
    // Just outside the figure on every side: not the figure's zone.
    const int margin = 4;
    QCOMPARE(page.hitzoneAt(QPointF(lower.left() - margin, lower.center().y())), -1);
    QCOMPARE(page.hitzoneAt(QPointF(lower.right() + margin, lower.center().y())), -1);
    QCOMPARE(page.hitzoneAt(QPointF(lower.center().x(), lower.top() - margin)), -1);
    QCOMPARE(page.hitzoneAt(QPointF(lower.center().x(), lower.bottom() + margin)), -1);
    // The outline is drawn on the figure's edge: the rendering changes right at the corners.
    const QImage outlined = page.grab().toImage();
    QVERIFY(outlined.pixelColor(lower.topLeft() + QPoint(1, 0))
        != rendering.pixelColor(lower.topLeft() + QPoint(1, 0)));
    QVERIFY(outlined.pixelColor(lower.bottomRight() - QPoint(1, 0))
        != rendering.pixelColor(lower.bottomRight() - QPoint(1, 0)));
}

void tst_ViewerPage::resizedViewDrawsAsBuiltAtThatSize()
{
    const QString path = write(QStringLiteral("zoned.xml"),
        spread(QStringLiteral("data/textbook/pages/page.png"), { rectZone(600, 400, 800, 550) }));
    ViewerPage resized;
    resized.resize(504, 354);
    resized.loadPage(path);
    resized.grab();
    resized.resize(1300, 500);
    ViewerPage built;
    built.resize(1300, 500);
    built.loadPage(path);
    QCOMPARE(resized.grab().toImage(), built.grab().toImage());
}

void tst_ViewerPage::zoneBeyondPictureDrawnThere()
{
    const QString picture = QStringLiteral("data/textbook/pages/page.png");
    ViewerPage page;
    page.resize(1300, 500);
    page.loadPage(write(QStringLiteral("inside.xml"), spread(picture, { rectZone(600, 400, 800, 550) })));
    const QImage inside = page.grab().toImage();
    page.loadPage(write(QStringLiteral("beyond.xml"),
        spread(picture, { rectZone(600, 400, 800, 550), rectZone(900, 300, 1200, 400) })));
    const QImage beyond = page.grab().toImage();
    const QRect r = page.pictureRect();
    const QPoint onFigure(r.left() + 700 * r.width() / 1000, r.top() + 475 * r.height() / 700);
    QVERIFY(inside.pixelColor(onFigure) != figureColor);
    QCOMPARE(beyond.pixelColor(onFigure), inside.pixelColor(onFigure));
    // Right of the picture, within the second zone, its green lies over the background.
    const QPoint pastPicture(r.right() + 10, r.top() + 350 * r.height() / 700);
    QVERIFY(beyond.pixelColor(pastPicture) != inside.pixelColor(pastPicture));
}

void tst_ViewerPage::pressWithAnyButton_data()
{
    QTest::addColumn<int>("button");
    QTest::newRow("left") << int(Qt::LeftButton);
    QTest::newRow("right") << int(Qt::RightButton);
    QTest::newRow("middle") << int(Qt::MiddleButton);
}

void tst_ViewerPage::pressWithAnyButton()
{
    QFETCH(int, button);
    ViewerPage page;
    page.resize(700, 490);
    page.loadPage(write(QStringLiteral("one.xml"),
        spread(QStringLiteral("data/textbook/pages/page.png"), { rectZone(600, 400, 800, 550) })));
    QCOMPARE(pressAt(page, QPointF(700, 475), Qt::MouseButton(button)), 1);
}

void tst_ViewerPage::pressOutsideEmitsNothing()
{
    ViewerPage page;
    page.resize(700, 490);
    page.loadPage(write(QStringLiteral("one.xml"),
        spread(QStringLiteral("data/textbook/pages/page.png"), { rectZone(600, 400, 800, 550) })));
    QCOMPARE(pressAt(page, QPointF(700, 475)), 1);
    QCOMPARE(page.cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(pressAt(page, QPointF(200, 300)), -1);
    QCOMPARE(page.cursor().shape(), Qt::ArrowCursor);
}

void tst_ViewerPage::overlappingZonesFirstWins()
{
    ViewerPage page;
    page.resize(700, 490);
    page.loadPage(write(QStringLiteral("overlap.xml"),
        spread(QStringLiteral("data/textbook/pages/page.png"),
            { rectZone(500, 300, 900, 600), rectZone(600, 400, 800, 550) })));
    QCOMPARE(pressAt(page, QPointF(700, 475)), 1);
}

void tst_ViewerPage::snapshotAtNaturalSize_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("small") << QSize(504, 354);
    QTest::newRow("large") << QSize(1500, 1050);
}

void tst_ViewerPage::snapshotAtNaturalSize()
{
    QFETCH(QSize, size);
    ViewerPage page;
    page.resize(size);
    page.loadPage(write(QStringLiteral("rect.xml"),
        spread(QStringLiteral("data/textbook/pages/page.png"), { rectZone(90, 80, 190, 130) })));
    QSignalSpy spy(&page, &ViewerPage::selectedHitzone);
    pressAt(page, QPointF(140, 105));
    QCOMPARE(spy.size(), 1);
    const QImage shot = spy.first().at(1).value<QImage>();
    QCOMPARE(shot.size(), QSize(102, 52));
    // The snapshot is copied from (90, 80) of the picture: the figure starts 10 pixels in. The
    // zone's translucent fill lies over all of it.
    QVERIFY(isFigure(shot.pixelColor(50, 25)));
    QVERIFY(!isFigure(shot.pixelColor(5, 25)));
}

void tst_ViewerPage::snapshotWhitensOutsideZone()
{
    ViewerPage page;
    page.resize(700, 490);
    // A triangle over the figure at (100, 100)-(300, 200).
    page.loadPage(write(QStringLiteral("triangle.xml"),
        spread(QStringLiteral("data/textbook/pages/page.png"),
            { QPolygonF({ { 100, 100 }, { 300, 100 }, { 100, 200 } }) })));
    QSignalSpy spy(&page, &ViewerPage::selectedHitzone);
    pressAt(page, QPointF(130, 120));
    QCOMPARE(spy.size(), 1);
    const QImage shot = spy.first().at(1).value<QImage>();
    QCOMPARE(shot.size(), QSize(202, 102));
    QCOMPARE(shot.pixelColor(190, 90).rgb(), QColor(Qt::white).rgb());
    QVERIFY(isFigure(shot.pixelColor(20, 20)));
}

void tst_ViewerPage::missingPictureMakesNoZoneClickable()
{
    ViewerPage page;
    page.resize(700, 490);
    page.loadPage(write(QStringLiteral("missing.xml"),
        spread(QStringLiteral("data/textbook/pages/none.png"), { rectZone(0, 0, 5000, 5000) })));
    QCOMPARE(page.zones().size(), 1);
    QVERIFY(page.pictureRect().isNull());
    QSignalSpy spy(&page, &ViewerPage::selectedHitzone);
    QTest::mousePress(&page, Qt::LeftButton, {}, QPoint(350, 245));
    QCOMPARE(spy.size(), 0);
    QVERIFY(!page.grab().isNull());
}

void tst_ViewerPage::failedLoadDropsOldZones()
{
    ViewerPage page;
    page.resize(700, 490);
    page.loadPage(write(QStringLiteral("one.xml"),
        spread(QStringLiteral("data/textbook/pages/page.png"), { rectZone(600, 400, 800, 550) })));
    QCOMPARE(pressAt(page, QPointF(700, 475)), 1);
    page.loadPage(write(QStringLiteral("broken.xml"), "<doublepage"));
    QVERIFY(!page.pictureRect().isNull());
    QCOMPARE(pressAt(page, QPointF(700, 475)), -1);
}

void tst_ViewerPage::keepsPictureWhenNewOneIsMissing()
{
    ViewerPage page;
    page.resize(700, 490);
    page.loadPage(
        write(QStringLiteral("plain.xml"), spread(QStringLiteral("data/textbook/pages/page.png"), {})));
    page.loadPage(write(QStringLiteral("missing.xml"),
        spread(QStringLiteral("data/textbook/pages/none.png"), { rectZone(600, 400, 800, 550) })));
    QCOMPARE(pressAt(page, QPointF(700, 475)), 1);
}

void tst_ViewerPage::pictureOutsideInstallationIsMissing_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("shown");
    const QString root = QDir::current().canonicalPath();
    QTest::newRow("relative") << "data/textbook/pages/page.png" << true;
    QTest::newRow("absolute inside") << root + "/data/textbook/pages/page.png" << true;
    QTest::newRow("climbs and comes back") << "data/textbook/../textbook/pages/page.png" << true;
    QTest::newRow("climbs out") << "../" + QDir(outside.path()).dirName() + "/page.png" << false;
    QTest::newRow("absolute outside") << outside.filePath(QStringLiteral("page.png")) << false;
    QTest::newRow("link out") << "data/textbook/pages/link.png" << false;
}

void tst_ViewerPage::pictureOutsideInstallationIsMissing()
{
    QFETCH(QString, picture);
    QFETCH(bool, shown);
    ViewerPage page;
    page.resize(700, 490);
    page.loadPage(write(QStringLiteral("spread.xml"), spread(picture, { rectZone(600, 400, 800, 550) })));
    QCOMPARE(!page.pictureRect().isNull(), shown);
}

void tst_ViewerPage::emptyPathShowsFramesOnly()
{
    ViewerPage page;
    page.resize(300, 200);
    page.loadPage(QString());
    QVERIFY(page.zones().isEmpty());
    const QImage rendering = page.grab().toImage();
    // The outer frame runs around the whole view less 8 pixels per axis, so it is 2 pixels in.
    QVERIFY(rendering.pixelColor(2, 100) != rendering.pixelColor(150, 100));
}

void tst_ViewerPage::singlePointZoneIsHarmless()
{
    QVERIFY(ViewerPage::outlinePath(QPolygonF({ { 3, 4 } })).isEmpty());
    ViewerPage page;
    page.resize(700, 490);
    page.loadPage(write(QStringLiteral("point.xml"),
        "<doublepage file=\"data/textbook/pages/page.png\">"
        "<hitzone>700,475</hitzone><hitzone>,</hitzone></doublepage>"));
    QCOMPARE(page.zones().size(), 2);
    QCOMPARE(pressAt(page, QPointF(700, 475)), -1);
    QVERIFY(!page.grab().isNull());
}

void tst_ViewerPage::prepareWhileShown(ViewerPage& page, const QString& shownPath, const QString& aheadPath)
{
    page.loadPage(shownPath);
    page.prepareAhead(aheadPath);
    QCoreApplication::processEvents();
    // Nothing is read ahead before the spread shown has painted.
    QVERIFY(page.preparedPage().isEmpty());
    page.grab();
    QTRY_COMPARE(page.preparedPage(), aheadPath);
}

QImage tst_ViewerPage::freshRendering(const QSize& size, const QString& path, const QString& first)
{
    ViewerPage page;
    page.resize(size);
    if (!first.isEmpty())
        page.loadPage(first);
    page.loadPage(path);
    return page.grab().toImage();
}

void tst_ViewerPage::preparedSpreadIsTheOneDrawn()
{
    QImage mirrored = pagePicture().mirrored(true, false);
    fixture.writeImage(QStringLiteral("data/textbook/pages/mirrored.png"), mirrored);
    const QString first = write(QStringLiteral("first.xml"),
        spread(QStringLiteral("data/textbook/pages/page.png"), { rectZone(600, 400, 800, 550) }));
    const QString next = write(QStringLiteral("next.xml"),
        spread(QStringLiteral("data/textbook/pages/mirrored.png"),
            { rectZone(200, 400, 400, 550), rectZone(700, 100, 900, 200) }));
    ViewerPage page;
    page.resize(504, 354);
    prepareWhileShown(page, first, next);
    page.loadPage(next);
    QVERIFY(page.preparedPage().isEmpty());
    QCOMPARE(page.zones().size(), 2);
    QCOMPARE(page.grab().toImage(), freshRendering(page.size(), next));
    QCOMPARE(pressAt(page, QPointF(800, 150)), 2);
}

void tst_ViewerPage::preparedSpreadDroppedWhenAnotherLoads()
{
    // The spread ahead names a missing picture, so it is prepared over the picture shown then;
    // once another spread has been shown in between, it must show that one's picture instead.
    fixture.writeImage(
        QStringLiteral("data/textbook/pages/mirrored.png"), pagePicture().mirrored(true, false));
    const QString first
        = write(QStringLiteral("first.xml"), spread(QStringLiteral("data/textbook/pages/page.png"), {}));
    const QString other
        = write(QStringLiteral("other.xml"), spread(QStringLiteral("data/textbook/pages/mirrored.png"), {}));
    const QString next = write(QStringLiteral("next.xml"),
        spread(QStringLiteral("data/textbook/pages/none.png"), { rectZone(600, 400, 800, 550) }));
    ViewerPage page;
    page.resize(504, 354);
    prepareWhileShown(page, first, next);
    page.loadPage(other);
    QVERIFY(page.preparedPage().isEmpty());
    page.loadPage(next);
    QCOMPARE(page.grab().toImage(), freshRendering(page.size(), next, other));
}

void tst_ViewerPage::preparedSpreadDroppedOnResize()
{
    const QString first
        = write(QStringLiteral("first.xml"), spread(QStringLiteral("data/textbook/pages/page.png"), {}));
    const QString next = write(QStringLiteral("next.xml"),
        spread(QStringLiteral("data/textbook/pages/page.png"), { rectZone(600, 400, 800, 550) }));
    ViewerPage page;
    page.resize(504, 354);
    prepareWhileShown(page, first, next);
    page.resize(800, 500);
    QVERIFY(page.preparedPage().isEmpty());
    page.loadPage(next);
    QCOMPARE(page.grab().toImage(), freshRendering(page.size(), next));
}

void tst_ViewerPage::preparedSpreadReadAgainWhenItsFilesChange_data()
{
    QTest::addColumn<bool>("pictureChanges");
    QTest::newRow("spread file") << false;
    QTest::newRow("picture") << true;
}

void tst_ViewerPage::preparedSpreadReadAgainWhenItsFilesChange()
{
    QFETCH(bool, pictureChanges);
    const QString picture = QStringLiteral("data/textbook/pages/changing.png");
    fixture.writeImage(picture, pagePicture());
    const QString first
        = write(QStringLiteral("first.xml"), spread(QStringLiteral("data/textbook/pages/page.png"), {}));
    const QString next = write(QStringLiteral("next.xml"), spread(picture, { rectZone(600, 400, 800, 550) }));
    ViewerPage page;
    page.resize(504, 354);
    prepareWhileShown(page, first, next);
    QString changed = next;
    if (pictureChanges) {
        fixture.writeImage(picture, pagePicture().mirrored(true, false));
        changed = fixture.path(picture);
    } else {
        write(QStringLiteral("next.xml"), spread(picture, { rectZone(100, 100, 300, 200) }));
    }
    // A change within the same second as the preparation is still seen.
    QFile file(changed);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
    file.close();
    page.loadPage(next);
    QCOMPARE(page.grab().toImage(), freshRendering(page.size(), next));
}

QTEST_MAIN(tst_ViewerPage)
#include "tst_viewerpage.moc"
