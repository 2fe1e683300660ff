#include "fixture.h"
#include "flashdouble.h"
#include "pupilsession.h"
#include "viewerobject.h"
#include "windowhard.h"
#include "windowmain.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {

const QByteArray contents = "<content><chapter caption=\"Глава\" id=\"c1\" startpage=\"4\">"
                            "<object caption=\"Проверь себя\" type=\"con\" id=\"t1\" path=\"\"/>"
                            "<object caption=\"Картина\" type=\"ill\" id=\"p1\" path=\"\"/>"
                            "</chapter></content>";

QString fromMovie(const QString& message)
{
    return QStringLiteral("<invoke name=\"out\"><arguments><string><![CDATA[") + message
        + QStringLiteral("]]></string></arguments></invoke>");
}

} // namespace

// A material opened through the main window: its framed window on the current tab, and the
// windows a movie asks for.
class tst_MaterialWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void opensFramedViewer_data();
    void opensFramedViewer();
    void idOutsideContentsOpensNothing_data();
    void idOutsideContentsOpensNothing();
    void movieLoadReplacesItsWindowAfterReturning();
    void movieJumpOpensOnTop();

private:
    WindowHard* top() const { return qobject_cast<WindowHard*>(window->sheets[0].currentWidget()); }

    FixtureInstallation fixture;
    std::unique_ptr<PupilSession> session;
    std::unique_ptr<WindowMain> window;
};

void tst_MaterialWindow::initTestCase()
{
    FlashDouble::install();
    fixture.write(QStringLiteral("data/content.xml"), contents);
    fixture.write(
        QStringLiteral("data/objects/t1/normal.xml"), "<object><media file=\"test.swf\"/></object>");
    fixture.write(QStringLiteral("data/objects/p1/normal.xml"),
        "<object><media file=\"p.png\" printable=\"true\"/></object>");
    session = std::make_unique<PupilSession>(fixture);
}

void tst_MaterialWindow::cleanupTestCase()
{
    session.reset();
}

void tst_MaterialWindow::init()
{
    window = std::make_unique<WindowMain>(nullptr);
    window->createSheets();
}

void tst_MaterialWindow::cleanup()
{
    window.reset();
}

void tst_MaterialWindow::opensFramedViewer_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("printable");
    QTest::newRow("printable picture") << QStringLiteral("p1") << QStringLiteral("Картина") << true;
    QTest::newRow("movie") << QStringLiteral("t1") << QStringLiteral("Проверь себя") << false;
}

void tst_MaterialWindow::opensFramedViewer()
{
    QFETCH(QString, id);
    QFETCH(QString, caption);
    QFETCH(bool, printable);
    const int before = window->sheets[0].count();
    window->createWidgetInSheet(id);
    QCOMPARE(window->sheets[0].count(), before + 1);
    WindowHard* frame = top();
    QVERIFY(frame);
    QVERIFY(frame->findChild<ViewerObject*>());
    QCOMPARE(frame->findChild<QLabel*>(QStringLiteral("caption_window"))->text(), caption);
    QCOMPARE(frame->findChild<QPushButton*>(QStringLiteral("button_printer"))->isEnabled(), printable);
}

void tst_MaterialWindow::idOutsideContentsOpensNothing_data()
{
    QTest::addColumn<QString>("id");
    QTest::newRow("unknown") << QStringLiteral("x1");
    QTest::newRow("path") << QStringLiteral("../p1");
    QTest::newRow("empty") << QString();
}

void tst_MaterialWindow::idOutsideContentsOpensNothing()
{
    QFETCH(QString, id);
    const int before = window->sheets[0].count();
    window->createWidgetInSheet(id);
    QCOMPARE(window->sheets[0].count(), before);
}

// "load" replaces the movie's own window, but only after the movie's call has returned.
void tst_MaterialWindow::movieLoadReplacesItsWindowAfterReturning()
{
    window->createWidgetInSheet(QStringLiteral("t1"));
    QPointer<WindowHard> movieWindow = top();
    const int count = window->sheets[0].count();
    FlashDouble::instances().last()->raise(fromMovie(QStringLiteral("<shell action=\"load\">p1</shell>")));
    QVERIFY(movieWindow);
    QCOMPARE(top(), movieWindow.data());
    QTRY_VERIFY(!movieWindow);
    QCOMPARE(window->sheets[0].count(), count);
    QCOMPARE(top()->findChild<QLabel*>(QStringLiteral("caption_window"))->text(), QStringLiteral("Картина"));
}

void tst_MaterialWindow::movieJumpOpensOnTop()
{
    window->createWidgetInSheet(QStringLiteral("t1"));
    QPointer<WindowHard> movieWindow = top();
    const int count = window->sheets[0].count();
    FlashDouble::instances().last()->raise(fromMovie(QStringLiteral("<shell action=\"jump\">p1</shell>")));
    QCOMPARE(window->sheets[0].count(), count);
    QTRY_COMPARE(window->sheets[0].count(), count + 1);
    QVERIFY(movieWindow);
    QCOMPARE(top()->findChild<QLabel*>(QStringLiteral("caption_window"))->text(), QStringLiteral("Картина"));
}

QTEST_MAIN(tst_MaterialWindow)
#include "tst_materialwindow.moc"
