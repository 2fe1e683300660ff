#include "favoritesmodel.h"

#include "treecolumns.h"

#include <QDataStream>
#include <QDir>
#include <QDomDocument>
#include <QMimeData>
#include <functional>
#include <limits>

namespace {

const QString mimeType = QStringLiteral("application/favorites");

bool matches(const TreeItem* item, int column, const QString& str)
{
    return item->itemData.value(column).toString().contains(str, Qt::CaseInsensitive);
}

struct DragEntry
{
    qint32 handle;
    qint32 row;
    qint32 column;
};

// The (handle, row, column) triples of the drag data; empty when the data is short or holds
// nothing.
QList<DragEntry> readDragData(const QByteArray& bytes)
{
    QList<DragEntry> entries;
    QDataStream stream(bytes);
    while (!stream.atEnd()) {
        DragEntry entry {};
        stream >> entry.handle >> entry.row >> entry.column;
        if (stream.status() != QDataStream::Ok)
            return {};
        entries.append(entry);
    }
    return entries;
}

} // namespace

void TreeModel::readFavorites(const QDomNode& node)
{
    readChildElements(node, root, &TreeModel::readFavoritesItem);
}

// Elements other than "folder" and "object" are skipped with everything inside them: the
// writer could not write them back.
void TreeModel::readFavoritesItem(const QDomElement& element, TreeItem* parent)
{
    const QString tag = element.tagName();
    TreeItem* item = nullptr;
    if (tag == QLatin1String("folder")) {
        item = new TreeItem(TreeItem::FolderKind,
            { element.attribute(QStringLiteral("caption")), element.attribute(QStringLiteral("id")) },
            parent);
    } else if (tag == QLatin1String("object")) {
        item = new TreeItem(TreeItem::ObjectKind,
            { element.attribute(QStringLiteral("caption")), element.attribute(QStringLiteral("type")),
                element.attribute(QStringLiteral("id")), element.attribute(QStringLiteral("path")),
                element.attribute(QStringLiteral("name")) },
            parent);
    } else {
        return;
    }
    parent->children.append(item);
    readChildElements(element, item, &TreeModel::readFavoritesItem);
}

FavoritesModel::FavoritesModel(const QString& fileName_, QObject* parent)
    : TreeModel(fileName_, QStringLiteral("favorites"), parent)
{
    root->itemData = { tr("  Избранное") };
    const QDir current = QDir::current();
    folderIcon.addFile(current.absoluteFilePath(QStringLiteral("theme/other/icons/folder_expanded.png")),
        QSize(), QIcon::Normal, QIcon::On);
    folderIcon.addFile(current.absoluteFilePath(QStringLiteral("theme/other/icons/folder_collapsed.png")),
        QSize(), QIcon::Normal, QIcon::Off);
}

QVariant FavoritesModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.column() != 0)
        return {};
    const TreeItem* item = itemFor(index);
    if (item->kind == TreeItem::FolderKind) {
        if (role == Qt::DecorationRole)
            return folderIcon;
        if (role == Qt::FontRole)
            return itemFont(true);
        if (role == Qt::EditRole)
            return item->itemData.value(FavoritesColumn::Caption);
    } else if (item->kind == TreeItem::ObjectKind && (role == Qt::DisplayRole || role == Qt::EditRole)) {
        return item->itemData.value(FavoritesColumn::Name);
    }
    return TreeModel::data(index, role);
}

bool FavoritesModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    TreeItem* item = itemFor(index);
    const int column = item->kind == TreeItem::ObjectKind ? FavoritesColumn::Name : index.column();
    if (column >= item->itemData.size())
        return false;
    item->itemData[column] = value;
    emit dataChanged(index, index);
    return true;
}

Qt::ItemFlags FavoritesModel::flags(const QModelIndex& index) const
{
    const Qt::ItemFlags always = Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
    return index.isValid() ? always | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled : always;
}

QStringList FavoritesModel::mimeTypes() const
{
    return { mimeType };
}

Qt::DropActions FavoritesModel::supportedDropActions() const
{
    return Qt::MoveAction;
}

QMimeData* FavoritesModel::mimeData(const QModelIndexList& indexes) const
{
    auto* mime = new QMimeData;
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    if (!indexes.isEmpty() && indexes.first().isValid()) {
        const QModelIndex& index = indexes.first();
        dragItem = itemFor(index);
        // Never 0, so a zeroed drag names nothing.
        dragHandle = dragHandle == std::numeric_limits<qint32>::max() ? 1 : dragHandle + 1;
        stream << dragHandle << qint32(index.row()) << qint32(index.column());
    }
    mime->setData(mimeType, bytes);
    return mime;
}

bool FavoritesModel::holds(const TreeItem* item, const TreeItem* from) const
{
    if (from == item)
        return true;
    for (const TreeItem* child : from->children) {
        if (holds(item, child))
            return true;
    }
    return false;
}

TreeItem* FavoritesModel::resolveHandle(qint32 handle) const
{
    if (handle == 0 || handle != dragHandle || !dragItem || dragItem == root)
        return nullptr;
    // Compared as an address only: the item is used once the tree is known to hold it.
    return holds(dragItem, root) ? dragItem : nullptr;
}

