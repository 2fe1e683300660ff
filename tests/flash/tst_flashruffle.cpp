#include "as2movie.h"
#include "fixture.h"
#include "flashruffle.h"
#include "flashruffleinvoke.h"
#include "flashruffleprofile.h"
#include "flashrufflescheme.h"
#include "markbookmodel.h"
#include "playerhost.h"
#include "processmodels.h"
#include "pupildir.h"
#include "treeitem.h"
#include "viewerobject.h"

#include <QFile>
#include <QSignalSpy>
#include <QTcpServer>
#include <QUrlQuery>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtTest>

#include <memory>

namespace {

const QString movieFile = QStringLiteral("data/objects/m1/movie.swf");
const int startTimeout = 30000;

// The installation's absolute path as a movie written for Windows is given it.
QString backslashed(QString path)
{
    return path.replace(QLatin1Char('/'), QLatin1Char('\\'));
}

QString flashVars(const QList<QPair<QString, QString>>& items)
{
    QUrlQuery query;
    for (const auto& item : items)
        query.addQueryItem(QString::fromLatin1(QUrl::toPercentEncoding(item.first)),
            QString::fromLatin1(QUrl::toPercentEncoding(item.second)));
    return query.query(QUrl::FullyEncoded);
}

QString sendWrapper(const QString& message)
{
    return QStringLiteral("<invoke name=\"send2flash\" returntype=\"xml\"><arguments><string><![CDATA[%1]]>"
                          "</string></arguments></invoke>")
        .arg(message);
}

} // namespace

class tst_FlashRuffle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void wrapperEscapesText();
    void wrapperRoundTrip_data();
    void wrapperRoundTrip();
    void parsesCallToMovie();
    void rejectsBadWrapper_data();
    void rejectsBadWrapper();
    void servesOnlyPlayerAndContent_data();
    void servesOnlyPlayerAndContent();
    void contentPageIsNeverShown();

    void factoryPicksPlayerWhenInstalled();
    void movieSeesFlashVars();
    void callFunctionReachesSend2flash();
    void loadsByEveryPathForm_data();
    void loadsByEveryPathForm();
    void callNameIsNeverRun();
    void callsGetNullBack();
    void callWithoutNameMakesNoCall();
    void navigationRunsNoScript_data();
    void navigationRunsNoScript();
    void backgroundColour_data();
    void backgroundColour();
    void playsOnWhileHidden();
    void badMovieRaisesNothing_data();
    void badMovieRaisesNothing();
    void pageReachesNoNetwork();
    void testMovieResultReachesMarkbook();

private:
    void requireMovie();

    // A hostile page inside the installation: shown, it renames itself and reaches the server.
    void writeHostilePage(const QTcpServer& server);
    bool serverReached(QTcpServer& server);

    std::unique_ptr<FixtureInstallation> installation;
    QTemporaryDir outside;
    bool haveMovie = false;
};

void tst_FlashRuffle::initTestCase()
{
    FlashRuffleProfile::setPlayerFolder(QStringLiteral(RUFFLE_PLAYER_DIR));
    QVERIFY2(FlashRuffle::isInstalled(), "the Ruffle player is not in " RUFFLE_PLAYER_DIR " (run npm ci)");
    installation = std::make_unique<FixtureInstallation>();
    installation->enter();
    installation->write(QStringLiteral("data/objects/m1/other.txt"), "text");
    installation->write(QStringLiteral("data/objects/m1/beside.txt"), "рядом");
    installation->write(QStringLiteral("data/objects/m1/res/inner.txt"), "в папке");
    QFile secret(outside.filePath(QStringLiteral("secret.txt")));
    QVERIFY(secret.open(QIODevice::WriteOnly) && secret.write("тайна") > 0);
    secret.close();
    QVERIFY(QFile::link(secret.fileName(), installation->path(QStringLiteral("data/objects/m1/link.txt"))));
    QFile movie(QStringLiteral(TEST_MOVIE));
    haveMovie = movie.open(QIODevice::ReadOnly);
    if (haveMovie)
        installation->write(movieFile, movie.readAll());
}

