#include "fixture.h"
#include "processmodels.h"
#include "shellslider.h"
#include "treeitem.h"

#include <QSignalSpy>
#include <QXmlStreamWriter>
#include <QtTest>

#include <memory>

namespace {

// The slider's theme pictures: buttons 60 pixels wide, a groove picture 120 pixels high, a
// 30 x 40 handle, 4-pixel strokes, a 250 x 150 bubble; each in a colour of its own, so that a
// grab of the slider tells which picture is drawn where.
struct Picture
{
    const char* name;
    QSize size;
    QColor colour;
};

const QList<Picture> pictures = {
    { "slider_hint_normal", QSize(250, 150), QColor(255, 0, 255) },
    { "slider_hint_inverse", QSize(250, 150), QColor(0, 255, 255) },
    { "slider_stroke_big", QSize(4, 20), QColor(255, 128, 0) },
    { "slider_groove", QSize(100, 120), QColor(0, 0, 128) },
    { "slider_handle", QSize(30, 40), QColor(128, 0, 0) },
    { "slider_handle_inverse", QSize(30, 40), QColor(0, 128, 0) },
    { "slider_button_prev_normal", QSize(60, 70), QColor(10, 10, 200) },
    { "slider_button_prev_hover", QSize(60, 70), QColor(10, 200, 10) },
    { "slider_button_prev_press", QSize(60, 70), QColor(200, 10, 10) },
    { "slider_button_next_normal", QSize(60, 70), QColor(20, 20, 150) },
    { "slider_button_next_hover", QSize(60, 70), QColor(20, 150, 20) },
    { "slider_button_next_press", QSize(60, 70), QColor(150, 20, 20) },
};

QColor colourOf(const char* name)
{
    for (const Picture& picture : pictures) {
        if (qstrcmp(picture.name, name) == 0)
            return picture.colour;
    }
    return {};
}

// The smallest rectangle that holds every pixel of exactly that colour; null when none has it.
QRect colourBounds(const QImage& image, const QColor& colour)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == colour)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

// An installation with the slider's theme pictures and the given spread files, entered. With
// contents, the shared contents model is built from them for the bubble's chapter lines.
class SliderInstallation final
{
public:
    explicit SliderInstallation(const QStringList& spreads, const QByteArray& contents = QByteArray())
    {
        for (const Picture& picture : pictures) {
            QImage image(picture.size, QImage::Format_ARGB32);
            image.fill(picture.colour);
            fixture.writeImage(QStringLiteral("theme/slider/%1.png").arg(QLatin1String(picture.name)), image);
        }
        for (const QString& spread : spreads)
            fixture.write(QStringLiteral("data/textbook/%1.xml").arg(spread), "<doublepage/>");
        // Not spreads: the name filter leaves them out.
        fixture.write(QStringLiteral("data/textbook/notes.xml"), "<doublepage/>");
        fixture.write(QStringLiteral("data/textbook/004-005.png"), "");
        if (!contents.isEmpty())
            fixture.write(QStringLiteral("data/content.xml"), contents);
        fixture.enter();
        initTextbookDir();
        if (!contents.isEmpty())
            createContentModels();
    }

    ~SliderInstallation() { destroyProcessModels(); }

    FixtureInstallation fixture;
};

// Contents in which every page from 4 on belongs to the chapter "chapter" inside "parent".
QByteArray nestedChapter(const QString& parent, const QString& chapter)
{
    QString text;
    QXmlStreamWriter xml(&text);
    xml.writeStartElement(QStringLiteral("content"));
    xml.writeStartElement(QStringLiteral("chapter"));
    xml.writeAttribute(QStringLiteral("caption"), parent);
    xml.writeAttribute(QStringLiteral("id"), QStringLiteral("c1"));
    xml.writeAttribute(QStringLiteral("startpage"), QStringLiteral("4"));
    xml.writeStartElement(QStringLiteral("chapter"));
    xml.writeAttribute(QStringLiteral("caption"), chapter);
    xml.writeAttribute(QStringLiteral("id"), QStringLiteral("c11"));
    xml.writeAttribute(QStringLiteral("startpage"), QStringLiteral("4"));
    xml.writeEmptyElement(QStringLiteral("object"));
    xml.writeAttribute(QStringLiteral("caption"), QStringLiteral("Карта"));
    xml.writeAttribute(QStringLiteral("type"), QStringLiteral("ill"));
    xml.writeAttribute(QStringLiteral("id"), QStringLiteral("m1"));
    xml.writeEndDocument();
    return text.toUtf8();
}

