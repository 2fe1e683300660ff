#include "favoritesmodel.h"
#include "favoritesmodelproxy.h"
#include "fixture.h"

#include <QDataStream>
#include <QMimeData>
#include <QSignalSpy>
#include <QtTest>

class tst_FavoritesModel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void readsNestedFolders();
    void roundTripDropsFolderIds();
    void displayAndEdit();
    void flags();
    void search_data();
    void search();
    void proxyShowsVisibleEntries();
    void dropOnlyIntoFoldersOutsideTheEntry_data();
    void dropOnlyIntoFoldersOutsideTheEntry();
    void dropAppendsAtEndOfFolder();
    void dropMovesFolderWithSubtree();
    void forgedOrShortDragRefused_data();
    void forgedOrShortDragRefused();
    void dragCarriesFirstIndexOnly();
    void appendAndRemove();

private:
    TreeItem* item(const QString& path) const; // e.g. "0/1": child 1 of top-level entry 0
    QModelIndex indexOf(const QString& path) const;
    bool drag(const QString& from, const QString& to, int row = -1);

    QScopedPointer<FixtureInstallation> fixture;
    QScopedPointer<FavoritesModel> model;
};

namespace {

const QByteArray favorites = R"(<favorites>
    <folder caption="Новая папка" id="f1">
        <folder caption="Химия">
            <object caption="Опыт с водой" type="vid" id="m1" path="p1" name="вода"/>
            <object caption="Кислоты" type="con" id="m2" path="p2" name="тест кислоты"/>
        </folder>
        <object caption="Атом" type="pic" id="m3" path="p3" name="атом"/>
    </folder>
    <folder caption="Пустая"/>
    <object caption="Азот" type="tex" id="m4" path="p4" name="азот"/>
    <strange caption="x"><object caption="hidden" id="m9" name="hidden"/></strange>
</favorites>)";

QByteArray dragData(const QList<QList<qint32>>& triples)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    for (const QList<qint32>& triple : triples)
        for (qint32 value : triple)
            stream << value;
    return bytes;
}

// The tree below item as text: each entry by its first column, its children in brackets.
QString treeText(const TreeItem* item)
{
    QStringList entries;
    for (const TreeItem* child : item->children)
        entries << child->itemData.value(0).toString() + QLatin1Char('[') + treeText(child)
                + QLatin1Char(']');
    return entries.join(QLatin1Char(','));
}

} // namespace

void tst_FavoritesModel::init()
{
    fixture.reset(new FixtureInstallation);
    fixture->write(QStringLiteral("pupil/favorites.xml"), favorites);
    model.reset(new FavoritesModel(fixture->path(QStringLiteral("pupil/favorites.xml")), nullptr));
}

void tst_FavoritesModel::cleanup()
{
    model.reset();
    fixture.reset();
}

