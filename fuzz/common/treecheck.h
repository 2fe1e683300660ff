#pragma once

#include <QList>
#include <QStringList>

#include <functional>

class QAbstractItemModel;
class TreeItem;

// Checks shared by the targets of the XML model files.
namespace TreeCheck {

// One item as a reader built it: kind and columns as text, with its children.
struct Node
{
    int kind = 0;
    QStringList columns;
    QList<Node> children;

    bool operator==(const Node& other) const
    {
        return kind == other.kind && columns == other.columns && children == other.children;
    }
};

// The part of an item that its file keeps: the columns the writer writes, or false when the
// writer drops the item with its subtree.
using Kept = std::function<bool(const TreeItem* item, QStringList* columns)>;

// What "favorites.xml" keeps: folders with their caption only (the id is never written) and
// objects with all five columns.
bool favoritesKept(const TreeItem* item, QStringList* columns);

// The subtree below item as its writer keeps it. Children of objects are left out:
// no writer writes them.
Node snapshot(const TreeItem* item, const Kept& kept);

// A pupil's file that the model could not read is set aside unchanged as "<file>.damaged"
// before the save replaces it, and only a file that gave nothing is; aborts otherwise.
void checkSetAside(const QString& file, const QByteArray& input, const Node& read);

// Every child names its parent, and no item occurs twice in the tree; aborts otherwise.
void checkLinks(const TreeItem* root);

// Walks the whole model through QAbstractItemModel as a view does (every index, every role a
// view asks for) under Qt's model tester, and aborts on an inconsistent answer (the tester's
// reports abort through Fuzz::initialise's message handler).
void walkModel(QAbstractItemModel* model);

} // namespace TreeCheck
