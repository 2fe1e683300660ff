#include "sheetcatalogue.h"

#include "contentmodel.h"
#include "contentmodelproxy.h"
#include "materialmodel.h"
#include "mytabwidget.h"
#include "previewpane.h"
#include "processmodels.h"
#include "sheetparts.h"
#include "treeitem.h"

#include <QCheckBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSplitter>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

QCheckBox* groupBox(QWidget* parent)
{
    auto* box = new QCheckBox(SheetCatalogue::tr("Группировать по типу"), parent);
    box->setObjectName(QStringLiteral("checkbox_group"));
    box->setChecked(true);
    return box;
}

QTreeView* materialList(MaterialModel* model, QWidget* parent)
{
    auto* view = new QTreeView(parent);
    view->header()->hide();
    view->setRootIsDecorated(false);
    view->setIconSize(QSize(42, 43));
    view->setModel(model);
    return view;
}

} // namespace

SheetCatalogue::SheetCatalogue(QWidget* parent)
    : QWidget(parent)
{
    QSplitter* splitter = SheetParts::fillWithSplitter(this);

    // Contents column.
    auto* contentFrame = new QFrame(splitter);
    contentFrame->setObjectName(QStringLiteral("frame_content"));
    auto* contentColumn = new QVBoxLayout(contentFrame);
    contentColumn->setContentsMargins(0, 0, 0, 0);
    contentColumn->setSpacing(0);
    auto* contentLabel = new QLabel(tr("    Оглавление"), contentFrame);
    contentLabel->setObjectName(QStringLiteral("label_header"));
    contentColumn->addWidget(contentLabel);
    if (!contentProxy) {
        contentProxy = new ContentModelProxy(nullptr);
        contentProxy->setSourceModel(contentModel);
    }
    checkAllBox = new QCheckBox(tr("Выделить все"), contentFrame);
    checkAllBox->setObjectName(QStringLiteral("checkbox_checkall"));
    connect(checkAllBox, &QCheckBox::clicked, this, &SheetCatalogue::checkAll);
    contentColumn->addWidget(checkAllBox);
    treeViewContent = new QTreeView(contentFrame);
    treeViewContent->setMinimumWidth(215);
    treeViewContent->setModel(contentProxy);
    treeViewContent->header()->hide();
    treeViewContent->expandAll();
    connect(treeViewContent, &QTreeView::pressed, this, &SheetCatalogue::updateContent);
    contentColumn->addWidget(treeViewContent);
    splitter->addWidget(contentFrame);

    // Materials page.
    auto* materialsPage = new QWidget;
    auto* materialsColumn = new QVBoxLayout(materialsPage);
    materialsColumn->setContentsMargins(0, 0, 0, 0);
    QCheckBox* materialsGroup = groupBox(materialsPage);
    materialsColumn->addWidget(materialsGroup);
    treeViewMaterials = materialList(materialsModel, materialsPage);
    materialsColumn->addWidget(treeViewMaterials);

    // Search page.
    auto* searchPage = new QWidget;
    auto* searchColumn = new QVBoxLayout(searchPage);
    searchColumn->setContentsMargins(0, 0, 0, 0);
    QLineEdit* searchLine = SheetParts::addSearchRow(searchColumn, searchPage, QMargins(10, 10, 10, 0));
    QCheckBox* searchGroup = groupBox(searchPage);
    searchColumn->addWidget(searchGroup);
    treeViewSearch = materialList(searchModel, searchPage);
    searchColumn->addWidget(treeViewSearch);
    connect(searchLine, &QLineEdit::textChanged, searchModel, &MaterialModel::update);

    const auto selectionSlot
        = qOverload<const QItemSelection&, const QItemSelection&>(&SheetCatalogue::selectMaterial);
    const auto doubleClickSlot = qOverload<const QModelIndex&>(&SheetCatalogue::selectMaterial);
    for (const auto& [view, box, model] :
        { std::make_tuple(treeViewMaterials, materialsGroup, materialsModel),
            std::make_tuple(treeViewSearch, searchGroup, searchModel) }) {
        connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this, selectionSlot);
        // Queued: the list finishes handling the click before a material window covers it.
        connect(view, &QTreeView::doubleClicked, this, doubleClickSlot, Qt::QueuedConnection);
        connect(box, &QCheckBox::clicked, model, &MaterialModel::groupByType);
        connect(box, &QCheckBox::clicked, view, &QTreeView::reset);
    }

    auto* tabs = new MyTabWidget;
    tabs->setMinimumWidth(215);
    tabs->addTab(materialsPage, tr("Материалы"));
    SheetParts::addSearchTab(tabs, searchPage);
    splitter->addWidget(tabs);

    preview = new PreviewPane(true, splitter);
    connect(preview, &PreviewPane::favoritesClicked, this, &SheetCatalogue::showFavorites);
    connect(preview, &PreviewPane::extensiveClicked, this, &SheetCatalogue::showExtensive);
    splitter->addWidget(preview);
    splitter->setStretchFactor(2, 10);
    splitter->setSizes({ 250, 250, 200 });

    checkAllBox->setChecked(true);
    checkAll(true);
}

