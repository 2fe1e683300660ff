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

// The order of material rows, the one rule both sorts follow: a row's key is the title of its
// type (when sorting by type; empty for a code without one) followed by its caption from the
// first word character on (a caption without one stays whole), and keys compare as QString
// does, by UTF-16 code units. Appends that key to key.
void appendKey(QString& key, const QString& title, const QString& caption)
{
    key += title;
    // Most captions start with a letter, so wordStart runs only on the others.
    const int start = caption.isEmpty() || isWordCharacter(caption.at(0)) ? 0 : wordStart.indexIn(caption);
    key += QStringView(caption).mid(qMax(start, 0));
}

QString keyOf(const QVariant& row, bool byType)
{
    const QVariantList columns = row.toList();
    QString typeStorage;
    QString captionStorage;
    QString key;
    appendKey(key,
        byType ? groupNames.value(columnText(columns, ContentColumn::Type, typeStorage)) : QString(),
        columnText(columns, ContentColumn::Caption, captionStorage));
    return key;
}

// One row while the rows are sorted: its key at [start, end) of the keys' buffer and, in
// chunk, the three code units of it that the sort looks at now; with what the rebuild needs
// of the row, so that it reads the rows in sorted order without looking anything up.
struct SortEntry
{
    quint64 chunk;
    int start;
    int end;
    int row; // index in the list
    quint32 type : 31; // one number per distinct type code, when sorting by type
    quint32 kept : 1; // the caption contains the filter
};

// How many code units a chunk holds.
constexpr int chunkUnits = 3;

// The code units of a key from position at on, each as its value + 1 in 17 bits, the first in
// the highest bits; 0 for the places past the key's end. Two chunks compare as the texts they
// cover do, a text that ends first coming first.
quint64 chunkAt(const QChar* keys, const SortEntry& entry, int at)
{
    quint64 chunk = 0;
    for (int i = entry.start + at; i < entry.start + at + chunkUnits; ++i)
        chunk = (chunk << 17) | (i < entry.end ? keys[i].unicode() + 1u : 0u);
    return chunk;
}

// The text of a key from position depth on.
QStringView restOf(const QChar* keys, const SortEntry& entry, int depth)
{
    return QStringView(keys + entry.start + depth, entry.end - entry.start - depth);
}

// Below this many keys, or after this many splits on one path, the keys are compared whole.
constexpr std::ptrdiff_t fewKeys = 16;
constexpr int splitLimit = 64;

// Sorts the keys [first, last), all of which begin with the same depth code units, whose
// chunks hold their units from depth on. A string quicksort: the keys are split by their
// chunk into smaller, equal and greater ones; the equal ones go on with the next chunk. Few
// keys, and keys whose splits have gone on for long (as unlucky pivots would make them), are
// sorted by comparing the rest of their texts, so that no order of the rows makes the sort
// quadratic.
void sortKeys(SortEntry* first, SortEntry* last, int depth, const QChar* keys, int splits)
{
    while (last - first > 1) {
        if (last - first < fewKeys || splits++ == splitLimit) {
            std::sort(first, last, [&](const SortEntry& a, const SortEntry& b) {
                return restOf(keys, a, depth).compare(restOf(keys, b, depth)) < 0;
            });
            return;
        }
        const quint64 a = first->chunk;
        const quint64 b = first[(last - first) / 2].chunk;
        const quint64 c = (last - 1)->chunk;
        const quint64 pivot = std::max(std::min(a, b), std::min(std::max(a, b), c));
        // [first, less) below the pivot, [less, at) equal, [greater, last) above.
        SortEntry* less = first;
        SortEntry* at = first;
        SortEntry* greater = last;
        while (at < greater) {
            if (at->chunk < pivot)
                std::swap(*less++, *at++);
            else if (at->chunk > pivot)
                std::swap(*at, *--greater);
            else
                ++at;
        }
        sortKeys(first, less, depth, keys, splits);
        sortKeys(greater, last, depth, keys, splits);
        // The equal keys are whole when their chunk reaches past their end.
        if ((pivot & 0x1ffff) == 0)
            return;
        first = less;
        last = greater;
        depth += chunkUnits;
        for (SortEntry* entry = first; entry < last; ++entry)
            entry->chunk = chunkAt(keys, *entry, depth);
    }
}

// The rows of a material list in the order of their keys.
class MaterialOrder final
{
public:
    MaterialOrder(const QList<QVariantList>& list, bool byType, const QString& filter);

    std::vector<SortEntry> places; // in sorted order

private:
    // The number of a type code, given in order of first appearance; title is its title.
    quint32 typeOf(const QString& code, QString& title);

    QHash<QString, quint32> codes;
    std::vector<QString> titles;
};

