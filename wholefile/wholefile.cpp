#include "wholefile.h"

#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace WholeFile {

bool save(const QString& path, const QByteArray& bytes, QString* reason)
{
    QSaveFile file(path);
    // Unbuffered, so that every write reaches the file system at once: a buffered save keeps a
    // small file in memory until commit, which on a full disk then reports success and leaves
    // an empty file in place of the old one.
    bool saved = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    // A write cut short (the disk filled up on the way) is followed by one more for the rest,
    // which fails with the system's reason.
    for (qint64 done = 0; saved && done < bytes.size();) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        saved = written > 0;
        done += written;
    }
    saved = saved && file.commit();
    if (!saved && reason)
        *reason = file.errorString();
    return saved;
}

bool saveDocument(const QString& path, const QDomDocument& document, QString* reason)
{
    return save(path, document.toByteArray(4), reason);
}

QByteArray read(const QString& path, qint64 maxSize, bool* ok)
{
    if (ok)
        *ok = false;
    // Only regular files: a pipe or a device in a file's place would never end.
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly) || file.size() > maxSize)
        return {};
    // One byte more than the size, so that a file that grew or shrank while it was read is
    // refused rather than read in part.
    const qint64 size = file.size();
    const QByteArray bytes = file.read(size + 1);
    if (bytes.size() != size || file.error() != QFileDevice::NoError)
        return {};
    if (ok)
        *ok = true;
    return bytes;
}

QByteArray beforeFirstNul(const QByteArray& bytes)
{
    const int end = bytes.indexOf('\0');
    return end < 0 ? bytes : bytes.left(end);
}

} // namespace WholeFile
