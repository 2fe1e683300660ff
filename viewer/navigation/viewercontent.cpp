#include "viewercontent.h"

#include "contentmodel.h"
#include "flashcontrol.h"
#include "processmodels.h"
#include "treecolumns.h"
#include "treeitem.h"

#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QTreeView>

ViewerContent::ViewerContent(QWidget* parent)
    : WindowHard(PlainFrame, parent)
{
    auto* layout = new QHBoxLayout;
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(0);
    layout->addSpacing(20);

    FlashControl* movie = FlashControl::create(this);
    movie->setMovieProperty(QDir(QDir::currentPath()).filePath(QStringLiteral("data/content.swf")));
    movie->setBackgroundColor(QStringLiteral("#ffffff"));
    layout->addWidget(movie, 1);
    layout->addSpacing(20);

    treeViewContent = new QTreeView(this);
    treeViewContent->setModel(contentModel);
    treeViewContent->header()->setStretchLastSection(true);
    treeViewContent->header()->hide();
    treeViewContent->expandAll();
    connect(treeViewContent, &QTreeView::doubleClicked, this, &ViewerContent::clicked);
    layout->addWidget(treeViewContent, 1);

    setContentLayout(layout);
    setCaption(tr("Оглавление"));
    adjustSize();
}

void ViewerContent::clicked(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    const auto* item = static_cast<const TreeItem*>(index.internalPointer());
    emit jumpPage(item->itemData.value(ContentColumn::StartPage).toString().toInt());
    close();
}

void ViewerContent::resizeEvent(QResizeEvent* event)
{
    WindowHard::resizeEvent(event);
    treeViewContent->header()->resizeSection(ContentColumn::Caption, treeViewContent->width() - 78);
    treeViewContent->header()->resizeSection(ContentColumn::Page, 40);
}
