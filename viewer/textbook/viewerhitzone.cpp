#include "viewerhitzone.h"

#include "apptables.h"
#include "processmodels.h"
#include "treeitem.h"
#include "wholefile.h"
#include "windowmain.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QScrollArea>
#include <QtEndian>

#include <algorithm>
#include <limits>

QHash<QString, QStringList> hitzoneObjects;
int lastHitzone = -1;

namespace {

constexpr int maxSnapshotHeight = 300;
constexpr int rowHeight = 30;
constexpr int maxVisibleRows = 7;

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

QString column(const TreeItem* item, int index)
{
    return item->itemData.value(index).toString();
}

} // namespace

QString hitzoneKey(const QString& spreadName, int number)
{
    return QStringLiteral("%1-%2").arg(spreadName).arg(number, 2, 10, QLatin1Char('0'));
}

QHash<QString, QStringList> parseHitzoneObjects(const QByteArray& bytes)
{
    StreamReader reader(bytes);
    quint32 count = 0;
    if (!reader.readCount(&count))
        return {};
    QHash<QString, QStringList> table;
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
        table.insert(key, list);
    }
    return table;
}

QHash<QString, QStringList> readHitzoneObjects(const QString& path)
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

ViewerHitzone::ViewerHitzone(int hitzone, const QString& spreadName, const QImage& snapshot, QWidget* parent)
    : QSplitter(Qt::Vertical, parent)
    , objectList(new QListWidget)
    , hitzoneID(hitzone)
{
    setOpaqueResize(false);
    setHandleWidth(2);
    setObjectName(QStringLiteral("hitzone_splitter"));

    const int snapshotHeight = std::min(snapshot.height(), maxSnapshotHeight);
    auto* snapshotArea = new QScrollArea;
    snapshotArea->setFixedHeight(snapshotHeight + 5);
    snapshotArea->setAlignment(Qt::AlignCenter);
    auto* snapshotLabel = new QLabel;
    snapshotLabel->setPixmap(QPixmap::fromImage(snapshot));
    snapshotLabel->setAlignment(Qt::AlignCenter);
    snapshotArea->setWidget(snapshotLabel);
    addWidget(snapshotArea);

    if (hitzoneObjects.isEmpty())
        hitzoneObjects = readHitzoneObjects(QDir::current().filePath(QStringLiteral("data/objects.dat")));
    objectIds = hitzoneObjects[hitzoneKey(spreadName, hitzoneID)];
    qDebug().noquote() << QStringLiteral("%1 ").arg(hitzoneObjects.size());

    objectList->setFrameShape(QFrame::NoFrame);
    objectList->setIconSize(QSize(35, 26));
    connect(objectList, &QListWidget::itemDoubleClicked, this, &ViewerHitzone::selectObject);
    addWidget(objectList);

    // Ids that the contents do not know get no row but still count for the list's height.
    const int count = objectIds.size();
    for (auto id = objectIds.begin(); id != objectIds.end();) {
        if (const TreeItem* item = objectIndex.value(*id)) {
            new QListWidgetItem(groupIconsSmall.value(column(item, 1)), column(item, 0), objectList);
            ++id;
        } else {
            id = objectIds.erase(id);
        }
    }
    const int listHeight = rowHeight * std::min(count, maxVisibleRows) + 15;
    objectList->setFixedHeight(listHeight);
    setSizes({ snapshotHeight + 5, listHeight });
    setFixedHeight(snapshotHeight + listHeight + 8);
}

void ViewerHitzone::selectObject(QListWidgetItem*)
{
    lastHitzone = hitzoneID;
    const int row = objectList->currentRow();
    if (row >= 0 && row < objectIds.size() && windowMain) {
        if (const TreeItem* item = objectIndex.value(objectIds.at(row)))
            windowMain->createWidgetInSheet(column(item, 2));
    }
    if (parentWidget())
        parentWidget()->close();
}
