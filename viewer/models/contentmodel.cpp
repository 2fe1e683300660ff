#include "contentmodel.h"

#include <QDomDocument>
#include <QVector>
#include <QXmlStreamReader>

#include "processmodels.h"
#include "treecolumns.h"
#include "wholefile.h"
#include "xmlnesting.h"

namespace {

bool holdsObjects(const TreeItem* item)
{
    return item->kind & TreeItem::HoldsObjects;
}

// Reads on to the end of the element the reader has just started, depth elements deep, checking
// the nesting of everything inside it.
bool skipElement(QXmlStreamReader& reader, int depth)
{
    int level = depth;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (++level > maxXmlNesting)
                return false;
            break;
        case QXmlStreamReader::EndElement:
            if (--level < depth)
                return true;
            break;
        default:
            break;
        }
    }
    return false;
}

} // namespace

// One pass over the text builds the tree and checks the nesting as it goes. Only "chapter"
// children of the document element are read; anything else there is ignored with its contents.
// The objects reach objectIndex only once the whole document has read well.
bool TreeModel::readContent(QXmlStreamReader& reader)
{
    QVector<TreeItem*> objects;
    bool read = true;
    while (read && reader.readNextStartElement()) {
        read = reader.qualifiedName() == QLatin1String("chapter") ? readContentItem(reader, 2, root, objects)
                                                                  : skipElement(reader, 2);
    }
    while (!reader.atEnd())
        reader.readNext();
    if (!read || reader.hasError()) {
        qDeleteAll(root->children);
        root->children.clear();
        pageMap.clear();
        return false;
    }
    for (TreeItem* object : qAsConst(objects))
        objectIndex.insert(object->itemData.at(ContentColumn::MaterialId).toString(), object);
    return true;
}

// Elements other than "chapter" and "object" inside a chapter are skipped with everything inside
// them: the rest of the viewer knows only chapters and objects in the contents.
bool TreeModel::readContentItem(
    QXmlStreamReader& reader, int depth, TreeItem* parent, QVector<TreeItem*>& objects)
{
    const QStringRef tag = reader.qualifiedName();
    const bool object = tag == QLatin1String("object");
    if (!object && tag != QLatin1String("chapter"))
        return skipElement(reader, depth);

    const QXmlStreamAttributes attributes = reader.attributes();
    const auto attribute = [&attributes](QLatin1String name) { return attributes.value(name).toString(); };
    QList<QVariant> columns;
    if (object) {
        columns = { attribute(QLatin1String("caption")), attribute(QLatin1String("type")),
            attribute(QLatin1String("id")), attribute(QLatin1String("path")) };
        parent->kind = TreeItem::ObjectChapterKind;
    } else {
        columns = { attribute(QLatin1String("caption")), attribute(QLatin1String("id")),
            attribute(QLatin1String("startpage")) };
    }
    auto* item = new TreeItem(object ? TreeItem::ObjectKind : TreeItem::ChapterKind, columns, parent);
    parent->children.append(item);
    if (object)
        objects.append(item);

    bool childless = true;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            childless = false;
            if (depth + 1 > maxXmlNesting || !readContentItem(reader, depth + 1, item, objects))
                return false;
            break;
        case QXmlStreamReader::EndElement:
            if (childless) {
                TreeItem* chapter = object ? parent : item;
                pageMap.insert(chapter->itemData.value(ContentColumn::StartPage).toString().toInt(), chapter);
            }
            return true;
        default:
            break;
        }
    }
    return false;
}

ContentModel::ContentModel(const QString& fileName_, QObject* parent)
    : TreeModel(fileName_, QStringLiteral("content"), parent)
{
    root->itemData = { tr("  Оглавление"), tr("page") };
}

int ContentModel::rowCount(const QModelIndex& parent) const
{
    int kind = 0;
    int count = 0;
    nodeInfo(parent, &kind, &count);
    return (kind & TreeItem::HoldsObjects) ? 0 : count;
}

QVariant ContentModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const TreeItem* item = itemFor(index);
    switch (role) {
    case Qt::FontRole:
        return itemFont(
            index.column() != ContentColumn::Page && !item->children.isEmpty() && !holdsObjects(item));
    case Qt::TextAlignmentRole:
        return index.column() == ContentColumn::Page ? QVariant(int(Qt::AlignRight)) : QVariant();
    case Qt::ToolTipRole:
        return item->itemData.value(ContentColumn::Caption);
    case Qt::DisplayRole:
        return item->itemData.value(
            index.column() == ContentColumn::Page ? ContentColumn::StartPage : ContentColumn::Caption);
    default:
        return {};
    }
}

TreeItem* ContentModel::findItem(const QString& id, TreeItem* from) const
{
    if (from->kind == TreeItem::ObjectKind
        && from->itemData.value(ContentColumn::MaterialId).toString() == id)
        return from;
    for (TreeItem* child : qAsConst(from->children)) {
        if (TreeItem* found = findItem(id, child))
            return found;
    }
    return nullptr;
}

void ContentModel::collectChecked(TreeItem* item, QList<QVariantList>& checked)
{
    bool every = true;
    bool none = true;
    const bool collect = holdsObjects(item);
    for (TreeItem* child : qAsConst(item->children)) {
        if (!child->children.isEmpty())
            collectChecked(child, checked);
        if (child->checkState != Qt::Checked)
            every = false;
        if (child->checkState != Qt::Unchecked) {
            if (collect)
                checked.append(child->itemData);
            none = false;
        }
    }
    if (every)
        item->setCheckState(Qt::Checked);
    else if (none)
        item->setCheckState(Qt::Unchecked);
    else
        item->checkState = Qt::PartiallyChecked;
}

bool ContentModel::writeMarkbookTemplate(QDomDocument& doc, QDomNode& parent, TreeItem* item)
{
    bool written = false;
    for (TreeItem* child : qAsConst(item->children)) {
        if (child->kind == TreeItem::ObjectKind) {
            if (child->itemData.value(ContentColumn::Type).toString() != QLatin1String("con"))
                continue;
            QDomElement object = doc.createElement(QStringLiteral("object"));
            object.setAttribute(
                QStringLiteral("caption"), child->itemData.value(ContentColumn::Caption).toString());
            object.setAttribute(QStringLiteral("mark"), QStringLiteral("-1.0"));
            object.setAttribute(
                QStringLiteral("id"), child->itemData.value(ContentColumn::MaterialId).toString());
            object.appendChild(doc.createTextNode(QString()));
            parent.appendChild(object);
            written = true;
        } else {
            QDomElement chapter = doc.createElement(QStringLiteral("chapter"));
            chapter.setAttribute(
                QStringLiteral("caption"), child->itemData.value(ContentColumn::Caption).toString());
            if (writeMarkbookTemplate(doc, chapter, child)) {
                parent.appendChild(chapter);
                written = true;
            }
        }
    }
    return written;
}

bool ContentModel::saveMarkbookTemplate(const QString& path, QString* reason) const
{
    QDomDocument document;
    QDomElement markbook = document.createElement(QStringLiteral("markbook"));
    writeMarkbookTemplate(document, markbook, root);
    document.appendChild(markbook);
    return WholeFile::saveDocument(path, document, reason);
}
