#include "filesizelimit.h"
#include "fixture.h"
#include "flashdouble.h"
#include "markbookmodel.h"
#include "modalwatcher.h"
#include "pdfpages.h"
#include "processmodels.h"
#include "pupildir.h"
#include "pupilsession.h"
#include "shownmaterial.h"
#include "viewercomments.h"
#include "viewerflash.h"
#include "viewerimage.h"
#include "viewerobject.h"
#include "viewerweb.h"
#include "viewerwebguard.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

using Call = FlashDouble::Call;

const QByteArray contentXml = "<content><chapter caption=\"Глава\" id=\"c1\" startpage=\"4\">"
                              "<object caption=\"Проверь себя\" type=\"con\" id=\"t1\" path=\"\"/>"
                              "<object caption=\"Картина\" type=\"ill\" id=\"p1\" path=\"\"/>"
                              "</chapter></content>";
const QByteArray markbookXml = "<markbook><chapter caption=\"Глава\">"
                               "<object caption=\"Проверь себя\" mark=\"-1.0\" id=\"t1\"></object>"
                               "</chapter></markbook>";

QByteArray description(const QByteArray& media)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<object>" + media + "</object>";
}

QImage solidImage(int width, int height, QColor color)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// Opens the web material w1 in a shown window and waits until its page has loaded; null when
// it has no web page or the page did not load.
ViewerWeb* loadedWebPage(ViewerObject& viewer, QSize size)
{
    auto* web = openShown<ViewerWeb>(viewer, QStringLiteral("w1"), size);
    if (!web)
        return nullptr;
    QSignalSpy loaded(web, &QWebEngineView::loadFinished);
    return loaded.wait(20000) ? web : nullptr;
}

QByteArray pngBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The class names of the viewers in the grid, in the order they were placed.
QStringList viewersOf(const ViewerObject& viewer)
{
    QStringList names;
    auto* grid = qobject_cast<QGridLayout*>(viewer.viewport()->layout());
    for (int i = 0; grid && i < grid->count(); ++i)
        names << QLatin1String(grid->itemAt(i)->widget()->metaObject()->className());
    return names;
}

QGridLayout* gridOf(const ViewerObject& viewer)
{
    return qobject_cast<QGridLayout*>(viewer.viewport()->layout());
}

// Answers the next print dialog as a pupil choosing a PDF file would.
void acceptNextPrintDialog(const QString& pdf)
{
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, pdf] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        timer->deleteLater();
        dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog->printer()->setOutputFileName(pdf);
        dialog->done(QDialog::Accepted);
    });
    timer->start(10);
}

bool isPdf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.size() > 100 && file.read(4) == "%PDF";
}

// The names of the files in a folder, sorted.
QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

} // namespace

class tst_ViewerObject : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void mediaBySuffix_data();
    void mediaBySuffix();
    void previewPreferredInPreviewMode_data();
    void previewPreferredInPreviewMode();
    void gridStretchFactors();
    void loadThatEndsEarlyKeepsViewers_data();
    void loadThatEndsEarlyKeepsViewers();
    void parseErrorIsReported_data();
    void parseErrorIsReported();
    void movieGetsPathsAndContents();
    void sendReachesEveryMovieAfterSenderReturns();
    void testResultIsStoredAndSaved_data();
    void testResultIsStoredAndSaved();
    void resultWithoutMarkbookItemIsDropped();
    void pictureFitsViewer_data();
    void pictureFitsViewer();
    void mediaOutsideInstallationAreMissing_data();
    void mediaOutsideInstallationAreMissing();
    void printsPictureToPdf();
    void printsWebPageToPdf();
    void oneFileHoldsEveryPart_data();
    void oneFileHoldsEveryPart();
    void webPagePictureAndMovieInOneFile();
    void unwrittenFileIsReported();
    void cancelledPrintPrintsNothing();

