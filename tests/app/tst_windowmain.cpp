#include "contentp.h"
#include "fixture.h"
#include "pupilsession.h"
#include "windowhard.h"
#include "windowmain.h"

#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QtTest>

namespace {

// Two materials the main window can open.
const QByteArray contents = "<content><chapter caption=\"Chapter\" id=\"c1\" startpage=\"4\">"
                            "<object caption=\"Map\" type=\"atl\" id=\"m1\" path=\"\"/>"
                            "<object caption=\"Test\" type=\"con\" id=\"m2\" path=\"\"/>"
                            "</chapter></content>";

} // namespace

class tst_WindowMain : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void firstPhaseHasNoTabs();
    void registersItselfOnce();
    void sheetsStartWithContentsOnTextbook();
    void materialModeFollowsTab_data();
    void materialModeFollowsTab();
    void tabsKeepTheirStacks();
    void unknownIdOpensNothing();
    void removeIsQueuedAndDeletesTop();
    void removeLeavesWindowsBelowTop();
    void changeReplacesTopOnly();
    void changeOnPageOnlyStackDeletesNothing();
    void escapeDoesNotCloseMainWindow();
    void stacksKeepAspectRatio();

private:
    static WindowHard* top(WindowMain& window, int sheet);
    static bool buttonShown(WindowHard* frame, const char* name);

    FixtureInstallation fixture;
    std::unique_ptr<PupilSession> session;
    std::unique_ptr<WindowMain> window;
};

void tst_WindowMain::initTestCase()
{
    fixture.write(QStringLiteral("data/content.xml"), contents);
    session = std::make_unique<PupilSession>(fixture);
}

void tst_WindowMain::cleanupTestCase()
{
    session.reset();
}

void tst_WindowMain::init()
{
    window = std::make_unique<WindowMain>(nullptr);
}

void tst_WindowMain::cleanup()
{
    window.reset();
    QCOMPARE(windowMain, nullptr);
}

WindowHard* tst_WindowMain::top(WindowMain& main, int sheet)
{
    return qobject_cast<WindowHard*>(main.sheets[sheet].currentWidget());
}

bool tst_WindowMain::buttonShown(WindowHard* frame, const char* name)
{
    auto* button = frame->findChild<QPushButton*>(QLatin1String(name));
    return button && button->isVisibleTo(frame);
}

void tst_WindowMain::firstPhaseHasNoTabs()
{
    QCOMPARE(window->objectName(), QStringLiteral("window_main"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Тальмира"));
    QVERIFY(!window->findChild<QTabBar*>());
    for (QStackedWidget& sheet : window->sheets) {
        QCOMPARE(sheet.count(), 0);
        QCOMPARE(sheet.parent(), nullptr);
    }
    for (const char* name :
        { "button_window_minimize", "button_window_maximize", "button_window_close", "button_help" })
        QVERIFY2(window->findChild<QPushButton*>(QLatin1String(name)), name);
    QCOMPARE(window->minimumSize(), QSize(800, 600));
    // Nothing opens before the tabs exist.
    window->createWidgetInSheet(QStringLiteral("m1"));
    window->changeWidgetInSheet(QStringLiteral("m1"));
    window->showContent();
    QVERIFY(!window->findChild<WindowHard*>());
}

void tst_WindowMain::registersItselfOnce()
{
    QCOMPARE(windowMain, window.get());
    {
        WindowMain second(nullptr);
        QCOMPARE(windowMain, window.get());
    }
}

void tst_WindowMain::sheetsStartWithContentsOnTextbook()
{
    window->createSheets();
    auto* tabBar = window->findChild<QTabBar*>(QStringLiteral("tabbar_main"));
    QVERIFY(tabBar);
    const QStringList titles = { QStringLiteral("Учебник"), QStringLiteral("Каталог"),
        QStringLiteral("Избранное"), QStringLiteral("Журнал") };
    QCOMPARE(tabBar->count(), 4);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(tabBar->tabText(i), titles.at(i));
        QCOMPARE(tabBar->tabToolTip(i), titles.at(i));
    }
    QCOMPARE(window->currentSheet(), 0);
    QCOMPARE(window->sheets[0].count(), 2);
    QVERIFY(top(*window, 0));
    for (int i = 1; i < 4; ++i)
        QCOMPARE(window->sheets[i].count(), 1);

    // Closing the contents window leaves the textbook page.
    top(*window, 0)->close();
    QTRY_COMPARE(window->sheets[0].count(), 1);
}

void tst_WindowMain::materialModeFollowsTab_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<bool>("favorites");
    QTest::newRow("Textbook") << 0 << true;
    QTest::newRow("Catalogue") << 1 << true;
    QTest::newRow("Favorites") << 2 << false;
    QTest::newRow("Markbook") << 3 << false;
}

