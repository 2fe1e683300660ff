#pragma once

#include <QList>
#include <QVariantList>

#include "treemodel.h"

// A material list of the Catalogue: the materials of the ticked chapters, flat or grouped by
// material type, keeping only those whose caption contains the search text. Rebuilt whole from
// a list of material rows (contents object columns: caption, type, id, path).
class MaterialModel final : public TreeModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MaterialModel)

public:
    explicit MaterialModel(QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // Replaces every row by the rows built from list. list is sorted in place (by type title and
    // name when grouped, by name otherwise); the model keeps a copy in materials.
    void rebuild(QList<QVariantList>& list);

    bool grouped = true;
    QString filter;
    QList<QVariantList> materials;

public slots:
    void groupByType(bool group);
    void update(QString str);
};

// The two sort orders of material rows; each argument holds one row (a QVariantList). Names
// are compared from their first word character on, by UTF-16 code units.
bool lessThanByName(const QVariant& a, const QVariant& b);
bool lessThanByTypeAndName(const QVariant& a, const QVariant& b);