private:
    void writeObject(const QString& id, const QByteArray& normal) const
    {
        fixture->write(QStringLiteral("data/objects/%1/normal.xml").arg(id), normal);
    }

    std::unique_ptr<FixtureInstallation> fixture;
    std::unique_ptr<PupilSession> session;
};

void tst_ViewerObject::initTestCase()
{
    FlashDouble::install();
}

void tst_ViewerObject::init()
{
    fixture = std::make_unique<FixtureInstallation>();
    fixture->write(QStringLiteral("data/content.xml"), contentXml);
    fixture->write(QStringLiteral("home/pupil1/markbook.xml"), markbookXml);
    session = std::make_unique<PupilSession>(*fixture);
    markbookModel = new MarkbookModel(pupilDir.filePath(QStringLiteral("markbook.xml")), nullptr);
}

void tst_ViewerObject::cleanup()
{
    session.reset();
    fixture.reset();
}

void tst_ViewerObject::mediaBySuffix_data()
{
    QTest::addColumn<QByteArray>("media");
    QTest::addColumn<QStringList>("viewers");
    QTest::addColumn<bool>("printable");

    QTest::newRow("movie") << QByteArray("<media file=\"a.swf\"/>") << QStringList { "ViewerFlash" } << false;
    QTest::newRow("web page") << QByteArray("<media file=\"a.htm\" printable=\"true\"/>")
                              << QStringList { "ViewerWeb" } << true;
    QTest::newRow("pictures") << QByteArray("<media file=\"a.jpg\"/><media file=\"b.png\" col=\"1\"/>")
                              << QStringList { "ViewerImage", "ViewerImage" } << false;
    QTest::newRow("text with comments") << QByteArray("<media file=\"a.html\" allowComments=\"false\"/>")
                                        << QStringList { "ViewerComments" } << false;
    QTest::newRow("unknown suffix, printable ignored") << QByteArray(
        "<media file=\"a.txt\" printable=\"true\"/><media file=\"clip.SWF\" printable=\"true\"/>"
        "<media file=\"b.Jpg\" printable=\"true\"/><media printable=\"true\"/>")
                                                       << QStringList() << false;
    QTest::newRow("printable is exact")
        << QByteArray("<media file=\"a.png\" printable=\"TRUE\"/>") << QStringList { "ViewerImage" } << false;
    QTest::newRow("printable picture beside a movie")
        << QByteArray("<media file=\"a.swf\"/><media file=\"b.png\" printable=\"true\" col=\"1\"/>")
        << QStringList { "ViewerFlash", "ViewerImage" } << true;
    QTest::newRow("other elements ignored")
        << QByteArray("<title file=\"a.png\"/><group><media file=\"b.png\"/></group><media file=\"c.png\"/>")
        << QStringList { "ViewerImage" } << false;
    QTest::newRow("cell out of the grid")
        << QByteArray("<media file=\"a.png\" row=\"-1\"/><media file=\"b.png\" rowspan=\"2000000000\"/>"
                      "<media file=\"c.png\" col=\"x\"/>")
        << QStringList { "ViewerImage" } << false;
}

void tst_ViewerObject::mediaBySuffix()
{
    QFETCH(QByteArray, media);
    QFETCH(QStringList, viewers);
    QFETCH(bool, printable);
    writeObject(QStringLiteral("m1"), description(media));
    ViewerObject viewer(ViewerObject::WindowMode, nullptr);
    viewer.loadObject(QStringLiteral("m1"));
    QCOMPARE(viewersOf(viewer), viewers);
    QCOMPARE(viewer.printable, printable);
    for (QWidget* child : viewer.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        QVERIFY2(child == viewer.viewport() || !child->inherits("ViewerImage"), "a viewer outside the grid");
}

void tst_ViewerObject::previewPreferredInPreviewMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("withNormal");
    QTest::addColumn<QStringList>("viewers");
    QTest::newRow("window") << int(ViewerObject::WindowMode) << true << QStringList { "ViewerImage" };
    QTest::newRow("preview") << int(ViewerObject::PreviewMode) << true << QStringList { "ViewerComments" };
    QTest::newRow("preview only, no normal") << int(ViewerObject::PreviewMode) << false << QStringList();
}

