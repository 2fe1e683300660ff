#include "windowauth.h"

#include "fileio.h"
#include "pupilkeys.h"
#include "titlebutton.h"
#include "unsavedwork.h"
#include "wholefile.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace {

const QString pupilsFolder = QStringLiteral("pupils");
const QString keysName = QStringLiteral("pupil.keys");

// A new pupil's name becomes a folder: no separators, no characters the file systems refuse.
bool acceptableNewName(const QString& name)
{
    if (name == QLatin1String(" ") || !FileIO::isPlainComponent(name))
        return false;
    for (const QChar c : QStringLiteral("\\/:*?\"><|")) {
        if (name.contains(c))
            return false;
    }
    return true;
}

} // namespace

WindowAuth::WindowAuth(QWidget* parent)
    : ShellWindow(&authSkin, parent)
    , comboName(new QComboBox(this))
    , lineEditPassword(new QLineEdit(this))
    , lineEditConfirm(new QLineEdit(this))
    , labelPassword(new QLabel(tr("Пароль:"), this))
    , labelConfirm(new QLabel(tr("Подтверждение:"), this))
    , checkBoxRemember(new QCheckBox(tr("Запомнить пароль"), this))
{
    comboName->setObjectName(QStringLiteral("uname"));
    comboName->setEditable(true);
    comboName->setMinimumWidth(180);
    lineEditPassword->setObjectName(QStringLiteral("lineedit_password"));
    lineEditPassword->setEchoMode(QLineEdit::Password);
    lineEditConfirm->setObjectName(QStringLiteral("lineedit_confirm"));
    lineEditConfirm->setEchoMode(QLineEdit::Password);

    auto* outer = new QGridLayout;
    outer->setContentsMargins(3, 3, 3, 3);
    outer->setSizeConstraint(QLayout::SetFixedSize);
    outer->setRowMinimumHeight(0, 26);
    auto* titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(0, 0, 0, 0);
    titleRow->setSpacing(2);
    QPushButton* buttonClose = createTitleButton(this, "button_window_close", QSize(29, 29));
    titleRow->addWidget(buttonClose, 0, Qt::AlignRight);
    outer->addLayout(titleRow, 0, 0);

    auto* form = new QGridLayout;
    form->setContentsMargins(20, 20, 20, 20);
    form->setSpacing(6);
    form->setSizeConstraint(QLayout::SetFixedSize);
    form->addWidget(new QLabel(tr("Имя пользователя:"), this), 0, 0);
    form->addWidget(comboName, 0, 1);
    form->addWidget(labelPassword, 1, 0, Qt::AlignRight);
    form->addWidget(lineEditPassword, 1, 1);
    form->addWidget(labelConfirm, 2, 0, Qt::AlignRight);
    form->addWidget(lineEditConfirm, 2, 1, Qt::AlignTop);
    form->setRowStretch(2, 1);
    form->addWidget(checkBoxRemember, 3, 1, Qt::AlignRight | Qt::AlignBottom);
    form->setRowMinimumHeight(4, 10);
    auto* buttonEnter = new QPushButton(this);
    buttonEnter->setObjectName(QStringLiteral("button_enter"));
    buttonEnter->setFixedSize(83, 36);
    form->addWidget(buttonEnter, 5, 0, 1, 2, Qt::AlignHCenter | Qt::AlignBottom);
    outer->addLayout(form, 1, 0);

    connect(buttonClose, &QPushButton::clicked, qApp, &QCoreApplication::quit);
    connect(comboName, &QComboBox::editTextChanged, this, &WindowAuth::changePupil);
    connect(comboName->lineEdit(), &QLineEdit::returnPressed, this, &WindowAuth::selectPupil);
    connect(lineEditPassword, &QLineEdit::returnPressed, this, &WindowAuth::selectPupil);
    connect(lineEditConfirm, &QLineEdit::returnPressed, this, &WindowAuth::selectPupil);
    connect(buttonEnter, &QPushButton::clicked, this, &WindowAuth::selectPupil);

    pupilDir = QDir(perUserFolder());
    loadPupils();
    setLayout(outer);
    setWindowTitle(tr("Введите имя пользователя"));
}

void WindowAuth::loadPupils()
{
    // The folders above "pupils" are created as needed, the user's data folder included: it
    // may be missing on a fresh account, and the XDG rules let a program create it.
    QDir dir(pupilDir);
    dir.mkpath(QStringLiteral("."));
    if (!dir.exists(pupilsFolder) && !dir.mkdir(pupilsFolder)) {
        QMessageBox::critical(
            parentWidget(), tr("Ошибка"), tr("Не могу создать каталог pupils"), QMessageBox::Ok);
        return;
    }
    dir.cd(pupilsFolder);
    for (const QString& name :
        dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Unsorted)) {
        if (QFileInfo::exists(dir.filePath(name + QLatin1Char('/') + keysName)))
            comboName->addItem(name);
    }
}

