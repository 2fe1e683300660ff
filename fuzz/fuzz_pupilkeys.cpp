// A pupil's "pupil.keys" as the login reads it: the listed pupil is chosen, the form shows
// what the key file's size says, and Enter submits. The first input byte sets the form (bit 0:
// remember box ticked, bit 1: the password "пароль" typed), the rest is the key file.
//
// Whatever the file holds, the login ends with pupilDir in the per-user folder or in the
// pupil's folder, and the key file is afterwards unchanged, remembered (a 16-byte file of the
// typed password with the remember box ticked), or the new registration of the listed name
// (a file of another size while the registration fields show).

#include "apptables.h"
#include "fuzzsupport.h"
#include "pupildir.h"
#include "pupilkeys.h"
#include "windowauth.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTimer>

namespace {

const QString password = QStringLiteral("пароль");

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Fuzz::initialise(true);
    qputenv("XDG_DATA_HOME", Fuzz::scratchPath(QStringLiteral("home")).toUtf8());
    subjectName = QStringLiteral("Ливорна");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const bool remember = data[0] & 1;
    const bool typed = data[0] & 2;
    const QByteArray keys = Fuzz::input(data + 1, size - 1);
    const QString folder = QDir(perUserFolder()).filePath(QStringLiteral("pupils/pupil1"));
    const QString keyFile = folder + QStringLiteral("/pupil.keys");
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    Fuzz::writeScratch(QDir(Fuzz::scratchPath(QString())).relativeFilePath(keyFile), keys);

    WindowAuth login(nullptr);
    if (auto* box = login.findChild<QCheckBox*>(); box && box->isVisibleTo(&login))
        box->setChecked(remember);
    if (typed) {
        auto* field = login.findChild<QLineEdit*>(QStringLiteral("lineedit_password"));
        FUZZ_CHECK(field);
        field->setText(password);
    }
    // A refused password opens a message box; it is answered as the pupil would.
    QTimer::singleShot(0, [] {
        if (QWidget* box = QApplication::activeModalWidget())
            box->close();
    });
    QMetaObject::invokeMethod(&login, "selectPupil");
    FUZZ_CHECK(!QApplication::activeModalWidget());

    FUZZ_CHECK(pupilDir.absolutePath() == QDir(perUserFolder()).absolutePath()
        || pupilDir.absolutePath() == QDir(folder).absolutePath());
    const QByteArray after = contents(keyFile);
    const QByteArray digest = PupilKeys::digest(typed ? password : QString());
    const bool unchanged = after == keys;
    const bool remembered = keys.size() == PupilKeys::plainSize && keys == digest && remember
        && after == PupilKeys::token(digest) + digest;
    const bool registered = keys.size() != PupilKeys::plainSize && keys.size() != PupilKeys::rememberedSize
        && (after == digest || after == PupilKeys::token(digest) + digest);
    FUZZ_CHECK(unchanged || remembered || registered);
    return 0;
}