void tst_ViewerObject::previewPreferredInPreviewMode()
{
    QFETCH(int, mode);
    QFETCH(bool, withNormal);
    QFETCH(QStringList, viewers);
    if (withNormal)
        writeObject(QStringLiteral("m1"), description("<media file=\"a.png\"/>"));
    fixture->write(QStringLiteral("data/objects/m1/preview.xml"), description("<media file=\"a.html\"/>"));
    ViewerObject viewer(mode, nullptr);
    viewer.loadObject(QStringLiteral("m1"));
    QCOMPARE(viewersOf(viewer), viewers);
}

void tst_ViewerObject::gridStretchFactors()
{
    writeObject(QStringLiteral("m1"),
        description("<media file=\"a.png\" colsf=\"1\" rowsf=\"2\"/>"
                    "<media file=\"b.png\" col=\"1\" colsf=\"3\" rowsf=\"5\"/>"
                    "<media file=\"c.png\" col=\"2\" rowspan=\"2\" colsf=\"0\"/>"
                    "<media file=\"d.png\" row=\"2\" colspan=\"3\" rowsf=\"x\"/>"));
    ViewerObject viewer(ViewerObject::WindowMode, nullptr);
    viewer.loadObject(QStringLiteral("m1"));
    QGridLayout* grid = gridOf(viewer);
    QVERIFY(grid);
    QCOMPARE(grid->columnStretch(0), 1);
    QCOMPARE(grid->columnStretch(1), 3);
    QCOMPARE(grid->columnStretch(2), 0);
    QCOMPARE(grid->rowStretch(0), 5);
    QCOMPARE(grid->rowStretch(1), 0);
    QCOMPARE(grid->rowStretch(2), 0);
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(2, &row, &column, &rowSpan, &columnSpan);
    QCOMPARE(QList<int>({ row, column, rowSpan, columnSpan }), QList<int>({ 0, 2, 2, 1 }));
    QCOMPARE(grid->spacing(), 2);
    QCOMPARE(grid->contentsMargins(), QMargins());
}

void tst_ViewerObject::loadThatEndsEarlyKeepsViewers_data()
{
    QTest::addColumn<QString>("id");
    QTest::newRow("no folder") << QStringLiteral("missing");
    QTest::newRow("no normal.xml") << QStringLiteral("onlypreview");
    QTest::newRow("other root") << QStringLiteral("otherroot");
    QTest::newRow("id climbing out") << QStringLiteral("../outside");
    QTest::newRow("id with a slash") << QStringLiteral("m1/sub");
    QTest::newRow("empty id") << QString();
}

// A preview pane keeps the previous material's media when the next one cannot be shown; an id
// that is not one plain file name never becomes a path.
void tst_ViewerObject::loadThatEndsEarlyKeepsViewers()
{
    QFETCH(QString, id);
    writeObject(QStringLiteral("m1"), description("<media file=\"a.png\"/>"));
    fixture->write(
        QStringLiteral("data/objects/onlypreview/preview.xml"), description("<media file=\"a.png\"/>"));
    writeObject(QStringLiteral("otherroot"), "<objects><media file=\"a.png\"/></objects>");
    fixture->write(QStringLiteral("data/outside/normal.xml"), description("<media file=\"a.html\"/>"));
    writeObject(QStringLiteral("m1/sub"), description("<media file=\"a.html\"/>"));
    ViewerObject viewer(ViewerObject::PreviewMode, nullptr);
    viewer.loadObject(QStringLiteral("m1"));
    QWidget* shown = viewer.viewport();
    viewer.loadObject(id);
    QCOMPARE(viewer.viewport(), shown);
    QCOMPARE(viewersOf(viewer), QStringList { "ViewerImage" });
}

