#include "skinimages.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QHash>

#include <future>

namespace {

// A decoded (or still decoding) file, with the size and time of change it had when its
// decoding started.
struct Entry
{
    qint64 size = -1;
    QDateTime modified;
    SkinImages::Picture image;
};

QHash<QString, Entry>& entries()
{
    static QHash<QString, Entry> table;
    // Decoding threads still running finish before the application object goes, while the
    // image plugins are still there.
    static const bool cleared = (qAddPostRoutine(SkinImages::clear), true);
    Q_UNUSED(cleared)
    return table;
}

QImage decode(const QString& path)
{
    QImage image(path);
    if (image.hasAlphaChannel())
        return std::move(image).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return image;
}

// The entry of a file as it is now on disk; a new or changed file starts decoding, on a
// worker thread when asked to.
Entry& entryFor(const QString& path, std::launch policy)
{
    const QFileInfo info(path);
    const QString key = info.absoluteFilePath();
    Entry& entry = entries()[key];
    const qint64 size = info.exists() ? info.size() : -1;
    const QDateTime modified = info.lastModified();
    if (!entry.image.valid() || entry.size != size || entry.modified != modified) {
        entry.size = size;
        entry.modified = modified;
        entry.image = std::async(policy, decode, key).share();
    }
    return entry;
}

} // namespace

namespace SkinImages {

void prefetch(const QStringList& paths)
{
    for (const QString& path : paths)
        entryFor(path, std::launch::async);
}

Picture picture(const QString& path)
{
    if (path.isEmpty()) {
        static const Picture none = std::async(std::launch::deferred, [] { return QImage(); }).share();
        return none;
    }
    return entryFor(path, std::launch::deferred).image;
}

QImage image(const QString& path)
{
    return picture(path).get();
}

void clear()
{
    entries().clear();
}

} // namespace SkinImages
