#include "treemodel.h"

#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

#include "fileio.h"
#include "wholefile.h"
#include "xmlnesting.h"

TreeModel::TreeModel(QObject* parent)
    : QAbstractItemModel(parent)
    , fileName(QStringLiteral("default.xml"))
    , root(new TreeItem(TreeItem::PlainKind, {}, nullptr))
{ }

TreeModel::TreeModel(const QString& fileName_, QObject* parent)
    : TreeModel(fileName_, QString(), parent)
{ }

TreeModel::TreeModel(const QString& fileName_, const QString& documentTag, QObject* parent)
    : QAbstractItemModel(parent)
    , fileName(fileName_)
    , root(new TreeItem(TreeItem::PlainKind, {}, nullptr))
{
    load(documentTag);
}

TreeModel::~TreeModel()
{
    delete root;
}

void TreeModel::load(const QString& documentTag)
{
    // Only regular files of a sane size are read, and only documents whose nesting the parser's
    // stack can take are parsed. The contents, the largest of the three, are read in one
    // streaming pass that checks the nesting as it goes; the other two through the DOM.
    const QByteArray bytes = WholeFile::read(fileName, WholeFile::maxDocumentSize);
    QXmlStreamReader reader(bytes);
    reader.setNamespaceProcessing(false);
    const QLatin1String content("content");
    if (reader.readNextStartElement() && reader.qualifiedName() == content
        && (documentTag.isEmpty() || documentTag == content)) {
        damagedFile = !readContent(reader);
        return;
    }
    QDomDocument document;
    if (xmlNestingWithin(bytes) && document.setContent(bytes)) {
        const QDomElement element = document.documentElement();
        // A model that names its document element reads no other.
        const QString tag
            = documentTag.isEmpty() || element.tagName() == documentTag ? element.tagName() : QString();
        if (tag == QLatin1String("favorites")) {
            readFavorites(element);
            return;
        }
        if (tag == QLatin1String("markbook")) {
            readMarkbook(element);
            return;
        }
    }
    damagedFile = QFileInfo::exists(fileName);
}

bool TreeModel::setAsideDamaged(const QString& path, QString* reason)
{
    if (!QFileInfo::exists(path) || !FileIO::setAside(path).isEmpty())
        return true;
    if (reason)
        *reason = tr("не удалось переименовать повреждённый файл");
    return false;
}

bool TreeModel::saveOverFile(const QDomDocument& document, QString* reason)
{
    if (damagedFile) {
        if (!setAsideDamaged(fileName, reason))
            return false;
        damagedFile = false;
    }
    return WholeFile::saveDocument(fileName, document, reason);
}

bool TreeModel::saveTree(
    const QString& tag, void (*writeItems)(QDomDocument&, QDomNode&, TreeItem*), QString* reason)
{
    QDomDocument document;
    QDomElement element = document.createElement(tag);
    writeItems(document, element, root);
    document.appendChild(element);
    return saveOverFile(document, reason);
}

void TreeModel::readChildElements(
    const QDomNode& node, TreeItem* parent, void (TreeModel::*readItem)(const QDomElement&, TreeItem*))
{
    for (QDomElement element = node.firstChildElement(); !element.isNull();
         element = element.nextSiblingElement())
        (this->*readItem)(element, parent);
}

TreeItem* TreeModel::itemFor(const QModelIndex& index) const
{
    return index.isValid() ? static_cast<TreeItem*>(index.internalPointer()) : root;
}

QModelIndex TreeModel::index(int row, int column, const QModelIndex& parent) const
{
    if (!hasIndex(row, column, parent))
        return {};
    const TreeItem* item = itemFor(parent);
    if (row >= item->children.size())
        return {};
    return createIndex(row, column, item->children.at(row));
}

QModelIndex TreeModel::parent(const QModelIndex& index) const
{
    if (!index.isValid())
        return {};
    TreeItem* item = itemFor(index)->parent;
    if (!item || item == root)
        return {};
    const int row = item->parent ? item->parent->children.indexOf(item) : 0;
    return createIndex(row, 0, item);
}

void TreeModel::nodeInfo(const QModelIndex& index, int* kind, int* count) const
{
    if (index.column() > 0) {
        *kind = TreeItem::PlainKind;
        *count = 0;
        return;
    }
    const TreeItem* item = itemFor(index);
    *kind = item->kind;
    *count = item->children.size();
}

int TreeModel::rowCount(const QModelIndex& parent) const
{
    int kind = 0;
    int count = 0;
    nodeInfo(parent, &kind, &count);
    return count;
}

int TreeModel::columnCount(const QModelIndex& parent) const
{
    return itemFor(parent)->itemData.size();
}

QVariant TreeModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const TreeItem* item = itemFor(index);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return item->itemData.value(index.column());
    case KindRole:
        return item->kind;
    case ColumnsRole:
        return QVariant(item->itemData);
    default:
        return {};
    }
}

QVariant TreeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    return root->itemData.value(section);
}

TreeItem* TreeModel::findItem(const QString&, TreeItem*) const
{
    return nullptr;
}

QFont TreeModel::itemFont(bool bold)
{
    return QFont(QStringLiteral("Tahoma"), 14, bold ? QFont::Bold : QFont::Normal, false);
}
