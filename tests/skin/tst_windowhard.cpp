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
    const int both = WindowHard::WithPrinter | WindowHard::WithFavorites;
    QTest::newRow("plain: legend, contents, add-to-favorites")
        << int(WindowHard::PlainFrame) << false << false << false << false;
    QTest::newRow("printer: Favorites and Markbook tabs")
        << int(WindowHard::WithPrinter) << true << false << false << true;
    QTest::newRow("favorites only") << int(WindowHard::WithFavorites) << false << true << false << true;
    QTest::newRow("printer and favorites: Textbook and Catalogue tabs")
        << both << true << true << false << true;
    QTest::newRow("legend: hitzone list") << int(WindowHard::WithLegend) << false << false << true << true;
    QTest::newRow("legend with another bit shows no legend")
        << (WindowHard::WithLegend | WindowHard::WithPrinter) << true << false << false << true;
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
    // Icon, caption hook and caption are always there; the separator in every mode but the plain one.
    QCOMPARE(frame.findChildren<QLabel*>().size(), separator ? 4 : 3);
    QVERIFY(frame.findChild<QLabel*>(QStringLiteral("caption_window")));
    QVERIFY(frame.findChild<QLabel*>(QStringLiteral("caption_icon")));
}

void tst_WindowHard::buttonsEmitSignals()
{
    WindowHard frame(WindowHard::WithPrinter | WindowHard::WithFavorites, nullptr);
    QSignalSpy printer(&frame, &WindowHard::printer);
    QSignalSpy favorites(&frame, &WindowHard::favorites);
    frame.findChild<QPushButton*>(QStringLiteral("button_printer"))->click();
    frame.findChild<QPushButton*>(QStringLiteral("button_favorites"))->click();
    QCOMPARE(printer.count(), 1);
    QCOMPARE(favorites.count(), 1);
}

void tst_WindowHard::disablePrinterKeepsButtonVisible()
{
    WindowHard frame(WindowHard::WithPrinter, nullptr);
    frame.disablePrinter();
    auto* printer = frame.findChild<QPushButton*>(QStringLiteral("button_printer"));
    QVERIFY(printer->isVisibleTo(&frame));
    QVERIFY(!printer->isEnabled());
}

void tst_WindowHard::escapeInEmbeddedFrameRequestsRemoval()
{
    QWidget owner;
    auto* frame = new WindowHard(WindowHard::WithPrinter | WindowHard::WithFavorites, nullptr);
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
    WindowHard frame(WindowHard::WithLegend, nullptr);
    QSignalSpy remove(&frame, &WindowHard::remove);
    ModalWatcher watcher([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
    frame.exec();
    QVERIFY(!frame.isVisible());
    QCOMPARE(remove.count(), 0);
}

void tst_WindowHard::otherKeysAreSwallowed()
{
    WindowHard frame(WindowHard::PlainFrame, nullptr);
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
    WindowHard frame(WindowHard::WithLegend, nullptr);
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
    WindowHard frame(WindowHard::WithPrinter | WindowHard::WithFavorites, nullptr);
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
