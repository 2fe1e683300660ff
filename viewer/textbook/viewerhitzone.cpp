#include "viewerhitzone.h"

#include "apptables.h"
#include "hitzoneobjects.h"
#include "processmodels.h"
#include "sheethost.h"
#include "treecolumns.h"
#include "treeitem.h"

#include <QDebug>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QScrollArea>

#include <algorithm>

int lastHitzone = -1;

namespace {

constexpr int maxSnapshotHeight = 300;
constexpr int rowHeight = 30;
constexpr int maxVisibleRows = 7;

QString column(const TreeItem* item, int index)
{
    return item->itemData.value(index).toString();
}

} // namespace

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
    // The entry read last for the key; a key that the table lacks is added with an empty list.
    const QString key = hitzoneKey(spreadName, hitzoneID);
    auto entry = hitzoneObjects.find(key);
    if (entry == hitzoneObjects.end())
        entry = hitzoneObjects.insert(key, QStringList());
    objectIds = entry.value();
    qDebug().noquote() << QStringLiteral("%1 ").arg(hitzoneObjects.size());

    objectList->setFrameShape(QFrame::NoFrame);
    objectList->setIconSize(QSize(35, 26));
    connect(objectList, &QListWidget::itemDoubleClicked, this, &ViewerHitzone::selectObject);
    addWidget(objectList);

    // Ids that the contents do not know get no row but still count for the list's height.
    const int count = objectIds.size();
    for (auto id = objectIds.begin(); id != objectIds.end();) {
        if (const TreeItem* item = objectIndex.value(*id)) {
            new QListWidgetItem(groupIconsSmall.value(column(item, ContentColumn::Type)),
                column(item, ContentColumn::Caption), objectList);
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
            windowMain->createWidgetInSheet(column(item, ContentColumn::MaterialId));
    }
    if (parentWidget())
        parentWidget()->close();
}
