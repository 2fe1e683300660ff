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
// Every case runs at three sizes, each four times the one before. The program prints the goals
// at the smallest size, and the growth of each case's time from the middle size to the largest:
// from the smallest size to the middle one the data outgrows the processor's caches, so that
// even a floor, a bare pass over the data, takes 6–8 times as long for 4 times the items; past
// them, a pass grows as the data does, and the growth shows how the work itself grows.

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
#include "benchmain.h"
#include "contentmodel.h"
#include "contentxml.h"
#include "favoritesmodel.h"
#include "favoritesmodelproxy.h"
#include "materialmodel.h"
#include "processmodels.h"
#include "treecolumns.h"

using namespace contentxml;

namespace {

constexpr int contentSizes[] = { 20000, 80000, 320000 };
constexpr int favoritesSizes[] = { 10000, 40000, 160000 };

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

// The contents of one size, written before any clock runs.
struct ContentFixture
{
    QTemporaryDir dir;
    QString path;
    QList<QVariantList> rows; // every object of the contents, in file order

    explicit ContentFixture(int size)
        : path(dir.filePath(QStringLiteral("content.xml")))
    {
        writeFile(path, contentXml(size));
        ContentModel model(path, nullptr);
        model.root->setCheckState(Qt::Checked);
        ContentModel::collectChecked(model.root, rows);
        objectIndex.clear();
    }
};

// The favorites of one size, written before any clock runs.
struct FavoritesFixture
{
    QTemporaryDir dir;
    QString path;

    explicit FavoritesFixture(int size)
        : path(dir.filePath(QStringLiteral("favorites.xml")))
    {
        writeFile(path, favoritesXml(size));
    }
};

// The fixture of a size, built at its first use.
template<class Fixture> Fixture& fixture(int size)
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
    const ContentFixture& files = fixture<ContentFixture>(size);
    const int chapters = size / objectsPerChapter;
    runPaired(
        state,
        [&] {
            ContentModel* model = nullptr;
            const double seconds = secondsOf([&] { model = new ContentModel(files.path, nullptr); });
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
                QFile file(files.path);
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
    const ContentFixture& files = fixture<ContentFixture>(size);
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
    FavoritesModel model(fixture<FavoritesFixture>(int(state.range(0))).path, nullptr);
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

// The smallest size, which the goals use, runs the most pairs; the larger ones, slower, fewer.
BENCHMARK(readContents)->Arg(contentSizes[0])->Apply(paired<15>);
BENCHMARK(readContents)->Arg(contentSizes[1])->Arg(contentSizes[2])->Apply(paired<5>);
BENCHMARK(rebuildMaterials)->Args({ contentSizes[0], 1 })->Args({ contentSizes[0], 0 })->Apply(paired<200>);
BENCHMARK(rebuildMaterials)
    ->Args({ contentSizes[1], 1 })
    ->Args({ contentSizes[1], 0 })
    ->Args({ contentSizes[2], 1 })
    ->Args({ contentSizes[2], 0 })
    ->Apply(paired<20>);
BENCHMARK(searchFavorites)->Arg(favoritesSizes[0])->Apply(paired<400>);
BENCHMARK(searchFavorites)->Arg(favoritesSizes[1])->Arg(favoritesSizes[2])->Apply(paired<40>);

int main(int argc, char* argv[])
{
    drawOffscreenUnlessNamed();
    QGuiApplication application(argc, argv);
    fillGroupTables();
    wordStart = QRegExp(QStringLiteral("\\w"), Qt::CaseSensitive, QRegExp::RegExp);

    // Built before any clock runs.
    for (const int size : contentSizes)
        fixture<ContentFixture>(size);
    for (const int size : favoritesSizes)
        fixture<FavoritesFixture>(size);

    return runAndPrint(argc, argv, [&](RatioReporter& reporter) {
        const auto read = [](int size) { return "readContents/" + std::to_string(size); };
        const auto rebuild = [](int size, bool grouped) {
            return "rebuildMaterials/" + std::to_string(size) + (grouped ? "/1" : "/0");
        };
        const auto search = [](int size) { return "searchFavorites/" + std::to_string(size); };
        reporter.printGoal("(a) contents read / setContent", read(contentSizes[0]), 1.0);
        reporter.printGoal("(b) rebuild grouped / sort of keys", rebuild(contentSizes[0], true), 2);
        reporter.printGoal("(b) rebuild flat / sort of keys", rebuild(contentSizes[0], false), 2);
        reporter.printTime("(c) favorites search", search(favoritesSizes[0]), 10);
        const int from = contentSizes[1];
        const int to = contentSizes[2];
        const auto growth = [&](const char* name, int small, int large, const std::string& smallRun,
                                const std::string& largeRun) {
            const std::string named
                = std::string(name) + " from " + std::to_string(small) + " to " + std::to_string(large);
            reporter.printGrowth(named.c_str(), smallRun, largeRun, small, large);
        };
        growth("(a) contents read", from, to, read(from), read(to));
        growth("(b) rebuild grouped", from, to, rebuild(from, true), rebuild(to, true));
        growth("(b) rebuild flat", from, to, rebuild(from, false), rebuild(to, false));
        growth("(c) favorites search", favoritesSizes[1], favoritesSizes[2], search(favoritesSizes[1]),
            search(favoritesSizes[2]));
    });
}