QModelIndex FavoritesModel::indexOf(TreeItem* item) const
{
    if (item == root || !item->parent)
        return {};
    return createIndex(item->parent->children.indexOf(item), 0, item);
}

bool FavoritesModel::dropMimeData(
    const QMimeData* data, Qt::DropAction action, int, int column, const QModelIndex& parent)
{
    if (!data || !data->hasFormat(mimeType))
        return false;
    if (action == Qt::IgnoreAction)
        return true;
    if (column > 0 || !parent.isValid())
        return false;
    TreeItem* folder = itemFor(parent);
    if (folder->kind == TreeItem::ObjectKind)
        return false;

    const QList<DragEntry> entries = readDragData(data->data(mimeType));
    if (entries.isEmpty())
        return false;
    for (const DragEntry& entry : entries) {
        const TreeItem* item = resolveHandle(entry.handle);
        // An entry cannot go into itself or below itself.
        if (!item || holds(folder, item))
            return false;
    }
    for (const DragEntry& entry : entries) {
        TreeItem* item = resolveHandle(entry.handle);
        if (entry.row == -1)
            copyItem(item, folder);
        else
            moveItem(item, folder);
        emit scrollUpdate();
    }
    return true;
}

QModelIndex FavoritesModel::appendItem(const QModelIndex& parent, int kind, const QList<QVariant>& columns)
{
    TreeItem* folder = itemFor(parent);
    const int row = folder->children.size();
    beginInsertRows(indexOf(folder), row, row);
    auto* item = new TreeItem(kind, columns, folder);
    folder->children.append(item);
    endInsertRows();
    return createIndex(row, 0, item);
}

void FavoritesModel::removeItem(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    TreeItem* item = itemFor(index);
    TreeItem* from = item->parent;
    const int row = from->children.indexOf(item);
    if (row < 0)
        return;
    if (dragItem && holds(dragItem, item))
        dragItem = nullptr;
    beginRemoveRows(indexOf(from), row, row);
    from->children.removeAt(row);
    endRemoveRows();
    delete item;
}

// Moves item with its whole subtree to the end of folder.
void FavoritesModel::moveItem(TreeItem* item, TreeItem* folder)
{
    TreeItem* from = item->parent;
    const int row = from->children.indexOf(item);
    // Refused only when the item already is the folder's last entry: then nothing moves.
    if (!beginMoveRows(indexOf(from), row, row, indexOf(folder), folder->children.size()))
        return;
    from->children.removeAt(row);
    folder->children.append(item);
    item->parent = folder;
    item->visible = true;
    endMoveRows();
    emit scrollUpdate();
}

// Appends a copy of item with its whole subtree to folder; the original stays.
void FavoritesModel::copyItem(const TreeItem* item, TreeItem* folder)
{
    const int row = folder->children.size();
    beginInsertRows(indexOf(folder), row, row);
    std::function<void(const TreeItem*, TreeItem*)> copy = [&copy](const TreeItem* source, TreeItem* target) {
        auto* duplicate = new TreeItem(source->kind, source->itemData, target);
        target->children.append(duplicate);
        for (const TreeItem* child : source->children)
            copy(child, duplicate);
    };
    copy(item, folder);
    endInsertRows();
    emit scrollUpdate();
}

void FavoritesModel::update(const QString& str)
{
    emit layoutAboutToBeChanged();
    for (TreeItem* item : qAsConst(root->children)) {
        if (item->kind != TreeItem::FolderKind) {
            item->visible = matches(item, FavoritesColumn::Name, str);
        } else {
            item->visible = matches(item, FavoritesColumn::Caption, str);
            markMatches(str, item);
        }
    }
    emit layoutChanged();
}

void FavoritesModel::markMatches(const QString& str, TreeItem* folder)
{
    bool found = false;
    for (TreeItem* child : qAsConst(folder->children)) {
        if (child->kind == TreeItem::FolderKind) {
            child->visible = matches(child, FavoritesColumn::Caption, str) || folder->visible;
            markMatches(str, child);
            if (child->visible)
                found = true;
        } else if (matches(child, FavoritesColumn::Name, str)) {
            child->visible = true;
            found = true;
        } else {
            child->visible = folder->visible;
        }
    }
    if (found)
        folder->visible = true;
}

void FavoritesModel::writeItems(QDomDocument& doc, QDomNode& parent, TreeItem* item)
{
    for (TreeItem* child : qAsConst(item->children)) {
        if (child->kind == TreeItem::FolderKind) {
            QDomElement folder = doc.createElement(QStringLiteral("folder"));
            folder.setAttribute(
                QStringLiteral("caption"), child->itemData.value(FavoritesColumn::Caption).toString());
            parent.appendChild(folder);
            writeItems(doc, folder, child);
        } else if (child->kind == TreeItem::ObjectKind) {
            QDomElement object = doc.createElement(QStringLiteral("object"));
            static const char* const attributes[] = { "caption", "type", "id", "path", "name" };
            for (int column = 0; column < 5; ++column)
                object.setAttribute(
                    QLatin1String(attributes[column]), child->itemData.value(column).toString());
            parent.appendChild(object);
        }
    }
}

bool FavoritesModel::save(QString* reason)
{
    return saveTree(QStringLiteral("favorites"), &FavoritesModel::writeItems, reason);
}
