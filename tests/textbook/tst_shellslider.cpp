#include "fixture.h"
#include "shellslider.h"
#include "treeitem.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// An installation with the slider's theme pictures (buttons 60 pixels wide, a groove picture
// 120 pixels high, a 30 x 40 handle, 4-pixel strokes) and the given spread files, entered.
class SliderInstallation final
{
public:
    explicit SliderInstallation(const QStringList& spreads)
    {
        const QList<QPair<const char*, QSize>> pictures = {
            { "slider_hint_normal", QSize(250, 150) },
            { "slider_hint_inverse", QSize(250, 150) },
            { "slider_stroke_big", QSize(4, 20) },
            { "slider_groove", QSize(100, 120) },
            { "slider_handle", QSize(30, 40) },
            { "slider_handle_inverse", QSize(30, 40) },
            { "slider_button_prev_normal", QSize(60, 70) },
            { "slider_button_prev_hover", QSize(60, 70) },
            { "slider_button_prev_press", QSize(60, 70) },
            { "slider_button_next_normal", QSize(60, 70) },
            { "slider_button_next_hover", QSize(60, 70) },
            { "slider_button_next_press", QSize(60, 70) },
        };
        for (const auto& picture : pictures) {
            QImage image(picture.second, QImage::Format_ARGB32);
            image.fill(Qt::darkGreen);
            fixture.writeImage(
                QStringLiteral("theme/slider/%1.png").arg(QLatin1String(picture.first)), image);
        }
        for (const QString& spread : spreads)
            fixture.write(QStringLiteral("data/textbook/%1.xml").arg(spread), "<doublepage/>");
        // Not spreads: the name filter leaves them out.
        fixture.write(QStringLiteral("data/textbook/notes.xml"), "<doublepage/>");
        fixture.write(QStringLiteral("data/textbook/004-005.png"), "");
        fixture.enter();
        initTextbookDir();
    }

    FixtureInstallation fixture;
};

// Spreads "004-005", "006-007", ... of count spreads.
QStringList consecutiveSpreads(int count)
{
    QStringList spreads;
    for (int i = 0; i < count; ++i)
        spreads.append(QStringLiteral("%1-%2")
                           .arg(4 + 2 * i, 3, 10, QLatin1Char('0'))
                           .arg(5 + 2 * i, 3, 10, QLatin1Char('0')));
    return spreads;
}