QString WindowAuth::keyFile(const QString& name) const
{
    if (!FileIO::isPlainComponent(name))
        return QString();
    return pupilDir.filePath(pupilsFolder + QLatin1Char('/') + name + QLatin1Char('/') + keysName);
}

void WindowAuth::changePupil(const QString& name)
{
    lineEditPassword->clear();
    lineEditConfirm->clear();
    if (comboName->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0) {
        labelConfirm->show();
        lineEditConfirm->show();
        checkBoxRemember->show();
        return;
    }
    const QByteArray keys = WholeFile::read(keyFile(name), PupilKeys::rememberedSize);
    if (keys.size() == PupilKeys::plainSize) {
        labelConfirm->hide();
        lineEditConfirm->hide();
        checkBoxRemember->show();
    } else if (keys.size() == PupilKeys::rememberedSize) {
        lineEditPassword->setText(PupilKeys::tokenText(keys.left(int(PupilKeys::plainSize))));
        labelConfirm->hide();
        lineEditConfirm->hide();
        checkBoxRemember->hide();
    }
}

void WindowAuth::selectPupil()
{
    const QString name = comboName->currentText();
    const QByteArray digest = PupilKeys::digest(lineEditPassword->text());
    const bool accepted
        = lineEditConfirm->isVisibleTo(this) ? registerPupil(name, digest) : checkPupil(name, digest);
    if (!accepted)
        return;
    // One viewer per pupil: a second one would write its own marks and favorites over the
    // first one's.
    if (!lockPupilFolder(pupilDir.filePath(pupilsFolder + QLatin1Char('/') + name))) {
        showError(tr("Пользователь %1 уже работает в другом окне программы. Закройте его, чтобы войти снова.")
                      .arg(name));
        return;
    }
    // A folder that cannot be entered leaves pupilDir as it was: the viewer then ends as
    // after a cancelled login.
    pupilDir.cd(pupilsFolder + QLatin1Char('/') + name);
    close();
}

bool WindowAuth::registerPupil(const QString& name, const QByteArray& digest)
{
    // A name whose folder cannot be made (longer than the file system allows, say) is as
    // unusable as one with a forbidden character.
    if (!acceptableNewName(name)
        || !pupilDir.mkpath(pupilsFolder + QLatin1Char('/') + name + QStringLiteral("/comments"))) {
        showError(tr("Недопустимые символы в имени пользователя"));
        return false;
    }
    const QString path = keyFile(name);
    // A key file already there belongs to a pupil, whether listed or not.
    if (QFileInfo::exists(path)) {
        if (PupilKeys::isKeySize(QFileInfo(path).size()) && QFileInfo(path).isFile())
            showError(tr("Пользователь %1 уже есть").arg(name));
        else
            refuseDamagedKeys(name);
        return false;
    }
    if (lineEditPassword->text() != lineEditConfirm->text()) {
        showError(tr("Пароли не совпадают"));
        return false;
    }
    // A key file that could not be written leaves no pupil: the next start would not list it.
    QString reason;
    if (!PupilKeys::write(path, digest, checkBoxRemember->isChecked(), &reason)) {
        warnUnsavedWork(this, PupilWork::Password, reason);
        return false;
    }
    return true;
}

bool WindowAuth::checkPupil(const QString& name, const QByteArray& digest)
{
    const QString path = keyFile(name);
    if (path.isEmpty())
        return false;
    bool ok = false;
    const QByteArray stored = WholeFile::read(path, PupilKeys::rememberedSize, &ok);
    bool accepted = false;
    if (ok && stored.size() == PupilKeys::plainSize) {
        accepted = stored == digest;
        QString reason;
        if (accepted && checkBoxRemember->isChecked() && !PupilKeys::write(path, digest, true, &reason))
            warnUnsavedWork(this, PupilWork::Password, reason);
    } else if (ok && stored.size() == PupilKeys::rememberedSize) {
        const QByteArray storedDigest = stored.mid(int(PupilKeys::plainSize));
        accepted = lineEditPassword->text() == PupilKeys::tokenText(PupilKeys::token(storedDigest))
            || digest == storedDigest;
    } else {
        if (QFileInfo::exists(path))
            refuseDamagedKeys(name);
        return false;
    }
    if (!accepted)
        showError(tr("Неверный пароль"));
    return accepted;
}

void WindowAuth::refuseDamagedKeys(const QString& name)
{
    const QString folder
        = QDir::toNativeSeparators(pupilDir.filePath(pupilsFolder + QLatin1Char('/') + name));
    showError(tr("Файл пароля пользователя %1 повреждён. Чтобы снова войти под этим именем, попросите "
                 "учителя удалить папку пользователя:\n%2")
                  .arg(name, folder));
}

void WindowAuth::showError(const QString& text)
{
    QMessageBox::critical(this, tr("Ошибка"), text, QMessageBox::Ok);
}
