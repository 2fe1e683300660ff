#include "contentmodelproxy.h"

#include "treemodel.h"

ContentModelProxy::ContentModelProxy(QObject* parent)
    : QSortFilterProxyModel(parent)
{ }

QVariant ContentModelProxy::data(const QModelIndex& index, int role) const
{
    const QModelIndex source = mapToSource(index);
    if (!source.isValid() || (role != Qt::CheckStateRole && role != Qt::FontRole))
        return QSortFilterProxyModel::data(index, role);
    const auto* item = static_cast<const TreeItem*>(source.internalPointer());
    if (role == Qt::CheckStateRole)
        return int(item->checkState);
    const bool bold = !item->children.isEmpty() && !(item->kind & TreeItem::HoldsObjects);
    return TreeModel::itemFont(bold);
}

bool ContentModelProxy::filterAcceptsColumn(int source_column, const QModelIndex&) const
{
    return source_column == 0;
}
