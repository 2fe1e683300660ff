// The pupil's "favorites.xml": read into the favorites model, searched, saved whole whenever a
// favorites widget closes. What the model read is what a save writes and a new model reads
// back; a file that gave no favorites is set aside unchanged before the save replaces it.

#include "favoritesmodel.h"
#include "favoritesmodelproxy.h"
#include "pupilfilecheck.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Fuzz::initialise(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TreeCheck::checkPupilFile<FavoritesModel>(QStringLiteral("favorites.xml"), Fuzz::input(data, size),
        TreeCheck::favoritesKept, [](FavoritesModel& model, const TreeCheck::Node&) {
            FavoritesModelProxy proxy;
            proxy.setSourceModel(&model);
            proxy.setDynamicSortFilter(true);
            model.update(QStringLiteral("Новая"));
            TreeCheck::walkModel(&proxy);
            model.update(QString());
            FUZZ_CHECK(proxy.rowCount() == model.rowCount());
        });
    return 0;
}
