#include "fixture.h"
#include "hitzoneobjects.h"
#include "pupilsession.h"
#include "sheettextbook.h"
#include "shellslider.h"
#include "spreadfile.h"
#include "viewerhitzone.h"
#include "viewerpage.h"
#include "windowhard.h"
#include "windowmain.h"

#include <QApplication>
#include <QDataStream>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

const QByteArray contents = "<content><chapter caption=\"Глава\" id=\"c1\" startpage=\"4\">"
                            "<object caption=\"Карта\" type=\"ill\" id=\"a1\" path=\"\"/>"
                            "<object caption=\"Схема\" type=\"ill\" id=\"a2\" path=\"\"/>"
                            "</chapter></content>";

QPolygonF rectZone(qreal left, qreal top, qreal right, qreal bottom)
{
    return QPolygonF({ { left, top }, { right, top }, { right, bottom }, { left, bottom } });
}

// Runs handler on the next modal window that comes up, from inside its event loop. The poll
// belongs to owner, so it ends with it when no modal window came.
void onNextModal(QObject* owner, const std::function<void(QWidget*)>& handler)
{
    auto* poll = new QTimer(owner);
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, handler] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            poll->stop();
            poll->deleteLater();
            handler(modal);
        }
    });
    poll->start();
}

} // namespace

// The Textbook tab inside the main window: spreads, the page buttons and the hitzone list
// cycle through the material window.
class tst_SheetTextbook : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void showsFirstSpreadAndTurnsPages();
    void listReturnsAfterMaterialWindowCloses();

private:
    SheetTextbook* tab() const { return qobject_cast<SheetTextbook*>(window->sheets[0].widget(0)); }
    ViewerPage* page() const { return tab()->findChild<ViewerPage*>(); }
    // Presses on the first zone of the current spread; the list it opens is handled by whatever
    // onNextModal set up.
    void pressZone();
    void closeTop();

    FixtureInstallation fixture;
    std::unique_ptr<PupilSession> session;
    std::unique_ptr<WindowMain> window;
};

