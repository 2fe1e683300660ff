#pragma once

#include <QWidget>

class PreviewPane;
class QCheckBox;
class QItemSelection;
class QModelIndex;
class QTreeView;

// The Catalogue tab: the contents with tick marks, the materials of the ticked chapters
// (grouped by type or flat, and searchable by name) and a preview of the selected material.
class SheetCatalogue final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SheetCatalogue)

public:
    explicit SheetCatalogue(QWidget* parent);

public slots:
    // The pupil pressed a contents row: toggles it with its subtree and refills both lists.
    void updateContent(const QModelIndex& idx);
    // A list's selection changed: shows its current material row in the preview.
    void selectMaterial(const QItemSelection& selected, const QItemSelection& deselected);
    // A list row was double-clicked: a material row opens its material window.
    void selectMaterial(const QModelIndex& idx);
    // Ticks or clears the whole contents and refills both lists.
    void checkAll(bool check);
    void showFavorites();
    void showExtensive();
    void mat1_resize();
    void mat2_resize();

private:
    // Recomputes the tick marks from the root and hands the ticked materials to both lists.
    void refill(const QModelIndex& changed);

    QTreeView* treeViewContent;
    QTreeView* treeViewMaterials;
    QTreeView* treeViewSearch;
    QCheckBox* checkAllBox;
    PreviewPane* preview;
};
