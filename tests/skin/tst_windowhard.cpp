#include "fixture.h"
#include "modalwatcher.h"
#include "windowhard.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

class tst_WindowHard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void modeShowsButtons_data();
    void modeShowsButtons();
    void buttonsEmitSignals();
    void disablePrinterKeepsButtonVisible();
    void escapeInEmbeddedFrameRequestsRemoval();
    void escapeInModalFrameClosesIt();
    void otherKeysAreSwallowed();
    void infoRunsTheLegend();
    void contentGoesBelowCaption();

private:
    static bool shown(const WindowHard& frame, const char* name);
    FixtureInstallation fixture;
};

void tst_WindowHard::initTestCase()
{
    fixture.enter();
}

bool tst_WindowHard::shown(const WindowHard& frame, const char* name)
{
    const auto* button = frame.findChild<QPushButton*>(QLatin1String(name));
    return button && button->isVisibleTo(&frame);
}

void tst_WindowHard::modeShowsButtons_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("printer");
    QTest::addColumn<bool>("favorites");
    QTest::addColumn<bool>("info");
    QTest::addColumn<bool>("separator");
    QTest::newRow("0: legend, contents, add-to-favorites") << 0 << false << false << false << false;
    QTest::newRow("1: Favorites and Markbook tabs") << 1 << true << false << false << true;
    QTest::newRow("2: favorites only") << 2 << false << true << false << true;
    QTest::newRow("3: Textbook and Catalogue tabs") << 3 << true << true << false << true;
    QTest::newRow("8: hitzone list") << 8 << false << false << true << true;
}

void tst_WindowHard::modeShowsButtons()
{
    QFETCH(int, mode);
    QFETCH(bool, printer);
    QFETCH(bool, favorites);
    QFETCH(bool, info);
    QFETCH(bool, separator);
    WindowHard frame(mode, nullptr);
    QCOMPARE(shown(frame, "button_printer"), printer);
    QCOMPARE(shown(frame, "button_favorites"), favorites);
    QCOMPARE(shown(frame, "button_info"), info);
    QVERIFY(shown(frame, "button_window_close"));
    // Icon, caption hook and caption are always there; the separator only in a mode but 0.
    QCOMPARE(frame.findChildren<QLabel*>().size(), separator ? 4 : 3);
    QVERIFY(frame.findChild<QLabel*>(QStringLiteral("caption_window")));
    QVERIFY(frame.findChild<QLabel*>(QStringLiteral("caption_icon")));
}

void tst_WindowHard::buttonsEmitSignals()
{
    WindowHard frame(3, nullptr);
    QSignalSpy printer(&frame, &WindowHard::printer);
    QSignalSpy favorites(&frame, &WindowHard::favorites);
    frame.findChild<QPushButton*>(QStringLiteral("button_printer"))->click();
    frame.findChild<QPushButton*>(QStringLiteral("button_favorites"))->click();
    QCOMPARE(printer.count(), 1);
    QCOMPARE(favorites.count(), 1);
}

void tst_WindowHard::disablePrinterKeepsButtonVisible()
{
    WindowHard frame(1, nullptr);
    frame.disablePrinter();
    auto* printer = frame.findChild<QPushButton*>(QStringLiteral("button_printer"));
    QVERIFY(printer->isVisibleTo(&frame));
    QVERIFY(!printer->isEnabled());
}

void tst_WindowHard::escapeInEmbeddedFrameRequestsRemoval()
{
    QWidget owner;
    auto* frame = new WindowHard(3, nullptr);
    frame->setParent(&owner);
    owner.show();
    QVERIFY(!frame->isWindow());
    QSignalSpy remove(frame, &WindowHard::remove);
    QTest::keyClick(frame, Qt::Key_Escape);
    QCOMPARE(remove.count(), 1);
    QCOMPARE(remove.first().first().value<QWidget*>(), frame);
    // The owner removes it; the frame itself stays as it is.
    QVERIFY(frame->isVisible());

    frame->findChild<QPushButton*>(QStringLiteral("button_window_close"))->click();
    QCOMPARE(remove.count(), 2);
}

void tst_WindowHard::escapeInModalFrameClosesIt()
{
    WindowHard frame(8, nullptr);
    QSignalSpy remove(&frame, &WindowHard::remove);
    ModalWatcher watcher([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
    frame.exec();
    QVERIFY(!frame.isVisible());
    QCOMPARE(remove.count(), 0);
}

void tst_WindowHard::otherKeysAreSwallowed()
{
    WindowHard frame(0, nullptr);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    QSignalSpy accepted(&frame, &QDialog::accepted);
    QTest::keyClick(&frame, Qt::Key_Return);
    QTest::keyClick(&frame, Qt::Key_A);
    QVERIFY(frame.isVisible());
    QCOMPARE(accepted.count(), 0);
}

void tst_WindowHard::infoRunsTheLegend()
{
    WindowHard frame(8, nullptr);
    frame.setGeometry(260, 170, 320, 260);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    QString caption;
    QPoint centre;
    ModalWatcher watcher([&caption, &centre](QWidget* modal) {
        caption = modal->findChild<QLabel*>(QStringLiteral("caption_window"))->text();
        centre = modal->frameGeometry().center();
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    frame.findChild<QPushButton*>(QStringLiteral("button_info"))->click();
    QCOMPARE(caption, QStringLiteral("Легенда"));
    // The legend opens over the window that opened it, not in a corner of the screen.
    QVERIFY2((centre - frame.frameGeometry().center()).manhattanLength() <= 2,
        qPrintable(QStringLiteral("legend centred at %1,%2").arg(centre.x()).arg(centre.y())));
    QCOMPARE(frame.findChildren<WindowHard*>().size(), 0);
}

void tst_WindowHard::contentGoesBelowCaption()
{
    WindowHard frame(3, nullptr);
    frame.setCaption(QStringLiteral("Карта"));
    QImage picture(35, 26, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    frame.setIcon(QIcon(QPixmap::fromImage(picture)));
    auto* content = new QWidget;
    frame.setWidget(content);
    frame.resize(500, 300);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    QCOMPARE(content->parentWidget(), &frame);
    QVERIFY(content->geometry().top() >= 39);
    QCOMPARE(frame.findChild<QLabel*>(QStringLiteral("caption_window"))->text(), QStringLiteral("Карта"));
    const QList<QLabel*> labels = frame.findChildren<QLabel*>();
    QVERIFY(std::any_of(labels.begin(), labels.end(),
        [](QLabel* label) { return label->pixmap(Qt::ReturnByValue).size() == QSize(35, 26); }));
}

QTEST_MAIN(tst_WindowHard)
#include "tst_windowhard.moc"
