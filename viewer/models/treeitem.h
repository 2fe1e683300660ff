#pragma once

#include <QList>
#include <QVariant>

// One node of every item tree the viewer shows: contents, material lists, favorites, markbook.
// A plain record; an item owns its children.
class TreeItem final
{
    Q_DISABLE_COPY_MOVE(TreeItem)

public:
    // The values the system gives kind. Bit 16 (HoldsObjects) is set for objects and for contents
    // chapters that hold objects directly.
    enum Kind
    {
        PlainKind = 2, // root of a model; material row of a material list
        ChapterKind = 4, // chapter of the contents or the markbook; group row of a material list
        FolderKind = 8, // favorites folder
        ObjectKind = 16, // one material
        ObjectChapterKind = 20, // contents chapter that holds objects directly
        HoldsObjects = 16
    };

    // Starts unchecked and visible, without children. The creator appends it to parent.
    TreeItem(int kind, const QList<QVariant>& itemData, TreeItem* parent);
    ~TreeItem();

    // Gives the item the tick state; unchecked and checked also reach the whole subtree,
    // partially checked changes the item alone.
    void setCheckState(Qt::CheckState state);

    int kind;
    Qt::CheckState checkState = Qt::Unchecked;
    bool visible = true;
    QList<QVariant> itemData;
    QList<TreeItem*> children;
    TreeItem* parent;
};
