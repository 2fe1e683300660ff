// The textbook's contents "data/content.xml", read before anything else at start-up into the
// contents model, the object index and the page map, then shown by the Catalogue (material
// lists, tick marks) and written as the pupil's first markbook. Every object of the contents is
// in the object index, every page map entry is a chapter of the tree, the models answer views
// consistently, and the first markbook holds every test of the contents and reads back.

#include "contentmodel.h"
#include "contentmodelproxy.h"
#include "fuzzsupport.h"
#include "markbookmodel.h"
#include "materialmodel.h"
#include "processmodels.h"
#include "treecheck.h"
#include "treecolumns.h"

#include <QDir>

namespace {

// Objects below item that are tests ("con"), or all objects when type is empty; nothing below
// an object counts, as no markbook writer looks there.
int countObjects(const TreeItem* item, const QString& type)
{
    if (item->kind == TreeItem::ObjectKind)
        return type.isEmpty() || item->itemData.value(ContentColumn::Type).toString() == type;
    int objects = 0;
    for (const TreeItem* child : item->children)
        objects += countObjects(child, type);
    return objects;
}

bool inTree(const TreeItem* item, const TreeItem* root)
{
    while (item && item != root)
        item = item->parent;
    return item == root;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Fuzz::initialise(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::writeScratch(QStringLiteral("data/content.xml"), Fuzz::input(data, size));
    createContentModels();
    TreeItem* root = contentModel->root;
    TreeCheck::checkLinks(root);
    for (auto entry = objectIndex.cbegin(); entry != objectIndex.cend(); ++entry) {
        FUZZ_CHECK(inTree(entry.value(), root));
        FUZZ_CHECK(entry.value()->kind == TreeItem::ObjectKind);
        FUZZ_CHECK(contentModel->findItem(entry.key(), root));
    }
    for (const TreeItem* chapter : qAsConst(contentModel->pageMap))
        FUZZ_CHECK(inTree(chapter, root) && chapter != root);

    TreeCheck::walkModel(contentModel);
    contentProxy = new ContentModelProxy(nullptr);
    contentProxy->setSourceModel(contentModel);
    TreeCheck::walkModel(contentProxy);

    // The Catalogue with every chapter ticked: the material lists, grouped and flat, searched.
    root->setCheckState(Qt::Checked);
    QList<QVariantList> checked;
    ContentModel::collectChecked(root, checked);
    materialsModel->rebuild(checked);
    TreeCheck::walkModel(materialsModel);
    materialsModel->groupByType(false);
    materialsModel->update(QStringLiteral("а"));
    TreeCheck::walkModel(materialsModel);

    const QString markbook = Fuzz::scratchPath(QStringLiteral("markbook.xml"));
    FUZZ_CHECK(contentModel->saveMarkbookTemplate(markbook));
    {
        MarkbookModel first(markbook, nullptr);
        FUZZ_CHECK(countObjects(first.root, QString()) == countObjects(root, QStringLiteral("con")));
    }
    destroyProcessModels();
    return 0;
}
