#include "apptables.h"
#include "filesizelimit.h"
#include "fixture.h"
#include "modalwatcher.h"
#include "pupilkeys.h"
#include "windowauth.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QtTest>

namespace {

const QString pupils = QStringLiteral("home/morvane/Ливорна/03/pupils/");
const QString wrongPassword = QStringLiteral("Ошибка: Неверный пароль");

// The login window's fields, found by their object names.
struct Login
{
    explicit Login(WindowAuth& login)
        : window(login)
        , name(login.findChild<QComboBox*>(QStringLiteral("uname")))
        , password(login.findChild<QLineEdit*>(QStringLiteral("lineedit_password")))
        , confirm(login.findChild<QLineEdit*>(QStringLiteral("lineedit_confirm")))
        , remember(login.findChild<QCheckBox*>())
        , enter(login.findChild<QPushButton*>(QStringLiteral("button_enter")))
    { }

    bool confirmShown() const { return confirm->isVisibleTo(&window); }
    bool rememberShown() const { return remember->isVisibleTo(&window); }
    void type(const QString& pupil, const QString& pass, const QString& again = QString())
    {
        name->setEditText(pupil);
        password->setText(pass);
        confirm->setText(again);
    }

    WindowAuth& window;
    QComboBox* name;
    QLineEdit* password;
    QLineEdit* confirm;
    QCheckBox* remember;
    QPushButton* enter;
};

} // namespace

class tst_WindowAuth : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void noPupilsStartsInNewPupilState();
    void registerNewPupil_data();
    void registerNewPupil();
    void mismatchKeepsFoldersOnly();
    void invalidNames_data();
    void invalidNames();
    void listsOnlyPupilsWithKeys();
    void pupilsFolderThatCannotBeMade();
    void existingPupilLogin_data();
    void existingPupilLogin();
    void rememberUpgradesSixteenToThirtyTwo();
    void rememberedPupilLogsInWithEnterAlone();
    void damagedKeyFileRefused_data();
    void damagedKeyFileRefused();
    void unlistedPupilNotRegisteredOver();
    void failedKeyFileSaveIsReported();
    void onePupilOneViewer();
    void typingClearsPasswords();
    void escapeDoesNotClose();
    void rememberPrefixFromEnvironment();

private:
    QByteArray keys(const QString& pupil) const;
    bool loggedIn(const QString& pupil) const;

    std::unique_ptr<FixtureInstallation> fixture;
};

void tst_WindowAuth::initTestCase()
{
    subjectName = QStringLiteral("Ливорна");
}

void tst_WindowAuth::init()
{
    fixture = std::make_unique<FixtureInstallation>();
    pupilDir = QDir();
}

void tst_WindowAuth::cleanup()
{
    fixture.reset();
}

QByteArray tst_WindowAuth::keys(const QString& pupil) const
{
    QFile file(fixture->path(pupils + pupil + QStringLiteral("/pupil.keys")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing");
}

bool tst_WindowAuth::loggedIn(const QString& pupil) const
{
    return pupilDir == QDir(fixture->path(pupils + pupil));
}

void tst_WindowAuth::noPupilsStartsInNewPupilState()
{
    WindowAuth window(nullptr);
    Login login(window);
    QCOMPARE(login.name->count(), 0);
    QCOMPARE(login.name->currentText(), QString());
    QVERIFY(login.confirmShown());
    QVERIFY(login.rememberShown());
    QVERIFY(!login.remember->isChecked());
    QCOMPARE(window.windowTitle(), QStringLiteral("Введите имя пользователя"));
    QCOMPARE(pupilDir, QDir(fixture->path(QStringLiteral("home/morvane/Ливорна/03"))));
    QVERIFY(QFileInfo(fixture->path(pupils)).isDir());
}

void tst_WindowAuth::registerNewPupil_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("remember");
    QTest::newRow("plain") << QStringLiteral("секрет") << false;
    QTest::newRow("remembered") << QStringLiteral("секрет") << true;
    QTest::newRow("empty password") << QString() << false;
}

void tst_WindowAuth::registerNewPupil()
{
    QFETCH(QString, password);
    QFETCH(bool, remember);
    WindowAuth window(nullptr);
    Login login(window);
    login.type(QStringLiteral("Аня"), password, password);
    login.remember->setChecked(remember);
    ModalWatcher watcher;
    window.show();
    login.enter->click();
    QVERIFY2(watcher.messages.isEmpty(), qPrintable(watcher.messages.join(QLatin1Char('\n'))));
    const QByteArray digest = PupilKeys::digest(password);
    QCOMPARE(keys(QStringLiteral("Аня")), remember ? PupilKeys::token(digest) + digest : digest);
    QVERIFY(QFileInfo(fixture->path(pupils + QStringLiteral("Аня/comments"))).isDir());
    QVERIFY(loggedIn(QStringLiteral("Аня")));
    QVERIFY(!window.isVisible());
}

void tst_WindowAuth::mismatchKeepsFoldersOnly()
{
    WindowAuth window(nullptr);
    Login login(window);
    login.type(QStringLiteral("Борис"), QStringLiteral("один"), QStringLiteral("два"));
    ModalWatcher watcher;
    window.show();
    login.enter->click();
    QCOMPARE(watcher.messages, QStringList { QStringLiteral("Ошибка: Пароли не совпадают") });
    QVERIFY(QFileInfo(fixture->path(pupils + QStringLiteral("Борис/comments"))).isDir());
    QCOMPARE(keys(QStringLiteral("Борис")), QByteArray("missing"));
    QVERIFY(!loggedIn(QStringLiteral("Борис")));
    QVERIFY(window.isVisible());
    QCOMPARE(login.password->text(), QStringLiteral("один"));
}

void tst_WindowAuth::invalidNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("empty") << QString();
    QTest::newRow("dot") << QStringLiteral(".");
    QTest::newRow("dot dot") << QStringLiteral("..");
    QTest::newRow("single space") << QStringLiteral(" ");
    for (const QChar c : QStringLiteral("\\/:*?\"><|"))
        QTest::newRow(qPrintable(QStringLiteral("contains %1").arg(c))) << QStringLiteral("a%1b").arg(c);
    QTest::newRow("climbs out") << QStringLiteral("../../evil");
    // No file system takes a file name that long: the folder cannot be made.
    QTest::newRow("too long for a folder") << QString(300, QChar(0x044f));
}

