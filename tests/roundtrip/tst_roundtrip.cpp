#include "doublepage.h"
#include "editorsupport.h"
#include "fixture.h"
#include "modalanswer.h"
#include "spreadfile.h"
#include "viewerpage.h"

#include <QSignalSpy>
#include <QtTest>

using namespace EditorSupport;

// An author draws zones around the figures of a page picture and saves the spread; the viewer's
// spread view then finds each zone on its figure, whatever the size of the view.
class tst_RoundTrip : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void readerFindsDrawnZones();
    void viewerHitsZonesOnTheirFigures_data();
    void viewerHitsZonesOnTheirFigures();

private:
    FixtureInstallation installation;
    const QList<QRect> figures { { 40, 50, 200, 120 }, { 330, 60, 220, 90 }, { 360, 240, 150, 110 } };
};

void tst_RoundTrip::initTestCase()
{
    installation.enter();
    const QString picture = writePagePicture(
        installation, QStringLiteral("data/textbook/012-013.png"), QSize(600, 400), figures);

    DoublePage page;
    page.attachImage(picture);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // Corners clicked a little off, as a hand does; snapping makes every edge axis-parallel.
    for (const QRect& figure : figures) {
        const QRectF r(figure);
        clickAll(&page,
            { r.topLeft(), r.topRight() + QPointF(0, 2), r.bottomRight() + QPointF(-1, 0),
                r.bottomLeft() + QPointF(2, 1) });
        page.closeHitzone();
    }
    ModalAnswer answer(installation.path(QStringLiteral("data/textbook/012-013.xml")));
    page.saveToFile();
    QCOMPARE(answer.fileDialogs, 1);
    QVERIFY(answer.boxTitles.isEmpty());
}

void tst_RoundTrip::readerFindsDrawnZones()
{
    const SpreadFile::ReadResult result = SpreadFile::read(QStringLiteral("data/textbook/012-013.xml"));
    QCOMPARE(result.status, SpreadFile::Status::Ok);
    QCOMPARE(result.spread.picture, QStringLiteral("data/textbook/012-013.png"));
    QList<QPolygonF> expected;
    for (const QRect& figure : figures) {
        const QRectF r(figure);
        expected.append(polygon({ r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft() }));
    }
    QCOMPARE(result.spread.zones, expected);
}

void tst_RoundTrip::viewerHitsZonesOnTheirFigures_data()
{
    QTest::addColumn<QSize>("viewSize");

    QTest::newRow("natural size and frame") << QSize(604, 404);
    QTest::newRow("wide") << QSize(1200, 500);
    QTest::newRow("tall and small") << QSize(300, 500);
}

void tst_RoundTrip::viewerHitsZonesOnTheirFigures()
{
    QFETCH(QSize, viewSize);

    ViewerPage view;
    view.resize(viewSize);
    view.loadPage(QStringLiteral("data/textbook/012-013.xml"));
    view.updateLayout();
    QCOMPARE(view.zones().size(), figures.size());

    const QRect picture = view.pictureRect();
    const double sx = double(picture.width()) / 600;
    const double sy = double(picture.height()) / 400;
    const auto onView
        = [&](const QPointF& p) { return QPointF(picture.left() + p.x() * sx, picture.top() + p.y() * sy); };

    QSignalSpy selected(&view, &ViewerPage::selectedHitzone);
    for (int i = 0; i < figures.size(); ++i) {
        const QPointF centre = onView(QRectF(figures.at(i)).center());
        QCOMPARE(view.hitzoneAt(centre), i + 1);
        click(&view, centre, Qt::RightButton);
        QCOMPARE(selected.size(), i + 1);
        QCOMPARE(selected.last().at(0).toInt(), i + 1);
    }
    QCOMPARE(view.hitzoneAt(onView(QPointF(20, 380))), -1);
    QCOMPARE(view.hitzoneAt(onView(QPointF(290, 100))), -1);
}

QTEST_MAIN(tst_RoundTrip)
#include "tst_roundtrip.moc"
