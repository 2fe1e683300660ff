#pragma once

#include <QSortFilterProxyModel>

// Shows only the favorites entries that the last search left visible.
class FavoritesModelProxy final : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FavoritesModelProxy)

public:
    explicit FavoritesModelProxy(QObject* parent = nullptr);

    // An entry without children has no rows, told without the filter's bookkeeping for it.
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
};
