#include "fixture.h"
#include "shellskin.h"
#include "shellwindow.h"

#include <QImage>
#include <QScreen>
#include <QtTest>

class tst_ShellWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void framePieces_data();
    void framePieces();
    void fontSpecUnpacks();
    void captionAreaFollowsWidth();
    void missingFrameGivesNoDragArea_data();
    void missingFrameGivesNoDragArea();
    void keysAreSwallowed();
    void captionDragMovesTopLevel();
    void embeddedWindowNeverMoves();
    void gripResizeKeepsMinimum();
    // Must stay the first test that maximizes: the saved rectangle is one for the process.
    void firstMaximizeOfFullWindowKeepsIt();
    void maximizeToggles();

private:
    FixtureInstallation fixture;
};

void tst_ShellWindow::initTestCase()
{
    QImage frame(120, 56, QImage::Format_ARGB32);
    frame.fill(Qt::darkGray);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    frame.save(&buffer, "PNG");
    fixture.write(QStringLiteral("theme/windows/auth/frame.png"), png);
    fixture.enter();
}

void tst_ShellWindow::framePieces_data()
{
    QTest::addColumn<int>("piece");
    QTest::addColumn<QRect>("target");
    QTest::addColumn<QRect>("source");
    // The main skin (75, 75, 134, 4) over a 320 x 130 frame image on an 800 x 600 window.
    QTest::newRow("top-left corner") << 0 << QRect(0, 0, 75, 75) << QRect(0, 0, 75, 75);
    QTest::newRow("bottom-left corner") << 1 << QRect(0, 596, 75, 4) << QRect(0, 126, 75, 4);
    QTest::newRow("left edge") << 2 << QRect(0, 75, 75, 521) << QRect(0, 75, 75, 1);
    QTest::newRow("top edge") << 3 << QRect(75, 0, 591, 75) << QRect(75, 0, 1, 75);
    QTest::newRow("bottom edge") << 4 << QRect(75, 596, 591, 4) << QRect(75, 126, 1, 4);
    QTest::newRow("top-right corner") << 5 << QRect(666, 0, 134, 75) << QRect(186, 0, 134, 75);
    QTest::newRow("bottom-right corner") << 6 << QRect(666, 596, 134, 4) << QRect(186, 126, 134, 4);
    QTest::newRow("right edge") << 7 << QRect(666, 75, 134, 521) << QRect(186, 75, 134, 1);
}

void tst_ShellWindow::framePieces()
{
    QFETCH(int, piece);
    QFETCH(QRect, target);
    QFETCH(QRect, source);
    const QVector<FramePiece> pieces = ::framePieces(mainSkin, QSize(320, 130), QSize(800, 600));
    QCOMPARE(pieces.size(), 8);
    QCOMPARE(pieces.at(piece).target, target);
    QCOMPARE(pieces.at(piece).source, source);
}

void tst_ShellWindow::fontSpecUnpacks()
{
    QCOMPARE(authSkin.fontSpec & 0xff, 58u);
    QCOMPARE(hardSkin.fontSpec & 0xff, 46u);
    QCOMPARE(mainSkin.fontSpec & 0xff, 46u);
    QCOMPARE(authSkin.fontPointSize(), 14);
    QCOMPARE(mainSkin.fontPointSize(), 11);
    QVERIFY(mainSkin.fontBold());
    QVERIFY(!mainSkin.fontItalic());
    QCOMPARE(mainSkin.fontSpec >> 8, (95u << 16) | (67u << 8) | 43u);
}

void tst_ShellWindow::captionAreaFollowsWidth()
{
    ShellWindow window(&authSkin, nullptr);
    QCOMPARE(window.minimumSize(), QSize(120, 56));
    QCOMPARE(window.captionArea(), QRect(QPoint(4, 10), QPoint(3, 38)));
    window.resize(300, 200);
    window.show();
    QTRY_COMPARE(window.captionArea(), QRect(QPoint(4, 10), QPoint(300 - 4 - 1, 38)));
}

void tst_ShellWindow::missingFrameGivesNoDragArea_data()
{
    QTest::addColumn<QPoint>("press");
    // The main skin's caption area without its frame image: left 55, top 10, bottom -18.
    QTest::newRow("between the inverted edges") << QPoint(100, 5);
    QTest::newRow("on the top edge") << QPoint(100, 10);
    QTest::newRow("on the bottom edge") << QPoint(100, 0);
    QTest::newRow("below the top edge") << QPoint(100, 20);
}

