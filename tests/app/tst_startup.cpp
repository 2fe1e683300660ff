#include "apptables.h"
#include "fixture.h"
#include "flashruffleprofile.h"
#include "flashrufflespare.h"
#include "modalwatcher.h"
#include "processmodels.h"
#include "pupildir.h"
#include "startup.h"
#include "windowmain.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTabBar>
#include <QtTest>

namespace {

QByteArray pngBytes(const QColor& color)
{
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

void resetTables()
{
    groupNames.clear();
    groupIconsBig.clear();
    groupIconsSmall.clear();
    qApp->setStyleSheet(QString());
}

} // namespace

class tst_Startup : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void styleSheetUpToNul_data();
    void styleSheetUpToNul();
    void missingThemeStillStarts();
    void tablesAndStyle();
    void qtDialogsInRussianWhateverTheLocale();
    void iconPathsFixedWhenFilled();
    void cancelledLoginEndsWithZeroAndNoTabs();
    void loginBuildsTabs();

private:
    std::unique_ptr<FixtureInstallation> fixture;
};

void tst_Startup::init()
{
    fixture = std::make_unique<FixtureInstallation>();
    fixture->write(QStringLiteral("data/content.xml"), "<content/>");
    fixture->enter();
    createContentModels();
    resetTables();
}

void tst_Startup::cleanup()
{
    resetTables();
    destroyProcessModels();
    fixture.reset();
}

void tst_Startup::styleSheetUpToNul_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("text");
    QTest::newRow("plain") << QByteArray("QLabel { color: red; }")
                           << QStringLiteral("QLabel { color: red; }");
    QTest::newRow("NUL ends it") << QByteArray("QLabel {}\0QWidget { color: blue; }", 33)
                                 << QStringLiteral("QLabel {}");
    QTest::newRow("NUL first") << QByteArray("\0QLabel {}", 10) << QString();
    QTest::newRow("bytes above 127 are Latin-1")
        << QByteArray("/* \xe9\xf1\xc0 */") << QStringLiteral("/* \u00e9\u00f1\u00c0 */");
    QTest::newRow("empty") << QByteArray() << QString();
}

void tst_Startup::styleSheetUpToNul()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, text);
    fixture->write(QStringLiteral("theme/style.qss"), file);
    QCOMPARE(readStyleSheet(fixture->path(QStringLiteral("theme/style.qss"))), text);
    prepareApplication(*qApp);
    QCOMPARE(qApp->styleSheet(), text);
}

void tst_Startup::missingThemeStillStarts()
{
    prepareApplication(*qApp);
    QCOMPARE(qApp->styleSheet(), QString());
    QCOMPARE(groupNames.size(), 36);
    QCOMPARE(groupIconsSmall.value(QStringLiteral("con")).pixmap(16, 16).isNull(), true);
    QCOMPARE(readStyleSheet(fixture->path(QStringLiteral("theme/none.qss"))), QString());
}

void tst_Startup::tablesAndStyle()
{
    prepareApplication(*qApp);
    QCOMPARE(subjectName, QStringLiteral("Ливорна"));
    QCOMPARE(groupNames.size(), 36);
    QCOMPARE(groupIconsBig.size(), 23);
    QCOMPARE(groupIconsSmall.size(), 23);
    QCOMPARE(groupNames.value(QStringLiteral("sch")), QStringLiteral("Схемы"));
    QVERIFY(!groupIconsBig.contains(QStringLiteral("sch")));
    QVERIFY(groupIconsBig.contains(QStringLiteral("con")));
    QCOMPARE(groupNames.value(QStringLiteral("rep")),
        QStringLiteral("2) тесты на повторение (к главе V \"Задачи на повторение\")"));
    QCOMPARE(groupNames.value(QStringLiteral("xyz")), QString());
    QVERIFY(groupIconsSmall.value(QStringLiteral("xyz")).isNull());
    const QString style = QApplication::style()->objectName().toLower();
    QVERIFY2(style == QLatin1String("cleanlooks") || style == QLatin1String("fusion"), qPrintable(style));
}

