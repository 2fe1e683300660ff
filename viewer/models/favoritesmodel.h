#pragma once

#include <QIcon>
#include <QStringList>

#include "treemodel.h"

class QMimeData;

// The pupil's favorites from "favorites.xml": folders nested to any depth holding bookmarked
// materials. One column: folders by caption, materials by the pupil's name for them. Entries
// are renamed in place and moved between folders by drag and drop.
class FavoritesModel final : public TreeModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FavoritesModel)

public:
    // Reads fileName (the pupil folder's "favorites.xml") at once.
    FavoritesModel(const QString& fileName, QObject* parent);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
        const QModelIndex& parent) override;
    Qt::DropActions supportedDropActions() const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Appends a new entry of kind with columns as the last child of the folder behind parent (the
    // root for an invalid index), announced as one inserted row. Returns its index.
    QModelIndex appendItem(const QModelIndex& parent, int kind, const QList<QVariant>& columns);
    // Takes the entry behind index out of the tree, announced as one removed row, and frees it
    // with its whole subtree.
    void removeItem(const QModelIndex& index);

    // The recursive step of the search below folder.
    void markMatches(const QString& str, TreeItem* folder);

    // Appends to parent the "folder" and "object" elements of every descendant of item.
    static void writeItems(QDomDocument& doc, QDomNode& parent, TreeItem* item);

    // Writes the whole model over fileName. Returns whether the file now holds it; when not,
    // *reason (when given) says why.
    bool save(QString* reason = nullptr);

    QIcon folderIcon; // expanded (On) and collapsed (Off) folder pictures

signals:
    void dropped(QModelIndex index);
    void scrollUpdate();

public slots:
    // The search: marks visible the entries whose name (folders: caption) contains str, case
    // aside, with the folders above them and everything inside matching folders.
    void update(const QString& str);

private:
    QModelIndex indexOf(TreeItem* item) const;
    bool holds(const TreeItem* item, const TreeItem* from) const;
    // The item a drag handle names, when that item is still in the tree; otherwise null.
    TreeItem* resolveHandle(qint32 handle) const;
    void moveItem(TreeItem* item, TreeItem* folder);
    void copyItem(const TreeItem* item, TreeItem* folder);

    // The drag data names the dragged item by a handle, never by its address: only the handle
    // of the latest drag is known, and a drop checks that its item is still in the tree.
    mutable qint32 dragHandle = 0;
    mutable TreeItem* dragItem = nullptr;
};
