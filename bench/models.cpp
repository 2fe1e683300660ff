// Speed of the content data models against the bare work they build on, each case run in turns
// with its floor:
//  (a) reading a "content.xml" of n objects (20 per chapter, 20 chapters per part) into the
//      contents model (with objectIndex and pageMap) beside reading the same file and parsing it
//      with QDomDocument::setContent;
//  (b) MaterialModel::rebuild of those n rows, grouped and flat, beside std::sort of
//      precomputed keys of the same rows;
//  (c) the favorites search over n entries with a one-letter search text, followed by a walk
//      of every row the filter proxy then shows, beside a bare walk of the same entries that
//      matches each entry's text against the letter.
// Every case runs at two sizes; the program prints the goals at the smaller size and the growth
// of each case's time from the smaller size to the larger.

#include <QDomDocument>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <map>
#include <memory>
#include <random>

#include "apptables.h"
#include "contentmodel.h"
#include "contentxml.h"
#include "favoritesmodel.h"
#include "favoritesmodelproxy.h"
#include "materialmodel.h"
#include "processmodels.h"
#include "ratioreporter.h"
#include "treecolumns.h"

using namespace contentxml;

namespace {

constexpr int contentSmall = 20000;
constexpr int contentLarge = 80000;
constexpr int favoritesSmall = 10000;
constexpr int favoritesLarge = 40000;

// Top-level folders of 10 nested levels, each level a folder and 99 objects.
QByteArray favoritesXml(int count)
{
    std::mt19937 random(11);
    QDomDocument document;
    QDomElement favorites = document.createElement(QStringLiteral("favorites"));
    document.appendChild(favorites);
    int entries = 0;
    while (entries < count) {
        QDomElement parent = favorites;
        for (int level = 0; level < 10 && entries < count; ++level) {
            QDomElement folder = document.createElement(QStringLiteral("folder"));
            folder.setAttribute(QStringLiteral("caption"), caption(random, 2));
            parent.appendChild(folder);
            ++entries;
            for (int i = 0; i < 99 && entries < count; ++i, ++entries) {
                QDomElement object = document.createElement(QStringLiteral("object"));
                object.setAttribute(QStringLiteral("caption"), caption(random, 3));
                object.setAttribute(QStringLiteral("type"), QStringLiteral("vid"));
                object.setAttribute(QStringLiteral("id"), QStringLiteral("f%1").arg(entries));
                object.setAttribute(QStringLiteral("path"), QString());
                object.setAttribute(QStringLiteral("name"), caption(random, 2));
                folder.appendChild(object);
            }
            parent = folder;
        }
    }
    return document.toByteArray(4);
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
}

// The files of one size, written before any clock runs.
struct Fixture
{
    QTemporaryDir dir;
    QString contentPath;
    QString favoritesPath;
    QList<QVariantList> rows; // every object of the contents, in file order

