#include "fixture.h"
#include "flashdouble.h"
#include "markbookmodel.h"
#include "processmodels.h"
#include "pupildir.h"
#include "viewerflash.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QTemporaryFile>
#include <QtTest>

#include <cstdio>
#include <memory>
#include <unistd.h>

namespace {

using Call = FlashDouble::Call;

const QString markbookXml = QStringLiteral("<markbook><chapter caption=\"Глава\">"
                                           "<object caption=\"Тест\" mark=\"0.5\" id=\"t1\">h0</object>"
                                           "</chapter></markbook>");

// The wrapper of an external call of the movie, with message as its string argument.
QString fromMovie(const QString& message)
{
    return QStringLiteral("<invoke name=\"external\" returntype=\"xml\"><arguments><string><![CDATA[")
        + message + QStringLiteral("]]></string></arguments></invoke>");
}

Call callFunction(const QString& message)
{
    return { QStringLiteral("CallFunction"), ViewerFlash::invokeWrapper(message) };
}

// Everything the process writes to standard output while it lives.
class StandardOutputCapture final
{
    Q_DISABLE_COPY_MOVE(StandardOutputCapture)

public:
    StandardOutputCapture()
    {
        file.open();
        std::fflush(stdout);
        saved = dup(STDOUT_FILENO);
        dup2(file.handle(), STDOUT_FILENO);
    }
    ~StandardOutputCapture() { restore(); }

    QByteArray finish()
    {
        restore();
        file.seek(0);
        return file.readAll();
    }

private:
    void restore()
    {
        if (saved < 0)
            return;
        std::fflush(stdout);
        dup2(saved, STDOUT_FILENO);
        close(saved);
        saved = -1;
    }

    QTemporaryFile file;
    int saved = -1;
};

} // namespace

class tst_ViewerFlash : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void startCallsInOrder();
    void flashVarsEncoding_data();
    void flashVarsEncoding();
    void historyReachesTheMovie();
    void noHistoryMessageWithoutMarkbookItem();
    void resizeSendsResizeMessage();
    void requestWrapsMessage();
    void messagesFromMovie_data();
    void messagesFromMovie();
    void everyCallIsOneLatin1Line();
    void printsToPdf();

private:
    ViewerFlash* startedViewer(const QString& id);

    std::unique_ptr<FixtureInstallation> fixture;
    std::unique_ptr<ViewerFlash> viewer;
};

void tst_ViewerFlash::initTestCase()
{
    FlashDouble::install();
}

void tst_ViewerFlash::init()
{
    fixture = std::make_unique<FixtureInstallation>();
    fixture->write(QStringLiteral("home/pupil1/markbook.xml"), markbookXml.toUtf8());
    pupilDir = QDir(fixture->path(QStringLiteral("home/pupil1")));
    markbookModel = new MarkbookModel(pupilDir.filePath(QStringLiteral("markbook.xml")), nullptr);
}

void tst_ViewerFlash::cleanup()
{
    viewer.reset();
    destroyProcessModels();
    pupilDir = QDir();
    fixture.reset();
}

ViewerFlash* tst_ViewerFlash::startedViewer(const QString& id)
{
    viewer = std::make_unique<ViewerFlash>(nullptr);
    viewer->loadMovie(QStringLiteral("/objects/m/movie.swf"), QString(), id, QString(), QString(),
        QStringLiteral("#ffffff"));
    return viewer.get();
}

void tst_ViewerFlash::startCallsInOrder()
{
    ViewerFlash flash(nullptr);
    QCOMPARE(FlashDouble::instances().size(), 1);
    flash.loadMovie(QStringLiteral("/objects/m/movie.swf"), QString(), QStringLiteral("x"), QString(),
        QString(), QStringLiteral("#ffffff"));
    const QList<Call> expected {
        { QStringLiteral("SetFlashVars"),
            QStringLiteral("bgcolor=%23ffffff&param=&history=&type=&caption=&user=pupil1") },
        { QStringLiteral("SetMovie"), QStringLiteral("/objects/m/movie.swf") },
        { QStringLiteral("SetBGColor"), QStringLiteral("#ffffff") },
    };
    QCOMPARE(FlashDouble::instances().first()->calls, expected);
}

