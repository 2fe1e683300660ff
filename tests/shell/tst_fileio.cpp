#include "fileio.h"
#include "fixture.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

class tst_FileIO : public QObject
{
    Q_OBJECT

private slots:
    void plainComponent_data();
    void plainComponent();
    void saveDocumentFormat();
    void failedSaveKeepsOldFile();
    void readBoundedRefusesLargerFiles();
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

void tst_FileIO::saveDocumentFormat()
{
    FixtureInstallation fixture;
    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("root"));
    document.appendChild(root);
    QDomElement child = document.createElement(QStringLiteral("item"));
    child.setAttribute(QStringLiteral("caption"), QString::fromUtf8("Глава"));
    root.appendChild(child);

    const QString target = fixture.path(QStringLiteral("out.xml"));
    QVERIFY(FileIO::saveDocument(target, document));
    QFile file(target);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QString::fromUtf8("<root>\n    <item caption=\"Глава\"/>\n</root>\n").toUtf8());
}

void tst_FileIO::failedSaveKeepsOldFile()
{
    FixtureInstallation fixture;
    fixture.write(QStringLiteral("file.xml"), "old");

    // A file-size limit makes the write fail as a full disk would, whatever the user's rights.
    rlimit previous {};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &previous), 0);
    const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    rlimit small = previous;
    small.rlim_cur = 1024;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool saved
        = FileIO::saveWhole(fixture.path(QStringLiteral("file.xml")), QByteArray(64 * 1024, 'x'));
    setrlimit(RLIMIT_FSIZE, &previous);
    signal(SIGXFSZ, oldHandler);

    QVERIFY(!saved);
    QFile file(fixture.path(QStringLiteral("file.xml")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("old"));
    QCOMPARE(QDir(fixture.path()).entryList(QDir::Files), QStringList { QStringLiteral("file.xml") });
}

void tst_FileIO::readBoundedRefusesLargerFiles()
{
    FixtureInstallation fixture;
    fixture.write(QStringLiteral("f"), "12345");
    bool ok = false;
    QCOMPARE(FileIO::readBounded(fixture.path(QStringLiteral("f")), 5, &ok), QByteArray("12345"));
    QVERIFY(ok);
    QVERIFY(FileIO::readBounded(fixture.path(QStringLiteral("f")), 4, &ok).isEmpty());
    QVERIFY(!ok);
    QVERIFY(FileIO::readBounded(fixture.path(QStringLiteral("missing")), 4, &ok).isEmpty());
    QVERIFY(!ok);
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