void tst_ViewerObject::parseErrorIsReported_data()
{
    QTest::addColumn<QByteArray>("normal");
    QTest::addColumn<QString>("start");
    QTest::newRow("not well-formed") << QByteArray("<object>\n<media file=\"a.png\">\n</object>")
                                     << "Parse error at line 3, column ";
    // Deeper than the parser's stack: reported where the start tag of the first element too
    // deep ends, the thousandth "<a>".
    QTest::newRow("nested too deep") << "<object>\n" + QByteArray("<a>").repeated(2000)
            + QByteArray("</a>").repeated(2000) + "</object>"
                                     << "Parse error at line 2, column 3000:\n";
    // A folder named normal.xml exists but cannot be read as a file.
    QTest::newRow("cannot be opened") << QByteArray() << "Parse error at line ";
}

void tst_ViewerObject::parseErrorIsReported()
{
    QFETCH(QByteArray, normal);
    QFETCH(QString, start);
    if (normal.isEmpty())
        QVERIFY(QDir(fixture->path()).mkpath(QStringLiteral("data/objects/m1/normal.xml")));
    else
        writeObject(QStringLiteral("m1"), normal);
    ViewerObject viewer(ViewerObject::WindowMode, nullptr);
    QString title;
    QString text;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        title = box->windowTitle();
        text = box->text();
        box->accept();
    });
    QWidget* before = viewer.viewport();
    viewer.loadObject(QStringLiteral("m1"));
    QCOMPARE(title, QStringLiteral("DOM Parser"));
    QVERIFY2(text.startsWith(start), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral(":\n")));
    QCOMPARE(viewer.viewport(), before);
}

void tst_ViewerObject::movieGetsPathsAndContents()
{
    writeObject(QStringLiteral("t1"),
        description("<media file=\"test.swf\">res/data.xml</media><media file=\"gone.swf\" col=\"1\"/>"));
    fixture->write(QStringLiteral("data/objects/t1/test.swf"), "FWS");
    ViewerObject viewer(ViewerObject::WindowMode, nullptr);
    viewer.loadObject(QStringLiteral("t1"));
    const QList<FlashDouble*> movies = FlashDouble::instances();
    QCOMPARE(movies.size(), 2);
    const QString folder = QDir(fixture->path(QStringLiteral("data/objects/t1"))).absolutePath();
    const QString param
        = QString(folder + QStringLiteral("/res/data.xml")).replace(QLatin1Char('/'), QLatin1Char('\\'));
    const QString query = ViewerFlash::flashVars(QStringLiteral("#ffffff"), param, QString(),
        QStringLiteral("con"), QStringLiteral("Проверь себя"), QStringLiteral("pupil1"));
    const QList<Call> expected {
        { QStringLiteral("SetFlashVars"), query },
        { QStringLiteral("SetMovie"), QFileInfo(folder + QStringLiteral("/test.swf")).canonicalFilePath() },
        { QStringLiteral("SetBGColor"), QStringLiteral("#ffffff") },
    };
    QCOMPARE(movies.at(0)->calls.mid(0, 3), expected);
    QCOMPARE(movies.at(1)->calls.at(1), (Call { QStringLiteral("SetMovie"), QString() }));
    QVERIFY(movies.at(1)->calls.at(0).argument.contains(QStringLiteral("&param=&")));
}

void tst_ViewerObject::sendReachesEveryMovieAfterSenderReturns()
{
    writeObject(
        QStringLiteral("m1"), description("<media file=\"a.swf\"/><media file=\"b.swf\" col=\"1\"/>"));
    ViewerObject viewer(ViewerObject::WindowMode, nullptr);
    viewer.loadObject(QStringLiteral("m1"));
    const QList<FlashDouble*> movies = FlashDouble::instances();
    QCOMPARE(movies.size(), 2);
    for (FlashDouble* movie : movies)
        movie->calls.clear();
    const QString message = QStringLiteral("<flash action=\"send\"><step n=\"2\"/></flash>");
    movies.at(1)->raise(QStringLiteral("<invoke name=\"out\"><arguments><string><![CDATA[") + message
        + QStringLiteral("]]></string></arguments></invoke>"));
    for (FlashDouble* movie : movies)
        QVERIFY(movie->calls.isEmpty());
    const Call relayed { QStringLiteral("CallFunction"), ViewerFlash::invokeWrapper(message) };
    QTRY_COMPARE(movies.at(0)->calls, QList<Call> { relayed });
    QCOMPARE(movies.at(1)->calls, QList<Call> { relayed });
}

