#include "markbookdelegate.h"

#include <QLocale>
#include <QPainter>
#include <cmath>

#include "treecolumns.h"
#include "treeitem.h"

namespace {

struct Band
{
    QColor tint;
    QColor frame;
    QColor fill;
};

// The band of a mark that was taken. Marks between the bands (exactly 0.33 or 0.66) go to the
// band above; negative marks count as 0 and 0.99 as band 3.
Band bandOf(double mark)
{
    if (mark < 0.33)
        return { QColor(255, 18, 16, 60), QColor(126, 1, 0), QColor(255, 18, 16) };
    if (mark < 0.66)
        return { QColor(255, 126, 25, 60), QColor(156, 77, 0), QColor(255, 126, 25) };
    if (mark <= 0.99)
        return { QColor(206, 220, 47, 60), QColor(118, 110, 1), QColor(206, 220, 47) };
    return { QColor(101, 232, 66, 60), QColor(4, 129, 0), QColor(101, 232, 66) };
}

const QColor selectionColour(201, 253, 204);

} // namespace

MarkbookDelegate::MarkbookDelegate(QObject* parent)
    : QItemDelegate(parent)
{ }

void MarkbookDelegate::paint(
    QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (!index.isValid())
        return;
    const auto* item = static_cast<const TreeItem*>(index.internalPointer());
    const QRect rect = option.rect;
    const bool selected = option.state & QStyle::State_Selected;
    const bool object = item->kind == TreeItem::ObjectKind;

    // Marks are text; only here are they read as numbers. Text that is no finite number counts
    // as 0.
    double mark = object ? QLocale::c().toDouble(item->itemData.value(MarkbookColumn::Mark).toString()) : 0;
    if (!std::isfinite(mark))
        mark = 0;
    const bool taken = mark != -1;

    if (object && !selected && taken) {
        QRect tint = rect;
        if (index.column() == MarkbookColumn::Caption)
            tint.setLeft(0);
        painter->fillRect(tint, bandOf(mark).tint);
    }

    if (object && index.column() == MarkbookColumn::Mark) {
        if (selected)
            painter->fillRect(rect, selectionColour);
        painter->save();
        if (taken) {
            const Band band = bandOf(mark);
            const QRect frame = rect.adjusted(0, 1, 0, -1);
            const QRect inner = rect.adjusted(1, 2, -1, -2);
            painter->fillRect(frame, band.frame);
            painter->fillRect(inner, Qt::white);
            const double share = qBound(0.0, mark, 1.0);
            painter->fillRect(
                QRect(inner.left(), inner.top(), int(std::trunc(inner.width() * share)), inner.height()),
                band.fill);
        } else {
            painter->drawText(rect, Qt::AlignCenter, tr("не пройден"));
        }
        painter->restore();
        return;
    }

    if (!selected) {
        QItemDelegate::paint(painter, option, index);
        return;
    }

    painter->fillRect(rect, selectionColour);
    const QString text = item->itemData.value(index.column()).toString();
    if (index.column() == MarkbookColumn::Blank)
        painter->drawText(
            object ? rect.adjusted(0, 0, -3, 0) : rect.adjusted(3, 0, 0, 0), Qt::AlignRight, text);
    else
        painter->drawText(rect.adjusted(3, 0, 0, 0), Qt::AlignLeft, text);
}