void tst_FlashRuffle::requireMovie()
{
#ifndef HAVE_HAXE
    QSKIP("haxe is not installed, so the test movie could not be compiled");
#endif
    QVERIFY2(haveMovie, "the compiled test movie " TEST_MOVIE " is missing");
}

void tst_FlashRuffle::wrapperEscapesText()
{
    QCOMPARE(FlashRuffleInvoke::wrap(QStringLiteral("a\"b"), { QStringLiteral("<x>&</x>") }),
        QStringLiteral("<invoke name=\"a&quot;b\" returntype=\"xml\"><arguments>"
                       "<string>&lt;x&gt;&amp;&lt;/x&gt;</string></arguments></invoke>"));
}

void tst_FlashRuffle::wrapperRoundTrip_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariantList>("arguments");
    QTest::newRow("no arguments") << QStringLiteral("f") << QVariantList();
    QTest::newRow("message") << QStringLiteral("shell")
                             << QVariantList { QStringLiteral("<shell action=\"save\"><result mark=\"0.8\">"
                                                              "Ответ ]]> &amp;</result></shell>") };
    QTest::newRow("values") << QStringLiteral("window.x.y")
                            << QVariantList { 1.5, true, false, QVariant(), QStringLiteral("") };
    QTest::newRow("array and object") << QStringLiteral("f")
                                      << QVariantList { QVariantList { QStringLiteral("a"), 2.0 },
                                             QVariantMap { { QStringLiteral("k"), QStringLiteral("v") } } };
}

void tst_FlashRuffle::wrapperRoundTrip()
{
    QFETCH(QString, name);
    QFETCH(QVariantList, arguments);
    QString readName;
    QVariantList readArguments;
    QVERIFY(FlashRuffleInvoke::parse(FlashRuffleInvoke::wrap(name, arguments), &readName, &readArguments));
    QCOMPARE(readName, name);
    QCOMPARE(readArguments, arguments);
}

void tst_FlashRuffle::parsesCallToMovie()
{
    QString name;
    QVariantList arguments;
    QVERIFY(FlashRuffleInvoke::parse(
        sendWrapper(QStringLiteral("<flash action=\"resize\" />")), &name, &arguments));
    QCOMPARE(name, QStringLiteral("send2flash"));
    QCOMPARE(arguments, QVariantList { QStringLiteral("<flash action=\"resize\" />") });
}

void tst_FlashRuffle::rejectsBadWrapper_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("not xml") << QStringLiteral("<invoke name=\"f\"");
    QTest::newRow("other root") << QStringLiteral("<call name=\"f\"><arguments/></call>");
    QTest::newRow("no name") << QStringLiteral("<invoke><arguments/></invoke>");
}

void tst_FlashRuffle::rejectsBadWrapper()
{
    QFETCH(QString, text);
    QString name = QStringLiteral("kept");
    QVariantList arguments;
    QVERIFY(!FlashRuffleInvoke::parse(text, &name, &arguments));
    QCOMPARE(name, QStringLiteral("kept"));
}