TreeItem* tst_FavoritesModel::item(const QString& path) const
{
    TreeItem* current = model->root;
    for (const QString& step : path.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        current = current->children.value(step.toInt());
    return current;
}

QModelIndex tst_FavoritesModel::indexOf(const QString& path) const
{
    QModelIndex current;
    for (const QString& step : path.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        current = model->index(step.toInt(), 0, current);
    return current;
}

bool tst_FavoritesModel::drag(const QString& from, const QString& to, int row)
{
    QScopedPointer<QMimeData> data(model->mimeData({ indexOf(from) }));
    return model->dropMimeData(data.data(), Qt::MoveAction, row, 0, indexOf(to));
}

void tst_FavoritesModel::readsNestedFolders()
{
    QCOMPARE(model->columnCount(), 1);
    QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("  Избранное"));
    QCOMPARE(model->rowCount(), 3); // the unknown element is skipped with its contents
    QCOMPARE(item("0")->kind, int(TreeItem::FolderKind));
    QCOMPARE(item("0")->itemData, (QVariantList { "Новая папка", "f1" }));
    QCOMPARE(item("1")->itemData, (QVariantList { "Пустая", "" }));
    QCOMPARE(item("0/0/1")->itemData, (QVariantList { "Кислоты", "con", "m2", "p2", "тест кислоты" }));
    QCOMPARE(item("0/0/1")->kind, int(TreeItem::ObjectKind));
    QVERIFY(!model->findItem(QStringLiteral("m2"), model->root));
}

void tst_FavoritesModel::roundTripDropsFolderIds()
{
    QVERIFY(model->save());
    QFile file(model->fileName);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QVERIFY(!text.contains("f1"));
    QVERIFY(!text.contains("<?xml"));
    QVERIFY(text.startsWith("<favorites>\n    <folder "));
    QVERIFY(text.contains("<folder caption=\"Пустая\"/>"));

    FavoritesModel again(model->fileName, nullptr);
    const std::function<void(const TreeItem*, const TreeItem*)> same
        = [&](const TreeItem* a, const TreeItem* b) {
              QCOMPARE(a->kind, b->kind);
              QCOMPARE(a->itemData.value(0), b->itemData.value(0));
              if (a->kind == TreeItem::ObjectKind)
                  QCOMPARE(a->itemData, b->itemData);
              QCOMPARE(a->children.size(), b->children.size());
              for (int i = 0; i < a->children.size(); ++i)
                  same(a->children.at(i), b->children.at(i));
          };
    same(model->root, again.root);
    QCOMPARE(again.root->children.at(0)->itemData.value(1).toString(), QString());
}

void tst_FavoritesModel::displayAndEdit()
{
    const QModelIndex folder = indexOf("0");
    const QModelIndex object = indexOf("0/1");
    QCOMPARE(folder.data().toString(), QStringLiteral("Новая папка"));
    QCOMPARE(folder.data(Qt::FontRole).value<QFont>().weight(), int(QFont::Bold));
    QCOMPARE(folder.data(Qt::DecorationRole).value<QIcon>().cacheKey(), model->folderIcon.cacheKey());
    QCOMPARE(object.data().toString(), QStringLiteral("атом"));
    QCOMPARE(object.data(Qt::ToolTipRole).toString(), QStringLiteral("Атом"));
    QCOMPARE(object.data(TreeModel::KindRole).toInt(), int(TreeItem::ObjectKind));
    QVERIFY(!object.data(Qt::DecorationRole).isValid());

    QSignalSpy changed(model.data(), &QAbstractItemModel::dataChanged);
    QVERIFY(model->setData(object, QStringLiteral("мой атом")));
    QCOMPARE(object.data().toString(), QStringLiteral("мой атом"));
    QCOMPARE(object.data(Qt::ToolTipRole).toString(), QStringLiteral("Атом"));
    QVERIFY(model->setData(folder, QStringLiteral("Физика")));
    QCOMPARE(folder.data(Qt::EditRole).toString(), QStringLiteral("Физика"));
    QCOMPARE(changed.count(), 2);
    QVERIFY(!model->setData(object, QStringLiteral("x"), Qt::DisplayRole));
    QVERIFY(!model->setData(QModelIndex(), QStringLiteral("x")));
    QCOMPARE(changed.count(), 2);
}

void tst_FavoritesModel::flags()
{
    QVERIFY(model->flags(indexOf("0")) & Qt::ItemIsDropEnabled);
    QVERIFY(model->flags(indexOf("0")) & Qt::ItemIsDragEnabled);
    QVERIFY(model->flags(indexOf("0")) & Qt::ItemIsEditable);
    QVERIFY(!(model->flags(QModelIndex()) & Qt::ItemIsDropEnabled));
    QCOMPARE(model->supportedDropActions(), Qt::MoveAction);
    QCOMPARE(model->mimeTypes(), QStringList { "application/favorites" });
}

void tst_FavoritesModel::search_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("visible"); // item paths left visible
    QTest::newRow("empty shows all") << QString()
                                     << QStringList { "0", "0/0", "0/0/0", "0/0/1", "0/1", "1", "2" };
    QTest::newRow("deep object and its folders") << "кислоты" << QStringList { "0", "0/0", "0/0/1" };
    QTest::newRow("folder caption shows its subtree")
        << "хими" << QStringList { "0", "0/0", "0/0/0", "0/0/1" };
    QTest::newRow("case does not matter") << "ПАПКА" << QStringList { "0", "0/0", "0/0/0", "0/0/1", "0/1" };
    QTest::newRow("by name, not caption") << "опыт" << QStringList();
    QTest::newRow("top-level object") << "азот" << QStringList { "2" };
}

