// The pupil's "favorites.xml": read into the favorites model, searched, saved whole whenever a
// favorites widget closes. What the model read is what a save writes and a new model reads
// back; a file that gave no favorites is set aside unchanged before the save replaces it.

#include "favoritesmodel.h"
#include "favoritesmodelproxy.h"
#include "fuzzsupport.h"
#include "processmodels.h"
#include "treecheck.h"

#include <QFile>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Fuzz::initialise(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input = Fuzz::input(data, size);
    const QString file = Fuzz::writeScratch(QStringLiteral("favorites.xml"), input);
    QFile::remove(file + QStringLiteral(".damaged"));

    TreeCheck::Node read;
    {
        FavoritesModel model(file, nullptr);
        TreeCheck::checkLinks(model.root);
        // Only the contents fill the object index: a pupil's file never reaches the textbook.
        FUZZ_CHECK(objectIndex.isEmpty());
        TreeCheck::walkModel(&model);
        read = TreeCheck::snapshot(model.root, TreeCheck::favoritesKept);

        FavoritesModelProxy proxy;
        proxy.setSourceModel(&model);
        proxy.setDynamicSortFilter(true);
        model.update(QStringLiteral("Новая"));
        TreeCheck::walkModel(&proxy);
        model.update(QString());
        FUZZ_CHECK(proxy.rowCount() == model.rowCount());
        FUZZ_CHECK(model.save());
    }
    TreeCheck::checkSetAside(file, input, read);
    FavoritesModel again(file, nullptr);
    FUZZ_CHECK(TreeCheck::snapshot(again.root, TreeCheck::favoritesKept) == read);
    return 0;
}