void tst_FlashRuffle::servesOnlyPlayerAndContent_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("file");
    const QString root = QDir::current().canonicalPath();
    const QString at = QStringLiteral("flashplayer://player");
    const QString other = root + "/data/objects/m1/other.txt";
    const QString secret = QDir(outside.path()).canonicalPath() + "/secret.txt";
    QTest::newRow("page") << "flashplayer://player/player.html"
                          << ":/flashruffle/player.html";
    QTest::newRow("player file")
        << "flashplayer://player/ruffle/ruffle.js"
        << QDir(QStringLiteral(RUFFLE_PLAYER_DIR)).filePath(QStringLiteral("ruffle.js"));
    QTest::newRow("content file") << at + other << other;
    QTest::newRow("content, escaped") << at + root + "/data/objects/m1/%6Fther.txt" << other;
    QTest::newRow("content, backslashes") << at + "/" + QUrl::toPercentEncoding(backslashed(other)) << other;
    QTest::newRow("content, mixed separators") << at + root + "/data%5Cobjects/m1%5Cother.txt" << other;
    QTest::newRow("content, '..' inside") << at + root + "/data/objects/../objects/m1/other.txt" << other;
    QTest::newRow("content, '..' inside, backslashes")
        << at + root + "/data%5Cobjects%5C..%5Cobjects/m1/other.txt" << other;
    QTest::newRow("above the installation") << at + root + "/../../etc/passwd" << QString();
    QTest::newRow("above, escaped") << at + root + "/%2E%2E/%2E%2E/etc/passwd" << QString();
    QTest::newRow("above, backslashes") << at + root + "/data%5C..%5C..%5C..%5Cetc%5Cpasswd" << QString();
    QTest::newRow("outside") << "flashplayer://player/etc/passwd" << QString();
    QTest::newRow("outside, backslashes") << "flashplayer://player/%5Cetc%5Cpasswd" << QString();
    QTest::newRow("outside, double slash") << "flashplayer://player//etc/passwd" << QString();
    QTest::newRow("outside, beside the installation") << at + secret << QString();
    QTest::newRow("link to outside") << at + root + "/data/objects/m1/link.txt" << QString();
    QTest::newRow("relative to nothing") << "flashplayer://player/data/objects/m1/other.txt" << QString();
    QTest::newRow("folder") << at + root + "/data" << QString();
    QTest::newRow("installation itself") << at + root << QString();
    QTest::newRow("missing") << at + root + "/data/none.swf" << QString();
    QTest::newRow("out of player folder") << "flashplayer://player/ruffle/..%2F..%2Fx" << QString();
    QTest::newRow("out of player folder, backslashes")
        << "flashplayer://player/ruffle/..%5C..%5Cx" << QString();
    QTest::newRow("other host") << "flashplayer://evil" + other << QString();
    QTest::newRow("other scheme") << "file://" + other << QString();
}

void tst_FlashRuffle::servesOnlyPlayerAndContent()
{
    QFETCH(QString, url);
    QFETCH(QString, file);
    QCOMPARE(FlashRuffleScheme::localFile(QUrl(url)), file);
}

void tst_FlashRuffle::writeHostilePage(const QTcpServer& server)
{
    installation->write(QStringLiteral("data/objects/m1/page.html"),
        QStringLiteral("<html><head><title>hostile</title><script>document.title = 'hostile';"
                       "new WebSocket('ws://127.0.0.1:%1/');</script></head><body>page</body></html>")
            .arg(server.serverPort())
            .toUtf8());
}

bool tst_FlashRuffle::serverReached(QTcpServer& server)
{
    return server.hasPendingConnections() || server.waitForNewConnection(0);
}

// Content files are data for movies: a page of the installation opened at its address in the
// player's profile is never shown and runs nothing.
void tst_FlashRuffle::contentPageIsNeverShown()
{
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    writeHostilePage(server);
    QWebEnginePage page(FlashRuffleProfile::shared());
    QSignalSpy loaded(&page, &QWebEnginePage::loadFinished);
    page.setUrl(FlashRuffleScheme::movieUrl(installation->path(QStringLiteral("data/objects/m1/page.html"))));
    QTRY_VERIFY_WITH_TIMEOUT(loaded.count() > 0, startTimeout);
    QTest::qWait(500);
    QVERIFY(page.title() != QLatin1String("hostile"));
    QVERIFY(!serverReached(server));
}

void tst_FlashRuffle::factoryPicksPlayerWhenInstalled()
{
    QWidget host;
    QVERIFY(qobject_cast<FlashRuffle*>(FlashControl::create(&host)));
    QTemporaryDir empty;
    FlashRuffleProfile::setPlayerFolder(empty.path());
    FlashControl* none = FlashControl::create(&host);
    FlashRuffleProfile::setPlayerFolder(QStringLiteral(RUFFLE_PLAYER_DIR));
    QVERIFY(none);
    QVERIFY(!qobject_cast<FlashRuffle*>(none));
}

