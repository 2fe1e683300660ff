#include "fixture.h"
#include "hitzoneobjects.h"

#include <QDataStream>
#include <QtTest>

using Table = HitzoneTable;
Q_DECLARE_METATYPE(Table)

namespace {

QByteArray u32(quint32 value)
{
    QByteArray bytes;
    QDataStream(&bytes, QIODevice::WriteOnly) << value;
    return bytes;
}

} // namespace

// The hitzone table "data/objects.dat" and its keys, read without any window.
class tst_HitzoneObjects : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void key_data();
    void key();
    void readsWhatQDataStreamWrites();
    void damagedFiles_data();
    void damagedFiles();
    void sameKeyTwiceKeepsBothLookupFindsLater();
    void readFromFile();

private:
    FixtureInstallation fixture;
};

void tst_HitzoneObjects::initTestCase()
{
    fixture.enter();
}

void tst_HitzoneObjects::key_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("key");
    QTest::newRow("one digit") << 5 << "012-013-05";
    QTest::newRow("two digits") << 12 << "012-013-12";
    QTest::newRow("three digits") << 100 << "012-013-100";
}

void tst_HitzoneObjects::key()
{
    QFETCH(int, number);
    QFETCH(QString, key);
    QCOMPARE(hitzoneKey(QStringLiteral("012-013"), number), key);
}

void tst_HitzoneObjects::readsWhatQDataStreamWrites()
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

void tst_HitzoneObjects::damagedFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Table>("table");

    const QByteArray whole = hitzoneTableBytes({ { "k1", { "a", "b" } }, { "k2", { "c", "d" } } });
    const int secondKeyEnd = whole.indexOf(QByteArray("\0k\0002", 4)) + 4;
    QTest::newRow("empty file") << QByteArray() << Table();
    QTest::newRow("whole") << whole << Table { { "k1", { "a", "b" } }, { "k2", { "c", "d" } } };
    QTest::newRow("cut in a key") << whole.left(secondKeyEnd - 1) << Table();
    QTest::newRow("cut in the last string") << whole.left(whole.size() - 1) << Table();
    QTest::newRow("cut after a string of the last list")
        << whole.left(whole.size() - 6) << Table { { "k1", { "a", "b" } }, { "k2", { "c" } } };
    QTest::newRow("cut after a string of an earlier list")
        << hitzoneTableBytes({ { "k1", { "a", "b" } }, { "k2", { "c" } } }).left(4 + 8 + 4 + 6) << Table();
    QTest::newRow("odd string length") << QByteArray(u32(1) + u32(3) + "abc" + u32(0)) << Table();
    QTest::newRow("null string reads as empty")
        << QByteArray(u32(1) + u32(0xFFFFFFFF) + u32(1) + u32(0xFFFFFFFF)) << Table { { "", { "" } } };
    QTest::newRow("same key twice: two entries")
        << hitzoneTableBytes({ { "k", { "old" } }, { "k", { "new" } } })
        << Table { { "k", { "old" } }, { "k", { "new" } } };
    // Counts and lengths beyond the data are never trusted.
    const QByteArray key = u32(4) + QByteArray("\0k\0001", 4);
    QTest::newRow("huge entry count") << QByteArray(u32(0xFFFFFFFF) + key + u32(0)) << Table();
    QTest::newRow("huge string length") << QByteArray(u32(1) + u32(0x7FFFFFFE) + "ab") << Table();
    QTest::newRow("huge list count") << QByteArray(u32(1) + key + u32(0x7FFFFFFF)) << Table();
    QTest::newRow("huge list count, more entries")
        << QByteArray(u32(2) + key + u32(0x7FFFFFFF) + u32(0)) << Table();
}

void tst_HitzoneObjects::damagedFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Table, table);
    QCOMPARE(parseHitzoneObjects(bytes), table);
}

void tst_HitzoneObjects::sameKeyTwiceKeepsBothLookupFindsLater()
{
    Table table = parseHitzoneObjects(
        hitzoneTableBytes({ { "k", { "old" } }, { "j", { "other" } }, { "k", { "new", "newer" } } }));
    QCOMPARE(table.size(), 3);
    QCOMPARE(table.values(QStringLiteral("k")), (QList<QStringList> { { "new", "newer" }, { "old" } }));
    QCOMPARE(table.value(QStringLiteral("k")), (QStringList { "new", "newer" }));
    QCOMPARE(table.find(QStringLiteral("k")).value(), (QStringList { "new", "newer" }));
}

void tst_HitzoneObjects::readFromFile()
{
    fixture.write(QStringLiteral("data/objects.dat"), hitzoneTableBytes({ { "k", { "a" } } }));
    QCOMPARE(
        readHitzoneObjects(fixture.path(QStringLiteral("data/objects.dat"))), (Table { { "k", { "a" } } }));
    QVERIFY(readHitzoneObjects(fixture.path(QStringLiteral("data/none.dat"))).isEmpty());
}

QTEST_GUILESS_MAIN(tst_HitzoneObjects)
#include "tst_hitzoneobjects.moc"
