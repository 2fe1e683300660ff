#include "materialmodel.h"

#include <QHash>
#include <QIcon>
#include <algorithm>
#include <vector>

#include "apptables.h"
#include "processmodels.h"
#include "treecolumns.h"

namespace {

// A letter, digit, mark or underscore: what wordStart matches.
bool isWordCharacter(QChar c)
{
    return c.isLetterOrNumber() || c.isMark() || c == QLatin1Char('_');
}

// The caption from its first word character on; a caption without one stays whole. Most
// captions start with a letter, so wordStart runs only on the others.
QStringView sortName(const QString& caption)
{
    if (caption.isEmpty() || isWordCharacter(caption.at(0)))
        return caption;
    const int start = wordStart.indexIn(caption);
    return start < 0 ? QStringView(caption) : QStringView(caption).mid(start);
}

// The text of a column, without a copy when it holds a string, as material rows do; other
// values are converted into storage.
const QString& columnText(const QVariantList& row, int index, QString& storage)
{
    if (index < row.size()) {
        const QVariant& value = row.at(index);
        if (value.userType() == QMetaType::QString)
            return *static_cast<const QString*>(value.constData());
        storage = value.toString();
    } else {
        storage.clear();
    }
    return storage;
}

QString column(const QVariantList& row, int index)
{
    return index < row.size() ? row.at(index).toString() : QString();
}

// The key a row sorts by: the title of its type (when sorting by type) followed by its sort
// name.
QString sortKey(const QVariantList& row, bool byType)
{
    QString storage;
    const QStringView name = sortName(columnText(row, ContentColumn::Caption, storage));
    return byType ? groupNames.value(column(row, ContentColumn::Type)) + name.toString() : name.toString();
}

// Four UTF-16 code units of a text from position from on, the first in the highest bits,
// missing ones as 0: two texts whose prefixes differ compare as their prefixes do.
quint64 unitsOf(QStringView text, int from)
{
    quint64 units = 0;
    for (int i = from; i < from + 4; ++i)
        units = (units << 16) | (i < text.size() ? text.at(i).unicode() : 0u);
    return units;
}

// How many code units of a name the sort keeps beside the key, to compare most names without
// reading the buffer.
constexpr int prefixUnits = 8;

// The order of material rows by their keys, as lessThanByTypeAndName (byType) or lessThanByName
// give it. Each row's key is computed once, all of them into one buffer. Rows of two types
// whose titles differ before either ends are ordered by their types alone; otherwise the names
// decide, most often by their first eight code units.
class RowOrder final
{
public:
    RowOrder(const QList<QVariantList>& list, bool byType);

    // Row indexes in sorted order.
    std::vector<int> rows;
    // Each row's type number: one per distinct code, in order of first appearance; 0 for every
    // row when not sorting by type.
    std::vector<int> types;

private:
    struct Keyed
    {
        quint64 prefix[2]; // the name's first eight code units
        int type;
        int start; // the key in the buffer: the type's title, then the name
        int nameStart;
        int end;
        int row;
    };

    // How the titles of two types order their rows' keys.
    enum TitleOrder : signed char
    {
        Before = -1, // every key of the first type comes first
        Same = 0, // equal titles: the names decide
        After = 1,
        Prefix = 2 // one title begins the other: the whole keys decide
    };

    bool less(const Keyed& a, const Keyed& b) const;
    QStringView key(const Keyed& keyed) const
    {
        return QStringView(buffer).mid(keyed.start, keyed.end - keyed.start);
    }
    QStringView name(const Keyed& keyed) const
    {
        return QStringView(buffer).mid(keyed.nameStart, keyed.end - keyed.nameStart);
    }

    QString buffer;
    int typeCount = 0;
    std::vector<TitleOrder> titleOrders; // typeCount × typeCount
};

RowOrder::RowOrder(const QList<QVariantList>& list, bool byType)
{
    buffer.reserve(list.size() * (byType ? 48 : 32));
    std::vector<Keyed> keys;
    keys.reserve(std::size_t(list.size()));
    types.reserve(std::size_t(list.size()));
    QHash<QString, int> typeNumbers;
    QStringList titles;
    QString storage;
    for (int row = 0; row < list.size(); ++row) {
        const QVariantList& columns = list.at(row);
        const int start = buffer.size();
        int type = 0;
        if (byType) {
            const QString& code = columnText(columns, ContentColumn::Type, storage);
            auto number = typeNumbers.find(code);
            if (number == typeNumbers.end()) {
                number = typeNumbers.insert(code, titles.size());
                titles.append(groupNames.value(code));
            }
            type = *number;
            buffer += titles.at(type);
        }
        types.push_back(type);
        const int nameStart = buffer.size();
        const QStringView name = sortName(columnText(columns, ContentColumn::Caption, storage));
        buffer.append(name.data(), name.size());
        keys.push_back(
            { { unitsOf(name, 0), unitsOf(name, 4) }, type, start, nameStart, buffer.size(), row });
    }

    typeCount = titles.size();
    titleOrders.resize(std::size_t(typeCount) * std::size_t(typeCount));
    for (int a = 0; a < typeCount; ++a) {
        for (int b = 0; b < typeCount; ++b) {
            const QString& ta = titles.at(a);
            const QString& tb = titles.at(b);
            const int common = qMin(ta.size(), tb.size());
            const int order = QStringView(ta).left(common).compare(QStringView(tb).left(common));
            titleOrders[std::size_t(a * typeCount + b)] = order < 0 ? Before
                : order > 0                                         ? After
                : ta.size() == tb.size()                            ? Same
                                                                    : Prefix;
        }
    }

    std::sort(keys.begin(), keys.end(), [this](const Keyed& a, const Keyed& b) { return less(a, b); });
    rows.reserve(keys.size());
    for (const Keyed& keyed : keys)
        rows.push_back(keyed.row);
}

bool RowOrder::less(const Keyed& a, const Keyed& b) const
{
    if (a.type != b.type) {
        switch (titleOrders[std::size_t(a.type * typeCount + b.type)]) {
        case Before:
            return true;
        case After:
            return false;
        case Prefix:
            return key(a).compare(key(b)) < 0;
        case Same:
            break;
        }
    }
    if (a.prefix[0] != b.prefix[0])
        return a.prefix[0] < b.prefix[0];
    if (a.prefix[1] != b.prefix[1])
        return a.prefix[1] < b.prefix[1];
    // Equal prefixes: names that both reach past them are equal up to there.
    const QStringView na = name(a);
    const QStringView nb = name(b);
    if (na.size() > prefixUnits && nb.size() > prefixUnits)
        return na.mid(prefixUnits).compare(nb.mid(prefixUnits)) < 0;
    return na.compare(nb) < 0;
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
    const RowOrder order(list, grouped);
    // The rows move into their sorted places: list is detached once, and no row is copied.
    list.detach();
    QList<QVariantList> sorted;
    sorted.reserve(list.size());
    if (!grouped && filter.isEmpty())
        root->children.reserve(list.size());
    TreeItem* group = nullptr;
    int groupType = -1;
    QString storage;
    for (const int index : order.rows) {
        sorted.append(std::move(list[index]));
        const QVariantList& row = sorted.constLast();
        if (!filter.isEmpty()
            && !columnText(row, ContentColumn::Caption, storage).contains(filter, Qt::CaseInsensitive))
            continue;
        TreeItem* parent = root;
        if (grouped) {
            const int type = order.types[std::size_t(index)];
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
    const QString type = column(item->itemData, ContentColumn::Type);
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
