// Documents nested deeper than Qt's DOM parser can recurse: the nesting check counts tags the
// way the parser nests them, and every reader leaves such a document unread instead of running
// out of stack.

#include "contentmodel.h"
#include "favoritesmodel.h"
#include "fixture.h"
#include "flashdouble.h"
#include "markbookmodel.h"
#include "modalwatcher.h"
#include "processmodels.h"
#include "pupildir.h"
#include "viewercomments.h"
#include "viewerflash.h"
#include "viewerobject.h"
#include "xmlnesting.h"

#include <QApplication>
#include <QLayout>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTextCodec>
#include <QtTest>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Far beyond what the parser's stack takes (it gives out some ten thousand levels down).
constexpr int tooDeep = 30000;

QByteArray nested(const QByteArray& root, int depth)
{
    return "<" + root + ">" + QByteArray("<a>").repeated(depth) + QByteArray("</a>").repeated(depth) + "</"
        + root + ">";
}

} // namespace

class tst_DeepXml : public QObject
{
    Q_OBJECT

private slots:
    void nestingCount_data();
    void nestingCount();
    void readersLeaveDeepDocumentsUnread_data();
    void readersLeaveDeepDocumentsUnread();
};

void tst_DeepXml::nestingCount_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<int>("maxDepth");
    QTest::addColumn<bool>("within");

    QTest::newRow("empty element inside") << QByteArray("<a><b/></a>") << 1 << false;
    QTest::newRow("empty element at the limit") << QByteArray("<a><b/></a>") << 2 << true;
    QTest::newRow("element inside") << QByteArray("<a><b></b></a>") << 1 << false;
    QTest::newRow("siblings") << QByteArray("<r><a></a><a></a></r>") << 2 << true;
    QTest::newRow("tags in a comment") << QByteArray("<a><!-- <b><c> --></a>") << 1 << true;
    QTest::newRow("tags in CDATA") << QByteArray("<a><![CDATA[<b><c>]]></a>") << 1 << true;
    QTest::newRow("declaration and document type")
        << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE a [<!ENTITY e \"<b>\">]><a/>") << 1 << true;
    QTest::newRow("> inside an attribute") << QByteArray("<a x=\"1>2\" y='/'><b/></a>") << 2 << true;
    QTest::newRow("the limit") << nested("r", maxXmlNesting - 1) << maxXmlNesting << true;
    QTest::newRow("one beyond") << nested("r", maxXmlNesting) << maxXmlNesting << false;
    QTest::newRow("UTF-16 with byte-order mark")
        << QTextCodec::codecForName("UTF-16")->fromUnicode(QString::fromLatin1(nested("r", 20))) << 10
        << false;
    QTest::newRow("UTF-16 without byte-order mark")
        << QTextCodec::codecForName("UTF-16LE")->fromUnicode(QString::fromLatin1(nested("r", 5))) << 10
        << true;
}

void tst_DeepXml::nestingCount()
{
    QFETCH(QByteArray, xml);
    QFETCH(int, maxDepth);
    QFETCH(bool, within);
    QCOMPARE(xmlNestingWithin(xml, maxDepth), within);
}

void tst_DeepXml::readersLeaveDeepDocumentsUnread_data()
{
    QTest::addColumn<QString>("reader");
    for (const char* reader :
        { "contents", "markbook", "favorites", "comments", "description", "flash call" })
        QTest::newRow(reader) << QString::fromLatin1(reader);
}

void tst_DeepXml::readersLeaveDeepDocumentsUnread()
{
    QFETCH(QString, reader);
    FixtureInstallation fixture;
    fixture.enter();
    pupilDir = QDir(fixture.path(QStringLiteral("pupil")));
    pupilDir.mkpath(QStringLiteral("comments"));

    if (reader == QLatin1String("contents")) {
        fixture.write(QStringLiteral("data/content.xml"), nested("content", tooDeep));
        ContentModel model(fixture.path(QStringLiteral("data/content.xml")), nullptr);
        QCOMPARE(model.rowCount(), 0);
        QVERIFY(objectIndex.isEmpty());
    } else if (reader == QLatin1String("markbook")) {
        fixture.write(QStringLiteral("pupil/markbook.xml"), nested("markbook", tooDeep));
        MarkbookModel model(pupilDir.filePath(QStringLiteral("markbook.xml")), nullptr);
        QCOMPARE(model.rowCount(), 0);
        // Unread, so set aside before the save replaces it.
        QVERIFY(model.save());
        QVERIFY(QFile::exists(pupilDir.filePath(QStringLiteral("markbook.xml.damaged"))));
    } else if (reader == QLatin1String("favorites")) {
        fixture.write(QStringLiteral("pupil/favorites.xml"), nested("favorites", tooDeep));
        FavoritesModel model(pupilDir.filePath(QStringLiteral("favorites.xml")), nullptr);
        QCOMPARE(model.rowCount(), 0);
    } else if (reader == QLatin1String("comments")) {
        fixture.write(QStringLiteral("pupil/comments/m1.cmt"), nested("comments", tooDeep));
        ViewerComments viewer(QStringLiteral("m1"), true, QString(), nullptr);
        QCOMPARE(viewer.findChild<QTabWidget*>()->count(), 1);
    } else if (reader == QLatin1String("description")) {
        fixture.write(QStringLiteral("data/objects/m1/normal.xml"), nested("object", tooDeep));
        ViewerObject viewer(ViewerObject::WindowMode, nullptr);
        QWidget* before = viewer.viewport();
        // Reported as a description that does not parse.
        ModalWatcher watcher;
        viewer.loadObject(QStringLiteral("m1"));
        QCOMPARE(watcher.messages.size(), 1);
        QVERIFY2(
            watcher.messages.first().startsWith(QStringLiteral("DOM Parser: Parse error at line 1, column ")),
            qPrintable(watcher.messages.first()));
        QCOMPARE(viewer.viewport(), before);
    } else {
        FlashDouble::install();
        {
            ViewerFlash viewer(nullptr);
            QSignalSpy transfers(&viewer, &ViewerFlash::transfer);
            const QString message = QStringLiteral("<flash action=\"send\">%1</flash>")
                                        .arg(QString::fromLatin1(nested("a", tooDeep)));
            // The viewer echoes every call on standard output; this one would fill the log.
            std::fflush(stdout);
            const int output = dup(STDOUT_FILENO);
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, STDOUT_FILENO);
            FlashDouble::instances().last()->raise(QStringLiteral(
                "<invoke name=\"x\"><arguments><string><![CDATA[%1]]></string></arguments></invoke>")
                                                       .arg(message));
            std::fflush(stdout);
            dup2(output, STDOUT_FILENO);
            close(null);
            close(output);
            QCOMPARE(transfers.count(), 0);
        }
        FlashDouble::uninstall();
    }
    pupilDir = QDir();
}

QTEST_MAIN(tst_DeepXml)
#include "tst_deepxml.moc"
