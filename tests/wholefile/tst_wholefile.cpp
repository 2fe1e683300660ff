#include "fixture.h"
#include "wholefile.h"

#include <QDir>
#include <QDomDocument>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <sys/stat.h>

class tst_WholeFile : public QObject
{
    Q_OBJECT

private slots:
    void saveDocumentFormat();
    void failedSaveKeepsOldFile();
    void readRefuses_data();
    void readRefuses();
    void readGivesTheWholeFile();
    void beforeFirstNul_data();
    void beforeFirstNul();
};

void tst_WholeFile::saveDocumentFormat()
{
    FixtureInstallation fixture;
    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("root"));
    document.appendChild(root);
    QDomElement child = document.createElement(QStringLiteral("item"));
    child.setAttribute(QStringLiteral("caption"), QString::fromUtf8("Глава"));
    root.appendChild(child);

    const QString target = fixture.path(QStringLiteral("out.xml"));
    QVERIFY(WholeFile::saveDocument(target, document));
    QCOMPARE(
        fileBytes(target), QString::fromUtf8("<root>\n    <item caption=\"Глава\"/>\n</root>\n").toUtf8());
}

void tst_WholeFile::failedSaveKeepsOldFile()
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
    QString reason;
    const bool saved
        = WholeFile::save(fixture.path(QStringLiteral("file.xml")), QByteArray(64 * 1024, 'x'), &reason);
    setrlimit(RLIMIT_FSIZE, &previous);
    signal(SIGXFSZ, oldHandler);

    QVERIFY(!saved);
    // The system's own words for the failure.
    QCOMPARE(reason, QString::fromLocal8Bit(std::strerror(EFBIG)));
    QCOMPARE(fileBytes(fixture.path(QStringLiteral("file.xml"))), QByteArray("old"));
    QCOMPARE(QDir(fixture.path()).entryList(QDir::Files), QStringList { QStringLiteral("file.xml") });
}

void tst_WholeFile::readRefuses_data()
{
    QTest::addColumn<QString>("name"); // inside the fixture, made by readRefuses
    QTest::addColumn<qint64>("maxSize");

    QTest::newRow("larger than allowed") << "file" << qint64(4);
    QTest::newRow("missing") << "missing" << qint64(100);
    QTest::newRow("folder") << "folder" << qint64(100);
    // A pipe in a file's place would block a plain read for good.
    QTest::newRow("pipe") << "pipe" << qint64(100);
}

void tst_WholeFile::readRefuses()
{
    QFETCH(QString, name);
    QFETCH(qint64, maxSize);
    FixtureInstallation fixture;
    fixture.write(QStringLiteral("file"), "12345");
    QVERIFY(QDir(fixture.path()).mkdir(QStringLiteral("folder")));
    QCOMPARE(mkfifo(QFile::encodeName(fixture.path(QStringLiteral("pipe"))).constData(), 0600), 0);

    bool ok = true;
    QVERIFY(WholeFile::read(fixture.path(name), maxSize, &ok).isEmpty());
    QVERIFY(!ok);
}

void tst_WholeFile::readGivesTheWholeFile()
{
    FixtureInstallation fixture;
    fixture.write(QStringLiteral("file"),
        QByteArray("12\0"
                   "45",
            5));
    bool ok = false;
    QCOMPARE(WholeFile::read(fixture.path(QStringLiteral("file")), 5, &ok),
        QByteArray("12\0"
                   "45",
            5));
    QVERIFY(ok);
    fixture.write(QStringLiteral("empty"), QByteArray());
    QVERIFY(WholeFile::read(fixture.path(QStringLiteral("empty")), 5, &ok).isEmpty());
    QVERIFY(ok);
}

void tst_WholeFile::beforeFirstNul_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("no zero byte") << QByteArray("abc") << QByteArray("abc");
    QTest::newRow("zero inside") << QByteArray("ab\0c\0", 5) << QByteArray("ab");
    QTest::newRow("zero first") << QByteArray("\0abc", 4) << QByteArray();
    QTest::newRow("empty") << QByteArray() << QByteArray();
}

void tst_WholeFile::beforeFirstNul()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, text);
    QCOMPARE(WholeFile::beforeFirstNul(bytes), text);
}

QTEST_GUILESS_MAIN(tst_WholeFile)
#include "tst_wholefile.moc"
