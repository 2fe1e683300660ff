#include "treecheck.h"

#include "fuzzsupport.h"
#include "treecolumns.h"
#include "treeitem.h"
#include "treemodel.h"

#include <QAbstractItemModel>
#include <QAbstractItemModelTester>
#include <QFile>
#include <QSet>

namespace TreeCheck {

bool favoritesKept(const TreeItem* item, QStringList* columns)
{
    const auto text = [item](int column) { return item->itemData.value(column).toString(); };
    if (item->kind == TreeItem::FolderKind)
        *columns = QStringList { text(FavoritesColumn::Caption) };
    else if (item->kind == TreeItem::ObjectKind)
        *columns = QStringList { text(0), text(1), text(2), text(3), text(4) };
    else
        return false;
    return true;
}

void checkSetAside(const QString& file, const QByteArray& input, const Node& read)
{
    QFile aside(file + QStringLiteral(".damaged"));
    if (!aside.exists())
        return;
    FUZZ_CHECK(aside.open(QIODevice::ReadOnly) && aside.readAll() == input);
    FUZZ_CHECK(read.children.isEmpty());
}

Node snapshot(const TreeItem* item, const Kept& kept)
{
    Node node;
    node.kind = item->kind;
    for (const QVariant& column : item->itemData)
        node.columns.append(column.toString());
    if (item->kind == TreeItem::ObjectKind)
        return node;
    for (const TreeItem* child : item->children) {
        QStringList columns;
        if (!kept(child, &columns))
            continue;
        Node sub = snapshot(child, kept);
        sub.columns = columns;
        node.children.append(sub);
    }
    return node;
}

void checkLinks(const TreeItem* root)
{
    QSet<const TreeItem*> seen;
    QList<const TreeItem*> pending { root };
    FUZZ_CHECK(root->parent == nullptr);
    while (!pending.isEmpty()) {
        const TreeItem* item = pending.takeLast();
        FUZZ_CHECK(!seen.contains(item));
        seen.insert(item);
        for (const TreeItem* child : item->children) {
            FUZZ_CHECK(child && child->parent == item);
            pending.append(child);
        }
    }
}

namespace {

const int viewRoles[] = { Qt::DisplayRole, Qt::DecorationRole, Qt::EditRole, Qt::ToolTipRole, Qt::FontRole,
    Qt::TextAlignmentRole, Qt::CheckStateRole, TreeModel::KindRole, TreeModel::ColumnsRole };

void walk(QAbstractItemModel* model, const QModelIndex& parent)
{
    const int rows = model->rowCount(parent);
    const int columns = model->columnCount(parent);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const QModelIndex index = model->index(row, column, parent);
            FUZZ_CHECK(index.isValid());
            FUZZ_CHECK(model->parent(index) == parent);
            for (const int role : viewRoles)
                model->data(index, role);
            model->flags(index);
            if (column == 0)
                walk(model, index);
        }
    }
    FUZZ_CHECK(!model->index(rows, 0, parent).isValid());
}

} // namespace

void walkModel(QAbstractItemModel* model)
{
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::Warning);
    for (int section = 0; section <= model->columnCount(); ++section)
        model->headerData(section, Qt::Horizontal);
    walk(model, QModelIndex());
}

} // namespace TreeCheck