void SheetCatalogue::updateContent(const QModelIndex& idx)
{
    const QModelIndex source = contentProxy->mapToSource(idx);
    TreeItem* item = source.isValid() ? static_cast<TreeItem*>(source.internalPointer()) : contentModel->root;
    item->setCheckState(item->checkState != Qt::Unchecked ? Qt::Unchecked : Qt::Checked);
    refill(source);
    checkAllBox->setChecked(contentModel->allChecked);
    treeViewContent->viewport()->update();
}

void SheetCatalogue::checkAll(bool check)
{
    contentModel->root->setCheckState(check ? Qt::Checked : Qt::Unchecked);
    refill(QModelIndex());
    treeViewContent->viewport()->update();
}

void SheetCatalogue::refill(const QModelIndex& changed)
{
    const int lastColumn = contentModel->columnCount(changed.parent()) - 1;
    if (changed.isValid()) {
        emit contentModel->dataChanged(changed, changed.sibling(changed.row(), lastColumn));
    } else if (const int rows = contentModel->rowCount(QModelIndex()); rows > 0) {
        emit contentModel->dataChanged(contentModel->index(0, 0), contentModel->index(rows - 1, lastColumn));
    }

    QList<QVariantList> checked;
    contentModel->collectChecked(contentModel->root, checked);
    bool all = true;
    for (const TreeItem* chapter : qAsConst(contentModel->root->children))
        all = all && chapter->checkState == Qt::Checked;
    contentModel->allChecked = all;

    materialsModel->rebuild(checked);
    searchModel->rebuild(checked);
}

void SheetCatalogue::selectMaterial(const QItemSelection& selected, const QItemSelection& /*deselected*/)
{
    if (selected.isEmpty())
        return;
    QTreeView* list = nullptr;
    if (sender() == treeViewMaterials->selectionModel())
        list = treeViewMaterials;
    else if (sender() == treeViewSearch->selectionModel())
        list = treeViewSearch;
    else
        return;
    const QModelIndex idx = list->currentIndex();
    if (idx.data(TreeModel::KindRole).toInt() != TreeItem::PlainKind)
        return;
    preview->showMaterial(idx.data(TreeModel::ColumnsRole).toList());
}

void SheetCatalogue::selectMaterial(const QModelIndex& idx)
{
    if (idx.data(TreeModel::KindRole).toInt() == TreeItem::PlainKind)
        showExtensive();
}

void SheetCatalogue::showFavorites()
{
    preview->showFavorites();
}

void SheetCatalogue::showExtensive()
{
    preview->showExtensive();
}

void SheetCatalogue::mat1_resize()
{
    treeViewMaterials->resizeColumnToContents(0);
}

void SheetCatalogue::mat2_resize()
{
    treeViewSearch->resizeColumnToContents(0);
}
