#pragma once

#include <QItemDelegate>

// Paints the markbook rows: each test row tinted by the band of its mark, the mark as a bar in
// the mark column, "не пройден" for a test not taken yet.
class MarkbookDelegate final : public QItemDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MarkbookDelegate)

public:
    explicit MarkbookDelegate(QObject* parent = nullptr);

    void paint(
        QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
