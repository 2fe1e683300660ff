#pragma once

#include <QByteArray>
#include <QString>

// The pupil's credentials file "pupil.keys": raw MD5 digests, either 16 bytes (the password
// digest) or 32 bytes (the remembered-password token, then the password digest).
namespace PupilKeys {

constexpr qint64 plainSize = 16;
constexpr qint64 rememberedSize = 32;

// The fixed 8-character prefix hashed into the remembered-password token. The default can be
// replaced through the environment variable TALMIRA_REMEMBER_PREFIX (exactly 8 ASCII
// characters); a token written with another prefix no longer fills in the password.
QByteArray rememberPrefix();

// MD5 of the password text in UTF-8.
QByteArray digest(const QString& password);
// MD5 of the prefix followed by the password digest.
QByteArray token(const QByteArray& digest);
// The token as the password field shows it: its bytes up to the first zero, as Latin-1.
QString tokenText(const QByteArray& token);

// Writes the key file whole: the token first when remember is set, then the digest. False, with
// the system's reason in *reason when given, when the old file (if any) stays as it was.
bool write(const QString& path, const QByteArray& digest, bool remember, QString* reason = nullptr);

// Whether bytes have the size of one of the two forms of a key file.
bool isKeySize(qint64 size);

} // namespace PupilKeys
