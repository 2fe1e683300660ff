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
