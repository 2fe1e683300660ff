#include "contentmodel.h"
#include "flashdouble.h"
#include "navigationfixture.h"
#include "processmodels.h"
#include "shellslider.h"
#include "viewercontent.h"

#include <QHeaderView>
#include <QStackedWidget>
#include <QTreeView>
#include <QtTest>

#include <memory>

class tst_ViewerContent : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void startsMovieOnWhite();
    void showsChaptersWithStartPagesOnly();
    void columnWidthsFollowTheTree();
    void chapterJumpTurnsSliderAndRemovesWindow_data();
    void chapterJumpTurnsSliderAndRemovesWindow();

private:
    QModelIndex chapter(const QString& caption) const;
    std::unique_ptr<NavigationFixture> fixture;
};

QModelIndex tst_ViewerContent::chapter(const QString& caption) const
{
    return contentModel
        ->match(contentModel->index(0, 0), Qt::DisplayRole, caption, 1, Qt::MatchExactly | Qt::MatchRecursive)
        .value(0);
}

void tst_ViewerContent::initTestCase()
{
    fixture = std::make_unique<NavigationFixture>();
    for (const char* spread : { "002-003", "004-005", "006-007", "008-009", "010-011", "012-013", "014-015" })
        fixture->installation.write(
            QStringLiteral("data/textbook/%1.xml").arg(QLatin1String(spread)), "<doublepage/>");
    initTextbookDir();
    FlashDouble::install();
}

void tst_ViewerContent::cleanupTestCase()
{
    FlashDouble::uninstall();
    fixture.reset();
}

void tst_ViewerContent::startsMovieOnWhite()
{
    ViewerContent window(nullptr);
    QCOMPARE(FlashDouble::instances().size(), 1);
    const QList<FlashDouble::Call> calls = FlashDouble::instances().constFirst()->calls;
    const QString movie = QDir::current().absoluteFilePath(QStringLiteral("data/content.swf"));
    QCOMPARE(calls,
        (QList<FlashDouble::Call> { { QStringLiteral("Movie"), movie },
            { QStringLiteral("SetBGColor"), QStringLiteral("#ffffff") } }));
}

void tst_ViewerContent::showsChaptersWithStartPagesOnly()
{
    ViewerContent window(nullptr);
    auto* tree = window.findChild<QTreeView*>();
    QVERIFY(tree->isHeaderHidden());
    const QModelIndex first = chapter(QStringLiteral("Глава 1"));
    QVERIFY(tree->isExpanded(first));
    QCOMPARE(tree->model()->rowCount(first), 2);
    QCOMPARE(tree->model()->rowCount(chapter(QStringLiteral("Тема 1.1"))), 0);
    QCOMPARE(chapter(QStringLiteral("Тема 1.2")).sibling(1, 1).data().toString(), QStringLiteral("9"));
}

void tst_ViewerContent::columnWidthsFollowTheTree()
{
    ViewerContent window(nullptr);
    window.resize(700, 500);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* tree = window.findChild<QTreeView*>();
    QTRY_COMPARE(tree->header()->sectionSize(0), tree->width() - 78);
    QVERIFY(tree->header()->sectionSize(1) >= 40);
}

void tst_ViewerContent::chapterJumpTurnsSliderAndRemovesWindow_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("spread");
    QTest::newRow("start of a spread") << "Глава 1"
                                       << "004-005";
    QTest::newRow("right-hand page") << "Тема 1.2"
                                     << "008-009";
    QTest::newRow("last spread") << "Глава 2"
                                 << "014-015";
}

void tst_ViewerContent::chapterJumpTurnsSliderAndRemovesWindow()
{
    QFETCH(QString, caption);
    QFETCH(QString, spread);
    // As the main window shows it: built over the window, then put on top of a tab's stack.
    QStackedWidget stack;
    ShellSlider slider;
    auto* window = new ViewerContent(nullptr);
    stack.setCurrentIndex(stack.addWidget(window));
    connect(window, &ViewerContent::jumpPage, &slider, &ShellSlider::jumpPage);
    QSignalSpy removed(window, &WindowHard::remove);
    stack.resize(800, 600);
    stack.show();
    QVERIFY(QTest::qWaitForWindowExposed(&stack));

    auto* tree = window->findChild<QTreeView*>();
    const QRect row = tree->visualRect(chapter(caption));
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
    QCOMPARE(slider.currentPageName(), spread);
    QCOMPARE(removed.count(), 1);
    QCOMPARE(removed.at(0).at(0).value<QWidget*>(), window);
}

QTEST_MAIN(tst_ViewerContent)
#include "tst_viewercontent.moc"
