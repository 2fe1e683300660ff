#pragma once

#include <QWidget>

class PreviewPane;
class QItemSelection;
class QModelIndex;
class QTreeView;

// The Favorites tab: the pupil's favorites tree and a search list over it, beside a preview of
// the selected material.
class SheetFavorites final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SheetFavorites)

public:
    SheetFavorites();

public slots:
    // Shows a favorites object (an index of favoritesModel) in the preview; folders are ignored.
    void selectMaterial(const QModelIndex& index);
    // The search list's selection changed: previews its current entry.
    void selectMaterial2(const QItemSelection& selected, const QItemSelection& deselected);
    void showExtensive();
    void scrollUpdate();
    void treeViewSearch_resize();

private:
    PreviewPane* preview;
    QTreeView* treeViewSearch;
};
