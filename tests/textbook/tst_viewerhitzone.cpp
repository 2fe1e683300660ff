#include "apptables.h"
#include "fixture.h"
#include "processmodels.h"
#include "treeitem.h"
#include "viewerhitzone.h"

#include <QDataStream>
#include <QDialog>
#include <QListWidget>
#include <QScrollArea>
#include <QtTest>

#include <memory>

using Table = QHash<QString, QStringList>;
Q_DECLARE_METATYPE(Table)

namespace {

// Entries written one by one in the given order, as QDataStream writes a hash.
QByteArray tableBytes(const QList<QPair<QString, QStringList>>& entries)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << quint32(entries.size());
    for (const auto& entry : entries)
        stream << entry.first << entry.second;
    return bytes;
}

QByteArray u32(quint32 value)
{
    QByteArray bytes;
    QDataStream(&bytes, QIODevice::WriteOnly) << value;
    return bytes;
}

} // namespace

class tst_ViewerHitzone : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void key_data();
    void key();
    void readsWhatQDataStreamWrites();
    void damagedFiles_data();
    void damagedFiles();
    void hostileCountsGiveEmptyTable_data();
    void hostileCountsGiveEmptyTable();
    void readFromFile();
    void listsKnownMaterials();
    void listHeights_data();
    void listHeights();
    void tallSnapshotScrolls();
    void tableIsReadOnce();
    void choosingSetsLastHitzoneAndCloses();

private:
    // Adds a material to the contents index.
    void addMaterial(const QString& id, const QString& caption, const QString& type);
    std::unique_ptr<ViewerHitzone> panel(int hitzone, int snapshotHeight = 40);

    FixtureInstallation fixture;
    TreeItem contents { 2, {}, nullptr };
};

void tst_ViewerHitzone::initTestCase()
{
    fixture.enter();
    addMaterial(QStringLiteral("a"), QStringLiteral("Первый"), QStringLiteral("vid"));
    addMaterial(QStringLiteral("c"), QStringLiteral("Третий"), QStringLiteral("zzz"));
    for (int i = 0; i < 9; ++i)
        addMaterial(
            QStringLiteral("n%1").arg(i), QStringLiteral("Материал %1").arg(i), QStringLiteral("vid"));
    QPixmap icon(35, 26);
    icon.fill(Qt::red);
    groupIconsSmall.insert(QStringLiteral("vid"), QIcon(icon));
}

void tst_ViewerHitzone::init()
{
    hitzoneObjects.clear();
    lastHitzone = -1;
}

void tst_ViewerHitzone::cleanup()
{
    QFile::remove(fixture.path(QStringLiteral("data/objects.dat")));
}

void tst_ViewerHitzone::addMaterial(const QString& id, const QString& caption, const QString& type)
{
    auto* item = new TreeItem(16, { caption, type, id, QString() }, &contents);
    contents.children.append(item);
    objectIndex.insert(id, item);
}

std::unique_ptr<ViewerHitzone> tst_ViewerHitzone::panel(int hitzone, int snapshotHeight)
{
    QImage snapshot(120, snapshotHeight, QImage::Format_ARGB32);
    snapshot.fill(Qt::blue);
    return std::make_unique<ViewerHitzone>(hitzone, QStringLiteral("012-013"), snapshot);
}

void tst_ViewerHitzone::key_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("key");
    QTest::newRow("one digit") << 5 << "012-013-05";
    QTest::newRow("two digits") << 12 << "012-013-12";
    QTest::newRow("three digits") << 100 << "012-013-100";
}

void tst_ViewerHitzone::key()
{
    QFETCH(int, number);
    QFETCH(QString, key);
    QCOMPARE(hitzoneKey(QStringLiteral("012-013"), number), key);
}

void tst_ViewerHitzone::readsWhatQDataStreamWrites()
{
    Table table;
    table.insert(QStringLiteral("012-013-01"), { QStringLiteral("m0101"), QStringLiteral("m0102") });
    table.insert(QStringLiteral("012-013-02"), {});
    table.insert(QStringLiteral("014-015-10"), { QStringLiteral("Ёж") });
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << table;
    QCOMPARE(parseHitzoneObjects(bytes), table);
}

void tst_ViewerHitzone::damagedFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Table>("table");

    const QByteArray whole = tableBytes({ { "k1", { "a", "b" } }, { "k2", { "c", "d" } } });
    const int secondKeyEnd = whole.indexOf(QByteArray("\0k\0002", 4)) + 4;
    QTest::newRow("empty file") << QByteArray() << Table();
    QTest::newRow("whole") << whole << Table { { "k1", { "a", "b" } }, { "k2", { "c", "d" } } };
    QTest::newRow("cut in a key") << whole.left(secondKeyEnd - 1) << Table();
    QTest::newRow("cut in the last string") << whole.left(whole.size() - 1) << Table();
    QTest::newRow("cut after a string of the last list")
        << whole.left(whole.size() - 6) << Table { { "k1", { "a", "b" } }, { "k2", { "c" } } };
    QTest::newRow("cut after a string of an earlier list")
        << tableBytes({ { "k1", { "a", "b" } }, { "k2", { "c" } } }).left(4 + 8 + 4 + 6) << Table();
    QTest::newRow("odd string length") << QByteArray(u32(1) + u32(3) + "abc" + u32(0)) << Table();
    QTest::newRow("null string reads as empty")
        << QByteArray(u32(1) + u32(0xFFFFFFFF) + u32(1) + u32(0xFFFFFFFF)) << Table { { "", { "" } } };
    QTest::newRow("same key twice: the later one")
        << tableBytes({ { "k", { "old" } }, { "k", { "new" } } }) << Table { { "k", { "new" } } };
}