MaterialOrder::MaterialOrder(const QList<QVariantList>& list, bool byType, const QString& filter)
{
    const int count = list.size();
    QString keys;
    keys.reserve(count * (byType ? 40 : 28));
    places.reserve(std::size_t(count));
    QString typeStorage;
    QString captionStorage;
    QString title;
    for (int row = 0; row < count; ++row) {
        const QVariantList& columns = list.at(row);
        const QString& caption = columnText(columns, ContentColumn::Caption, captionStorage);
        const quint32 type
            = byType ? typeOf(columnText(columns, ContentColumn::Type, typeStorage), title) : 0;
        const bool kept = filter.isEmpty() || caption.contains(filter, Qt::CaseInsensitive);
        const int start = keys.size();
        appendKey(keys, byType ? title : QString(), caption);
        places.push_back({ 0, start, keys.size(), row, type, kept });
    }
    for (SortEntry& entry : places)
        entry.chunk = chunkAt(keys.constData(), entry, 0);
    sortKeys(places.data(), places.data() + places.size(), 0, keys.constData(), 0);
}

quint32 MaterialOrder::typeOf(const QString& code, QString& title)
{
    auto found = codes.constFind(code);
    if (found == codes.cend()) {
        found = codes.insert(code, quint32(titles.size()));
        titles.push_back(groupNames.value(code));
    }
    title = titles[*found];
    return *found;
}

// The items a rebuild takes out of the tree, made anew into the items of the new rows in the
// order they left it; the ones left over are freed with it. Rebuilt from the same rows, as
// regrouping and searching do, each item takes back the row it held, and no item is freed
// and allocated again. Each old item is read once, when it is made anew, and the next few are
// fetched into the cache ahead of it: the items lie all over the heap.
class SpareItems final
{
    Q_DISABLE_COPY_MOVE(SpareItems)

public:
    SpareItems() = default;
    ~SpareItems()
    {
        qDeleteAll(top.cbegin() + topUsed, top.cend());
        qDeleteAll(below.cbegin() + belowUsed, below.cend());
    }

    // Takes every item below root out of the tree.
    void take(TreeItem* root) { top.swap(root->children); }

    // An item as new: of kind, with the columns row, unchecked, visible, without children, below
    // parent.
    TreeItem* make(int kind, const QVariantList& row, TreeItem* parent)
    {
        TreeItem* item = next();
        if (!item)
            return new TreeItem(kind, row, parent);
        below.append(item->children);
        item->children.clear();
        item->kind = kind;
        item->checkState = Qt::Unchecked;
        item->visible = true;
        item->itemData = row;
        item->parent = parent;
        return item;
    }

private:
    // The next old item in tree order: the children of the items made so far first, then the
    // next top-level item; null when none is left.
    TreeItem* next()
    {
        QList<TreeItem*>& items = belowUsed < below.size() ? below : top;
        int& used = &items == &below ? belowUsed : topUsed;
        if (used == items.size())
            return nullptr;
        if (used + fetchAhead < items.size())
            __builtin_prefetch(items.at(used + fetchAhead), 1);
        return items.at(used++);
    }

    static constexpr int fetchAhead = 16;
    QList<TreeItem*> top;
    QList<TreeItem*> below;
    int topUsed = 0;
    int belowUsed = 0;
};

} // namespace

bool lessThanByName(const QVariant& a, const QVariant& b)
{
    return keyOf(a, false) < keyOf(b, false);
}

bool lessThanByTypeAndName(const QVariant& a, const QVariant& b)
{
    return keyOf(a, true) < keyOf(b, true);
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
    SpareItems spare;
    const int count = rowCount();
    if (count > 0)
        beginRemoveRows(QModelIndex(), 0, count - 1);
    spare.take(root);
    if (count > 0)
        endRemoveRows();

    beginResetModel();
    const MaterialOrder order(list, grouped, filter);
    // The rows move into their sorted places: list is detached once, and no row is copied.
    list.detach();
    QList<QVariantList> sorted;
    sorted.reserve(list.size());
    if (!grouped)
        root->children.reserve(list.size());
    TreeItem* group = nullptr;
    quint32 groupType = 0;
    for (const SortEntry& place : order.places) {
        sorted.append(std::move(list[place.row]));
        if (!place.kept)
            continue;
        const QVariantList& row = sorted.constLast();
        TreeItem* parent = root;
        if (grouped) {
            if (!group || place.type != groupType) {
                groupType = place.type;
                group = spare.make(TreeItem::ChapterKind, row, root);
                root->children.append(group);
            }
            parent = group;
        }
        parent->children.append(spare.make(TreeItem::PlainKind, row, parent));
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
