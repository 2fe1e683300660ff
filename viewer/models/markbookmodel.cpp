#include "markbookmodel.h"

#include "treecolumns.h"

#include <QDomDocument>
#include <QFileInfo>

// Every child element of the document element is read, whatever its tag.
void TreeModel::readMarkbook(const QDomNode& node)
{
    readChildElements(node, root, &TreeModel::readMarkbookItem);
}

// Elements other than "chapter" and "object" are skipped with everything inside them: the
// writer could not write them back.
void TreeModel::readMarkbookItem(const QDomElement& element, TreeItem* parent)
{
    const QString tag = element.tagName();
    TreeItem* item = nullptr;
    if (tag == QLatin1String("chapter")) {
        item = new TreeItem(TreeItem::ChapterKind,
            { element.attribute(QStringLiteral("caption")), QString(), QString() }, parent);
    } else if (tag == QLatin1String("object")) {
        item = new TreeItem(TreeItem::ObjectKind,
            { element.attribute(QStringLiteral("caption")),
                element.attribute(QStringLiteral("mark"), QStringLiteral("0.0")), QString(),
                element.attribute(QStringLiteral("id")), element.text() },
            parent);
    } else {
        return;
    }
    parent->children.append(item);
    readChildElements(element, item, &TreeModel::readMarkbookItem);
}

MarkbookModel::MarkbookModel(const QString& fileName_, QObject* parent)
    : TreeModel(fileName_, QStringLiteral("markbook"), parent)
{
    root->itemData = { tr(""), tr("Результат"), tr("") };
}

QVariant MarkbookModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (index.column() == MarkbookColumn::Blank && role == Qt::TextAlignmentRole)
        return int(Qt::AlignRight);
    return TreeModel::data(index, role);
}

TreeItem* MarkbookModel::findItem(const QString& id, TreeItem* from) const
{
    if (from->itemData.size() > MarkbookColumn::MaterialId
        && from->itemData.at(MarkbookColumn::MaterialId).toString() == id)
        return from;
    for (TreeItem* child : qAsConst(from->children)) {
        if (TreeItem* found = findItem(id, child))
            return found;
    }
    return nullptr;
}

void MarkbookModel::writeItems(QDomDocument& doc, QDomNode& parent, TreeItem* item)
{
    for (TreeItem* child : qAsConst(item->children)) {
        if (child->kind == TreeItem::ChapterKind) {
            QDomElement chapter = doc.createElement(QStringLiteral("chapter"));
            chapter.setAttribute(
                QStringLiteral("caption"), child->itemData.value(MarkbookColumn::Caption).toString());
            parent.appendChild(chapter);
            writeItems(doc, chapter, child);
        } else if (child->kind == TreeItem::ObjectKind) {
            QDomElement object = doc.createElement(QStringLiteral("object"));
            object.setAttribute(
                QStringLiteral("caption"), child->itemData.value(MarkbookColumn::Caption).toString());
            object.setAttribute(
                QStringLiteral("mark"), child->itemData.value(MarkbookColumn::Mark).toString());
            object.setAttribute(
                QStringLiteral("id"), child->itemData.value(MarkbookColumn::MaterialId).toString());
            object.appendChild(doc.createTextNode(child->itemData.value(MarkbookColumn::History).toString()));
            parent.appendChild(object);
        }
    }
}

// A markbook holding nothing has nothing to keep, so none is created where no file exists:
// the next login then builds it from the contents, as for a new pupil.
bool MarkbookModel::save(QString* reason)
{
    if (root->children.isEmpty() && !QFileInfo::exists(fileName))
        return true;
    return saveTree(QStringLiteral("markbook"), &MarkbookModel::writeItems, reason);
}