// Qt's own dialogs inside the Russian program speak Russian too, on a machine set to English.
void tst_Startup::qtDialogsInRussianWhateverTheLocale()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    prepareApplication(*qApp);
    QDialogButtonBox buttons(QDialogButtonBox::Open | QDialogButtonBox::Cancel);
    QCOMPARE(buttons.button(QDialogButtonBox::Open)->text(), QStringLiteral("Открыть"));
    QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Отмена"));
    QFileDialog files;
    files.setOption(QFileDialog::DontUseNativeDialog);
    QCOMPARE(files.findChild<QLabel*>(QStringLiteral("lookInLabel"))->text(), QStringLiteral("Перейти к:"));
    QLocale::setDefault(QLocale::system());
}

void tst_Startup::iconPathsFixedWhenFilled()
{
    fixture->write(QStringLiteral("theme/other/icons/groups/small/ico_con.png"), pngBytes(Qt::red));
    prepareApplication(*qApp);
    QDir::setCurrent(QDir::tempPath());
    const QImage icon = groupIconsSmall.value(QStringLiteral("con")).pixmap(8, 8).toImage();
    QCOMPARE(icon.pixelColor(4, 4), QColor(Qt::red));
    fixture->enter();
}

// The player for the first movie warms up while the login waits, and goes when it is closed.
void tst_Startup::cancelledLoginEndsWithZeroAndNoTabs()
{
    prepareApplication(*qApp);
    FlashRuffleProfile::setPlayerFolder(QStringLiteral(RUFFLE_PLAYER_DIR));
    bool shownBehind = false;
    bool spareWhileWaiting = false;
    ModalWatcher watcher([&](QWidget* login) {
        shownBehind = windowMain && windowMain->isVisible()
            && windowMain->geometry() == QGuiApplication::primaryScreen()->availableGeometry()
            && login->parentWidget() == windowMain && !windowMain->findChild<QTabBar*>();
        spareWhileWaiting = QTest::qWaitFor([] { return FlashRuffleSpare::warmCount() == 1; }, 30000);
        login->findChild<QPushButton*>(QStringLiteral("button_window_close"))->click();
    });
    QCOMPARE(runViewer(*qApp), 0);
    FlashRuffleProfile::setPlayerFolder(QString());
    QVERIFY(shownBehind);
    QVERIFY(spareWhileWaiting);
    QCOMPARE(FlashRuffleSpare::next(), nullptr);
    QCOMPARE(windowMain, nullptr);
    QCOMPARE(pupilDir, QDir(perUserFolder()));
    // The close button quit the application outside its event loop; running the loop once
    // clears that, so later modal loops of this test run again.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

void tst_Startup::loginBuildsTabs()
{
    prepareApplication(*qApp);
    int tabs = -1;
    ModalWatcher watcher([&tabs](QWidget* modal) {
        if (modal->findChild<QComboBox*>(QStringLiteral("uname"))) {
            modal->findChild<QComboBox*>()->setEditText(QStringLiteral("Аня"));
            modal->findChild<QLineEdit*>(QStringLiteral("lineedit_password"))->setText(QStringLiteral("1"));
            modal->findChild<QLineEdit*>(QStringLiteral("lineedit_confirm"))->setText(QStringLiteral("1"));
            modal->findChild<QPushButton*>(QStringLiteral("button_enter"))->click();
            QTimer::singleShot(0, [&tabs] {
                tabs = windowMain->findChild<QTabBar*>()->count();
                QCoreApplication::exit(7);
            });
        }
    });
    QCOMPARE(runViewer(*qApp), 7);
    QCOMPARE(tabs, 4);
    QCOMPARE(pupilDir, QDir(fixture->path(QStringLiteral("home/morvane/Ливорна/03/pupils/Аня"))));
}

QTEST_MAIN(tst_Startup)
#include "tst_startup.moc"