void tst_ViewerObject::testResultIsStoredAndSaved_data()
{
    QTest::addColumn<bool>("diskFull");
    QTest::newRow("room on the disk") << false;
    QTest::newRow("disk full") << true;
}

// A test's result is on disk at once, not only when the Markbook tab goes at exit. On a full
// disk (a file-size limit) the old file stays whole and the pupil is told once.
void tst_ViewerObject::testResultIsStoredAndSaved()
{
    QFETCH(bool, diskFull);
    writeObject(QStringLiteral("t1"), description("<media file=\"test.swf\"/>"));
    ViewerObject viewer(ViewerObject::WindowMode, nullptr);
    viewer.loadObject(QStringLiteral("t1"));
    ModalWatcher watcher;
    bool limited = true;
    {
        const std::unique_ptr<FileSizeLimit> full = diskFull ? std::make_unique<FileSizeLimit>(0) : nullptr;
        limited = !full || full->isSet();
        FlashDouble::instances().first()->raise(QStringLiteral(
            "<invoke name=\"out\"><arguments><string><![CDATA[<shell action=\"save\"><result mark=\"0.75\">"
            "q1=ok</result></shell>]]></string></arguments></invoke>"));
    }
    QVERIFY(limited);
    TreeItem* item = markbookModel->findItem(QStringLiteral("t1"), markbookModel->root);
    QCOMPARE(item->itemData.at(1).toString(), QStringLiteral("0.75"));
    QCOMPARE(item->itemData.at(4).toString(), QStringLiteral("q1=ok"));

    if (diskFull) {
        QCOMPARE(fileBytes(pupilDir.filePath(QStringLiteral("markbook.xml"))), markbookXml);
        QCOMPARE(watcher.messages,
            QStringList { QStringLiteral("Ошибка: Не удалось сохранить результаты тестов: ")
                + FileSizeLimit::reason() });
        return;
    }
    QCOMPARE(watcher.messages, QStringList());
    MarkbookModel reread(pupilDir.filePath(QStringLiteral("markbook.xml")), nullptr);
    TreeItem* saved = reread.findItem(QStringLiteral("t1"), reread.root);
    QVERIFY(saved);
    QCOMPARE(saved->itemData.at(1).toString(), QStringLiteral("0.75"));
    QCOMPARE(saved->itemData.at(4).toString(), QStringLiteral("q1=ok"));
}

void tst_ViewerObject::resultWithoutMarkbookItemIsDropped()
{
    writeObject(QStringLiteral("p1"), description("<media file=\"anim.swf\"/>"));
    QFile markbook(pupilDir.filePath(QStringLiteral("markbook.xml")));
    const QDateTime written = QFileInfo(markbook).lastModified();
    ViewerObject viewer(ViewerObject::WindowMode, nullptr);
    viewer.loadObject(QStringLiteral("p1"));
    FlashDouble::instances().first()->raise(QStringLiteral(
        "<invoke><arguments><string>&lt;shell action=\"save\"&gt;&lt;result mark=\"1\"/&gt;&lt;/shell&gt;"
        "</string></arguments></invoke>"));
    QVERIFY(markbook.open(QIODevice::ReadOnly));
    QCOMPARE(markbook.readAll(), markbookXml);
    QCOMPARE(QFileInfo(markbook).lastModified(), written);
}

void tst_ViewerObject::pictureFitsViewer_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QRect>("drawn");
    QTest::newRow("shrinks") << QSize(800, 600) << QRect(0, 50, 400, 300);
    QTest::newRow("never grows") << QSize(200, 100) << QRect(100, 150, 200, 100);
}