void tst_WindowAuth::invalidNames()
{
    QFETCH(QString, name);
    WindowAuth window(nullptr);
    Login login(window);
    login.type(name, QStringLiteral("x"), QStringLiteral("x"));
    ModalWatcher watcher;
    window.show();
    login.enter->click();
    QCOMPARE(watcher.messages,
        QStringList { QStringLiteral("Ошибка: Недопустимые символы в имени пользователя") });
    QCOMPARE(QDir(fixture->path(pupils)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    QCOMPARE(QDir(fixture->path(QStringLiteral("home/morvane/Ливорна")))
                 .entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
        QStringList { QStringLiteral("03") });
    QVERIFY(window.isVisible());
}

void tst_WindowAuth::listsOnlyPupilsWithKeys()
{
    fixture->write(pupils + QStringLiteral("Вера/pupil.keys"), PupilKeys::digest(QStringLiteral("v")));
    QDir().mkpath(fixture->path(pupils + QStringLiteral("Гоша/comments")));
    WindowAuth window(nullptr);
    Login login(window);
    QCOMPARE(login.name->count(), 1);
    QCOMPARE(login.name->itemText(0), QStringLiteral("Вера"));
    // The first name becomes the current one and the form shows the existing-pupil state.
    QCOMPARE(login.name->currentText(), QStringLiteral("Вера"));
    QVERIFY(!login.confirmShown());
    QVERIFY(login.rememberShown());
}

void tst_WindowAuth::pupilsFolderThatCannotBeMade()
{
    fixture->write(QStringLiteral("home/morvane"), "a file where the folder belongs");
    ModalWatcher watcher;
    WindowAuth window(nullptr);
    QTRY_COMPARE(watcher.messages, QStringList { QStringLiteral("Ошибка: Не могу создать каталог pupils") });
    Login login(window);
    QCOMPARE(login.name->count(), 0);
    QVERIFY(login.confirmShown());
}

void tst_WindowAuth::existingPupilLogin_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("right password") << QStringLiteral("пароль") << true;
    QTest::newRow("wrong password") << QStringLiteral("Пароль") << false;
    QTest::newRow("empty") << QString() << false;
}

void tst_WindowAuth::existingPupilLogin()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    const QByteArray digest = PupilKeys::digest(QStringLiteral("пароль"));
    fixture->write(pupils + QStringLiteral("Вера/pupil.keys"), digest);
    WindowAuth window(nullptr);
    Login login(window);
    login.password->setText(typed);
    ModalWatcher watcher;
    window.show();
    QTest::keyClick(login.password, Qt::Key_Return);
    QCOMPARE(watcher.messages, accepted ? QStringList() : QStringList { wrongPassword });
    QCOMPARE(loggedIn(QStringLiteral("Вера")), accepted);
    QCOMPARE(window.isVisible(), !accepted);
    QCOMPARE(keys(QStringLiteral("Вера")), digest);
}

