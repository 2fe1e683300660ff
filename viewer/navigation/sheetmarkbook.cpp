#include "sheetmarkbook.h"

#include "markbookdelegate.h"
#include "markbookmodel.h"
#include "processmodels.h"
#include "pupildir.h"
#include "sheethost.h"
#include "treecolumns.h"
#include "treeitem.h"
#include "unsavedwork.h"

#include <QHeaderView>

SheetMarkbook::SheetMarkbook(QWidget* parent)
    : QTreeView(parent)
{
    if (!markbookModel)
        markbookModel = new MarkbookModel(pupilDir.filePath(QStringLiteral("markbook.xml")), nullptr);
    setItemDelegate(new MarkbookDelegate(this));
    setModel(markbookModel);
    expandAll();
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    header()->setDefaultAlignment(Qt::AlignCenter);
    header()->setStretchLastSection(true);
    connect(this, &QTreeView::doubleClicked, this, &SheetMarkbook::selectTest);
}

SheetMarkbook::~SheetMarkbook()
{
    // A file that cannot be replaced keeps its old content, and the pupil is told.
    QString reason;
    if (!markbookModel->save(&reason))
        warnUnsavedWork(nullptr, PupilWork::Marks, reason);
}

void SheetMarkbook::selectTest(const QModelIndex& idx)
{
    if (!idx.isValid() || !windowMain)
        return;
    const auto* item = static_cast<const TreeItem*>(idx.internalPointer());
    if (item->kind == TreeItem::ObjectKind)
        windowMain->createWidgetInSheet(item->itemData.value(MarkbookColumn::MaterialId).toString());
}

void SheetMarkbook::resizeEvent(QResizeEvent* event)
{
    QTreeView::resizeEvent(event);
    header()->resizeSection(MarkbookColumn::Caption, width() - 178);
    header()->resizeSection(MarkbookColumn::Mark, 100);
    header()->resizeSection(MarkbookColumn::Blank, 50);
}