void tst_ViewerObject::pictureFitsViewer()
{
    QFETCH(QSize, picture);
    QFETCH(QRect, drawn);
    fixture->write(
        QStringLiteral("picture.png"), pngBytes(solidImage(picture.width(), picture.height(), Qt::red)));
    ViewerImage image(nullptr);
    image.setImage(fixture->path(QStringLiteral("picture.png")));
    image.resize(400, 400);
    QImage shot(400, 400, QImage::Format_RGB32);
    shot.fill(Qt::white);
    image.render(&shot, QPoint(), QRegion(), QWidget::DrawChildren);
    QRect red;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (shot.pixelColor(x, y) == Qt::red)
                red |= QRect(x, y, 1, 1);
    QCOMPARE(red, drawn);
}

// The files of one media kind: "own.<suffix>" of another material, and "secret.<suffix>" in a
// folder outside the installation, reached by climbing out or through a link of the material.
void tst_ViewerObject::mediaOutsideInstallationAreMissing_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("file");
    // Whether the viewer gets the file's content.
    QTest::addColumn<bool>("read");
    const QString climb
        = QStringLiteral("../../../../../../../../../../../..") + QDir::tempPath() + "/%1/secret.";
    for (const char* kind : { "png", "jpg", "html", "swf", "htm" }) {
        const QString suffix = QLatin1String(kind);
        QTest::addRow("%s of another material", kind) << suffix << "../m2/own." + suffix << true;
        QTest::addRow("%s climbing out", kind) << suffix << climb + suffix << false;
        QTest::addRow("%s through a link", kind) << suffix << "link." + suffix << false;
    }
}

void tst_ViewerObject::mediaOutsideInstallationAreMissing()
{
    QFETCH(QString, suffix);
    QFETCH(QString, file);
    QFETCH(bool, read);
    QTemporaryDir outside;
    QVERIFY(outside.isValid());
    // Each file holds what its viewer shows: a red picture or a text with the word "secret".
    const QByteArray bytes = suffix == QLatin1String("png") || suffix == QLatin1String("jpg")
        ? pngBytes(solidImage(8, 8, Qt::red))
        : QByteArray("<p>secret</p>");
    const QString secret = outside.filePath("secret." + suffix);
    QFile out(secret);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(bytes);
    out.close();
    fixture->write("data/objects/m2/own." + suffix, bytes);
    writeObject(QStringLiteral("m1"),
        description("<media file=\"" + file.arg(QDir(outside.path()).dirName()).toUtf8() + "\"/>"));
    QVERIFY(QFile::link(secret, fixture->path("data/objects/m1/link." + suffix)));

    ViewerObject viewer(ViewerObject::WindowMode, nullptr);
    viewer.resize(100, 100);
    viewer.loadObject(QStringLiteral("m1"));
    bool got = false;
    if (auto* image = viewer.findChild<ViewerImage*>()) {
        const QImage shot = image->grab().toImage();
        got = shot.pixelColor((shot.width() - 1) / 2, (shot.height() - 1) / 2) == Qt::red;
    } else if (auto* comments = viewer.findChild<ViewerComments*>()) {
        got = comments->findChild<QTextEdit*>()->toPlainText().contains(QLatin1String("secret"));
    } else if (viewer.findChild<ViewerFlash*>()) {
        got = !FlashDouble::instances().constLast()->calls.at(1).argument.isEmpty();
    } else if (auto* web = viewer.findChild<ViewerWeb*>()) {
        got = !ViewerWebGuard::localFile(web->page()->requestedUrl()).isEmpty();
    } else {
        QFAIL("no viewer");
    }
    QCOMPARE(got, read);
}

void tst_ViewerObject::printsPictureToPdf()
{
    fixture->write(
        QStringLiteral("data/objects/p1/picture.png"), pngBytes(solidImage(300, 200, Qt::darkGreen)));
    writeObject(QStringLiteral("p1"), description("<media file=\"picture.png\" printable=\"true\"/>"));
    ViewerObject viewer(ViewerObject::WindowMode, nullptr);
    viewer.loadObject(QStringLiteral("p1"));
    const QString pdf = fixture->path(QStringLiteral("picture.pdf"));
    acceptNextPrintDialog(pdf);
    viewer.printer();
    QVERIFY(isPdf(pdf));
}