// The slider's font: the bubble measures and cuts every line with it.
QFont boldFont()
{
    return QFont(QStringLiteral("Tahoma"), 13, QFont::Bold);
}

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

// Where the bubble is drawn, in either of its pictures; null when neither shows.
QRect bubbleBounds(const QImage& image)
{
    return colourBounds(image, colourOf("slider_hint_normal"))
        | colourBounds(image, colourOf("slider_hint_inverse"));
}

bool showsHandle(const QImage& image)
{
    return !colourBounds(image, colourOf("slider_handle")).isNull()
        || !colourBounds(image, colourOf("slider_handle_inverse")).isNull();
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
    void buttonPictureFollowsPointer_data();
    void buttonPictureFollowsPointer();
    void handlePictureBySide_data();
    void handlePictureBySide();
    void bubbleGeometry_data();
    void bubbleGeometry();
    void longCaptionIsElided();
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
    const QImage image = slider->grab().toImage();
    const QColor stroke = colourOf("slider_stroke_big");
    // The page number overlaps the stroke's foot; its upper part shows whole.
    for (const ShellSlider::Stroke& each : drawn)
        QCOMPARE(colourBounds(image.copy(QRect(each.position, QSize(4, 15))), stroke), QRect(0, 0, 4, 15));
    if (drawn.isEmpty())
        QVERIFY(colourBounds(image, stroke).isNull());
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
    // The bubble is drawn in the handle's place, standing on the handle's bottom.
    const QImage image = slider->grab().toImage();
    QVERIFY(!showsHandle(image));
    QCOMPARE(bubbleBounds(image).bottom(), 182);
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

void tst_ShellSlider::buttonPictureFollowsPointer_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("otherPicture");

    for (const int button : { int(ShellSlider::PrevButton), int(ShellSlider::NextButton) }) {
        const QString side = button == ShellSlider::PrevButton ? "prev" : "next";
        const QString other = button == ShellSlider::PrevButton ? "next" : "prev";
        const auto name = [](const QString& of, const char* state) {
            return QStringLiteral("slider_button_%1_%2").arg(of, QLatin1String(state));
        };
        const auto row = [&side](const char* title) { return (side + ": " + title).toUtf8(); };
        QTest::newRow(row("pointer elsewhere").constData())
            << button << QStringList { "elsewhere" } << name(side, "normal") << name(other, "normal");
        QTest::newRow(row("hover").constData())
            << button << QStringList { "over" } << name(side, "hover") << name(other, "normal");
        QTest::newRow(row("pressed").constData())
            << button << QStringList { "over", "press" } << name(side, "press") << name(other, "normal");
        QTest::newRow(row("released over it").constData())
            << button << QStringList { "over", "press", "release" } << name(side, "hover")
            << name(other, "normal");
        QTest::newRow(row("pointer left the slider").constData())
            << button << QStringList { "over", "leave" } << name(side, "normal") << name(other, "normal");
        QTest::newRow(row("pressed elsewhere").constData()) << button << QStringList { "elsewhere", "press" }
                                                            << name(side, "normal") << name(other, "normal");
    }
}

