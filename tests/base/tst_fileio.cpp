#include "fileio.h"
#include "fixture.h"

#include <QDir>
#include <QFile>
#include <QtTest>

class tst_FileIO : public QObject
{
    Q_OBJECT

private slots:
    void plainComponent_data();
    void plainComponent();
    void setAsideNeverOverwrites();
};

void tst_FileIO::plainComponent_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("plain");
    QTest::newRow("id") << "m0001" << true;
    QTest::newRow("cyrillic") << QString::fromUtf8("Иванов") << true;
    QTest::newRow("dots inside") << "a..b" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("dot") << "." << false;
    QTest::newRow("parent") << ".." << false;
    QTest::newRow("slash") << "a/b" << false;
    QTest::newRow("backslash") << "a\\b" << false;
    QTest::newRow("absolute") << "/etc" << false;
    QTest::newRow("climb") << "../x" << false;
}

void tst_FileIO::plainComponent()
{
    QFETCH(QString, name);
    QFETCH(bool, plain);
    QCOMPARE(FileIO::isPlainComponent(name), plain);
}

void tst_FileIO::setAsideNeverOverwrites()
{
    FixtureInstallation fixture;
    const QString target = fixture.path(QStringLiteral("markbook.xml"));
    fixture.write(QStringLiteral("markbook.xml"), "first");
    QCOMPARE(FileIO::setAside(target), target + ".damaged");
    fixture.write(QStringLiteral("markbook.xml"), "second");
    QCOMPARE(FileIO::setAside(target), target + ".damaged.1");
    QFile first(target + ".damaged");
    QVERIFY(first.open(QIODevice::ReadOnly));
    QCOMPARE(first.readAll(), QByteArray("first"));
    QVERIFY(!QFile::exists(target));
}

QTEST_GUILESS_MAIN(tst_FileIO)
#include "tst_fileio.moc"
