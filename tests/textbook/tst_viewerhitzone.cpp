#include "apptables.h"
#include "fixture.h"
#include "hitzoneobjects.h"
#include "processmodels.h"
#include "treeitem.h"
#include "viewerhitzone.h"

#include <QDialog>
#include <QListWidget>
#include <QScrollArea>
#include <QtTest>

#include <memory>

class tst_ViewerHitzone : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void listsKnownMaterials();
    void listHeights_data();
    void listHeights();
    void tallSnapshotScrolls();
    void tableIsReadOnce();
    void keyTwiceShowsLaterList();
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
    auto* item = new TreeItem(TreeItem::ObjectKind, { caption, type, id, QString() }, &contents);
    contents.children.append(item);
    objectIndex.insert(id, item);
}

std::unique_ptr<ViewerHitzone> tst_ViewerHitzone::panel(int hitzone, int snapshotHeight)
{
    QImage snapshot(120, snapshotHeight, QImage::Format_ARGB32);
    snapshot.fill(Qt::blue);
    return std::make_unique<ViewerHitzone>(hitzone, QStringLiteral("012-013"), snapshot);
}

void tst_ViewerHitzone::listsKnownMaterials()
{
    fixture.write(
        QStringLiteral("data/objects.dat"), hitzoneTableBytes({ { "012-013-05", { "a", "b", "c" } } }));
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
        fixture.write(QStringLiteral("data/objects.dat"), hitzoneTableBytes({ { "012-013-07", ids } }));
    const auto list = panel(7);
    const auto* widget = list->findChild<QListWidget*>();
    QCOMPARE(widget->count(), rows);
    QCOMPARE(widget->height(), height);
    QCOMPARE(list->height(), 40 + height + 8);
}

void tst_ViewerHitzone::tallSnapshotScrolls()
{
    fixture.write(
        QStringLiteral("data/objects.dat"), hitzoneTableBytes({ { "012-013-01", { "a", "c", "n0" } } }));
    const auto list = panel(1, 420);
    QCOMPARE(list->findChild<QScrollArea*>()->height(), 305);
    QCOMPARE(list->height(), 413);
}

void tst_ViewerHitzone::tableIsReadOnce()
{
    fixture.write(
        QStringLiteral("data/objects.dat"), hitzoneTableBytes({ { "012-013-01", { "a" } } }).left(9));
    QCOMPARE(panel(1)->findChild<QListWidget*>()->count(), 0);
    // The first lookup left its key: the repaired file is not read again in this run.
    fixture.write(QStringLiteral("data/objects.dat"), hitzoneTableBytes({ { "012-013-01", { "a" } } }));
    QCOMPARE(panel(1)->findChild<QListWidget*>()->count(), 0);
    QCOMPARE(hitzoneObjects.size(), 1);
}

void tst_ViewerHitzone::keyTwiceShowsLaterList()
{
    fixture.write(QStringLiteral("data/objects.dat"),
        hitzoneTableBytes({ { "012-013-05", { "a" } }, { "012-013-05", { "c", "n0" } } }));
    // Both entries stay in the table; the debug line counts them.
    QTest::ignoreMessage(QtDebugMsg, "2 ");
    const auto list = panel(5);
    const auto* rows = list->findChild<QListWidget*>();
    QCOMPARE(rows->count(), 2);
    QCOMPARE(rows->item(0)->text(), QStringLiteral("Третий"));
    QCOMPARE(rows->item(1)->text(), QStringLiteral("Материал 0"));
}

void tst_ViewerHitzone::choosingSetsLastHitzoneAndCloses()
{
    fixture.write(QStringLiteral("data/objects.dat"), hitzoneTableBytes({ { "012-013-03", { "a", "c" } } }));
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
