#include "doublepage.h"
#include "editorsupport.h"
#include "fixture.h"
#include "modalanswer.h"

#include <QFile>
#include <QtTest>

using namespace EditorSupport;

namespace {

bool allFinite(const QList<QPolygonF>& zones)
{
    for (const QPolygonF& zone : zones) {
        for (const QPointF& point : zone) {
            if (!qIsFinite(point.x()) || !qIsFinite(point.y()))
                return false;
        }
    }
    return true;
}

const QString pagePath = QStringLiteral("data/textbook/012-013.png");
const QString spreadPath = QStringLiteral("data/textbook/012-013.xml");

} // namespace

class tst_DoublePage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void snapsCorners_data();
    void snapsCorners();
    void otherButtonsAddNoPoint();
    void closeHitzone_data();
    void closeHitzone();
    void closingEmptyOpenZoneDoesNothing();
    void removeLastPointStopsAtEmptyOpenZone();
    void savesExactFormat();
    void saveOutsideDataFolderWarnsAndKeepsFile();
    void failedSaveIsReported();
    void saveDialogCancelledAsksAgain();
    void load_data();
    void load();
    void loadBeforeShowGivesPicturePixels();
    void readsFileAtFirstShowOnly();
    void attachingLargerPictureScalesZones();
    void rescaleWithoutPictureKeepsZones();
    void paintsClosedZoneFilled();

private:
    // A shown canvas over a 200 × 100 picture in the installation's "data/textbook".
    DoublePage* shownCanvas();

    FixtureInstallation* installation = nullptr;
    DoublePage* page = nullptr;
};

void tst_DoublePage::init()
{
    installation = new FixtureInstallation;
    installation->enter();
}

void tst_DoublePage::cleanup()
{
    delete page;
    page = nullptr;
    delete installation;
    installation = nullptr;
}

DoublePage* tst_DoublePage::shownCanvas()
{
    page = new DoublePage;
    page->attachImage(writePagePicture(*installation, pagePath, QSize(200, 100)));
    page->show();
    [&] { QVERIFY(QTest::qWaitForWindowExposed(page)); }();
    return page;
}

void tst_DoublePage::snapsCorners_data()
{
    QTest::addColumn<QList<QPointF>>("clicks");
    QTest::addColumn<QPolygonF>("points");

    QTest::newRow("first point as clicked") << QList<QPointF> { { 10, 10 } } << polygon({ { 10, 10 } });
    QTest::newRow("further along x: horizontal edge")
        << QList<QPointF> { { 10, 10 }, { 50, 20 } } << polygon({ { 10, 10 }, { 50, 10 } });
    QTest::newRow("further along y: vertical edge")
        << QList<QPointF> { { 10, 10 }, { 20, 50 } } << polygon({ { 10, 10 }, { 10, 50 } });
    QTest::newRow("equally far: vertical edge")
        << QList<QPointF> { { 10, 10 }, { 30, 30 } } << polygon({ { 10, 10 }, { 10, 30 } });
    QTest::newRow("click on the last point copies it")
        << QList<QPointF> { { 10, 10 }, { 10, 10 } } << polygon({ { 10, 10 }, { 10, 10 } });
    QTest::newRow("nearly a rectangle") << QList<QPointF> { { 0, 0 }, { 100, 2 }, { 98, 50 }, { 1, 52 } }
                                        << polygon({ { 0, 0 }, { 100, 0 }, { 100, 50 }, { 1, 50 } });
}

void tst_DoublePage::snapsCorners()
{
    QFETCH(QList<QPointF>, clicks);
    QFETCH(QPolygonF, points);

    clickAll(shownCanvas(), clicks);
    compareZones(page->zones(), QList<QPolygonF> { points });
}

void tst_DoublePage::otherButtonsAddNoPoint()
{
    shownCanvas();
    click(page, QPointF(10, 10), Qt::RightButton);
    click(page, QPointF(20, 10), Qt::MiddleButton);
    compareZones(page->zones(), QList<QPolygonF> { QPolygonF() });
}

