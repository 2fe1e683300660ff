#include "favorites.h"

#include "favoritesexport.h"
#include "favoritesmodel.h"
#include "favoritesmodelproxy.h"
#include "processmodels.h"
#include "pupildir.h"
#include "treecolumns.h"
#include "treeitem.h"
#include "unsavedwork.h"

#include <QApplication>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

QPushButton* toolButton(const QString& name, const QString& toolTip, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setFixedSize(29, 30);
    button->setToolTip(toolTip);
    return button;
}

bool isObject(const QModelIndex& index)
{
    return index.isValid() && index.data(TreeModel::KindRole).toInt() == TreeItem::ObjectKind;
}

// Writes the whole favorites model over the pupil's file; a failure is told to the pupil.
void saveFavorites(QWidget* parent)
{
    QString reason;
    if (!favoritesModel->save(&reason))
        warnUnsavedWork(parent, PupilWork::Favorites, reason);
}

// Every edit of the favorites reaches the file as it happens, so that a crash loses none: new
// folders and materials, removals, moves and renames.
void saveEveryEdit(FavoritesModel* model)
{
    const auto save = [] { saveFavorites(QApplication::activeWindow()); };
    QObject::connect(model, &QAbstractItemModel::rowsInserted, model, save);
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, model, save);
    QObject::connect(model, &QAbstractItemModel::rowsMoved, model, save);
    QObject::connect(model, &QAbstractItemModel::dataChanged, model, save);
}

} // namespace

Favorites::Favorites(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 3, 0, 0);
    layout->setSpacing(4);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(4, 4, 4, 0);
    QPushButton* buttonAppend = toolButton(QStringLiteral("button_append"), tr("Создать папку"), this);
    connect(buttonAppend, &QPushButton::clicked, this, &Favorites::_append);
    buttons->addWidget(buttonAppend);
    buttonRemove = toolButton(QStringLiteral("button_remove"), tr("Удалить"), this);
    buttonRemove->setEnabled(false);
    connect(buttonRemove, &QPushButton::clicked, this, &Favorites::_remove);
    buttons->addWidget(buttonRemove);
    buttonExport = toolButton(QStringLiteral("button_export"), tr("Экспорт материала"), this);
    buttonExport->setEnabled(false);
    connect(buttonExport, &QPushButton::clicked, this, &Favorites::_export);
    buttons->addWidget(buttonExport);
    buttons->addStretch();
    layout->addLayout(buttons);

    treeViewFavorites = new QTreeView(this);
    treeViewFavorites->setSelectionBehavior(QAbstractItemView::SelectRows);
    treeViewFavorites->header()->hide();
    treeViewFavorites->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    treeViewFavorites->setDragEnabled(true);
    treeViewFavorites->setAcceptDrops(true);
    treeViewFavorites->setDropIndicatorShown(true);
    treeViewFavorites->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked);

    if (!favoritesModel) {
        favoritesModel = new FavoritesModel(pupilDir.filePath(QStringLiteral("favorites.xml")), nullptr);
        saveEveryEdit(favoritesModel);
        favoritesProxy = new FavoritesModelProxy(nullptr);
        favoritesProxy->setSourceModel(favoritesModel);
        favoritesProxy->setDynamicSortFilter(true);
    }
    treeViewFavorites->setModel(favoritesModel);
    connect(treeViewFavorites->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        qOverload<const QItemSelection&, const QItemSelection&>(&Favorites::selectMaterial));
    connect(treeViewFavorites, &QTreeView::pressed, this, &Favorites::activated);
    layout->addWidget(treeViewFavorites, 1);
}

Favorites::~Favorites()
{
    // Every widget writes the shared model; a save that fails leaves the old file whole, and the
    // pupil is told.
    saveFavorites(nullptr);
}

void Favorites::appendMaterial(const QList<QVariant>& columns)
{
    insertEntry(TreeItem::ObjectKind, columns);
}

void Favorites::_append()
{
    insertEntry(TreeItem::FolderKind, { tr("Новая папка") });
}

void Favorites::insertEntry(int kind, const QList<QVariant>& columns)
{
    const QModelIndex cur = treeViewFavorites->currentIndex();
    // The search list is rebuilt from scratch once the entry is in.
    favoritesProxy->setSourceModel(nullptr);
    const QModelIndex target = isObject(cur) ? cur.parent() : cur;
    favoritesModel->appendItem(target, kind, columns);
    emit favoritesModel->scrollUpdate();
    favoritesProxy->setSourceModel(favoritesModel);
    treeViewFavorites->expand(cur);
}

void Favorites::_remove()
{
    QMessageBox box(QMessageBox::Warning, tr("Предупреждение!"),
        tr("Вы действительно хотите удалить элемент?"), QMessageBox::NoButton);
    QPushButton* yes = box.addButton(tr("Да"), QMessageBox::ActionRole);
    box.addButton(tr("Нет"), QMessageBox::RejectRole);
    box.exec();
    if (box.clickedButton() != yes)
        return;
    const QModelIndex idx = treeViewFavorites->currentIndex();
    if (idx.isValid())
        favoritesModel->removeItem(idx);
    emit favoritesModel->scrollUpdate();
}

void Favorites::_export()
{
    const QModelIndex idx = treeViewFavorites->currentIndex();
    if (!isObject(idx))
        return;
    const QString id
        = idx.data(TreeModel::ColumnsRole).toList().value(FavoritesColumn::MaterialId).toString();
    const QString folder
        = QFileDialog::getExistingDirectory(this, QString(), QString(), QFileDialog::ShowDirsOnly);
    if (!folder.isEmpty())
        exportMaterialFiles(id, folder);
}

void Favorites::_onDrop(const QModelIndex& index)
{
    treeViewFavorites->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
    setFocus();
}

void Favorites::selectMaterial(const QItemSelection& selected, const QItemSelection& /*deselected*/)
{
    if (!selected.isEmpty())
        emit selectMaterial(treeViewFavorites->currentIndex());
}

void Favorites::activated(const QModelIndex& index)
{
    buttonRemove->setEnabled(true);
    buttonExport->setEnabled(isObject(index));
}

void Favorites::scrollUpdate()
{
    treeViewFavorites->resizeColumnToContents(0);
}

void Favorites::favorites_resize()
{
    treeViewFavorites->resizeColumnToContents(0);
}
