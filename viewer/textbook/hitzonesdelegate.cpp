#include "hitzonesdelegate.h"

#include <QIcon>
#include <QImage>
#include <QPainter>

namespace {

const QColor selectionColour(204, 216, 224);
// The icon's cell at the row's left; a picture row is never smaller than it.
const QSize iconCell(35, 26);

bool isPictureRow(const QModelIndex& index)
{
    return index.data(Qt::DisplayRole).toString().startsWith(QLatin1Char('$'));
}

// The picture of a picture row; a null image when its path does not load.
QImage pictureOf(const QModelIndex& index)
{
    return QImage(index.data(Qt::DisplayRole).toString().mid(1));
}

} // namespace

void HitzonesDelegate::paint(
    QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QRect rect = option.rect;
    if (option.state & QStyle::State_Selected)
        painter->fillRect(rect, selectionColour);

    if (!isPictureRow(index)) {
        QStyleOptionViewItem plain(option);
        plain.palette.setBrush(QPalette::Highlight, selectionColour);
        QItemDelegate::paint(painter, plain, index);
        return;
    }

    const auto icon = index.data(Qt::DecorationRole).value<QIcon>();
    icon.paint(painter, QRect(rect.topLeft(), iconCell), Qt::AlignCenter, QIcon::Normal, QIcon::Off);
    // The picture keeps its size; only the part that fits the row's width and height is shown.
    // A row too low to show any of it draws none: QPainter reads an empty source as the whole.
    const QImage picture = pictureOf(index);
    const QRect shown = QRect(0, 0, rect.width(), rect.height() - 4) & picture.rect();
    if (!shown.isEmpty())
        painter->drawImage(rect.topLeft() + QPoint(35, 2), picture, shown);
}

QSize HitzonesDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (!isPictureRow(index))
        return QItemDelegate::sizeHint(option, index);
    // A picture that does not load is a null image, 0×0.
    return (pictureOf(index).size() + QSize(40, 4)).expandedTo(iconCell);
}