void tst_DoublePage::closeHitzone_data()
{
    QTest::addColumn<QList<QPointF>>("clicks");
    QTest::addColumn<QPolygonF>("closed");

    QTest::newRow("last point moved onto the first's x") << QList<QPointF> { { 0, 0 }, { 100, 2 }, { 98, 50 },
        { 1, 52 } } << polygon({ { 0, 0 }, { 100, 0 }, { 100, 50 }, { 0, 50 } });
    QTest::newRow("last point moved onto the first's y") << QList<QPointF> { { 10, 10 }, { 11, 60 },
        { 50, 61 }, { 51, 14 } } << polygon({ { 10, 10 }, { 10, 60 }, { 50, 60 }, { 50, 10 } });
    QTest::newRow("one point stays") << QList<QPointF> { { 7, 8 } } << polygon({ { 7, 8 } });
}

void tst_DoublePage::closeHitzone()
{
    QFETCH(QList<QPointF>, clicks);
    QFETCH(QPolygonF, closed);

    clickAll(shownCanvas(), clicks);
    page->closeHitzone();
    compareZones(page->zones(), (QList<QPolygonF> { closed, QPolygonF() }));
}

void tst_DoublePage::closingEmptyOpenZoneDoesNothing()
{
    clickAll(shownCanvas(), { { 5, 5 } });
    page->closeHitzone();
    page->closeHitzone();
    compareZones(page->zones(), (QList<QPolygonF> { polygon({ { 5, 5 } }), QPolygonF() }));
}

void tst_DoublePage::removeLastPointStopsAtEmptyOpenZone()
{
    clickAll(shownCanvas(), { { 5, 5 } });
    page->closeHitzone();
    clickAll(page, { { 20, 20 }, { 40, 21 } });
    page->removeLastPoint();
    QCOMPARE(page->zones().last(), polygon({ { 20, 20 } }));
    page->removeLastPoint();
    QCOMPARE(page->zones().last(), QPolygonF());
    page->removeLastPoint();
    compareZones(page->zones(), (QList<QPolygonF> { polygon({ { 5, 5 } }), QPolygonF() }));
}

void tst_DoublePage::savesExactFormat()
{
    writePagePicture(*installation, pagePath, QSize(200, 100));
    installation->write(spreadPath, "<doublepage file=\"data/textbook/012-013.png\"/>");
    page = new DoublePage;
    page->loadFromFile(installation->path(spreadPath));
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page));

    clickAll(page, { { 10, 20 }, { 110, 22 }, { 111, 70 }, { 12, 69 } });
    page->closeHitzone();
    clickAll(page, { { 150, 50 } });
    page->closeHitzone();
    clickAll(page, { { 5, 5 }, { 50, 6 } }); // the open zone is never written

    ModalAnswer answer;
    page->saveToFile();
    QCOMPARE(answer.fileDialogs, 0);
    QCOMPARE(fileBytes(installation->path(spreadPath)),
        QByteArray("<doublepage file=\"data/textbook/012-013.png\">\n"
                   "    <hitzone number=\"1\">10,20,110,20,110,70,10,70</hitzone>\n"
                   "    <hitzone number=\"2\">150,50</hitzone>\n"
                   "</doublepage>\n"));
}

void tst_DoublePage::saveOutsideDataFolderWarnsAndKeepsFile()
{
    writePagePicture(*installation, pagePath, QSize(200, 100));
    const QByteArray existing = "<doublepage file=\"data/textbook/012-013.png\"/>";
    installation->write(spreadPath, existing);
    page = new DoublePage;
    page->loadFromFile(installation->path(spreadPath));
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    page->attachImage(writePagePicture(*installation, QStringLiteral("pictures/page.png"), QSize(200, 100)));
    clickAll(page, { { 10, 10 } });
    page->closeHitzone();

    ModalAnswer answer;
    page->saveToFile();
    QCOMPARE(answer.boxTitles, QStringList { QStringLiteral("Error!!!") });
    QCOMPARE(answer.boxTexts, QStringList { QStringLiteral("The folder \"data\" not found!!!") });
    QCOMPARE(fileBytes(installation->path(spreadPath)), existing);
}

