#include "contentmodel.h"
#include "contentmodelproxy.h"
#include "flashdouble.h"
#include "markbookmodel.h"
#include "materialmodel.h"
#include "modalwatcher.h"
#include "navigationfixture.h"
#include "processmodels.h"
#include "sheetcatalogue.h"
#include "sheetmarkbook.h"
#include "treeitem.h"
#include "windowfavorites.h"
#include "windowhard.h"
#include "windowmain.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTreeView>
#include <QtTest>

#include <memory>

// The Catalogue and Markbook pages inside the main window, over the fixture's contents.
class tst_Catalogue : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void startsWithEverythingTicked();
    void pressingChapterTogglesItAndRefillsLists();
    void pressingPartialChapterClearsIt();
    void selectAllClearsAndTicks();
    void searchFiltersOnlySearchList();
    void groupBoxesActIndependently();
    void previewFollowsSelection();
    void doubleClickOpensOneWindowQueued();
    void previewButtonsOpenSelectedMaterial();
    void firstMarkbookHoldsTheContentsTests();
    void markbookDoubleClickOpensTestsOnly();

private:
    QTreeView* view(QAbstractItemModel* model) const;
    QModelIndex contentsRow(const QString& caption) const;
    void press(QTreeView* tree, const QModelIndex& index) const;
    int materialCount(MaterialModel* model) const;

    std::unique_ptr<NavigationFixture> fixture;
    std::unique_ptr<WindowMain> window;
    SheetCatalogue* sheet = nullptr;
};

void tst_Catalogue::initTestCase()
{
    FlashDouble::install();
    fixture = std::make_unique<NavigationFixture>();
    window = std::make_unique<WindowMain>(nullptr);
    window->createSheets();
    window->resize(1200, 900);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    sheet = qobject_cast<SheetCatalogue*>(window->sheets[1].widget(0));
    QVERIFY(sheet);
    window->findChild<QTabBar*>(QStringLiteral("tabbar_main"))->setCurrentIndex(1);
}

void tst_Catalogue::cleanupTestCase()
{
    window.reset();
    fixture.reset();
    FlashDouble::uninstall();
}

void tst_Catalogue::init()
{
    sheet->findChild<QCheckBox*>(QStringLiteral("checkbox_checkall"))->setChecked(true);
    sheet->checkAll(true);
}

QTreeView* tst_Catalogue::view(QAbstractItemModel* model) const
{
    for (QTreeView* tree : sheet->findChildren<QTreeView*>()) {
        if (tree->model() == model)
            return tree;
    }
    return nullptr;
}

QModelIndex tst_Catalogue::contentsRow(const QString& caption) const
{
    return contentProxy
        ->match(contentProxy->index(0, 0), Qt::DisplayRole, caption, 1, Qt::MatchExactly | Qt::MatchRecursive)
        .value(0);
}

void tst_Catalogue::press(QTreeView* tree, const QModelIndex& index) const
{
    tree->window()->show();
    tree->scrollTo(index);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualRect(index).center());
}

int tst_Catalogue::materialCount(MaterialModel* model) const
{
    int count = 0;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex top = model->index(row, 0);
        count += top.data(TreeModel::KindRole).toInt() == TreeItem::PlainKind ? 1 : model->rowCount(top);
    }
    return count;
}

