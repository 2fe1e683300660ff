#include "skinimages.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>

namespace {

// A decoded file, with the size and time of change it had when it was decoded.
struct Entry
{
    qint64 size = -1;
    QDateTime modified;
    QImage image;
    bool decoded = false;
};

QHash<QString, Entry> entries;

QImage decode(const QString& path)
{
    QImage image(path);
    if (image.hasAlphaChannel())
        return std::move(image).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return image;
}

} // namespace

namespace SkinImages {

QImage image(const QString& path)
{
    if (path.isEmpty())
        return QImage();
    const QFileInfo info(path);
    Entry& entry = entries[info.absoluteFilePath()];
    const qint64 size = info.exists() ? info.size() : -1;
    const QDateTime modified = info.lastModified();
    if (!entry.decoded || entry.size != size || entry.modified != modified) {
        entry.size = size;
        entry.modified = modified;
        entry.image = decode(info.absoluteFilePath());
        entry.decoded = true;
    }
    return entry.image;
}

void clear()
{
    entries.clear();
}

} // namespace SkinImages