void tst_SheetTextbook::initTestCase()
{
    fixture.write(QStringLiteral("data/content.xml"), contents);
    for (const char* id : { "a1", "a2" })
        fixture.write(QStringLiteral("data/objects/%1/normal.xml").arg(QLatin1String(id)), "<object/>");
    QImage picture(700, 490, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter(&picture).fillRect(QRect(100, 100, 200, 100), Qt::blue);
    fixture.writeImage(QStringLiteral("data/textbook/pages/p.png"), picture);
    for (const char* name : { "004-005", "006-007", "008-009" })
        fixture.write(QStringLiteral("data/textbook/%1.xml").arg(QLatin1String(name)),
            SpreadFile::toBytes(
                { QStringLiteral("data/textbook/pages/p.png"), { rectZone(100, 100, 300, 200) } }));
    QByteArray table;
    QDataStream stream(&table, QIODevice::WriteOnly);
    stream << QHash<QString, QStringList> { { QStringLiteral("004-005-01"), { "a1", "a2" } } };
    fixture.write(QStringLiteral("data/objects.dat"), table);
    session = std::make_unique<PupilSession>(fixture);
    initTextbookDir();
}

void tst_SheetTextbook::cleanupTestCase()
{
    session.reset();
}

void tst_SheetTextbook::init()
{
    hitzoneObjects.clear();
    lastHitzone = -1;
    window = std::make_unique<WindowMain>(nullptr);
    window->resize(1100, 800);
    window->createSheets();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // The contents window opens over the tab; closing it leaves the tab and brings no list.
    QCOMPARE(window->sheets[0].count(), 2);
    closeTop();
    QTRY_COMPARE(window->sheets[0].count(), 1);
    QVERIFY(!QApplication::activeModalWidget());
}

void tst_SheetTextbook::cleanup()
{
    window.reset();
}

void tst_SheetTextbook::closeTop()
{
    auto* top = qobject_cast<WindowHard*>(window->sheets[0].currentWidget());
    QVERIFY(top);
    top->close();
}

void tst_SheetTextbook::pressZone()
{
    QTRY_VERIFY(page()->isVisible() && !page()->pictureRect().isNull());
    const QRect r = page()->pictureRect();
    const QPoint centre(r.left() + 200 * r.width() / 700, r.top() + 150 * r.height() / 490);
    QTest::mousePress(page(), Qt::LeftButton, {}, centre);
    QTest::mouseRelease(page(), Qt::LeftButton, {}, centre);
}

void tst_SheetTextbook::showsFirstSpreadAndTurnsPages()
{
    ShellSlider* slider = tab()->slider;
    QCOMPARE(slider->currentPageName(), QStringLiteral("004-005"));
    QCOMPARE(page()->zones().size(), 1);
    // Once a spread is on screen the one after it is made ready; the last has none after it.
    QTRY_COMPARE(page()->preparedPage(), ShellSlider::pagePath(1));
    auto* next = tab()->findChild<QPushButton*>(QStringLiteral("button_next"));
    auto* prev = tab()->findChild<QPushButton*>(QStringLiteral("button_prev"));
    QCOMPARE(next->size(), QSize(80, 116));
    QTest::mouseClick(next, Qt::LeftButton);
    QTest::mouseClick(next, Qt::LeftButton);
    QTest::mouseClick(next, Qt::LeftButton);
    QCOMPARE(slider->currentPageName(), QStringLiteral("008-009"));
    QCoreApplication::processEvents();
    QVERIFY(page()->preparedPage().isEmpty());
    QTest::mouseClick(prev, Qt::LeftButton);
    QCOMPARE(slider->currentPageName(), QStringLiteral("006-007"));
    QTRY_COMPARE(page()->preparedPage(), ShellSlider::pagePath(2));
    slider->setValue(0);
    QTRY_COMPARE(page()->preparedPage(), ShellSlider::pagePath(1));
}

void tst_SheetTextbook::listReturnsAfterMaterialWindowCloses()
{
    QImage firstSnapshot;
    bool listShown = false;
    onNextModal(window.get(), [&](QWidget* modal) {
        listShown = true;
        QCOMPARE(modal->width(), 732);
        QVERIFY(modal->findChild<QPushButton*>(QStringLiteral("button_info")));
        auto* rows = modal->findChild<QListWidget*>();
        QVERIFY(rows);
        QCOMPARE(rows->count(), 2);
        firstSnapshot = lastHitzoneImage;
        const QRect second = rows->visualItemRect(rows->item(1));
        QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, second.center());
        QTest::mouseDClick(rows->viewport(), Qt::LeftButton, {}, second.center());
    });
    pressZone();
    QVERIFY(listShown);
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(lastHitzone, 1);
    // The chosen material opened on the Textbook tab while the list was still up.
    QCOMPARE(window->sheets[0].count(), 2);
    QVERIFY(!firstSnapshot.isNull());

    // Closing the material brings the same list back, with the same snapshot.
    bool listBack = false;
    onNextModal(window.get(), [&](QWidget* modal) {
        listBack = true;
        QCOMPARE(lastHitzone, -1);
        QCOMPARE(lastHitzoneImage, firstSnapshot);
        QCOMPARE(modal->findChild<QListWidget*>()->count(), 2);
        modal->close();
    });
    closeTop();
    QTRY_VERIFY(listBack);
    QTRY_COMPARE(window->sheets[0].count(), 1);
    QVERIFY(!QApplication::activeModalWidget());

    // Closed without choosing: the cycle ends, closing another window brings nothing back.
    QCOMPARE(lastHitzone, -1);
    bool unexpected = false;
    onNextModal(window.get(), [&](QWidget* modal) {
        unexpected = true;
        modal->close();
    });
    window->showContent();
    closeTop();
    QTRY_COMPARE(window->sheets[0].count(), 1);
    QVERIFY(!unexpected);
}

QTEST_MAIN(tst_SheetTextbook)
#include "tst_sheettextbook.moc"