// A web page prints after the request has returned; the printer stays alive until it has.
void tst_ViewerObject::printsWebPageToPdf()
{
    fixture->write(QStringLiteral("data/objects/w1/page.htm"),
        "<html><body><h1>Страница</h1><p>Text of the page.</p></body></html>");
    writeObject(QStringLiteral("w1"), description("<media file=\"page.htm\" printable=\"true\"/>"));
    ViewerObject viewer(ViewerObject::WindowMode, nullptr);
    ViewerWeb* web = loadedWebPage(viewer, QSize(600, 400));
    QVERIFY2(web, "the web page is not shown or has not loaded");
    bool printed = false;
    connect(web, &ViewerWeb::printed, this, [&printed] { printed = true; });
    const QString pdf = fixture->path(QStringLiteral("page.pdf"));
    acceptNextPrintDialog(pdf);
    viewer.printer();
    QVERIFY(!printed);
    QTRY_VERIFY_WITH_TIMEOUT(printed, 20000);
    QVERIFY(isPdf(pdf));
}

void tst_ViewerObject::oneFileHoldsEveryPart_data()
{
    QTest::addColumn<QByteArray>("media");
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QStringList>("pages");

    const QByteArray picture = "<media file=\"picture.png\" printable=\"true\"/>";
    const QByteArray pictureAndText = picture + "<media file=\"text.html\" col=\"1\"/>";
    QTest::newRow("one part writes the chosen file")
        << picture << QStringList() << QStringList { "picture 300x200" };
    QTest::newRow("the chosen file is replaced")
        << picture << QStringList { "out.pdf" } << QStringList { "picture 300x200" };
    // The picture prints first; the text and the comment follow, a part each.
    QTest::newRow("picture, text and comment")
        << pictureAndText << QStringList() << QStringList { "picture 300x200", "text", "text" };
    QTest::newRow("other files in the folder are kept")
        << pictureAndText << QStringList { "out-2.pdf", "notes.pdf" }
        << QStringList { "picture 300x200", "text", "text" };
}

// A printer that writes to a file would start it again for every part; the chosen file holds
// every part's pages in print order, and no other file is touched.
void tst_ViewerObject::oneFileHoldsEveryPart()
{
    QFETCH(QByteArray, media);
    QFETCH(QStringList, existing);
    QFETCH(QStringList, pages);
    fixture->write(
        QStringLiteral("data/objects/p1/picture.png"), pngBytes(solidImage(300, 200, Qt::darkGreen)));
    fixture->write(QStringLiteral("data/objects/p1/text.html"), "<p>Текст материала</p>");
    fixture->write(QStringLiteral("home/pupil1/comments/p1.cmt"),
        "<comments><comment>&lt;p&gt;Мой комментарий&lt;/p&gt;</comment></comments>");
    writeObject(QStringLiteral("p1"), description(media));
    for (const QString& file : existing)
        fixture->write(QStringLiteral("prints/") + file, "kept");
    const QString folder = fixture->path(QStringLiteral("prints"));
    QDir().mkpath(folder);

    ViewerObject viewer(ViewerObject::WindowMode, nullptr);
    viewer.loadObject(QStringLiteral("p1"));
    acceptNextPrintDialog(folder + QStringLiteral("/out.pdf"));
    viewer.printer();

    QStringList all = existing + QStringList { "out.pdf" };
    all.removeDuplicates();
    all.sort();
    QCOMPARE(filesIn(folder), all);
    QCOMPARE(pdfPageKinds(fileBytes(folder + QStringLiteral("/out.pdf"))), pages);
    for (const QString& file : existing)
        if (file != QLatin1String("out.pdf"))
            QCOMPARE(fileBytes(folder + QLatin1Char('/') + file), QByteArray("kept"));
}

