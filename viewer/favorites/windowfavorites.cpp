#include "windowfavorites.h"

#include "contentmodel.h"
#include "favorites.h"
#include "processmodels.h"
#include "treecolumns.h"
#include "treeitem.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The contents object of the material, or null when the contents do not know the id.
const TreeItem* contentsObject(const QString& id)
{
    return contentModel->findItem(id, contentModel->root);
}

} // namespace

WindowFavorites::WindowFavorites(const QString& id, QWidget* parent)
    : WindowHard(PlainFrame, parent)
    , materialId(id)
{
    auto* layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    favoritesWidget = new Favorites(this);
    layout->addWidget(favoritesWidget, 0);

    auto* nameRow = new QHBoxLayout;
    nameRow->setContentsMargins(9, 9, 9, 9);
    nameRow->setSpacing(4);
    nameRow->addWidget(new QLabel(tr("Имя:"), this), 0);
    lineEditName = new QLineEdit(this);
    if (const TreeItem* item = contentsObject(materialId))
        lineEditName->setText(item->itemData.value(ContentColumn::Caption).toString());
    lineEditName->setCursorPosition(0);
    nameRow->addWidget(lineEditName, 1);
    auto* addButton = new QPushButton(this);
    addButton->setObjectName(QStringLiteral("button_append_resource"));
    addButton->setFixedSize(83, 36);
    connect(addButton, &QPushButton::clicked, this, &WindowFavorites::addResource);
    nameRow->addWidget(addButton, 0);
    layout->addLayout(nameRow);

    setContentLayout(layout);
    setCaption(tr("Добавить в избранное"));
    setFixedSize(380, 425);
}

void WindowFavorites::addResource()
{
    const TreeItem* item = contentsObject(materialId);
    if (lineEditName->text().isEmpty() || !item)
        return;
    QList<QVariant> columns = item->itemData.mid(0, FavoritesColumn::Name);
    columns.append(lineEditName->text());
    favoritesWidget->appendMaterial(columns);
}