void move(QWidget* widget, const QPointF& position, Qt::MouseButtons buttons = Qt::NoButton)
{
    QMouseEvent event(QEvent::MouseMove, position, Qt::NoButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// Points the slider at position and presses there, as a pupil does.
void press(QWidget* widget, const QPointF& position)
{
    move(widget, position);
    QTest::mousePress(widget, Qt::LeftButton, {}, position.toPoint());
}

std::unique_ptr<ShellSlider> shownSlider(int width = 1000)
{
    auto slider = std::make_unique<ShellSlider>();
    slider->resize(width, 190);
    slider->show();
    if (!QTest::qWaitForWindowExposed(slider.get()))
        return nullptr;
    return slider;
}

} // namespace

class tst_ShellSlider : public QObject
{
    Q_OBJECT

private slots:
    void layoutOfTheWorkedExample();
    void strokesNeedEnoughSpreads_data();
    void strokesNeedEnoughSpreads();
    void strokeShowsFirstPageOfSpreadUnderIt();
    void jumpPageTurnsToSpreadHoldingPage_data();
    void jumpPageTurnsToSpreadHoldingPage();
    void pressAndReleaseOnHandleLoadsOnce();
    void dragLoadsOnlyOnRelease();
    void buttonsStepAndStopAtTheEnds();
    void grooveJumps();
    void fewSpreads_data();
    void fewSpreads();
    void chapterLines_data();
    void chapterLines();
};

void tst_ShellSlider::layoutOfTheWorkedExample()
{
    SliderInstallation installation(consecutiveSpreads(9));
    const auto slider = shownSlider();
    QVERIFY(slider);
    QCOMPARE(slider->height(), 190);
    QCOMPARE(slider->hitRect(ShellSlider::Groove), QRectF(60, 148, 880, 120));
    QCOMPARE(slider->grooveArea(), QRect(60, 51, 880, 120));
    QCOMPARE(slider->hitRect(ShellSlider::PrevButton), QRectF(0, 51, 60, 70));
    QCOMPARE(slider->hitRect(ShellSlider::NextButton), QRectF(940, 51, 60, 70));
    // Ten cells share the band: 25 pixels each plus a tenth of what is left.
    QCOMPARE(slider->hitRect(ShellSlider::FirstCell), QRectF(60, 122, 88, 25));
    QCOMPARE(slider->hitRect(ShellSlider::FirstCell + 9), QRectF(60 + 9 * 88, 122, 88, 25));
    // The handle's centre stands 10 pixels inside the band's left end; its bottom at 183.
    QCOMPARE(slider->hitRect(ShellSlider::Handle), QRectF(55, 143, 30, 40));
    slider->setValue(8);
    QCOMPARE(slider->hitRect(ShellSlider::Handle), QRectF(915, 143, 30, 40));
}

void tst_ShellSlider::strokesNeedEnoughSpreads_data()
{
    QTest::addColumn<int>("spreads");
    QTest::addColumn<int>("strokes");
    QTest::newRow("8 spreads: too few for the groove") << 8 << 0;
    QTest::newRow("9 spreads") << 9 << 7;
    QTest::newRow("40 spreads") << 40 << 7;
}

void tst_ShellSlider::strokesNeedEnoughSpreads()
{
    QFETCH(int, spreads);
    QFETCH(int, strokes);
    SliderInstallation installation(consecutiveSpreads(spreads));
    const auto slider = shownSlider();
    QVERIFY(slider);
    const QVector<ShellSlider::Stroke> drawn = slider->strokes();
    QCOMPARE(drawn.size(), strokes);
    for (int k = 0; k < drawn.size(); ++k) {
        const int i = 2 + 4 * k;
        QCOMPARE(drawn.at(k).position, QPoint(60 + 30 * i, 170 - 100));
        QCOMPARE(drawn.at(k).labelRect, QRect(60 + 30 * i - 13, 170 - 85, 30, 20));
    }
    QVERIFY(!slider->grab().isNull());
}

void tst_ShellSlider::strokeShowsFirstPageOfSpreadUnderIt()
{
    // A gap after 012-013: the labels come from the names, not from a fixed page offset.
    QStringList spreads = consecutiveSpreads(5);
    spreads << QStringLiteral("020-021") << QStringLiteral("022-023") << QStringLiteral("024-025")
            << QStringLiteral("026-027");
    SliderInstallation installation(spreads);
    const auto slider = shownSlider();
    QVERIFY(slider);
    QVector<int> labels;
    for (const ShellSlider::Stroke& stroke : slider->strokes()) {
        labels.append(stroke.page);
        // Turned to the spread the stroke names, the handle stands under the stroke.
        slider->jumpPage(stroke.page);
        QCOMPARE(ShellSlider::firstPage(slider->currentPageName()), stroke.page);
        const qreal step = (880 - 20) / 8.0;
        QVERIFY(
            qAbs(slider->hitRect(ShellSlider::Handle).center().x() - (stroke.position.x() + 2)) <= step / 2);
    }
    QCOMPARE(labels, QVector<int>({ 4, 8, 10, 12, 20, 22, 24 }));
}

void tst_ShellSlider::jumpPageTurnsToSpreadHoldingPage_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("spread");
    QTest::newRow("first page of the first spread") << 4 << "004-005";
    QTest::newRow("second page") << 5 << "004-005";
    QTest::newRow("before every spread") << 1 << "004-005";
    QTest::newRow("next spread") << 6 << "006-007";
    QTest::newRow("odd page") << 9 << "008-009";
    QTest::newRow("page of a missing spread") << 10 << "008-009";
    QTest::newRow("after the gap") << 12 << "012-013";
    QTest::newRow("past the last spread") << 100 << "012-013";
    QTest::newRow("negative") << -4 << "004-005";
}

void tst_ShellSlider::jumpPageTurnsToSpreadHoldingPage()
{
    QFETCH(int, page);
    QFETCH(QString, spread);
    SliderInstallation installation({ "004-005", "006-007", "008-009", "012-013" });
    ShellSlider slider;
    slider.setValue(3);
    slider.jumpPage(page);
    QCOMPARE(slider.currentPageName(), spread);
}

void tst_ShellSlider::pressAndReleaseOnHandleLoadsOnce()
{
    SliderInstallation installation(consecutiveSpreads(9));
    const auto slider = shownSlider();
    QVERIFY(slider);
    slider->setValue(2);
    QSignalSpy spy(slider.get(), &ShellSlider::pageChanged);
    const QPointF onHandle = slider->hitRect(ShellSlider::Handle).center();
    press(slider.get(), onHandle);
    QVERIFY(slider->isSliderDown());
    QTest::mouseRelease(slider.get(), Qt::LeftButton, {}, onHandle.toPoint());
    QCOMPARE(spy.size(), 1);
    QCOMPARE(
        spy.first().at(0).toString(), installation.fixture.path(QStringLiteral("data/textbook/008-009.xml")));
}

