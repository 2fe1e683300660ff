#pragma once

#include <QItemDelegate>

// Paints list rows in the hitzone list's colours. A row whose text starts with "$" shows its
// icon and, beside it, the picture whose path follows the "$"; any other row is a plain item.
class HitzonesDelegate final : public QItemDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HitzonesDelegate)

public:
    using QItemDelegate::QItemDelegate;

    void paint(
        QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