void tst_ViewerFlash::flashVarsEncoding_data()
{
    QTest::addColumn<QString>("param");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("query");
    QTest::newRow("backslash path") << QStringLiteral("C:\\data\\objects\\m\\res.xml") << QString()
                                    << QStringLiteral(
                                           "bgcolor=%23ffffff&param=C%3A%5Cdata%5Cobjects%5Cm%5Cres.xml"
                                           "&history=&type=con&caption=&user=pupil1");
    QTest::newRow("cyrillic and blank") << QString() << QStringLiteral("А б")
                                        << QStringLiteral("bgcolor=%23ffffff&param=&history=&type=con"
                                                          "&caption=%D0%90%20%D0%B1&user=pupil1");
    QTest::newRow("separators inside") << QStringLiteral("a&b=c") << QStringLiteral("x%y")
                                       << QStringLiteral("bgcolor=%23ffffff&param=a%26b%3Dc&history=&type=con"
                                                         "&caption=x%25y&user=pupil1");
}

void tst_ViewerFlash::flashVarsEncoding()
{
    QFETCH(QString, param);
    QFETCH(QString, caption);
    QFETCH(QString, query);
    QCOMPARE(ViewerFlash::flashVars(QStringLiteral("#ffffff"), param, QString(), QStringLiteral("con"),
                 caption, QStringLiteral("pupil1")),
        query);
}

// A test movie gets its stored history twice: in the FlashVars and, once shown, in the history
// message.
void tst_ViewerFlash::historyReachesTheMovie()
{
    ViewerFlash* flash = startedViewer(QStringLiteral("t1"));
    FlashDouble* control = FlashDouble::instances().first();
    QCOMPARE(control->calls.first().argument,
        QStringLiteral("bgcolor=%23ffffff&param=&history=h0&type=&caption=&user=pupil1"));
    control->calls.clear();
    flash->show();
    QVERIFY(control->calls.contains(callFunction(QStringLiteral("<flash action=\"history\">h0</flash>"))));

    // A result stored later in the run reaches the next show.
    markbookModel->findItem(QStringLiteral("t1"), markbookModel->root)->itemData[4] = QStringLiteral("h9");
    flash->hide();
    control->calls.clear();
    flash->show();
    QVERIFY(control->calls.contains(callFunction(QStringLiteral("<flash action=\"history\">h9</flash>"))));
}

void tst_ViewerFlash::noHistoryMessageWithoutMarkbookItem()
{
    ViewerFlash* flash = startedViewer(QStringLiteral("animation"));
    FlashDouble* control = FlashDouble::instances().first();
    control->calls.clear();
    flash->show();
    for (const Call& call : control->calls)
        QVERIFY(!call.argument.contains(QStringLiteral("history")));
}

void tst_ViewerFlash::resizeSendsResizeMessage()
{
    ViewerFlash* flash = startedViewer(QStringLiteral("animation"));
    flash->show();
    FlashDouble* control = FlashDouble::instances().first();
    control->calls.clear();
    flash->resize(flash->width() + 20, flash->height());
    QCOMPARE(control->calls, (QList<Call> { callFunction(QStringLiteral("<flash action=\"resize\" />")) }));
}

void tst_ViewerFlash::requestWrapsMessage()
{
    ViewerFlash* flash = startedViewer(QStringLiteral("animation"));
    FlashDouble* control = FlashDouble::instances().first();
    control->calls.clear();
    flash->request(QStringLiteral("<flash action=\"send\">a &amp; b</flash>"));
    const Call expected { QStringLiteral("CallFunction"),
        QStringLiteral("<invoke name=\"send2flash\" returntype=\"xml\"><arguments><string><![CDATA["
                       "<flash action=\"send\">a &amp; b</flash>]]></string></arguments></invoke>") };
    QCOMPARE(control->calls, QList<Call> { expected });
}

