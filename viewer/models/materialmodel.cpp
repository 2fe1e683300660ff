#include "materialmodel.h"

#include <QHash>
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

QString column(const QVariantList& row, int index)
{
    return index < row.size() ? row.at(index).toString() : QString();
}

// The key a row sorts by: the title of its type (when sorting by type) followed by its sort
// name.
QString sortKey(const QVariantList& row, bool byType)
{
    const QString name = sortName(column(row, 0));
    return byType ? groupNames.value(column(row, 1)) + name : name;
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

    // Each row's key is computed once, all of them into one buffer; the order is the one the two
    // comparison functions give.
    struct Keyed
    {
        int start;
        int length;
        int row;
    };
    QString buffer;
    buffer.reserve(list.size() * 48);
    std::vector<Keyed> keys;
    keys.reserve(list.size());
    // Each distinct type is numbered once, with its title; the numbers also separate the groups.
    QHash<QString, int> typeNumbers;
    QStringList typeTitles;
    std::vector<int> rowTypes;
    rowTypes.reserve(list.size());
    for (int row = 0; row < list.size(); ++row) {
        const QVariantList& columns = list.at(row);
        const int start = buffer.size();
        if (grouped) {
            const QString type = column(columns, 1);
            auto number = typeNumbers.find(type);
            if (number == typeNumbers.end()) {
                number = typeNumbers.insert(type, typeTitles.size());
                typeTitles.append(groupNames.value(type));
            }
            rowTypes.push_back(*number);
            buffer += typeTitles.at(*number);
        }
        buffer += sortName(column(columns, 0));
        keys.push_back({ start, buffer.size() - start, row });
    }
    const QChar* text = buffer.constData();
    std::sort(keys.begin(), keys.end(), [text](const Keyed& a, const Keyed& b) {
        return QStringView(text + a.start, a.length).compare(QStringView(text + b.start, b.length)) < 0;
    });
    QList<QVariantList> sorted;
    sorted.reserve(list.size());
    TreeItem* group = nullptr;
    int groupType = -1;
    for (const Keyed& keyed : keys) {
        const QVariantList& row = list.at(keyed.row);
        sorted.append(row);
        if (!filter.isEmpty() && !column(row, 0).contains(filter, Qt::CaseInsensitive))
            continue;
        TreeItem* parent = root;
        if (grouped) {
            const int type = rowTypes[std::size_t(keyed.row)];
            if (!group || type != groupType) {
                groupType = type;
                group = new TreeItem(TreeItem::ChapterKind, row, root);
                root->children.append(group);
            }
            parent = group;
        }
        parent->children.append(new TreeItem(TreeItem::PlainKind, row, parent));
    }

    list.swap(sorted);
    endResetModel();

    if (&list != &materials)
        materials = list;
}

QVariant MaterialModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const TreeItem* item = itemFor(index);
    const QString type = column(item->itemData, 1);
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
