#include "treeitem.h"

TreeItem::TreeItem(int kind_, const QList<QVariant>& itemData_, TreeItem* parent_)
    : kind(kind_)
    , itemData(itemData_)
    , parent(parent_)
{ }

TreeItem::~TreeItem()
{
    qDeleteAll(children);
}

void TreeItem::setCheckState(Qt::CheckState state)
{
    checkState = state;
    if (state == Qt::PartiallyChecked)
        return;
    for (TreeItem* child : qAsConst(children))
        child->setCheckState(state);
}