void tst_ShellSlider::buttonPictureFollowsPointer()
{
    QFETCH(int, button);
    QFETCH(QStringList, steps);
    QFETCH(QString, picture);
    QFETCH(QString, otherPicture);

    SliderInstallation installation(consecutiveSpreads(9));
    const auto slider = shownSlider();
    QVERIFY(slider);
    slider->setValue(4);
    const int other = button == ShellSlider::PrevButton ? ShellSlider::NextButton : ShellSlider::PrevButton;
    const QPoint over = slider->hitRect(button).center().toPoint();
    QPoint pointer = over;
    for (const QString& step : steps) {
        if (step == "over" || step == "elsewhere") {
            pointer = step == "over" ? over : QPoint(500, 20);
            move(slider.get(), pointer);
        } else if (step == "press") {
            QTest::mousePress(slider.get(), Qt::LeftButton, {}, pointer);
        } else if (step == "release") {
            QTest::mouseRelease(slider.get(), Qt::LeftButton, {}, pointer);
        } else {
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(slider.get(), &leave);
        }
    }
    const QImage image = slider->grab().toImage();
    const QRect buttonRect = slider->hitRect(button).toRect();
    QCOMPARE(colourBounds(image, colourOf(qPrintable(picture))), buttonRect);
    QCOMPARE(colourBounds(image, colourOf(qPrintable(otherPicture))), slider->hitRect(other).toRect());
}

void tst_ShellSlider::handlePictureBySide_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("picture");
    // Nine spreads over the 880-pixel band: the band's centre is x = 500.
    QTest::newRow("first spread") << 0 << "slider_handle";
    QTest::newRow("centre exactly on the band's centre") << 4 << "slider_handle";
    QTest::newRow("right of the centre") << 5 << "slider_handle_inverse";
    QTest::newRow("last spread") << 8 << "slider_handle_inverse";
}

void tst_ShellSlider::handlePictureBySide()
{
    QFETCH(int, value);
    QFETCH(QString, picture);
    SliderInstallation installation(consecutiveSpreads(9));
    const auto slider = shownSlider();
    QVERIFY(slider);
    slider->setValue(value);
    const QImage image = slider->grab().toImage();
    QCOMPARE(
        colourBounds(image, colourOf(qPrintable(picture))), slider->hitRect(ShellSlider::Handle).toRect());
    QVERIFY(bubbleBounds(image).isNull());
}

void tst_ShellSlider::bubbleGeometry_data()
{
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("chapter");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<int>("textWidth");

    const QString wide = QStringLiteral("Обыкновенные дроби");
    const QString tooWide
        = QStringLiteral("Сложение и вычитание обыкновенных дробей с разными знаменателями");
    const int wideBold = QFontMetrics(boldFont()).horizontalAdvance(wide);
    QTest::newRow("short lines: 200 wide at the least") << "Глава 1"
                                                        << "§1" << 0 << "slider_hint_normal" << 200;
    QTest::newRow("long line: 300 wide at the most")
        << "Глава 1" << tooWide << 0 << "slider_hint_normal" << 300;
    // The second line is drawn in the normal weight but measured in the bold font.
    QTest::newRow("second line measured bold") << "Гл" << wide << 0 << "slider_hint_normal" << wideBold;
    QTest::newRow("first line measured bold") << wide << "§1" << 0 << "slider_hint_normal" << wideBold;
    QTest::newRow("handle right of the centre") << "Глава 1"
                                                << "§1" << 8 << "slider_hint_inverse" << 200;
}

void tst_ShellSlider::bubbleGeometry()
{
    QFETCH(QString, parent);
    QFETCH(QString, chapter);
    QFETCH(int, value);
    QFETCH(QString, picture);
    QFETCH(int, textWidth);

    // The row that measures a line in the bold font only tells the fonts apart when its line
    // lies between the least and the most text width in both weights.
    QFont normalFont = boldFont();
    normalFont.setWeight(QFont::Normal);
    if (textWidth != 200 && textWidth != 300) {
        const int normalWidth
            = QFontMetrics(normalFont).horizontalAdvance(chapter.size() > parent.size() ? chapter : parent);
        QVERIFY2(textWidth > 200 && textWidth < 300 && normalWidth < textWidth - 5,
            qPrintable(QStringLiteral("bold %1, normal %2 pixels").arg(textWidth).arg(normalWidth)));
    }

    SliderInstallation installation(consecutiveSpreads(9), nestedChapter(parent, chapter));
    const auto slider = shownSlider();
    QVERIFY(slider);
    slider->setValue(value);
    const QRectF handle = slider->hitRect(ShellSlider::Handle);
    press(slider.get(), handle.center());
    QVERIFY(slider->isSliderDown());

    // The bubble's image is textWidth + 10 + 250 wide; the hint picture, its one middle column
    // stretched to textWidth + 10, covers all of it but its last column.
    const QImage image = slider->grab().toImage();
    const int imageWidth = textWidth + 10 + 250;
    const int left = picture == "slider_hint_normal" ? int(handle.left()) + 1
                                                     : int(handle.left() + handle.width()) + 2 - imageWidth;
    QCOMPARE(colourBounds(image, colourOf(qPrintable(picture))), QRect(left, 183 - 150, imageWidth - 1, 150));
    QVERIFY(!showsHandle(image));
    QTest::mouseRelease(slider.get(), Qt::LeftButton, {}, handle.center().toPoint());
}