void tst_DoublePage::failedSaveIsReported()
{
    shownCanvas();
    page->loadFromFile(installation->path(QStringLiteral("missing folder/012-013.xml")));
    page->attachImage(installation->path(pagePath));

    ModalAnswer answer;
    page->saveToFile();
    QCOMPARE(answer.boxTitles, QStringList { QStringLiteral("Error!!!") });
    QVERIFY2(answer.boxTexts.value(0).contains(QStringLiteral("012-013.xml")),
        qPrintable(answer.boxTexts.value(0)));
    QVERIFY(!QFile::exists(installation->path(QStringLiteral("missing folder/012-013.xml"))));
}

void tst_DoublePage::saveDialogCancelledAsksAgain()
{
    shownCanvas();
    ModalAnswer answer;
    page->saveToFile();
    QCOMPARE(answer.fileDialogs, 1);
    QVERIFY(page->spreadFile().isNull());

    answer.setFileName(installation->path(spreadPath));
    page->saveToFile();
    QCOMPARE(answer.fileDialogs, 2);
    QCOMPARE(page->spreadFile(), installation->path(spreadPath));
    QCOMPARE(fileBytes(page->spreadFile()), QByteArray("<doublepage file=\"data/textbook/012-013.png\"/>\n"));
}

void tst_DoublePage::load_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<QPolygonF>>("closed");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QSize>("size");

    const QString before = QStringLiteral("data/textbook/012-013.png");
    const QString other = QStringLiteral("data/textbook/014-015.png");
    const QPolygonF rect = polygon({ { 10, 20 }, { 110, 20 }, { 110, 70 }, { 10, 70 } });

    QTest::newRow("good file: its picture, zones in picture pixels")
        << QByteArray("<doublepage file=\"data/textbook/014-015.png\"><hitzone number=\"4\">"
                      "10,20,110,20,110,70,10,70</hitzone><hitzone number=\"9\">1.5,2</hitzone></doublepage>")
        << QList<QPolygonF> { rect, polygon({ { 1.5, 2 } }) } << other << QSize(400, 300);
    QTest::newRow("odd coordinate count skipped")
        << QByteArray("<doublepage file=\"data/textbook/014-015.png\"><hitzone>1,2,3</hitzone>"
                      "<hitzone>10,20,110,20,110,70,10,70</hitzone></doublepage>")
        << QList<QPolygonF> { rect } << other << QSize(400, 300);
    QTest::newRow("wrong root: no zones, picture kept")
        << QByteArray("<spread file=\"data/textbook/014-015.png\"><hitzone>1,2</hitzone></spread>")
        << QList<QPolygonF> {} << before << QSize(200, 100);
    QTest::newRow("not XML: no zones, picture kept")
        << QByteArray("<doublepage file=\"data/textbook/014-015.png\"><hitzone>") << QList<QPolygonF> {}
        << before << QSize(200, 100);
    QTest::newRow("missing picture: zones kept as in the file, empty canvas") << QByteArray(
        "<doublepage file=\"data/textbook/none.png\"><hitzone>10,20,110,20,110,70,10,70</hitzone>"
        "</doublepage>") << QList<QPolygonF> { rect } << QStringLiteral("data/textbook/none.png")
                                                                              << QSize(0, 0);
}

void tst_DoublePage::load()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QList<QPolygonF>, closed);
    QFETCH(QString, picture);
    QFETCH(QSize, size);

    writePagePicture(*installation, QStringLiteral("data/textbook/014-015.png"), QSize(400, 300));
    installation->write(spreadPath, bytes);
    shownCanvas();
    clickAll(page, { { 30, 30 } });

    page->loadFromFile(installation->path(spreadPath));
    compareZones(page->zones(), closed + QList<QPolygonF> { QPolygonF() });
    QVERIFY(page->picturePath().endsWith(picture));
    QCOMPARE(page->size(), size);
    QCOMPARE(page->picture().size(), size);
    QCOMPARE(page->spreadFile(), installation->path(spreadPath));
}

