#pragma once

#include "treemodel.h"

// The pupil's test results from "markbook.xml": chapters holding the tests of the contents,
// each with its mark (text, "-1.0" when not taken) and the history its movie hands over.
// Columns: caption, mark, an empty right-aligned one; objects also carry id and history.
class MarkbookModel final : public TreeModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MarkbookModel)

public:
    // Reads fileName (the pupil folder's "markbook.xml") at once.
    MarkbookModel(const QString& fileName, QObject* parent);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // The first item in pre-order at or below from whose id (column 3) is id.
    TreeItem* findItem(const QString& id, TreeItem* from) const override;

    // Appends to parent the "chapter" and "object" elements of every descendant of item.
    static void writeItems(QDomDocument& doc, QDomNode& parent, TreeItem* item);

    // Writes the whole model over fileName; an empty model creates no file where none exists.
    // Returns whether the file now holds the model (or, empty, is still absent); when not,
    // *reason (when given) says why.
    bool save(QString* reason = nullptr);
};