void tst_Catalogue::startsWithEverythingTicked()
{
    QVERIFY(sheet->findChild<QCheckBox*>(QStringLiteral("checkbox_checkall"))->isChecked());
    QCOMPARE(materialCount(materialsModel), 5);
    QCOMPARE(materialCount(searchModel), 5);
    QCOMPARE(contentsRow(QStringLiteral("Глава 1")).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
}

void tst_Catalogue::pressingChapterTogglesItAndRefillsLists()
{
    auto* all = sheet->findChild<QCheckBox*>(QStringLiteral("checkbox_checkall"));
    QTreeView* contents = view(contentProxy);
    press(contents, contentsRow(QStringLiteral("Глава 2")));
    QCOMPARE(contentsRow(QStringLiteral("Глава 2")).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    QCOMPARE(materialCount(materialsModel), 3);
    QCOMPARE(materialCount(searchModel), 3);
    QVERIFY(!all->isChecked());

    press(contents, contentsRow(QStringLiteral("Глава 2")));
    QCOMPARE(materialCount(materialsModel), 5);
    QVERIFY(all->isChecked());
}

void tst_Catalogue::pressingPartialChapterClearsIt()
{
    QTreeView* contents = view(contentProxy);
    press(contents, contentsRow(QStringLiteral("Тема 1.1")));
    QCOMPARE(
        contentsRow(QStringLiteral("Глава 1")).data(Qt::CheckStateRole).toInt(), int(Qt::PartiallyChecked));
    QCOMPARE(materialCount(materialsModel), 3);

    press(contents, contentsRow(QStringLiteral("Глава 1")));
    QCOMPARE(contentsRow(QStringLiteral("Глава 1")).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    QCOMPARE(contentsRow(QStringLiteral("Тема 1.2")).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    QCOMPARE(materialCount(materialsModel), 2);
}

void tst_Catalogue::selectAllClearsAndTicks()
{
    auto* all = sheet->findChild<QCheckBox*>(QStringLiteral("checkbox_checkall"));
    all->click();
    QVERIFY(!all->isChecked());
    QCOMPARE(materialsModel->rowCount(), 0);
    QCOMPARE(searchModel->rowCount(), 0);
    all->click();
    QCOMPARE(materialCount(searchModel), 5);
}

void tst_Catalogue::searchFiltersOnlySearchList()
{
    auto* search = sheet->findChild<QLineEdit*>(QStringLiteral("lineedit_search"));
    search->setText(QStringLiteral("ТЕСТ"));
    QCOMPARE(materialCount(searchModel), 2);
    QCOMPARE(materialCount(materialsModel), 5);
    search->clear();
    QCOMPARE(materialCount(searchModel), 5);
}

void tst_Catalogue::groupBoxesActIndependently()
{
    const QList<QCheckBox*> boxes = sheet->findChildren<QCheckBox*>(QStringLiteral("checkbox_group"));
    QCOMPARE(boxes.size(), 2);
    QCheckBox* materialsBox
        = view(materialsModel)->parentWidget()->findChild<QCheckBox*>(QStringLiteral("checkbox_group"));
    materialsBox->click();
    QCOMPARE(materialsModel->rowCount(), 5);
    QVERIFY(searchModel->grouped);
    QCOMPARE(searchModel->rowCount(), 3);
    materialsBox->click();
    QCOMPARE(materialsModel->rowCount(), 3);
}

void tst_Catalogue::previewFollowsSelection()
{
    auto* header = sheet->findChild<QLabel*>(QStringLiteral("label_hdr"));
    QTreeView* list = view(materialsModel);
    list->expandAll();
    const QModelIndex group = materialsModel->index(0, 0);
    list->setCurrentIndex(group);
    QVERIFY(header->text().isEmpty() || !header->text().startsWith(QLatin1String("  Анимации")));

    const QModelIndex first = materialsModel->index(0, 0, group);
    list->setCurrentIndex(first);
    QCOMPARE(header->text(), QStringLiteral("  %1").arg(first.data().toString()));
    QVERIFY(sheet->findChild<QPushButton*>(QStringLiteral("button_extensive"))->isEnabled());
    QVERIFY(sheet->findChild<QPushButton*>(QStringLiteral("button_favorites"))->isEnabled());

    QTreeView* searchList = view(searchModel);
    searchList->expandAll();
    const QModelIndex other = searchModel->index(0, 0, searchModel->index(1, 0));
    searchList->setCurrentIndex(other);
    QCOMPARE(header->text(), QStringLiteral("  %1").arg(other.data().toString()));
}

void tst_Catalogue::doubleClickOpensOneWindowQueued()
{
    QStackedWidget& stack = window->sheets[1];
    QCOMPARE(stack.count(), 1);
    QTreeView* list = view(materialsModel);
    list->expandAll();
    const QModelIndex group = materialsModel->index(0, 0);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualRect(group).center());
    QCoreApplication::processEvents();
    QCOMPARE(stack.count(), 1);

    const QModelIndex material = materialsModel->index(0, 0, group);
    const QPoint at = list->visualRect(material).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(stack.count(), 1); // not yet: the list finishes its click first
    QTRY_COMPARE(stack.count(), 2);
    QCoreApplication::processEvents();
    QCOMPARE(stack.count(), 2);
    auto* frame = qobject_cast<WindowHard*>(stack.currentWidget());
    QVERIFY(frame);
    frame->close();
    QTRY_COMPARE(stack.count(), 1);
}

void tst_Catalogue::previewButtonsOpenSelectedMaterial()
{
    QStackedWidget& stack = window->sheets[1];
    QTreeView* list = view(materialsModel);
    list->expandAll();
    const QModelIndex material = materialsModel->index(0, 0, materialsModel->index(0, 0));
    list->setCurrentIndex(material);

    // The add-to-favorites window offers the material under its caption.
    QString offeredName;
    ModalWatcher watcher([&offeredName](QWidget* modal) {
        if (auto* favorites = qobject_cast<WindowFavorites*>(modal)) {
            offeredName = favorites->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly)->text();
            favorites->reject();
        }
    });
    sheet->findChild<QPushButton*>(QStringLiteral("button_favorites"))->click();
    QCOMPARE(offeredName, material.data().toString());
    QCOMPARE(stack.count(), 1);

    sheet->findChild<QPushButton*>(QStringLiteral("button_extensive"))->click();
    QCOMPARE(stack.count(), 2);
    auto* frame = qobject_cast<WindowHard*>(stack.currentWidget());
    QVERIFY(frame);
    QCOMPARE(frame->findChild<QLabel*>(QStringLiteral("caption_window"))->text(), material.data().toString());
    frame->close();
    QTRY_COMPARE(stack.count(), 1);
}

void tst_Catalogue::firstMarkbookHoldsTheContentsTests()
{
    QFile file(fixture->pupilPath(QStringLiteral("markbook.xml")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    QVERIFY(saved.contains(R"(id="t1")"));
    QVERIFY(saved.contains(R"(id="t2")"));
    QVERIFY(!saved.contains(R"(id="m1")"));
    QVERIFY(!saved.contains("Тема 1.2"));
    QVERIFY(markbookModel->findItem(QStringLiteral("t2"), markbookModel->root));
}

void tst_Catalogue::markbookDoubleClickOpensTestsOnly()
{
    window->findChild<QTabBar*>(QStringLiteral("tabbar_main"))->setCurrentIndex(3);
    auto* markbook = qobject_cast<SheetMarkbook*>(window->sheets[3].widget(0));
    QVERIFY(markbook);
    QStackedWidget& stack = window->sheets[3];
    const QModelIndex chapter = markbookModel->index(0, 0);
    markbook->selectTest(chapter);
    QCOMPARE(stack.count(), 1);
    TreeItem* test = markbookModel->findItem(QStringLiteral("t2"), markbookModel->root);
    markbook->selectTest(
        markbookModel->index(int(test->parent->children.indexOf(test)), 0, markbookModel->index(1, 0)));
    QCOMPARE(stack.count(), 2);
    window->findChild<QTabBar*>(QStringLiteral("tabbar_main"))->setCurrentIndex(1);
}

QTEST_MAIN(tst_Catalogue)
#include "tst_catalogue.moc"