void tst_ViewerFlash::messagesFromMovie_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<QStringList>("emitted");

    const QString send = QStringLiteral("<flash action=\"send\"><data x=\"1\">text</data></flash>");
    QTest::newRow("flash send") << fromMovie(send) << QStringList { QStringLiteral("transfer ") + send };
    QTest::newRow("send escaped, not in CDATA") << QStringLiteral(
        "<invoke name=\"f\"><arguments><string>&lt;flash action=\"send\"/&gt;</string>"
        "</arguments></invoke>") << QStringList { QStringLiteral("transfer <flash action=\"send\"/>") };
    QTest::newRow("save") << fromMovie(
        QStringLiteral("<shell action=\"save\"><result mark=\"0.8\">h1</result></shell>"))
                          << QStringList { QStringLiteral("test 0.8 h1") };
    QTest::newRow("save without mark")
        << fromMovie(QStringLiteral("<shell action=\"save\"><result>h</result></shell>"))
        << QStringList { QStringLiteral("test 0.0 h") };
    QTest::newRow("save, first child not result")
        << fromMovie(QStringLiteral("<shell action=\"save\"><other/><result mark=\"1\">h</result></shell>"))
        << QStringList();
    QTest::newRow("load replaces") << fromMovie(QStringLiteral("<shell action=\"load\">m 2</shell>"))
                                   << QStringList { QStringLiteral("jump m 2") };
    QTest::newRow("jump opens on top") << fromMovie(QStringLiteral("<shell action=\"jump\">m2</shell>"))
                                       << QStringList { QStringLiteral("load m2") };
    QTest::newRow("flash other action")
        << fromMovie(QStringLiteral("<flash action=\"resize\"/>")) << QStringList();
    QTest::newRow("actions are case-sensitive")
        << fromMovie(QStringLiteral("<shell action=\"Save\"><result/></shell>")) << QStringList();
    QTest::newRow("unknown root") << fromMovie(QStringLiteral("<other action=\"send\"/>")) << QStringList();
    QTest::newRow("message not well-formed")
        << fromMovie(QStringLiteral("<flash action=\"send\">")) << QStringList();
    QTest::newRow("call not well-formed") << QStringLiteral("<invoke><arguments>") << QStringList();
    QTest::newRow("root not invoke") << QStringLiteral(
        "<call><arguments><string>&lt;shell action=\"jump\"&gt;m&lt;/shell&gt;</string>"
        "</arguments></call>") << QStringList();
    QTest::newRow("no arguments") << QStringLiteral("<invoke name=\"f\"/>") << QStringList();
}

void tst_ViewerFlash::messagesFromMovie()
{
    QFETCH(QString, call);
    QFETCH(QStringList, emitted);
    ViewerFlash* flash = startedViewer(QStringLiteral("animation"));
    QStringList seen;
    connect(
        flash, &ViewerFlash::transfer, this, [&](const QString& message) { seen << "transfer " + message; });
    connect(flash, &ViewerFlash::test, this,
        [&](const QString& mark, QString& history) { seen << "test " + mark + ' ' + history; });
    connect(flash, &ViewerFlash::load, this, [&](const QString& id) { seen << "load " + id; });
    connect(flash, &ViewerFlash::jump, this, [&](const QString& id) { seen << "jump " + id; });
    FlashDouble::instances().first()->raise(call);
    QCOMPARE(seen, emitted);
}

void tst_ViewerFlash::everyCallIsOneLatin1Line()
{
    startedViewer(QStringLiteral("animation"));
    StandardOutputCapture capture;
    FlashDouble::instances().first()->raise(fromMovie(QStringLiteral("<shell action=\"jump\">Ёж é</shell>")));
    FlashDouble::instances().first()->raise(QStringLiteral("not xml"));
    QCOMPARE(capture.finish(),
        fromMovie(QStringLiteral("<shell action=\"jump\">?? \xe9</shell>")).toLatin1() + "\nnot xml\n");
}

void tst_ViewerFlash::printsToPdf()
{
    ViewerFlash* flash = startedViewer(QStringLiteral("animation"));
    flash->resize(200, 150);
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = fixture->path(QStringLiteral("movie.pdf"));
    printer.setOutputFileName(pdf);
    flash->print(&printer);
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.read(4) == "%PDF");
}

QTEST_MAIN(tst_ViewerFlash)
#include "tst_viewerflash.moc"
