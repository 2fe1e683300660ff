// The pupil's "markbook.xml": read into the markbook model, saved whole at exit. What the model
// read is what a save writes and a new model reads back; a file that gave no markbook is set
// aside unchanged before the save replaces it.

#include "markbookmodel.h"
#include "pupilfilecheck.h"
#include "treecolumns.h"

namespace {

// The writer keeps chapters (caption) and objects (caption, mark, id, history).
bool kept(const TreeItem* item, QStringList* columns)
{
    const auto text = [item](int column) { return item->itemData.value(column).toString(); };
    if (item->kind == TreeItem::ChapterKind)
        *columns = QStringList { text(MarkbookColumn::Caption), QString(), QString() };
    else if (item->kind == TreeItem::ObjectKind)
        *columns = QStringList { text(MarkbookColumn::Caption), text(MarkbookColumn::Mark), QString(),
            text(MarkbookColumn::MaterialId), text(MarkbookColumn::History) };
    else
        return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Fuzz::initialise();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TreeCheck::checkPupilFile<MarkbookModel>(QStringLiteral("markbook.xml"), Fuzz::input(data, size), kept,
        [](MarkbookModel& model, const TreeCheck::Node& read) {
            for (const TreeCheck::Node& top : read.children)
                FUZZ_CHECK(top.kind != TreeItem::ObjectKind
                    || model.findItem(top.columns.value(MarkbookColumn::MaterialId), model.root));
        });
    return 0;
}