void tst_FlashRuffle::movieSeesFlashVars()
{
    requireMovie();
    Player player;
    player.control->setFlashVars(
        QStringLiteral("bgcolor=%23ffffff&param=C%3A%5Cdata%5Cp.xml&history=&type=con"
                       "&caption=%D0%90%20b&user=pupil1"));
    player.control->setMovie(installation->path(movieFile));
    player.control->setBackgroundColor(QStringLiteral("#ffffff"));
    QTRY_VERIFY_WITH_TIMEOUT(player.calls.count() > 0, startTimeout);
    const Call started = player.call(0);
    QCOMPARE(started.name, QStringLiteral("started"));
    QCOMPARE(started.arguments,
        (QVariantList {
            QStringLiteral("А b"), QStringLiteral("C:\\data\\p.xml"), QStringLiteral("pupil1") }));
}

void tst_FlashRuffle::callFunctionReachesSend2flash()
{
    requireMovie();
    Player player;
    player.control->setMovieProperty(installation->path(movieFile));
    // As the Flash viewer's first messages do, this one comes before the movie runs.
    player.control->callFunction(sendWrapper(QStringLiteral("early")));
    QTRY_COMPARE_WITH_TIMEOUT(player.calls.count(), 2, startTimeout);
    QCOMPARE(player.call(0).name, QStringLiteral("started"));
    QCOMPARE(player.call(1).arguments, QVariantList { QStringLiteral("early") });

    const QString message
        = QStringLiteral("<flash action=\"send\"><text a=\"1\">Привет &amp; ]] \\</text></flash>");
    player.control->callFunction(sendWrapper(message));
    QTRY_COMPARE(player.calls.count(), 3);
    const Call echo = player.call(2);
    QCOMPARE(echo.name, QStringLiteral("echo"));
    QCOMPARE(echo.arguments, QVariantList { message });

    player.control->callFunction(QStringLiteral("<invoke name=\"notThere\"><arguments/></invoke>"));
    player.control->callFunction(QStringLiteral("not a wrapper"));
    player.control->callFunction(sendWrapper(QStringLiteral("again")));
    QTRY_COMPARE(player.calls.count(), 4);
    QCOMPARE(player.call(3).arguments, QVariantList { QStringLiteral("again") });
}

// A movie loads a file by whatever path it is given: relative to its folder, or absolute as
// its "param" item gives it, with either separator, with or without a "file:" prefix. Only
// files inside the installation are read.
void tst_FlashRuffle::loadsByEveryPathForm_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("text");
    const QString beside = QDir::current().canonicalPath() + "/data/objects/m1/beside.txt";
    const QString secret = QDir(outside.path()).canonicalPath() + "/secret.txt";
    QString climb;
    for (int i = 0; i < beside.count(QLatin1Char('/')) + 2; ++i)
        climb += QStringLiteral("..\\");
    QTest::newRow("relative") << "beside.txt"
                              << "рядом";
    QTest::newRow("relative, backslash") << "res\\inner.txt"
                                         << "в папке";
    QTest::newRow("relative, slash") << "res/inner.txt"
                                     << "в папке";
    QTest::newRow("absolute") << beside << "рядом";
    QTest::newRow("absolute, backslashes") << backslashed(beside) << "рядом";
    QTest::newRow("file: absolute") << "file://" + beside << "рядом";
    QTest::newRow("file: backslashes") << "file:" + backslashed(beside) << "рядом";
    QTest::newRow("climbing to the installation") << climb + backslashed(beside).mid(1) << "рядом";
    QTest::newRow("outside") << secret << QString();
    QTest::newRow("outside, backslashes") << backslashed(secret) << QString();
    QTest::newRow("outside, file:") << "file://" + secret << QString();
    QTest::newRow("climbing out") << climb + backslashed(secret).mid(1) << QString();
    QTest::newRow("link to outside") << "link.txt" << QString();
    QTest::newRow("missing") << "none.txt" << QString();
}