void tst_ShellSlider::dragLoadsOnlyOnRelease()
{
    SliderInstallation installation(consecutiveSpreads(9));
    const auto slider = shownSlider();
    QVERIFY(slider);
    QSignalSpy spy(slider.get(), &ShellSlider::pageChanged);
    const QPointF onHandle = slider->hitRect(ShellSlider::Handle).center();
    press(slider.get(), onHandle);
    for (int x = 100; x <= 500; x += 50)
        move(slider.get(), QPointF(x, onHandle.y()), Qt::LeftButton);
    QVERIFY(slider->value() > 2);
    QCOMPARE(spy.size(), 0);
    // The bubble with the spread's name is drawn in the handle's place.
    QVERIFY(!slider->grab().isNull());
    const QString under = slider->currentPagePath();
    QTest::mouseRelease(slider.get(), Qt::LeftButton, {}, QPoint(500, int(onHandle.y())));
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.first().at(0).toString(), under);
}

void tst_ShellSlider::buttonsStepAndStopAtTheEnds()
{
    SliderInstallation installation(consecutiveSpreads(3));
    const auto slider = shownSlider();
    QVERIFY(slider);
    QSignalSpy spy(slider.get(), &ShellSlider::pageChanged);
    const QPointF prev = slider->hitRect(ShellSlider::PrevButton).center();
    const QPointF next = slider->hitRect(ShellSlider::NextButton).center();
    press(slider.get(), prev);
    QTest::mouseRelease(slider.get(), Qt::LeftButton, {}, prev.toPoint());
    QCOMPARE(slider->value(), 0);
    QCOMPARE(spy.size(), 0);
    for (int i = 0; i < 3; ++i) {
        press(slider.get(), next);
        QTest::mouseRelease(slider.get(), Qt::LeftButton, {}, next.toPoint());
    }
    QCOMPARE(slider->currentPageName(), QStringLiteral("008-009"));
    QCOMPARE(spy.size(), 2);
}

void tst_ShellSlider::grooveJumps()
{
    SliderInstallation installation(consecutiveSpreads(9));
    const auto slider = shownSlider();
    QVERIFY(slider);
    QSignalSpy spy(slider.get(), &ShellSlider::pageChanged);
    // step = (880 - 20) / 8 = 107.5: x = 60 + 3.5 steps is position 3.
    press(slider.get(), QPointF(60 + 3.5 * 107.5, 60));
    QCOMPARE(slider->value(), 3);
    QCOMPARE(spy.size(), 1);
    QCOMPARE(
        spy.first().at(0).toString(), installation.fixture.path(QStringLiteral("data/textbook/010-011.xml")));
}

void tst_ShellSlider::fewSpreads_data()
{
    QTest::addColumn<int>("spreads");
    QTest::newRow("none") << 0;
    QTest::newRow("one") << 1;
}

void tst_ShellSlider::fewSpreads()
{
    QFETCH(int, spreads);
    SliderInstallation installation(consecutiveSpreads(spreads));
    const auto slider = shownSlider();
    QVERIFY(slider);
    QCOMPARE(slider->maximum(), 0);
    QCOMPARE(slider->currentPagePath().isEmpty(), spreads == 0);
    press(slider.get(), QPointF(700, 60));
    QTest::mouseRelease(slider.get(), Qt::LeftButton, {}, QPoint(700, 60));
    const QPointF onHandle = slider->hitRect(ShellSlider::Handle).center();
    press(slider.get(), onHandle);
    move(slider.get(), QPointF(800, onHandle.y()), Qt::LeftButton);
    QVERIFY(!slider->grab().isNull());
    QTest::mouseRelease(slider.get(), Qt::LeftButton, {}, QPoint(800, int(onHandle.y())));
    slider->jumpPage(30);
    QCOMPARE(slider->value(), 0);
    QVERIFY(slider->strokes().isEmpty());
}

void tst_ShellSlider::chapterLines_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("before every chapter") << 2 << QStringList { "Глава 1", "§1" };
    QTest::newRow("start page") << 4 << QStringList { "Глава 1", "§1" };
    QTest::newRow("inside a chapter") << 12 << QStringList { "Глава 1", "§2" };
    QTest::newRow("top-level chapter") << 25 << QStringList { "Глава 2" };
}

void tst_ShellSlider::chapterLines()
{
    QFETCH(int, page);
    QFETCH(QStringList, lines);
    TreeItem root(2, {}, nullptr);
    auto* first = new TreeItem(4, { "Глава 1", "c1", "4" }, &root);
    root.children.append(first);
    auto* one = new TreeItem(20, { "§1", "c11", "4" }, first);
    auto* two = new TreeItem(20, { "§2", "c12", "10" }, first);
    first->children << one << two;
    auto* second = new TreeItem(20, { "Глава 2", "c2", "20" }, &root);
    root.children.append(second);
    const QMap<int, TreeItem*> pageMap { { 4, one }, { 10, two }, { 20, second } };
    QCOMPARE(ShellSlider::chapterLines(pageMap, page), lines);
    QVERIFY(ShellSlider::chapterLines({}, page).isEmpty());
}

QTEST_MAIN(tst_ShellSlider)
#include "tst_shellslider.moc"