void tst_DoublePage::loadBeforeShowGivesPicturePixels()
{
    writePagePicture(*installation, pagePath, QSize(400, 300));
    installation->write(spreadPath,
        "<doublepage "
        "file=\"data/textbook/012-013.png\"><hitzone>10,20,110,20,110,70,10,70</hitzone></doublepage>");
    page = new DoublePage;
    page->loadFromFile(installation->path(spreadPath));
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    QCOMPARE(page->size(), QSize(400, 300));
    compareZones(page->zones(),
        (QList<QPolygonF> { polygon({ { 10, 20 }, { 110, 20 }, { 110, 70 }, { 10, 70 } }), QPolygonF() }));
}

void tst_DoublePage::readsFileAtFirstShowOnly()
{
    writePagePicture(*installation, pagePath, QSize(200, 100));
    installation->write(
        spreadPath, "<doublepage file=\"data/textbook/012-013.png\"><hitzone>1,2</hitzone></doublepage>");
    page = new DoublePage;
    page->loadFromFile(installation->path(spreadPath));
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    clickAll(page, { { 30, 30 } });
    page->closeHitzone();
    clickAll(page, { { 50, 50 } });
    const QList<QPolygonF> drawn { polygon({ { 1, 2 } }), polygon({ { 30, 30 } }), polygon({ { 50, 50 } }) };
    compareZones(page->zones(), drawn);

    // Minimising and restoring the document hides and shows its canvas again.
    page->hide();
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    compareZones(page->zones(), drawn);
}

void tst_DoublePage::attachingLargerPictureScalesZones()
{
    clickAll(shownCanvas(), { { 10, 20 }, { 100, 21 } });
    page->closeHitzone();
    clickAll(page, { { 50, 30 }, { 51, 60 } });
    page->attachImage(
        writePagePicture(*installation, QStringLiteral("data/textbook/big.png"), QSize(400, 200)));
    QCOMPARE(page->size(), QSize(400, 200));
    compareZones(page->zones(),
        (QList<QPolygonF> { polygon({ { 20, 40 }, { 200, 40 } }), polygon({ { 100, 60 }, { 100, 120 } }) }));
}

void tst_DoublePage::rescaleWithoutPictureKeepsZones()
{
    // A new canvas has no picture and an empty size; clicks reach it all the same.
    page = new DoublePage;
    page->show();
    clickAll(page, { { 10, 20 }, { 60, 21 } });
    const QList<QPolygonF> drawn { polygon({ { 10, 20 }, { 60, 20 } }) };
    page->attachImage(writePagePicture(*installation, pagePath, QSize(200, 100)));
    QCOMPARE(page->size(), QSize(200, 100));
    QCOMPARE(page->zones(), drawn);

    page->attachImage(installation->path(QStringLiteral("data/textbook/none.png")));
    QVERIFY(page->picture().isNull());
    QCOMPARE(page->size(), QSize(0, 0));
    QCOMPARE(page->zones(), drawn);

    page->attachImage(installation->path(pagePath));
    QVERIFY(allFinite(page->zones()));
    QCOMPARE(page->zones(), drawn);
}

void tst_DoublePage::paintsClosedZoneFilled()
{
    clickAll(shownCanvas(), { { 20, 20 }, { 80, 20 }, { 80, 60 }, { 20, 60 } });
    page->closeHitzone();
    clickAll(page, { { 120, 10 } });
    const QImage shot = page->grab().toImage();
    const QColor inside = shot.pixelColor(23, 23);
    const QColor outside = shot.pixelColor(103, 83);
    QCOMPARE(outside, QColor(Qt::white));
    QVERIFY2(inside.red() == 255 && inside.green() < 240 && inside.green() == inside.blue(),
        qPrintable(inside.name()));
}

QTEST_MAIN(tst_DoublePage)
#include "tst_doublepage.moc"