void tst_FavoritesModel::search()
{
    QFETCH(QString, text);
    QFETCH(QStringList, visible);
    QSignalSpy layout(model.data(), &QAbstractItemModel::layoutChanged);
    model->update(text);
    QCOMPARE(layout.count(), 1);
    for (const QString& path : QStringList { "0", "0/0", "0/0/0", "0/0/1", "0/1", "1", "2" })
        QVERIFY2(item(path)->visible == visible.contains(path), qPrintable(path));
}

void tst_FavoritesModel::proxyShowsVisibleEntries()
{
    FavoritesModelProxy proxy;
    proxy.setSourceModel(model.data());
    proxy.setDynamicSortFilter(true);
    QCOMPARE(proxy.rowCount(), 3);
    model->update(QStringLiteral("кислоты"));
    QCOMPARE(proxy.rowCount(), 1);
    const QModelIndex folder = proxy.index(0, 0);
    QCOMPARE(proxy.rowCount(folder), 1);
    const QModelIndex chemistry = proxy.index(0, 0, folder);
    QCOMPARE(proxy.rowCount(chemistry), 1);
    QCOMPARE(proxy.index(0, 0, chemistry).data().toString(), QStringLiteral("тест кислоты"));
    model->update(QString());
    QCOMPARE(proxy.rowCount(), 3);
}

void tst_FavoritesModel::dropOnlyIntoFoldersOutsideTheEntry_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("object onto a folder") << "2"
                                          << "1" << true;
    QTest::newRow("folder onto another folder") << "0/0"
                                                << "1" << true;
    QTest::newRow("onto an object") << "2"
                                    << "0/1" << false;
    QTest::newRow("onto the empty area of the view") << "2" << QString() << false;
    QTest::newRow("folder into itself") << "0"
                                        << "0" << false;
    QTest::newRow("folder into its own subfolder") << "0"
                                                   << "0/0" << false;
}

// A refused drop changes nothing and announces nothing; an accepted one puts the entry last
// in the target folder.
void tst_FavoritesModel::dropOnlyIntoFoldersOutsideTheEntry()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(bool, accepted);
    const QString before = treeText(model->root);
    TreeItem* dragged = item(from);
    TreeItem* target = item(to);
    QSignalSpy moved(model.data(), &QAbstractItemModel::rowsMoved);
    QSignalSpy inserted(model.data(), &QAbstractItemModel::rowsInserted);
    QCOMPARE(drag(from, to), accepted);
    if (accepted) {
        QCOMPARE(target->children.constLast(), dragged);
        QCOMPARE(dragged->parent, target);
        return;
    }
    QCOMPARE(moved.count() + inserted.count(), 0);
    QCOMPARE(treeText(model->root), before);
}

void tst_FavoritesModel::dropAppendsAtEndOfFolder()
{
    QSignalSpy scroll(model.data(), &FavoritesModel::scrollUpdate);
    TreeItem* nitrogen = item("2");
    QVERIFY(drag("2", "0/0", 0)); // the row between entries does not matter
    QCOMPARE(scroll.count(), 2);
    QCOMPARE(model->rowCount(), 2);
    QCOMPARE(item("0/0")->children.size(), 3);
    QCOMPARE(item("0/0/2"), nitrogen);
    QCOMPARE(nitrogen->parent, item("0/0"));

    // Dropping on its own folder moves it to the end of that folder.
    QVERIFY(drag("0/0/0", "0/0"));
    QCOMPARE(item("0/0/2")->itemData.value(2).toString(), QStringLiteral("m1"));
    QCOMPARE(item("0/0/0")->itemData.value(2).toString(), QStringLiteral("m2"));
    QVERIFY(drag("0/0/2", "0/0")); // already the last entry: nothing moves
    QCOMPARE(item("0/0/2")->itemData.value(2).toString(), QStringLiteral("m1"));
}