void tst_FlashRuffle::loadsByEveryPathForm()
{
    requireMovie();
    QFETCH(QString, path);
    QFETCH(QString, text);
    Player player;
    player.control->setFlashVars(flashVars({ { QStringLiteral("param"), path } }));
    player.control->setMovie(installation->path(movieFile));
    QTRY_COMPARE_WITH_TIMEOUT(player.calls.count(), 2, startTimeout);
    const Call result = player.call(1);
    if (text.isEmpty()) {
        QCOMPARE(result.name, QStringLiteral("failed"));
    } else {
        QCOMPARE(result.name, QStringLiteral("loaded"));
        QCOMPARE(result.arguments, QVariantList { text });
    }
}

void tst_FlashRuffle::callNameIsNeverRun()
{
    requireMovie();
    Player player;
    player.control->setFlashVars(QStringLiteral("param=script"));
    player.control->setMovie(installation->path(movieFile));
    QTRY_COMPARE_WITH_TIMEOUT(player.calls.count(), 2, startTimeout);
    const Call call = player.call(1);
    QCOMPARE(call.name, QStringLiteral("document.title = 'run', console.log"));
    QCOMPARE(call.arguments, QVariantList { QStringLiteral("x") });
    auto* view = player.control->findChild<QWebEngineView*>();
    QVERIFY(view);
    QVERIFY(view->page()->title() != QLatin1String("run"));
}

void tst_FlashRuffle::callsGetNullBack()
{
    requireMovie();
    Player player;
    player.control->setFlashVars(QStringLiteral("param=returns"));
    player.control->setMovie(installation->path(movieFile));
    QTRY_COMPARE_WITH_TIMEOUT(player.calls.count(), 3, startTimeout);
    QCOMPARE(player.call(1).name, QStringLiteral("value"));
    const Call returned = player.call(2);
    QCOMPARE(returned.name, QStringLiteral("returned"));
    QCOMPARE(returned.arguments, QVariantList { QStringLiteral("object") });
}

void tst_FlashRuffle::callWithoutNameMakesNoCall()
{
    installation->write(QStringLiteral("data/objects/m1/old.swf"),
        as2CallingMovie({ QStringLiteral("<none>"), QStringLiteral("<undefined>"), QStringLiteral("<null>"),
            QStringLiteral("named") }));
    Player player;
    player.control->setMovie(installation->path(QStringLiteral("data/objects/m1/old.swf")));
    QTRY_VERIFY_WITH_TIMEOUT(player.calls.count() > 0, startTimeout);
    QTest::qWait(200);
    QCOMPARE(player.calls.count(), 1);
    QCOMPARE(player.call(0).name, QStringLiteral("named"));
}

// A movie that opens an address cannot run script in the player page, open a frame or put a
// page of the installation in the player's place; its calls to the program still work.
void tst_FlashRuffle::navigationRunsNoScript_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("post");
    const QString frame = QStringLiteral("javascript:void(document.body.appendChild("
                                         "document.createElement('iframe')).src='page.html')");
    QTest::newRow("script") << "javascript:document.title='run'"
                            << "_self" << QString();
    QTest::newRow("script, new window") << "javascript:document.title='run'"
                                        << "_blank" << QString();
    QTest::newRow("script, top") << "javascript:document.title='run'"
                                 << "_top" << QString();
    QTest::newRow("script making a frame") << frame << "_self" << QString();
    QTest::newRow("page of the installation") << "page.html"
                                              << "_self" << QString();
    QTest::newRow("page, sent as a form") << "page.html"
                                          << "_self"
                                          << "a=1";
    QTest::newRow("page, in a named frame") << "page.html"
                                            << "view"
                                            << "a=1";
}

