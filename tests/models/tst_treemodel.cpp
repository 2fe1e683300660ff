#include "favoritesmodel.h"
#include "fixture.h"
#include "markbookmodel.h"
#include "treemodel.h"

#include <QtTest>

// The base model over a favorites file: the generic index, parent, data and header rules, and
// the damaged files of the models built on it.
class tst_TreeModel : public QObject
{
    Q_OBJECT

private slots:
    void noFileGivesNoRows();
    void unreadableFilesGiveNoRows_data();
    void unreadableFilesGiveNoRows();
    void damagedFileIsSetAsideBeforeSave_data();
    void damagedFileIsSetAsideBeforeSave();
    void indexAndParent();
    void parentIsTheIndexAChildCameFrom();
    void dataRoles();
    void headerData();
    void setCheckStateReachesSubtreeExceptPartial();
    void findItemFindsNothing();
};

namespace {

const QByteArray favorites = R"(<favorites>
    <folder caption="A" id="f1">
        <folder caption="B">
            <object caption="Cap" type="vid" id="m1" path="p" name="Name"/>
        </folder>
    </folder>
    <object caption="Top" type="con" id="m2" path="q" name="Mine"/>
</favorites>)";

// Folders at rows 1 and 2 of their parents, holding items at rows other than 0.
const QByteArray folders = R"(<favorites>
    <object caption="First" type="con" id="m0" path="p" name="First"/>
    <folder caption="A">
        <object caption="A0" type="con" id="m1" path="p" name="A0"/>
        <folder caption="A1"/>
        <folder caption="A2">
            <object caption="B0" type="con" id="m2" path="p" name="B0"/>
            <object caption="B1" type="con" id="m3" path="p" name="B1"/>
        </folder>
    </folder>
    <folder caption="C">
        <folder caption="C0"/>
        <object caption="C1" type="con" id="m4" path="p" name="C1"/>
    </folder>
</favorites>)";

// Checks, for every index below parent, that the model names parent as its parent; returns
// how many indexes were checked.
int checkParents(const TreeModel& model, const QModelIndex& parent)
{
    int checked = 0;
    for (int row = 0; row < model.rowCount(parent); ++row) {
        for (int column = 0; column < model.columnCount(parent); ++column) {
            const QModelIndex child = model.index(row, column, parent);
            if (model.parent(child) != parent) {
                qWarning() << "wrong parent of" << child.data().toString();
                return -1;
            }
            ++checked;
        }
        const int below = checkParents(model, model.index(row, 0, parent));
        if (below < 0)
            return -1;
        checked += below;
    }
    return checked;
}

// Reads path into a Model, saves it twice and returns the rows it read; *saved says whether
// both saves succeeded.
template<typename Model> int readAndSaveTwice(const QString& path, bool* saved)
{
    Model model(path, nullptr);
    const int rows = model.rowCount();
    *saved = model.save() && model.save();
    return rows;
}

} // namespace

void tst_TreeModel::noFileGivesNoRows()
{
    TreeModel model;
    QCOMPARE(model.fileName, QStringLiteral("default.xml"));
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.columnCount(), 0);
    QVERIFY(!model.index(0, 0).isValid());
}

void tst_TreeModel::unreadableFilesGiveNoRows_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not well-formed") << QByteArray("<favorites><folder caption=\"A\">");
    QTest::newRow("other document element") << QByteArray("<doublepage><object id=\"x\"/></doublepage>");
    QTest::newRow("tag case differs") << QByteArray("<Favorites><folder caption=\"A\"/></Favorites>");
}

void tst_TreeModel::unreadableFilesGiveNoRows()
{
    QFETCH(QByteArray, bytes);
    FixtureInstallation fixture;
    fixture.write(QStringLiteral("f.xml"), bytes);
    TreeModel model(fixture.path(QStringLiteral("f.xml")), nullptr);
    QCOMPARE(model.rowCount(), 0);
    TreeModel missing(fixture.path(QStringLiteral("missing.xml")), nullptr);
    QCOMPARE(missing.rowCount(), 0);
}

void tst_TreeModel::damagedFileIsSetAsideBeforeSave_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("damaged");
    QTest::newRow("markbook") << "markbook.xml" << QByteArray("<markbook><chapter caption=\"results");
    QTest::newRow("favorites") << "favorites.xml" << QByteArray("<favorites><folder caption=\"x\"");
}

// What a damaged file held stays beside it, unchanged, before the model's first save.
void tst_TreeModel::damagedFileIsSetAsideBeforeSave()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, damaged);
    FixtureInstallation fixture;
    fixture.write(file, damaged);
    const QString path = fixture.path(file);
    bool saved = false;
    const int rows = file == QLatin1String("markbook.xml") ? readAndSaveTwice<MarkbookModel>(path, &saved)
                                                           : readAndSaveTwice<FavoritesModel>(path, &saved);
    QCOMPARE(rows, 0);
    QVERIFY(saved);
    QCOMPARE(fileBytes(path + QStringLiteral(".damaged")), damaged);
    // The second save replaced the new file only.
    QVERIFY(!QFile::exists(path + QStringLiteral(".damaged.1")));
    QVERIFY(!TreeModel(path, nullptr).fileDamaged());
}

