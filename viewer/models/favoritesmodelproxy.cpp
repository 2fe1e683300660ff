#include "favoritesmodelproxy.h"

#include "treeitem.h"

FavoritesModelProxy::FavoritesModelProxy(QObject* parent)
    : QSortFilterProxyModel(parent)
{ }

bool FavoritesModelProxy::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QModelIndex source = sourceModel()->index(sourceRow, 0, sourceParent);
    return source.isValid() && static_cast<const TreeItem*>(source.internalPointer())->visible;
}

int FavoritesModelProxy::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() && !sourceModel()->hasChildren(mapToSource(parent)))
        return 0;
    return QSortFilterProxyModel::rowCount(parent);
}
