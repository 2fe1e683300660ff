#pragma once

#include <QSortFilterProxyModel>

// Column 0 of the contents with tick boxes and bold chapter captions; sorts and filters no rows.
class ContentModelProxy final : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ContentModelProxy)

public:
    explicit ContentModelProxy(QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

protected:
    bool filterAcceptsColumn(int source_column, const QModelIndex& source_parent) const override;
};
