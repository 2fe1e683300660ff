#pragma once

#include <QList>
#include <QVariantList>

#include "treemodel.h"

// The textbook's contents from "data/content.xml": chapters with their start pages and the
// material objects inside them. Objects are never shown: a chapter that holds objects shows as
// a row without children. Tick marks live in the items' checkState.
class ContentModel final : public TreeModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ContentModel)

public:
    ContentModel(const QString& fileName, QObject* parent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // The first object item in pre-order at or below from whose id (column 2) is id.
    TreeItem* findItem(const QString& id, TreeItem* from) const override;

    // Recomputes the tick marks below item bottom-up and appends to checked, in tree order,
    // the column lists of the ticked children of items that hold objects.
    static void collectChecked(TreeItem* item, QList<QVariantList>& checked);

    // Appends to parent the first-version markbook elements for the tests ("con" objects) below
    // item, nested in their chapters; chapters without tests are dropped. Returns whether at
    // least one test was written.
    static bool writeMarkbookTemplate(QDomDocument& doc, QDomNode& parent, TreeItem* item);

    // Writes the first-version markbook of the tree below root whole to path. Returns whether
    // the file was written.
    bool saveMarkbookTemplate(const QString& path, QString* reason = nullptr) const;

    // Every top-level item is checked; kept by the Catalogue each time it recomputes the marks.
    bool allChecked = false;
};
