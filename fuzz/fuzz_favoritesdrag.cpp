// The favorites drag data "application/favorites" as a drop in the favorites tree receives it.
// A fixed favorites tree; the input picks the dragged entry, the target and the column, and the
// rest of it is the drag data. Whatever the drop does, the tree stays a tree, the model's
// change signals match what changed, and the result saves and reads back.

#include "favoritesmodel.h"
#include "fuzzsupport.h"
#include "treecheck.h"

#include <QAbstractItemModelTester>
#include <QMimeData>

#include <memory>

namespace {

const QByteArray favorites = R"(<favorites>
    <folder caption="Новая папка" id="f1">
        <object caption="Опыт" type="swf" id="m1" path="1/2" name="опыт"/>
        <folder caption="вложенная">
            <object caption="Тест" type="con" id="m2" path="3" name="тест"/>
        </folder>
    </folder>
    <object caption="Рисунок" type="jpg" id="m3" path="4" name="рисунок"/>
    <folder caption="пустая"/>
</favorites>
)";

// Every index of column 0, in pre-order.
void collect(const QAbstractItemModel& model, const QModelIndex& parent, QModelIndexList* indexes)
{
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        indexes->append(index);
        collect(model, index, indexes);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Fuzz::initialise(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 3)
        return 0;
    const QString file = Fuzz::writeScratch(QStringLiteral("favorites.xml"), favorites);
    TreeCheck::Node afterDrop;
    {
        FavoritesModel model(file, nullptr);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
        QModelIndexList indexes;
        collect(model, QModelIndex(), &indexes);
        FUZZ_CHECK(!indexes.isEmpty());

        const QModelIndex dragged = indexes.at(data[0] % indexes.size());
        const int targetNumber = data[1] % (indexes.size() + 1);
        const QModelIndex target = targetNumber < indexes.size() ? indexes.at(targetNumber) : QModelIndex();
        const int column = static_cast<int8_t>(data[2]) % 3;
        std::unique_ptr<QMimeData> drag(model.mimeData({ dragged }));

        QMimeData drop;
        drop.setData(model.mimeTypes().value(0), Fuzz::input(data + 3, size - 3));
        model.dropMimeData(&drop, Qt::MoveAction, -1, column, target);

        TreeCheck::checkLinks(model.root);
        TreeCheck::walkModel(&model);
        afterDrop = TreeCheck::snapshot(model.root, TreeCheck::favoritesKept);
        FUZZ_CHECK(model.save());
    }
    FavoritesModel again(file, nullptr);
    FUZZ_CHECK(TreeCheck::snapshot(again.root, TreeCheck::favoritesKept) == afterDrop);
    return 0;
}