    explicit Fixture(int size)
    {
        contentPath = dir.filePath(QStringLiteral("content.xml"));
        favoritesPath = dir.filePath(QStringLiteral("favorites.xml"));
        writeFile(contentPath, contentXml(size));
        writeFile(favoritesPath, favoritesXml(size));

        ContentModel model(contentPath, nullptr);
        model.root->setCheckState(Qt::Checked);
        ContentModel::collectChecked(model.root, rows);
        objectIndex.clear();
    }
};

Fixture& fixture(int size)
{
    static std::map<int, std::unique_ptr<Fixture>> built;
    std::unique_ptr<Fixture>& instance = built[size];
    if (!instance)
        instance = std::make_unique<Fixture>(size);
    return *instance;
}

// What one run frees while the clock is stopped, glibc keeps in its fast bins and merges at the
// next large allocation, which would charge it to the timed part of the next run. Every (a) run
// therefore hands the freed memory back before the next one starts.
void settleHeap()
{
    malloc_trim(0);
}

void readContents(benchmark::State& state)
{
    const int size = int(state.range(0));
    const Fixture& files = fixture(size);
    const int chapters = size / objectsPerChapter;
    runPaired(
        state,
        [&] {
            ContentModel* model = nullptr;
            const double seconds = secondsOf([&] { model = new ContentModel(files.contentPath, nullptr); });
            if (objectIndex.size() != size || model->pageMap.size() != chapters)
                state.SkipWithError("the contents were not read whole");
            delete model;
            objectIndex.clear();
            settleHeap();
            return seconds;
        },
        [&] {
            auto document = std::make_unique<QDomDocument>();
            const double seconds = secondsOf([&] {
                QFile file(files.contentPath);
                file.open(QIODevice::ReadOnly);
                benchmark::DoNotOptimize(document->setContent(file.readAll()));
            });
            document.reset();
            settleHeap();
            return seconds;
        });
}

void rebuildMaterials(benchmark::State& state)
{
    const int size = int(state.range(0));
    const bool grouped = state.range(1) != 0;
    const Fixture& files = fixture(size);
    MaterialModel model;
    model.grouped = grouped;
    std::vector<QString> keys;
    for (const QVariantList& row : files.rows) {
        const QString name = row.value(ContentColumn::Caption).toString();
        keys.push_back(grouped ? groupNames.value(row.value(ContentColumn::Type).toString()) + name : name);
    }
    runPaired(
        state,
        [&] {
            QList<QVariantList> list = files.rows;
            list.detach();
            const double seconds = secondsOf([&] { model.rebuild(list); });
            benchmark::DoNotOptimize(model.rowCount());
            return seconds;
        },
        [&] {
            std::vector<QString> copy = keys;
            const double seconds = secondsOf([&] { std::sort(copy.begin(), copy.end()); });
            benchmark::DoNotOptimize(copy.data());
            return seconds;
        });
}

int countRows(const QAbstractItemModel& model, const QModelIndex& parent)
{
    int count = 0;
    for (int row = 0; row < model.rowCount(parent); ++row)
        count += 1 + countRows(model, model.index(row, 0, parent));
    return count;
}

// The entries below item whose name (folders: caption) contains str, case aside.
int countMatches(const TreeItem* item, const QString& str)
{
    int count = 0;
    for (const TreeItem* child : item->children) {
        const int column
            = child->kind == TreeItem::FolderKind ? FavoritesColumn::Caption : FavoritesColumn::Name;
        count += child->itemData.value(column).toString().contains(str, Qt::CaseInsensitive) ? 1 : 0;
        count += countMatches(child, str);
    }
    return count;
}

void searchFavorites(benchmark::State& state)
{
    const Fixture& files = fixture(int(state.range(0)));
    FavoritesModel model(files.favoritesPath, nullptr);
    FavoritesModelProxy proxy;
    proxy.setSourceModel(&model);
    proxy.setDynamicSortFilter(true);
    const QStringList letters { QStringLiteral("а"), QStringLiteral("о") };
    int turn = 0;
    runPaired(
        state,
        [&] {
            const QString& letter = letters.at(turn++ % 2);
            return secondsOf([&] {
                model.update(letter);
                benchmark::DoNotOptimize(countRows(proxy, QModelIndex()));
            });
        },
        [&] {
            const QString& letter = letters.at(turn % 2);
            return secondsOf([&] { benchmark::DoNotOptimize(countMatches(model.root, letter)); });
        });
}

} // namespace

BENCHMARK(readContents)
    ->Arg(contentSmall)
    ->Arg(contentLarge)
    ->UseManualTime()
    ->Iterations(15)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(rebuildMaterials)
    ->Args({ contentSmall, 1 })
    ->Args({ contentSmall, 0 })
    ->Args({ contentLarge, 1 })
    ->Args({ contentLarge, 0 })
    ->UseManualTime()
    ->Iterations(200)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(searchFavorites)
    ->Arg(favoritesSmall)
    ->Arg(favoritesLarge)
    ->UseManualTime()
    ->Iterations(400)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char* argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    fillGroupTables();
    wordStart = QRegExp(QStringLiteral("\\w"), Qt::CaseSensitive, QRegExp::RegExp);

    for (const int size : { contentSmall, contentLarge, favoritesSmall, favoritesLarge })
        fixture(size); // built before any clock runs

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    const std::string small = std::to_string(contentSmall);
    reporter.printGoal("(a) contents read / setContent", "readContents/" + small, 1.0);
    reporter.printGoal("(b) rebuild grouped / sort of keys", "rebuildMaterials/" + small + "/1", 2);
    reporter.printGoal("(b) rebuild flat / sort of keys", "rebuildMaterials/" + small + "/0", 2);
    reporter.printTime("(c) favorites search", "searchFavorites/" + std::to_string(favoritesSmall), 10);
    const std::string large = std::to_string(contentLarge);
    reporter.printGrowth(
        "(a) contents read", "readContents/" + small, "readContents/" + large, contentSmall, contentLarge);
    reporter.printGrowth("(b) rebuild grouped", "rebuildMaterials/" + small + "/1",
        "rebuildMaterials/" + large + "/1", contentSmall, contentLarge);
    reporter.printGrowth("(b) rebuild flat", "rebuildMaterials/" + small + "/0",
        "rebuildMaterials/" + large + "/0", contentSmall, contentLarge);
    reporter.printGrowth("(c) favorites search", "searchFavorites/" + std::to_string(favoritesSmall),
        "searchFavorites/" + std::to_string(favoritesLarge), favoritesSmall, favoritesLarge);
    benchmark::Shutdown();
    return 0;
}