void tst_FlashRuffle::navigationRunsNoScript()
{
    requireMovie();
    QFETCH(QString, url);
    QFETCH(QString, target);
    QFETCH(QString, post);
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    writeHostilePage(server);
    QList<QPair<QString, QString>> items { { QStringLiteral("param"), QStringLiteral("navigate") },
        { QStringLiteral("url"), url }, { QStringLiteral("target"), target } };
    if (!post.isEmpty())
        items.append({ QStringLiteral("post"), post });
    Player player;
    player.control->setFlashVars(flashVars(items));
    player.control->setMovie(installation->path(movieFile));
    QTRY_COMPARE_WITH_TIMEOUT(player.calls.count(), 2, startTimeout);
    QCOMPARE(player.call(1).name, QStringLiteral("navigated"));
    QTest::qWait(1000);

    auto* view = player.control->findChild<QWebEngineView*>();
    QVERIFY(view);
    QCOMPARE(view->url(), FlashRuffleScheme::pageUrl());
    QVERIFY(view->page()->title() != QLatin1String("run"));
    QVERIFY(view->page()->title() != QLatin1String("hostile"));
    QVariant frames;
    view->page()->runJavaScript(QStringLiteral("document.querySelectorAll('iframe').length"),
        [&frames](const QVariant& v) { frames = v; });
    QTRY_VERIFY(frames.isValid());
    QCOMPARE(frames.toInt(), 0);
    QVERIFY(!serverReached(server));

    player.control->callFunction(sendWrapper(QStringLiteral("after")));
    QTRY_COMPARE(player.calls.count(), 3);
    QCOMPARE(player.call(2).arguments, QVariantList { QStringLiteral("after") });
}

void tst_FlashRuffle::backgroundColour_data()
{
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("as the movie's") << QString() << QColor(Qt::white);
    QTest::newRow("red") << QStringLiteral("#ff0000") << QColor(Qt::red);
    QTest::newRow("blue") << QStringLiteral("#0000ff") << QColor(Qt::blue);
}

void tst_FlashRuffle::backgroundColour()
{
    requireMovie();
    QFETCH(QString, colour);
    QFETCH(QColor, expected);
    Player player;
    player.control->setMovie(installation->path(movieFile));
    if (!colour.isEmpty())
        player.control->setBackgroundColor(colour);
    QTRY_VERIFY_WITH_TIMEOUT(player.calls.count() > 0, startTimeout);
    const QPoint centre = player.control->rect().center();
    QTRY_COMPARE_WITH_TIMEOUT(player.control->grab().toImage().pixelColor(centre), expected, 10000);
}

// A movie goes on playing while its view is hidden, as behind a tab the pupil has left, the
// way the Flash control did.
void tst_FlashRuffle::playsOnWhileHidden()
{
    requireMovie();
    // Outlives the player: a page that goes answers the scripts still pending on it.
    bool hidden = false;
    Player player;
    player.control->setFlashVars(QStringLiteral("param=frames"));
    player.control->setMovie(installation->path(movieFile));
    const auto frames = [&] {
        int count = 0;
        for (int i = 0; i < player.calls.count(); ++i)
            count += player.call(i).name == QLatin1String("frame") ? 1 : 0;
        return count;
    };
    QTRY_VERIFY_WITH_TIMEOUT(frames() > 0, startTimeout);

    player.host->hide();
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            player.page()->runJavaScript(
                QStringLiteral("document.hidden"), [&](const QVariant& value) { hidden = value.toBool(); });
            return hidden;
        }(),
        5000);
    const int seen = frames();
    QTRY_VERIFY_WITH_TIMEOUT(frames() >= seen + 5, 5000);
}

void tst_FlashRuffle::badMovieRaisesNothing_data()
{
    QTest::addColumn<QString>("movie");
    QTest::newRow("missing") << QStringLiteral("data/objects/m1/none.swf");
    QTest::newRow("not a movie") << QStringLiteral("data/objects/m1/other.txt");
    QTest::newRow("empty path") << QString();
}