void tst_TreeModel::indexAndParent()
{
    FixtureInstallation fixture;
    fixture.write(QStringLiteral("f.xml"), favorites);
    TreeModel model(fixture.path(QStringLiteral("f.xml")), nullptr);
    model.root->itemData = { QStringLiteral("header") };

    QCOMPARE(model.rowCount(), 2);
    QVERIFY(!model.index(2, 0).isValid());
    QVERIFY(!model.index(0, 1).isValid());
    const QModelIndex a = model.index(0, 0);
    QVERIFY(!model.parent(a).isValid());
    const QModelIndex b = model.index(0, 0, a);
    const QModelIndex object = model.index(0, 0, b);
    QVERIFY(object.isValid());
    const QModelIndex parentOfObject = model.parent(object);
    QCOMPARE(parentOfObject.row(), 0);
    QCOMPARE(parentOfObject.column(), 0);
    QCOMPARE(parentOfObject.internalPointer(), b.internalPointer());

    // Only column 0 has children.
    const QModelIndex aColumn1 = model.index(0, 1, a);
    QVERIFY(aColumn1.isValid()); // a folder has two columns
    QCOMPARE(model.rowCount(aColumn1), 0);
}

void tst_TreeModel::parentIsTheIndexAChildCameFrom()
{
    FixtureInstallation fixture;
    fixture.write(QStringLiteral("f.xml"), folders);
    TreeModel model(fixture.path(QStringLiteral("f.xml")), nullptr);
    model.root->itemData = { QStringLiteral("header") };

    const QModelIndex a2 = model.index(2, 0, model.index(1, 0));
    QCOMPARE(a2.data().toString(), QStringLiteral("A2"));
    QCOMPARE(model.parent(model.index(1, 0, a2)), a2);
    QCOMPARE(model.parent(a2), model.index(1, 0));
    QVERIFY(checkParents(model, QModelIndex()) > 10);
}

void tst_TreeModel::dataRoles()
{
    FixtureInstallation fixture;
    fixture.write(QStringLiteral("f.xml"), favorites);
    TreeModel model(fixture.path(QStringLiteral("f.xml")), nullptr);
    model.root->itemData = { QStringLiteral("caption"), QStringLiteral("id") };
    const QModelIndex a = model.index(0, 0);
    QCOMPARE(a.data(Qt::DisplayRole).toString(), QStringLiteral("A"));
    QCOMPARE(a.data(Qt::ToolTipRole).toString(), QStringLiteral("A"));
    QCOMPARE(a.data(TreeModel::KindRole).toInt(), int(TreeItem::FolderKind));
    QCOMPARE(model.index(0, 1, QModelIndex()).data().toString(), QStringLiteral("f1"));
    const QModelIndex top = model.index(1, 0);
    QCOMPARE(top.data(TreeModel::KindRole).toInt(), int(TreeItem::ObjectKind));
    const QVariantList columns = top.data(TreeModel::ColumnsRole).toList();
    QCOMPARE(columns, (QVariantList { "Top", "con", "m2", "q", "Mine" }));
    QVERIFY(!a.data(Qt::DecorationRole).isValid());
    QVERIFY(!model.data(QModelIndex()).isValid());
}

void tst_TreeModel::headerData()
{
    TreeModel model;
    model.root->itemData = { QStringLiteral("one"), QStringLiteral("two") };
    QCOMPARE(model.columnCount(), 2);
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("two"));
    QVERIFY(!model.headerData(2, Qt::Horizontal).isValid());
    QVERIFY(!model.headerData(0, Qt::Vertical).isValid());
    QVERIFY(!model.headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());
}

void tst_TreeModel::setCheckStateReachesSubtreeExceptPartial()
{
    TreeItem root(4, {}, nullptr);
    auto* child = new TreeItem(TreeItem::ChapterKind, {}, &root);
    root.children.append(child);
    auto* grandchild = new TreeItem(TreeItem::ObjectKind, {}, child);
    child->children.append(grandchild);

    root.setCheckState(Qt::Checked);
    QCOMPARE(grandchild->checkState, Qt::Checked);
    root.setCheckState(Qt::PartiallyChecked);
    QCOMPARE(root.checkState, Qt::PartiallyChecked);
    QCOMPARE(child->checkState, Qt::Checked);
    root.setCheckState(Qt::Unchecked);
    QCOMPARE(child->checkState, Qt::Unchecked);
    QCOMPARE(grandchild->checkState, Qt::Unchecked);
}

void tst_TreeModel::findItemFindsNothing()
{
    FixtureInstallation fixture;
    fixture.write(QStringLiteral("f.xml"), favorites);
    TreeModel model(fixture.path(QStringLiteral("f.xml")), nullptr);
    QVERIFY(!model.findItem(QStringLiteral("m1"), model.root));
}

QTEST_GUILESS_MAIN(tst_TreeModel)
#include "tst_treemodel.moc"
