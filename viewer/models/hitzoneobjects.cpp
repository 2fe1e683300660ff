#include "hitzoneobjects.h"

#include "wholefile.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <limits>

HitzoneTable hitzoneObjects;

namespace {

// Reads the data stream's values off a byte range, never past its end.
class StreamReader final
{
public:
    explicit StreamReader(const QByteArray& bytes)
        : next(reinterpret_cast<const uchar*>(bytes.constData()))
        , end(next + bytes.size())
    { }

    bool atEnd() const { return next == end; }
    qint64 left() const { return end - next; }

    bool readCount(quint32* value)
    {
        if (left() < 4)
            return false;
        *value = qFromBigEndian<quint32>(next);
        next += 4;
        return true;
    }

    // A length of 0xFFFFFFFF is the null string; an odd length, or one beyond the bytes left,
    // is damage.
    bool readString(QString* text)
    {
        quint32 length = 0;
        if (!readCount(&length))
            return false;
        if (length == 0xFFFFFFFFu) {
            *text = QString();
            return true;
        }
        if (length % 2 != 0 || length > left())
            return false;
        const int units = int(length / 2);
        *text = QString(units, Qt::Uninitialized);
        qFromBigEndian<ushort>(next, units, text->data());
        next += length;
        return true;
    }

private:
    const uchar* next;
    const uchar* end;
};

} // namespace

QString hitzoneKey(const QString& spreadName, int number)
{
    return QStringLiteral("%1-%2").arg(spreadName).arg(number, 2, 10, QLatin1Char('0'));
}

HitzoneTable parseHitzoneObjects(const QByteArray& bytes)
{
    StreamReader reader(bytes);
    quint32 count = 0;
    if (!reader.readCount(&count))
        return {};
    HitzoneTable table;
    // Every entry takes at least 8 bytes, so the count never reserves more than the file holds.
    table.reserve(int(std::min<qint64>(count, reader.left() / 8)));
    for (quint32 i = 0; i < count; ++i) {
        QString key;
        quint32 ids = 0;
        if (!reader.readString(&key) || !reader.readCount(&ids))
            return {};
        QStringList list;
        for (quint32 j = 0; j < ids; ++j) {
            QString id;
            if (!reader.readString(&id))
                return {};
            list.append(id);
            if (reader.atEnd())
                break;
        }
        // An additional entry: an earlier one with the same key stays behind the new one.
        table.insert(key, list);
    }
    return table;
}

HitzoneTable readHitzoneObjects(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const qint64 size = file.size();
    if (size > std::numeric_limits<int>::max())
        return {};
    // Mapped rather than read, so that a large table costs no copy.
    if (const uchar* mapped = size > 0 ? file.map(0, size) : nullptr) {
        const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(mapped), int(size));
        return parseHitzoneObjects(bytes);
    }
    return parseHitzoneObjects(WholeFile::read(path, std::numeric_limits<int>::max() - 1));
}