void tst_WindowMain::materialModeFollowsTab()
{
    QFETCH(int, tab);
    QFETCH(bool, favorites);
    window->createSheets();
    window->findChild<QTabBar*>()->setCurrentIndex(tab);
    QCOMPARE(window->currentSheet(), tab);
    const int before = window->sheets[tab].count();
    window->createWidgetInSheet(QStringLiteral("m1"));
    QCOMPARE(window->sheets[tab].count(), before + 1);
    WindowHard* frame = top(*window, tab);
    QVERIFY(frame);
    QVERIFY(!frame->isWindow());
    QVERIFY(buttonShown(frame, "button_printer"));
    QCOMPARE(buttonShown(frame, "button_favorites"), favorites);
}

void tst_WindowMain::tabsKeepTheirStacks()
{
    window->createSheets();
    auto* tabBar = window->findChild<QTabBar*>();
    tabBar->setCurrentIndex(1);
    window->createWidgetInSheet(QStringLiteral("m1"));
    window->createWidgetInSheet(QStringLiteral("m2"));
    QWidget* catalogueTop = window->sheets[1].currentWidget();
    tabBar->setCurrentIndex(3);
    QCOMPARE(window->sheets[3].count(), 1);
    tabBar->setCurrentIndex(1);
    QCOMPARE(window->sheets[1].count(), 3);
    QCOMPARE(window->sheets[1].currentWidget(), catalogueTop);
    QCOMPARE(window->sheets[0].count(), 2);
}

void tst_WindowMain::unknownIdOpensNothing()
{
    window->createSheets();
    window->findChild<QTabBar*>()->setCurrentIndex(1);
    window->createWidgetInSheet(QStringLiteral("nowhere"));
    window->createWidgetInSheet(QString());
    QCOMPARE(window->sheets[1].count(), 1);
}

void tst_WindowMain::removeIsQueuedAndDeletesTop()
{
    window->createSheets();
    window->createWidgetInSheet(QStringLiteral("m1"));
    QPointer<WindowHard> frame = top(*window, 0);
    QWidget* below = window->sheets[0].widget(1);
    frame->findChild<QPushButton*>(QStringLiteral("button_window_close"))->click();
    // The frame is still alive when its own click handler returns.
    QVERIFY(frame);
    QTRY_VERIFY(!frame);
    QCOMPARE(window->sheets[0].count(), 2);
    QCOMPARE(window->sheets[0].currentWidget(), below);
}

void tst_WindowMain::removeLeavesWindowsBelowTop()
{
    window->createSheets();
    QPointer<WindowHard> contents = top(*window, 0);
    window->createWidgetInSheet(QStringLiteral("m1"));
    emit contents->remove(contents);
    QTest::qWait(0);
    QCoreApplication::processEvents();
    QVERIFY(contents);
    QCOMPARE(window->sheets[0].count(), 3);
}

void tst_WindowMain::changeReplacesTopOnly()
{
    window->createSheets();
    window->createWidgetInSheet(QStringLiteral("m1"));
    QPointer<QWidget> old = window->sheets[0].currentWidget();
    window->changeWidgetInSheet(QStringLiteral("m2"));
    QVERIFY(!old);
    QCOMPARE(window->sheets[0].count(), 3);
    QVERIFY(top(*window, 0));
}

void tst_WindowMain::changeOnPageOnlyStackDeletesNothing()
{
    window->createSheets();
    window->findChild<QTabBar*>()->setCurrentIndex(2);
    QPointer<QWidget> page = window->sheets[2].widget(0);
    window->changeWidgetInSheet(QStringLiteral("m2"));
    QVERIFY(page);
    QCOMPARE(window->sheets[2].count(), 2);
    QCOMPARE(window->sheets[2].widget(0), page.data());
}

void tst_WindowMain::escapeDoesNotCloseMainWindow()
{
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QTest::keyClick(window.get(), Qt::Key_Escape);
    QVERIFY(window->isVisible());
}

void tst_WindowMain::stacksKeepAspectRatio()
{
    window->createSheets();
    window->resize(1400, 700);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QWidget* stack = window->sheets[0].parentWidget();
    QWidget* panel = stack->parentWidget();
    QTRY_COMPARE(stack->geometry(), ContentP::fitted(panel->size()));
    QVERIFY(qAbs(stack->width() * 680 - stack->height() * 973) < 973 + 680);
}

QTEST_MAIN(tst_WindowMain)
#include "tst_windowmain.moc"