void tst_WindowAuth::rememberUpgradesSixteenToThirtyTwo()
{
    const QByteArray digest = PupilKeys::digest(QStringLiteral("пароль"));
    fixture->write(pupils + QStringLiteral("Вера/pupil.keys"), digest);
    WindowAuth window(nullptr);
    Login login(window);
    login.password->setText(QStringLiteral("пароль"));
    login.remember->setChecked(true);
    window.show();
    login.enter->click();
    QVERIFY(loggedIn(QStringLiteral("Вера")));
    QCOMPARE(keys(QStringLiteral("Вера")), PupilKeys::token(digest) + digest);
}

void tst_WindowAuth::rememberedPupilLogsInWithEnterAlone()
{
    const QByteArray digest = PupilKeys::digest(QStringLiteral("пароль"));
    const QByteArray token = PupilKeys::token(digest);
    fixture->write(pupils + QStringLiteral("Вера/pupil.keys"), token + digest);
    {
        WindowAuth window(nullptr);
        Login login(window);
        QCOMPARE(login.password->text(), PupilKeys::tokenText(token));
        QVERIFY(!login.confirmShown());
        QVERIFY(!login.rememberShown());
        window.show();
        QTest::keyClick(login.name->lineEdit(), Qt::Key_Return);
        QVERIFY(loggedIn(QStringLiteral("Вера")));
    }
    // The real password is still accepted, and the file stays as it was.
    pupilDir = QDir();
    WindowAuth window(nullptr);
    Login login(window);
    login.password->setText(QStringLiteral("пароль"));
    window.show();
    login.enter->click();
    QVERIFY(loggedIn(QStringLiteral("Вера")));
    QCOMPARE(keys(QStringLiteral("Вера")), token + digest);
}

void tst_WindowAuth::damagedKeyFileRefused_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<bool>("confirmShown"); // as a new name typed before left the form
    QTest::newRow("empty, registering") << QByteArray() << true;
    QTest::newRow("empty, logging in") << QByteArray() << false;
    QTest::newRow("20 bytes, registering") << QByteArray(20, 'k') << true;
    QTest::newRow("20 bytes, logging in") << QByteArray(20, 'k') << false;
}

// A key file cut short by a crash or a full disk lets nobody register the pupil anew and open
// the pupil's files with a password of their own; the message names the remedy.
void tst_WindowAuth::damagedKeyFileRefused()
{
    QFETCH(QByteArray, stored);
    QFETCH(bool, confirmShown);
    fixture->write(pupils + QStringLiteral("Вера/pupil.keys"), stored);
    fixture->write(pupils + QStringLiteral("Вера/markbook.xml"), "<markbook/>");
    WindowAuth window(nullptr);
    Login login(window);
    // The form keeps the state it had: with no pupil before the damaged one, the confirmation.
    QVERIFY(login.confirmShown());
    login.password->setText(QStringLiteral("чужой"));
    login.confirm->setText(QStringLiteral("чужой"));
    login.confirm->setVisible(confirmShown);
    ModalWatcher watcher;
    window.show();
    login.enter->click();
    QCOMPARE(watcher.messages.size(), 1);
    QVERIFY2(watcher.messages.first().startsWith(
                 QStringLiteral("Ошибка: Файл пароля пользователя Вера повреждён.")),
        qPrintable(watcher.messages.first()));
    QVERIFY(
        watcher.messages.first().contains(QStringLiteral("попросите учителя удалить папку пользователя")));
    QVERIFY(watcher.messages.first().contains(
        QDir::toNativeSeparators(fixture->path(pupils + QStringLiteral("Вера")))));
    QVERIFY(!loggedIn(QStringLiteral("Вера")));
    QCOMPARE(keys(QStringLiteral("Вера")), stored);
    QVERIFY(window.isVisible());
}

// A pupil registered after the list was read (by another viewer) is not registered over.
void tst_WindowAuth::unlistedPupilNotRegisteredOver()
{
    WindowAuth window(nullptr);
    Login login(window);
    const QByteArray digest = PupilKeys::digest(QStringLiteral("пароль"));
    fixture->write(pupils + QStringLiteral("Вера/pupil.keys"), digest);
    login.type(QStringLiteral("Вера"), QStringLiteral("чужой"), QStringLiteral("чужой"));
    QVERIFY(login.confirmShown());
    ModalWatcher watcher;
    window.show();
    login.enter->click();
    QCOMPARE(watcher.messages, QStringList { QStringLiteral("Ошибка: Пользователь Вера уже есть") });
    QVERIFY(!loggedIn(QStringLiteral("Вера")));
    QCOMPARE(keys(QStringLiteral("Вера")), digest);
}

