#pragma once

#include <QList>
#include <QVariant>
#include <QWidget>

class QItemSelection;
class QModelIndex;
class QPushButton;
class QTreeView;

// The pupil's favorites: a tree of folders and materials with buttons to create a folder,
// delete an entry and export a material's files. Entries are renamed in place and moved by
// drag and drop. Every instance shows the one shared favorites model, which is written whole to
// the pupil's "favorites.xml" after every edit and whenever an instance is destroyed.
class Favorites final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Favorites)

public:
    explicit Favorites(QWidget* parent);
    ~Favorites() override;

    // Inserts a material entry with the columns caption, type, id, path and name: into the
    // current folder, into the current object's folder, or at the end of the top level.
    void appendMaterial(const QList<QVariant>& columns);

signals:
    // An entry became current by a selection (an index of the favorites model).
    void selectMaterial(const QModelIndex& index);

public slots:
    // Inserts a new folder where appendMaterial would insert a material.
    void _append();
    // Removes the current entry, with its whole subtree, once the pupil confirms.
    void _remove();
    // Copies the current material's files into a folder the pupil chooses.
    void _export();
    void _onDrop(const QModelIndex& index);
    void selectMaterial(const QItemSelection& selected, const QItemSelection& deselected);
    // An entry was pressed: enables the buttons that apply to it.
    void activated(const QModelIndex& index);
    void scrollUpdate();
    void favorites_resize();

private:
    void insertEntry(int kind, const QList<QVariant>& columns);

    QTreeView* treeViewFavorites;
    QPushButton* buttonExport;
    QPushButton* buttonRemove;
};
