#include "materialmodel.h"

#include <QIcon>
#include <algorithm>
#include <vector>

#include "apptables.h"
#include "processmodels.h"

namespace {

// A letter, digit, mark or underscore: what wordStart matches.
bool isWordCharacter(QChar c)
{
    return c.isLetterOrNumber() || c.isMark() || c == QLatin1Char('_');
}

// The caption from its first word character on; a caption without one stays whole. Most
// captions start with a letter, so wordStart runs only on the others.
QString sortName(const QString& caption)
{
    if (caption.isEmpty() || isWordCharacter(caption.at(0)))
        return caption;
    const int start = wordStart.indexIn(caption);
    return start < 0 ? caption : caption.mid(start);
}

QString sortKey(const QVariantList& row, bool byType)
{
    const QString name = sortName(row.value(0).toString());
    return byType ? groupNames.value(row.value(1).toString()) + name : name;
}

} // namespace

bool lessThanByName(const QVariant& a, const QVariant& b)
{
    return sortKey(a.toList(), false) < sortKey(b.toList(), false);
}

bool lessThanByTypeAndName(const QVariant& a, const QVariant& b)
{
    return sortKey(a.toList(), true) < sortKey(b.toList(), true);
}

MaterialModel::MaterialModel(QObject* parent)
    : TreeModel(parent)
{
    root->itemData = { tr("Materials") };
}

void MaterialModel::groupByType(bool group)
{
    grouped = group;
    rebuild(materials);
}

void MaterialModel::update(QString str)
{
    filter = str;
    rebuild(materials);
}

void MaterialModel::rebuild(QList<QVariantList>& list)
{
    const int count = rowCount();
    if (count > 0)
        beginRemoveRows(QModelIndex(), 0, count - 1);
    qDeleteAll(root->children);
    root->children.clear();
    if (count > 0)
        endRemoveRows();

    beginResetModel();

    // Each row's key is computed once; the order is the one the two comparison functions give.
    struct Keyed
    {
        QString key;
        int row;
    };
    std::vector<Keyed> keys;
    keys.reserve(list.size());
    for (int row = 0; row < list.size(); ++row)
        keys.push_back({ sortKey(list.at(row), grouped), row });
    std::sort(keys.begin(), keys.end(), [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
    QList<QVariantList> sorted;
    sorted.reserve(list.size());
    for (const Keyed& keyed : keys)
        sorted.append(list.at(keyed.row));
    list.swap(sorted);

    TreeItem* group = nullptr;
    for (const QVariantList& row : qAsConst(list)) {
        if (!row.value(0).toString().contains(filter, Qt::CaseInsensitive))
            continue;
        TreeItem* parent = root;
        if (grouped) {
            if (!group || group->itemData.value(1).toString() != row.value(1).toString()) {
                group = new TreeItem(TreeItem::ChapterKind, row, root);
                root->children.append(group);
            }
            parent = group;
        }
        parent->children.append(new TreeItem(TreeItem::PlainKind, row, parent));
    }

    endResetModel();

    if (&list != &materials)
        materials = list;
}

QVariant MaterialModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const TreeItem* item = itemFor(index);
    const QString type = item->itemData.value(1).toString();
    if (role == Qt::FontRole)
        return itemFont(true);
    if (item->kind == TreeItem::ChapterKind) {
        if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
            return QStringLiteral("%1 (%2)").arg(
                groupNames.value(type), QString::number(item->children.size()));
        if (role == Qt::DecorationRole)
            return groupIconsBig.value(type);
    } else if (item->kind == TreeItem::PlainKind && role == Qt::DecorationRole) {
        return grouped ? QVariant() : QVariant(groupIconsSmall.value(type));
    }
    return TreeModel::data(index, role);
}