// A web page is ready to print only after the parts behind it have printed; its pages still
// come first, whole, and the picture's and the movie's follow in their order.
void tst_ViewerObject::webPagePictureAndMovieInOneFile()
{
    fixture->write(QStringLiteral("data/objects/w1/page.htm"),
        "<html><body><h1>Страница</h1><p style=\"page-break-after: always\">Text of the page.</p>"
        "<p>Its second page.</p></body></html>");
    fixture->write(
        QStringLiteral("data/objects/w1/picture.png"), pngBytes(solidImage(300, 200, Qt::darkGreen)));
    fixture->write(QStringLiteral("data/objects/w1/movie.swf"), "FWS");
    writeObject(QStringLiteral("w1"),
        description("<media file=\"page.htm\" printable=\"true\"/><media file=\"picture.png\" col=\"1\"/>"
                    "<media file=\"movie.swf\" col=\"2\"/>"));
    ViewerObject viewer(ViewerObject::WindowMode, nullptr);
    ViewerWeb* web = loadedWebPage(viewer, QSize(900, 400));
    QVERIFY2(web, "the web page is not shown or has not loaded");
    QSignalSpy printed(web, &ViewerWeb::printed);
    const QString folder = fixture->path(QStringLiteral("prints"));
    QDir().mkpath(folder);
    acceptNextPrintDialog(folder + QStringLiteral("/out.pdf"));
    viewer.printer();
    QVERIFY(printed.isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(printed.count(), 1, 20000);

    QCOMPARE(filesIn(folder), QStringList { "out.pdf" });
    const QStringList pages = pdfPageKinds(fileBytes(folder + QStringLiteral("/out.pdf")));
    QCOMPARE(pages.size(), 4);
    QCOMPARE(pages.mid(0, 3), (QStringList { "text", "text", "picture 300x200" }));
    // The movie is drawn as it is on screen, scaled to the page.
    QVERIFY2(pages.at(3).startsWith(QLatin1String("picture ")) && pages.at(3) != pages.at(2),
        qPrintable(pages.at(3)));
}

// The parts print, but the chosen file's folder is gone: the pupil is told, nothing is written.
void tst_ViewerObject::unwrittenFileIsReported()
{
    fixture->write(QStringLiteral("data/objects/p1/picture.png"), pngBytes(solidImage(30, 20, Qt::blue)));
    writeObject(QStringLiteral("p1"), description("<media file=\"picture.png\" printable=\"true\"/>"));
    ViewerObject viewer(ViewerObject::WindowMode, nullptr);
    viewer.loadObject(QStringLiteral("p1"));
    const QString pdf = fixture->path(QStringLiteral("gone/out.pdf"));
    QString text;
    acceptNextPrintDialog(pdf);
    QTimer::singleShot(200, [&text] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            text = box->windowTitle() + QLatin1Char('|') + box->text();
            box->accept();
        }
    });
    viewer.printer();
    QVERIFY2(text.startsWith(QStringLiteral("Печать|Файл ") + pdf + QStringLiteral(" не записан: ")),
        qPrintable(text));
    QVERIFY(!QFileInfo::exists(fixture->path(QStringLiteral("gone"))));
}

void tst_ViewerObject::cancelledPrintPrintsNothing()
{
    fixture->write(QStringLiteral("data/objects/p1/picture.png"), pngBytes(solidImage(30, 20, Qt::blue)));
    writeObject(QStringLiteral("p1"), description("<media file=\"picture.png\"/>"));
    ViewerObject viewer(ViewerObject::WindowMode, nullptr);
    viewer.loadObject(QStringLiteral("p1"));
    int asked = 0;
    connect(&viewer, &ViewerObject::printObject, this, [&asked] { ++asked; });
    QTimer::singleShot(50, [] {
        if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    viewer.printer();
    QCOMPARE(asked, 0);
}

QTEST_MAIN(tst_ViewerObject)
#include "tst_viewerobject.moc"