// A chapter caption longer than the bubble is cut with an ellipsis where the bold font reaches
// 300 pixels, though the line itself is drawn in the normal weight.
void tst_ShellSlider::longCaptionIsElided()
{
    const QString caption = QStringLiteral(
        "Сложение и вычитание обыкновенных дробей с разными знаменателями и смешанных чисел");
    SliderInstallation installation(consecutiveSpreads(9), nestedChapter(QStringLiteral("Гл"), caption));
    const auto slider = shownSlider();
    QVERIFY(slider);
    const QRectF handle = slider->hitRect(ShellSlider::Handle);
    press(slider.get(), handle.center());
    const QImage image = slider->grab().toImage();
    const QRect bubble = bubbleBounds(image);
    QCOMPARE(bubble.width(), 300 + 10 + 250 - 1);

    // The second line's baseline: 60 + 15 below the bubble's top on the bubble, itself drawn at
    // that top on the slider; it starts 27 + 10 pixels into the bubble.
    const int baseline = bubble.top() + bubble.top() + 60 + 15;
    const int start = bubble.left() + 27 + 10;
    int inkRight = -1;
    for (int y = baseline - 8; y <= baseline; ++y) {
        for (int x = start; x <= bubble.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.red() < 128 && pixel.blue() < 128)
                inkRight = std::max(inkRight, x);
        }
    }
    QFont normalFont = boldFont();
    normalFont.setWeight(QFont::Normal);
    const QString shown = QFontMetrics(boldFont()).elidedText(caption, Qt::ElideRight, 300);
    QVERIFY(shown.endsWith(QChar(0x2026)));
    const int end = start + QFontMetrics(normalFont).horizontalAdvance(shown);
    QVERIFY2(inkRight > end - 6 && inkRight <= end,
        qPrintable(QStringLiteral("ink ends at %1, the cut line at %2").arg(inkRight).arg(end)));
    QTest::mouseRelease(slider.get(), Qt::LeftButton, {}, handle.center().toPoint());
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
    const QImage image = slider->grab().toImage();
    QVERIFY(!showsHandle(image));
    QCOMPARE(bubbleBounds(image).size(), QSize(200 + 10 + 250 - 1, 150));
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
    auto* first = new TreeItem(TreeItem::ChapterKind, { "Глава 1", "c1", "4" }, &root);
    root.children.append(first);
    auto* one = new TreeItem(TreeItem::ObjectChapterKind, { "§1", "c11", "4" }, first);
    auto* two = new TreeItem(TreeItem::ObjectChapterKind, { "§2", "c12", "10" }, first);
    first->children << one << two;
    auto* second = new TreeItem(TreeItem::ObjectChapterKind, { "Глава 2", "c2", "20" }, &root);
    root.children.append(second);
    const QMap<int, TreeItem*> pageMap { { 4, one }, { 10, two }, { 20, second } };
    QCOMPARE(ShellSlider::chapterLines(pageMap, page), lines);
    QVERIFY(ShellSlider::chapterLines({}, page).isEmpty());
}

QTEST_MAIN(tst_ShellSlider)
#include "tst_shellslider.moc"