// A key file that cannot be written (a full disk, here a file-size limit) is reported, and the
// pupil, who would not be listed at the next start, is not logged in.
void tst_WindowAuth::failedKeyFileSaveIsReported()
{
    WindowAuth window(nullptr);
    Login login(window);
    login.type(QStringLiteral("Аня"), QStringLiteral("секрет"), QStringLiteral("секрет"));
    ModalWatcher watcher;
    window.show();
    {
        const FileSizeLimit full(0);
        QVERIFY(full.isSet());
        login.enter->click();
    }
    QCOMPARE(watcher.messages,
        QStringList {
            QStringLiteral("Ошибка: Не удалось сохранить пароль пользователя: ") + FileSizeLimit::reason() });
    QVERIFY(!loggedIn(QStringLiteral("Аня")));
    QCOMPARE(keys(QStringLiteral("Аня")), QByteArray("missing"));
    QVERIFY(window.isVisible());
}

// While one viewer runs for a pupil, a second one cannot log that pupil in; other pupils log in
// as usual, and once the first viewer is gone, even killed, the pupil logs in again.
void tst_WindowAuth::onePupilOneViewer()
{
    const QByteArray digest = PupilKeys::digest(QStringLiteral("пароль"));
    fixture->write(pupils + QStringLiteral("Вера/pupil.keys"), digest);
    fixture->write(pupils + QStringLiteral("Гоша/pupil.keys"), digest);
    const auto startViewer = [](QProcess& viewer) {
        viewer.start(
            QStringLiteral(LOGIN_HOLDER), { subjectName, QStringLiteral("Вера"), QStringLiteral("пароль") });
        return viewer.waitForReadyRead(30000) && viewer.readLine().startsWith("logged in");
    };
    const auto logIn = [this](const QString& pupil, QStringList* messages) {
        pupilDir = QDir();
        WindowAuth window(nullptr);
        Login login(window);
        login.type(pupil, QStringLiteral("пароль"));
        login.confirm->hide();
        ModalWatcher watcher;
        window.show();
        login.enter->click();
        *messages = watcher.messages;
        return loggedIn(pupil);
    };
    QStringList messages;
    {
        QProcess first;
        QVERIFY(startViewer(first));
        QVERIFY(!logIn(QStringLiteral("Вера"), &messages));
        QCOMPARE(messages,
            QStringList { QStringLiteral("Ошибка: Пользователь Вера уже работает в другом окне программы. "
                                         "Закройте его, чтобы войти снова.") });
        QVERIFY(logIn(QStringLiteral("Гоша"), &messages));
        QVERIFY(messages.isEmpty());
        // A viewer that ends releases its lock.
        first.closeWriteChannel();
        QVERIFY(first.waitForFinished(30000));
        QCOMPARE(first.exitCode(), 0);
        QVERIFY(!QFileInfo::exists(fixture->path(pupils + QStringLiteral("Вера/pupil.lock"))));
        QVERIFY(logIn(QStringLiteral("Вера"), &messages));
        QVERIFY(messages.isEmpty());
    }
    QVERIFY(logIn(QStringLiteral("Гоша"), &messages));
    QProcess second;
    QVERIFY(startViewer(second));
    second.kill();
    QVERIFY(second.waitForFinished(30000));
    // The killed viewer's lock is left behind, and taken over.
    QVERIFY(QFileInfo::exists(fixture->path(pupils + QStringLiteral("Вера/pupil.lock"))));
    QVERIFY(logIn(QStringLiteral("Вера"), &messages));
    QVERIFY(messages.isEmpty());
}

void tst_WindowAuth::typingClearsPasswords()
{
    WindowAuth window(nullptr);
    Login login(window);
    login.password->setText(QStringLiteral("abc"));
    login.confirm->setText(QStringLiteral("abc"));
    login.name->setEditText(QStringLiteral("Д"));
    QCOMPARE(login.password->text(), QString());
    QCOMPARE(login.confirm->text(), QString());
}

void tst_WindowAuth::escapeDoesNotClose()
{
    WindowAuth window(nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::keyClick(&window, Qt::Key_Escape);
    QVERIFY(window.isVisible());
}

void tst_WindowAuth::rememberPrefixFromEnvironment()
{
    const QByteArray digest = PupilKeys::digest(QStringLiteral("пароль"));
    const QByteArray standard = PupilKeys::token(digest);
    qputenv("TALMIRA_REMEMBER_PREFIX", "abcdefgh");
    QCOMPARE(PupilKeys::rememberPrefix(), QByteArray("abcdefgh"));
    QVERIFY(PupilKeys::token(digest) != standard);
    qputenv("TALMIRA_REMEMBER_PREFIX", "short");
    QCOMPARE(PupilKeys::token(digest), standard);
    qunsetenv("TALMIRA_REMEMBER_PREFIX");
    QCOMPARE(PupilKeys::rememberPrefix().size(), 8);
}

QTEST_MAIN(tst_WindowAuth)
#include "tst_windowauth.moc"
