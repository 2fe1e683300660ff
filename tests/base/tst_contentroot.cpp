#include "contentroot.h"
#include "fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class tst_ContentRoot : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void acceptsOnlyFilesInside_data();
    void acceptsOnlyFilesInside();

private:
    FixtureInstallation installation;
    QTemporaryDir outside;
    // A folder beside the installation whose name begins with the installation's own name.
    QString sibling;
};

void tst_ContentRoot::initTestCase()
{
    QVERIFY(outside.isValid());
    installation.write(QStringLiteral("data/pic.png"), "picture");
    installation.write(QStringLiteral("data/objects/m1/page.htm"), "<p>page</p>");
    QFile(outside.filePath(QStringLiteral("secret.txt"))).open(QIODevice::WriteOnly);
    sibling = installation.path() + QStringLiteral("x");
    QVERIFY(QDir().mkpath(sibling));
    QFile(sibling + QStringLiteral("/secret.txt")).open(QIODevice::WriteOnly);
    QVERIFY(QFile::link(installation.path(QStringLiteral("data/pic.png")),
        installation.path(QStringLiteral("data/inner-link.png"))));
    QVERIFY(QFile::link(outside.filePath(QStringLiteral("secret.txt")),
        installation.path(QStringLiteral("data/out-link.png"))));
    QVERIFY(QFile::link(outside.path(), installation.path(QStringLiteral("data/out-folder"))));
    installation.enter();
}

void tst_ContentRoot::cleanupTestCase()
{
    QDir(sibling).removeRecursively();
}

void tst_ContentRoot::acceptsOnlyFilesInside_data()
{
    QTest::addColumn<QString>("path");
    // The file that is read, relative to the installation; empty when none may be.
    QTest::addColumn<QString>("inside");
    const QString root = QDir(installation.path()).canonicalPath();
    const QString siblingName = QDir(sibling).dirName();
    QTest::newRow("relative") << "data/pic.png"
                              << "data/pic.png";
    QTest::newRow("absolute inside") << root + "/data/objects/m1/page.htm"
                                     << "data/objects/m1/page.htm";
    QTest::newRow("climbs and comes back") << "data/objects/m1/../../pic.png"
                                           << "data/pic.png";
    QTest::newRow("link to a file inside") << "data/inner-link.png"
                                           << "data/pic.png";
    QTest::newRow("climbs out") << "data/objects/m1/../../../../../../../../etc/passwd" << QString();
    QTest::newRow("absolute outside") << "/etc/passwd" << QString();
    QTest::newRow("link to a file outside") << "data/out-link.png" << QString();
    QTest::newRow("through a linked folder") << "data/out-folder/secret.txt" << QString();
    QTest::newRow("folder of the same prefix") << "../" + siblingName + "/secret.txt" << QString();
    QTest::newRow("folder") << "data/objects" << QString();
    QTest::newRow("the installation") << "." << QString();
    QTest::newRow("missing") << "data/none.png" << QString();
    QTest::newRow("empty") << QString() << QString();
}

void tst_ContentRoot::acceptsOnlyFilesInside()
{
    QFETCH(QString, path);
    QFETCH(QString, inside);
    const QString expected = inside.isEmpty() ? QString() : QDir(ContentRoot::folder()).filePath(inside);
    QCOMPARE(ContentRoot::file(path), expected);
}

QTEST_GUILESS_MAIN(tst_ContentRoot)
#include "tst_contentroot.moc"