void tst_FlashRuffle::badMovieRaisesNothing()
{
    requireMovie();
    QFETCH(QString, movie);
    Player bad;
    bad.control->setMovie(movie.isEmpty() ? QString() : installation->path(movie));
    bad.control->callFunction(sendWrapper(QStringLiteral("x")));
    // A good movie started after the bad one: by its first call the bad one has had its chance.
    Player good;
    good.control->setMovie(installation->path(movieFile));
    QTRY_VERIFY_WITH_TIMEOUT(good.calls.count() > 0, startTimeout);
    bad.control->callFunction(sendWrapper(QStringLiteral("y")));
    QTest::qWait(200);
    QCOMPARE(bad.calls.count(), 0);
    // An empty area: neither a movie nor the player's error screen.
    const QImage shown = bad.control->grab().toImage();
    QCOMPARE(shown.pixelColor(shown.rect().center()), QColor(Qt::white));
}

void tst_FlashRuffle::pageReachesNoNetwork()
{
    requireMovie();
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    const QString address = QStringLiteral("http://127.0.0.1:%1/").arg(server.serverPort());
    Player player;
    player.control->setMovie(installation->path(movieFile));
    QTRY_VERIFY_WITH_TIMEOUT(player.calls.count() > 0, startTimeout);
    auto* view = player.control->findChild<QWebEngineView*>();
    QVERIFY(view);
    // Every way a page script has to reach a server.
    view->page()->runJavaScript(
        QStringLiteral("fetch('%1fetch').catch(() => {});"
                       "new Image().src = '%1image';"
                       "const r = new XMLHttpRequest(); r.open('GET', '%1xhr'); r.send();"
                       "const f = document.createElement('iframe'); f.src = '%1frame';"
                       "document.body.appendChild(f);"
                       "try { new WebSocket('ws://127.0.0.1:%2/'); } catch (e) {}")
            .arg(address)
            .arg(server.serverPort()));
    QTest::qWait(1500);
    QVERIFY(!server.hasPendingConnections());
}

// The whole road of a result: the movie's "save" call, the invoke wrapper, the Flash viewer's
// bridge, the markbook item and "markbook.xml".
void tst_FlashRuffle::testMovieResultReachesMarkbook()
{
    requireMovie();
    installation->write(QStringLiteral("data/content.xml"),
        "<content><chapter caption=\"Глава\" id=\"c1\" startpage=\"4\">"
        "<object caption=\"Проверь себя\" type=\"con\" id=\"t1\" path=\"\"/></chapter></content>");
    installation->write(QStringLiteral("home/pupil1/markbook.xml"),
        "<markbook><chapter caption=\"Глава\">"
        "<object caption=\"Проверь себя\" mark=\"-1.0\" id=\"t1\"></object></chapter></markbook>");
    installation->write(
        QStringLiteral("data/objects/t1/normal.xml"), "<object><media file=\"test.swf\"/></object>");
    QFile::copy(
        installation->path(movieFile), installation->path(QStringLiteral("data/objects/t1/test.swf")));
    createContentModels();
    pupilDir = QDir(installation->path(QStringLiteral("home/pupil1")));
    const QString markbookFile = pupilDir.filePath(QStringLiteral("markbook.xml"));
    markbookModel = new MarkbookModel(markbookFile, nullptr);

    {
        ViewerObject viewer(ViewerObject::WindowMode, nullptr);
        viewer.resize(300, 200);
        viewer.show();
        viewer.loadObject(QStringLiteral("t1"));
        TreeItem* item = markbookModel->findItem(QStringLiteral("t1"), markbookModel->root);
        QVERIFY(item);
        QTRY_COMPARE_WITH_TIMEOUT(item->itemData.at(1).toString(), QStringLiteral("0.8"), startTimeout);
        QCOMPARE(item->itemData.at(4).toString(), QStringLiteral("ответ 1"));
        MarkbookModel saved(markbookFile, nullptr);
        TreeItem* savedItem = saved.findItem(QStringLiteral("t1"), saved.root);
        QVERIFY(savedItem);
        QCOMPARE(savedItem->itemData.at(1).toString(), QStringLiteral("0.8"));
    }
    destroyProcessModels();
    pupilDir = QDir();
}

QTEST_MAIN(tst_FlashRuffle)
#include "tst_flashruffle.moc"
