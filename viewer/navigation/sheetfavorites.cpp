#include "sheetfavorites.h"

#include "favorites.h"
#include "favoritesmodel.h"
#include "favoritesmodelproxy.h"
#include "mytabwidget.h"
#include "previewpane.h"
#include "processmodels.h"
#include "sheetparts.h"
#include "treemodel.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QSplitter>
#include <QTreeView>
#include <QVBoxLayout>

SheetFavorites::SheetFavorites()
    : QWidget(nullptr)
{
    QSplitter* splitter = SheetParts::fillWithSplitter(this);

    // Builds favoritesModel and favoritesProxy when this is the first favorites widget.
    auto* favorites = new Favorites(this);
    connect(favorites, qOverload<const QModelIndex&>(&Favorites::selectMaterial), this,
        &SheetFavorites::selectMaterial);

    auto* searchPage = new QWidget;
    auto* searchColumn = new QVBoxLayout(searchPage);
    searchColumn->setContentsMargins(0, 3, 0, 0);
    searchColumn->setSpacing(4);
    QLineEdit* searchLine = SheetParts::addSearchRow(searchColumn, searchPage, QMargins(10, 7, 10, 6));
    connect(searchLine, &QLineEdit::textChanged, favoritesModel, &FavoritesModel::update);
    treeViewSearch = new QTreeView(searchPage);
    treeViewSearch->header()->hide();
    treeViewSearch->setModel(favoritesProxy);
    connect(treeViewSearch->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        &SheetFavorites::selectMaterial2);
    searchColumn->addWidget(treeViewSearch);

    auto* tabs = new MyTabWidget2;
    tabs->addTab(favorites, tr("Избранное"));
    SheetParts::addSearchTab(tabs, searchPage);
    splitter->addWidget(tabs);

    preview = new PreviewPane(false, splitter);
    connect(preview, &PreviewPane::extensiveClicked, this, &SheetFavorites::showExtensive);
    splitter->addWidget(preview);
    splitter->setStretchFactor(1, 1);
}

void SheetFavorites::selectMaterial(const QModelIndex& index)
{
    if (index.data(TreeModel::KindRole).toInt() != TreeItem::ObjectKind)
        return;
    preview->showMaterial(index.data(TreeModel::ColumnsRole).toList());
}

void SheetFavorites::selectMaterial2(const QItemSelection& selected, const QItemSelection& /*deselected*/)
{
    if (selected.isEmpty())
        return;
    selectMaterial(favoritesProxy->mapToSource(treeViewSearch->currentIndex()));
}

void SheetFavorites::showExtensive()
{
    preview->showExtensive();
}

void SheetFavorites::scrollUpdate()
{
    treeViewSearch->resizeColumnToContents(0);
}

void SheetFavorites::treeViewSearch_resize()
{
    treeViewSearch->resizeColumnToContents(0);
}