void tst_ShellWindow::missingFrameGivesNoDragArea()
{
    QFETCH(QPoint, press);
    ShellWindow window(&mainSkin, nullptr);
    QCOMPARE(window.minimumSize(), QSize(0, 0));
    window.setGeometry(100, 100, 400, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.captionArea().bottom() < window.captionArea().top());
    const QPoint before = window.pos();
    QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, press);
    const QPoint to = press + QPoint(50, 40);
    QMouseEvent move(
        QEvent::MouseMove, QPointF(to), window.mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &move);
    QCOMPARE(window.pos(), before);
    QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, to);
}

void tst_ShellWindow::keysAreSwallowed()
{
    ShellWindow window(&authSkin, nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy rejected(&window, &QDialog::rejected);
    QSignalSpy accepted(&window, &QDialog::accepted);
    QTest::keyClick(&window, Qt::Key_Escape);
    QTest::keyClick(&window, Qt::Key_Return);
    QTest::keyClick(&window, Qt::Key_Enter);
    QVERIFY(window.isVisible());
    QCOMPARE(rejected.count(), 0);
    QCOMPARE(accepted.count(), 0);
}

void tst_ShellWindow::captionDragMovesTopLevel()
{
    ShellWindow window(&authSkin, nullptr);
    window.setGeometry(100, 100, 300, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QPoint start = window.pos();
    QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, QPoint(50, 20));
    QMouseEvent move(QEvent::MouseMove, QPointF(80, 45), window.mapToGlobal(QPoint(80, 45)), Qt::NoButton,
        Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &move);
    QCOMPARE(window.pos(), start + QPoint(30, 25));
    QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, QPoint(80, 45));
}

void tst_ShellWindow::embeddedWindowNeverMoves()
{
    QWidget host;
    host.resize(600, 400);
    auto* window = new ShellWindow(&authSkin, nullptr);
    window->setParent(&host);
    window->setGeometry(10, 10, 300, 200);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QVERIFY(!window->isWindow());
    // The grip never shows the resize cursor inside another widget.
    QTest::mouseMove(window, QPoint(296, 196));
    QCOMPARE(window->cursor().shape(), Qt::ArrowCursor);
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, QPoint(50, 20));
    QTest::mouseMove(window, QPoint(120, 60));
    QCOMPARE(window->geometry(), QRect(10, 10, 300, 200));
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, QPoint(120, 60));
}

void tst_ShellWindow::gripResizeKeepsMinimum()
{
    ShellWindow window(&authSkin, nullptr);
    window.setGeometry(100, 100, 300, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::mouseMove(&window, QPoint(296, 196));
    QCOMPARE(window.cursor().shape(), Qt::SizeFDiagCursor);
    QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, QPoint(296, 196));
    QMouseEvent grow(QEvent::MouseMove, QPointF(350, 260), window.mapToGlobal(QPoint(350, 260)), Qt::NoButton,
        Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &grow);
    QCOMPARE(window.size(), QSize(350 + 8, 260 + 8));
    QMouseEvent shrink(QEvent::MouseMove, QPointF(5, 5), window.mapToGlobal(QPoint(5, 5)), Qt::NoButton,
        Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &shrink);
    QCOMPARE(window.size(), QSize(120, 56));
    QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(window.cursor().shape(), Qt::ArrowCursor);
}

void tst_ShellWindow::firstMaximizeOfFullWindowKeepsIt()
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    ShellWindow window(&authSkin, nullptr);
    window.setGeometry(available);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.geometry(), available);
    window.maximize();
    QCOMPARE(window.geometry(), available);
}

void tst_ShellWindow::maximizeToggles()
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    ShellWindow window(&authSkin, nullptr);
    window.setGeometry(50, 60, 300, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.maximize();
    QCOMPARE(window.geometry(), available);
    window.maximize();
    QCOMPARE(window.geometry(), QRect(50, 60, 300, 200));

    // The saved rectangle is one for the process: another window restores to it.
    window.maximize();
    ShellWindow other(&authSkin, nullptr);
    other.setGeometry(available);
    other.show();
    other.maximize();
    QCOMPARE(other.geometry(), QRect(50, 60, 300, 200));
}

QTEST_MAIN(tst_ShellWindow)
#include "tst_shellwindow.moc"