void tst_ViewerHitzone::damagedFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Table, table);
    QCOMPARE(parseHitzoneObjects(bytes), table);
}

void tst_ViewerHitzone::hostileCountsGiveEmptyTable_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray key = u32(4) + QByteArray("\0k\0001", 4);
    QTest::newRow("huge entry count") << QByteArray(u32(0xFFFFFFFF) + key + u32(0));
    QTest::newRow("huge string length") << QByteArray(u32(1) + u32(0x7FFFFFFE) + "ab");
    QTest::newRow("huge list count") << QByteArray(u32(1) + key + u32(0x7FFFFFFF));
    QTest::newRow("huge list count, more entries") << QByteArray(u32(2) + key + u32(0x7FFFFFFF) + u32(0));
}

void tst_ViewerHitzone::hostileCountsGiveEmptyTable()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(parseHitzoneObjects(bytes).isEmpty());
}

void tst_ViewerHitzone::readFromFile()
{
    fixture.write(QStringLiteral("data/objects.dat"), tableBytes({ { "k", { "a" } } }));
    QCOMPARE(
        readHitzoneObjects(fixture.path(QStringLiteral("data/objects.dat"))), (Table { { "k", { "a" } } }));
    QVERIFY(readHitzoneObjects(fixture.path(QStringLiteral("data/none.dat"))).isEmpty());
}

void tst_ViewerHitzone::listsKnownMaterials()
{
    fixture.write(QStringLiteral("data/objects.dat"), tableBytes({ { "012-013-05", { "a", "b", "c" } } }));
    const auto list = panel(5);
    const auto* rows = list->findChild<QListWidget*>();
    QVERIFY(rows);
    QCOMPARE(list->objectName(), QStringLiteral("hitzone_splitter"));
    QCOMPARE(rows->count(), 2);
    QCOMPARE(rows->item(0)->text(), QStringLiteral("Первый"));
    QVERIFY(!rows->item(0)->icon().isNull());
    QCOMPARE(rows->item(1)->text(), QStringLiteral("Третий"));
    QVERIFY(rows->item(1)->icon().isNull());
    QCOMPARE(rows->height(), 105);
}

void tst_ViewerHitzone::listHeights_data()
{
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("height");
    QTest::newRow("no entry") << QStringList() << 0 << 15;
    QTest::newRow("two unknown") << QStringList { "x", "y" } << 0 << 75;
    QTest::newRow("nine known scroll")
        << QStringList { "n0", "n1", "n2", "n3", "n4", "n5", "n6", "n7", "n8" } << 9 << 225;
}

void tst_ViewerHitzone::listHeights()
{
    QFETCH(QStringList, ids);
    QFETCH(int, rows);
    QFETCH(int, height);
    if (!ids.isEmpty())
        fixture.write(QStringLiteral("data/objects.dat"), tableBytes({ { "012-013-07", ids } }));
    const auto list = panel(7);
    const auto* widget = list->findChild<QListWidget*>();
    QCOMPARE(widget->count(), rows);
    QCOMPARE(widget->height(), height);
    QCOMPARE(list->height(), 40 + height + 8);
}

void tst_ViewerHitzone::tallSnapshotScrolls()
{
    fixture.write(QStringLiteral("data/objects.dat"), tableBytes({ { "012-013-01", { "a", "c", "n0" } } }));
    const auto list = panel(1, 420);
    QCOMPARE(list->findChild<QScrollArea*>()->height(), 305);
    QCOMPARE(list->height(), 413);
}

void tst_ViewerHitzone::tableIsReadOnce()
{
    fixture.write(QStringLiteral("data/objects.dat"), tableBytes({ { "012-013-01", { "a" } } }).left(9));
    QCOMPARE(panel(1)->findChild<QListWidget*>()->count(), 0);
    // The first lookup left its key: the repaired file is not read again in this run.
    fixture.write(QStringLiteral("data/objects.dat"), tableBytes({ { "012-013-01", { "a" } } }));
    QCOMPARE(panel(1)->findChild<QListWidget*>()->count(), 0);
    QCOMPARE(hitzoneObjects.size(), 1);
}

void tst_ViewerHitzone::choosingSetsLastHitzoneAndCloses()
{
    fixture.write(QStringLiteral("data/objects.dat"), tableBytes({ { "012-013-03", { "a", "c" } } }));
    QDialog window;
    QImage snapshot(60, 30, QImage::Format_ARGB32);
    auto* list = new ViewerHitzone(3, QStringLiteral("012-013"), snapshot, &window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* rows = list->findChild<QListWidget*>();
    const QRect second = rows->visualItemRect(rows->item(1));
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, second.center());
    QTest::mouseDClick(rows->viewport(), Qt::LeftButton, {}, second.center());
    QCOMPARE(lastHitzone, 3);
    QVERIFY(!window.isVisible());
}

QTEST_MAIN(tst_ViewerHitzone)
#include "tst_viewerhitzone.moc"