void tst_FavoritesModel::dropMovesFolderWithSubtree()
{
    TreeItem* chemistry = item("0/0");
    QVERIFY(drag("0/0", "1"));
    QCOMPARE(item("1/0"), chemistry);
    QCOMPARE(chemistry->children.size(), 2);
    QCOMPARE(item("0")->children.size(), 1);
    QVERIFY(model->save());
    FavoritesModel again(model->fileName, nullptr);
    QCOMPARE(again.root->children.at(1)->children.at(0)->children.size(), 2);
}

void tst_FavoritesModel::forgedOrShortDragRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("short") << dragData({ { 1, 0 } });
    QTest::newRow("unknown handle") << dragData({ { 12345, 2, 0 } });
    QTest::newRow("an address-like value") << dragData({ { qint32(0x7fff0000), 2, 0 } });
}

void tst_FavoritesModel::forgedOrShortDragRefused()
{
    QFETCH(QByteArray, bytes);
    QScopedPointer<QMimeData> genuine(model->mimeData({ indexOf("2") })); // a drag is under way
    QMimeData forged;
    forged.setData(QStringLiteral("application/favorites"), bytes);
    QVERIFY(!model->dropMimeData(&forged, Qt::MoveAction, -1, 0, indexOf("1")));
    QCOMPARE(model->rowCount(), 3);
    QCOMPARE(item("1")->children.size(), 0);

    QMimeData other;
    other.setData(QStringLiteral("text/plain"), genuine->data(QStringLiteral("application/favorites")));
    QVERIFY(!model->dropMimeData(&other, Qt::MoveAction, -1, 0, indexOf("1")));
    QVERIFY(model->dropMimeData(genuine.data(), Qt::IgnoreAction, -1, 0, indexOf("1")));
    QVERIFY(!model->dropMimeData(genuine.data(), Qt::MoveAction, -1, 1, indexOf("1")));
    QCOMPARE(model->rowCount(), 3);
}

void tst_FavoritesModel::dragCarriesFirstIndexOnly()
{
    QScopedPointer<QMimeData> data(model->mimeData({ indexOf("2"), indexOf("0/1") }));
    QCOMPARE(data->data(QStringLiteral("application/favorites")).size(), 12);
    QVERIFY(model->dropMimeData(data.data(), Qt::MoveAction, -1, 0, indexOf("1")));
    QCOMPARE(item("1")->children.size(), 1);
    QCOMPARE(item("1/0")->itemData.value(2).toString(), QStringLiteral("m4"));
    QCOMPARE(item("0")->children.size(), 2);

    // An item removed after its drag began is no longer found.
    QScopedPointer<QMimeData> stale(model->mimeData({ indexOf("0/1") }));
    model->removeItem(indexOf("0/1"));
    QVERIFY(!model->dropMimeData(stale.data(), Qt::MoveAction, -1, 0, indexOf("1")));
}

void tst_FavoritesModel::appendAndRemove()
{
    QSignalSpy inserted(model.data(), &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(model.data(), &QAbstractItemModel::rowsRemoved);
    const QModelIndex folder
        = model->appendItem(QModelIndex(), TreeItem::FolderKind, { QStringLiteral("Новая") });
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(folder.row(), 3);
    QCOMPARE(folder.data().toString(), QStringLiteral("Новая"));
    const QModelIndex entry = model->appendItem(folder, TreeItem::ObjectKind, { "c", "con", "m7", "p", "n" });
    QCOMPARE(model->parent(entry), folder);
    QCOMPARE(item("3/0")->itemData.value(4).toString(), QStringLiteral("n"));
    model->removeItem(indexOf("0"));
    QCOMPARE(removed.count(), 1);
    QCOMPARE(model->rowCount(), 3);
    QCOMPARE(item("0")->itemData.value(0).toString(), QStringLiteral("Пустая"));
}

QTEST_MAIN(tst_FavoritesModel)
#include "tst_favoritesmodel.moc"
