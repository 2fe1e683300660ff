#include "pupilkeys.h"

#include "wholefile.h"

#include <QCryptographicHash>
#include <QDebug>

namespace PupilKeys {

namespace {

const char defaultRememberPrefix[] = "mrv-2003";

} // namespace

QByteArray rememberPrefix()
{
    const QByteArray chosen = qgetenv("TALMIRA_REMEMBER_PREFIX");
    if (chosen.isEmpty())
        return QByteArray(defaultRememberPrefix);
    bool ascii = chosen.size() == 8;
    for (const char c : chosen)
        ascii = ascii && c > 0x20 && c < 0x7f;
    if (!ascii) {
        qWarning("TALMIRA_REMEMBER_PREFIX must be 8 printable ASCII characters; using the default");
        return QByteArray(defaultRememberPrefix);
    }
    return chosen;
}

QByteArray digest(const QString& password)
{
    return QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Md5);
}

QByteArray token(const QByteArray& passwordDigest)
{
    return QCryptographicHash::hash(rememberPrefix() + passwordDigest, QCryptographicHash::Md5);
}

QString tokenText(const QByteArray& rememberToken)
{
    return QString::fromLatin1(WholeFile::beforeFirstNul(rememberToken));
}

bool write(const QString& path, const QByteArray& passwordDigest, bool remember, QString* reason)
{
    return WholeFile::save(path, remember ? token(passwordDigest) + passwordDigest : passwordDigest, reason);
}

bool isKeySize(qint64 size)
{
    return size == plainSize || size == rememberedSize;
}

} // namespace PupilKeys
