// Speed of the content data models against the bare work they build on:
//  (a) reading a "content.xml" of 20 000 objects in 1 000 chapters into the contents model
//      (with objectIndex and pageMap) beside QDomDocument::setContent of the same bytes;
//  (b) MaterialModel::rebuild of those 20 000 rows, grouped and flat, beside std::sort of
//      precomputed keys of the same rows;
//  (c) the favorites filter proxy over 10 000 entries with a one-letter search text.
// After the runs the program prints the ratios (a) and (b).

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <random>

#include "apptables.h"
#include "contentmodel.h"
#include "favoritesmodel.h"
#include "favoritesmodelproxy.h"
#include "materialmodel.h"
#include "processmodels.h"
#include "ratioreporter.h"

namespace {

constexpr int chapterCount = 1000;
constexpr int objectsPerChapter = 20;
constexpr int favoritesCount = 10000;

const QStringList words { "вода", "Азот", "кислота", "Опыт", "атом", "«Периодический", "закон»", "соль",
    "Металлы", "реакция", "молекула", "\"Водород\"", "Кислород", "раствор", "ион", "Ёмкость", "электрон",
    "  Углерод", "свойства", "задача" };
const QStringList types { "con", "vid", "pic", "ani", "tra", "mod", "tex", "dic", "int", "pho", "sch",
    "tab" };

QString caption(std::mt19937& random, int words_)
{
    QStringList parts;
    for (int i = 0; i < words_; ++i)
        parts << words.at(int(random() % words.size()));
    return parts.join(QLatin1Char(' '));
}

// 50 parts of 20 chapters each; every chapter holds 20 objects.
QByteArray contentXml()
{
    std::mt19937 random(7);
    QDomDocument document;
    QDomElement content = document.createElement(QStringLiteral("content"));
    document.appendChild(content);
    int object = 0;
    for (int part = 0; part < chapterCount / 20; ++part) {
        QDomElement partElement = document.createElement(QStringLiteral("chapter"));
        partElement.setAttribute(QStringLiteral("caption"), caption(random, 3));
        partElement.setAttribute(QStringLiteral("id"), QStringLiteral("p%1").arg(part));
        partElement.setAttribute(QStringLiteral("startpage"), part * 40 + 4);
        content.appendChild(partElement);
        for (int chapter = 0; chapter < 20; ++chapter) {
            QDomElement chapterElement = document.createElement(QStringLiteral("chapter"));
            chapterElement.setAttribute(QStringLiteral("caption"), caption(random, 4));
            chapterElement.setAttribute(
                QStringLiteral("id"), QStringLiteral("c%1-%2").arg(part).arg(chapter));
            chapterElement.setAttribute(QStringLiteral("startpage"), part * 40 + chapter * 2 + 4);
            partElement.appendChild(chapterElement);
            for (int i = 0; i < objectsPerChapter; ++i, ++object) {
                QDomElement element = document.createElement(QStringLiteral("object"));
                element.setAttribute(QStringLiteral("caption"), caption(random, 3));
                element.setAttribute(QStringLiteral("type"), types.at(int(random() % types.size())));
                element.setAttribute(
                    QStringLiteral("id"), QStringLiteral("m%1").arg(object, 5, 10, QLatin1Char('0')));
                element.setAttribute(QStringLiteral("path"), QStringLiteral("objects/m%1").arg(object));
                chapterElement.appendChild(element);
            }
        }
    }
    return document.toByteArray(4);
}

// 100 folders of 99 objects, in 10 nested levels of 10 folders each.
QByteArray favoritesXml()
{
    std::mt19937 random(11);
    QDomDocument document;
    QDomElement favorites = document.createElement(QStringLiteral("favorites"));
    document.appendChild(favorites);
    int entries = 0;
    for (int top = 0; top < 10; ++top) {
        QDomElement parent = favorites;
        for (int level = 0; level < 10 && entries < favoritesCount; ++level) {
            QDomElement folder = document.createElement(QStringLiteral("folder"));
            folder.setAttribute(QStringLiteral("caption"), caption(random, 2));
            parent.appendChild(folder);
            ++entries;
            for (int i = 0; i < 99 && entries < favoritesCount; ++i, ++entries) {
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

struct Fixture
{
    QTemporaryDir dir;
    QString contentPath;
    QString favoritesPath;
    QByteArray contentBytes;
    QList<QVariantList> rows; // every object of the contents, in file order

    Fixture()
    {
        contentBytes = contentXml();
        contentPath = dir.filePath(QStringLiteral("content.xml"));
        favoritesPath = dir.filePath(QStringLiteral("favorites.xml"));
        QFile content(contentPath);
        content.open(QIODevice::WriteOnly);
        content.write(contentBytes);
        QFile favorites(favoritesPath);
        favorites.open(QIODevice::WriteOnly);
        favorites.write(favoritesXml());

        ContentModel model(contentPath, nullptr);
        model.root->setCheckState(2);
        ContentModel::collectChecked(model.root, rows);
        objectIndex.clear();
    }
};

Fixture& fixture()
{
    static Fixture instance;
    return instance;
}

// What one run frees while the clock is stopped, glibc keeps in its fast bins and merges at the
// next large allocation, which would charge it to the timed part of the next run. Both (a)
// runs therefore hand the freed memory back before the clock starts again.
void settleHeap()
{
    malloc_trim(0);
}

void readContentModel(benchmark::State& state)
{
    for (auto _ : state) {
        auto* model = new ContentModel(fixture().contentPath, nullptr);
        benchmark::DoNotOptimize(model->pageMap.size());
        state.PauseTiming();
        if (objectIndex.size() != chapterCount * objectsPerChapter || model->pageMap.size() != chapterCount)
            state.SkipWithError("the contents were not read whole");
        delete model;
        objectIndex.clear();
        settleHeap();
        state.ResumeTiming();
    }
}

// The document is parsed and destroyed, as the contents reader's own document is.
void domSetContent(benchmark::State& state)
{
    for (auto _ : state) {
        {
            QDomDocument document;
            benchmark::DoNotOptimize(document.setContent(fixture().contentBytes));
        }
        state.PauseTiming();
        settleHeap();
        state.ResumeTiming();
    }
}

void rebuildMaterials(benchmark::State& state)
{
    MaterialModel model;
    model.grouped = state.range(0) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        QList<QVariantList> list = fixture().rows;
        list.detach();
        state.ResumeTiming();
        model.rebuild(list);
        benchmark::DoNotOptimize(model.rowCount());
    }
}

// The same rows' keys as the material list sorts them, computed before the clock runs.
void sortPrecomputedKeys(benchmark::State& state)
{
    const bool grouped = state.range(0) != 0;
    std::vector<QString> keys;
    for (const QVariantList& row : fixture().rows) {
        const QString name = row.value(0).toString();
        keys.push_back(grouped ? groupNames.value(row.value(1).toString()) + name : name);
    }
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<QString> copy = keys;
        state.ResumeTiming();
        std::sort(copy.begin(), copy.end());
        benchmark::DoNotOptimize(copy.data());
    }
}

int countRows(const QAbstractItemModel& model, const QModelIndex& parent)
{
    int count = 0;
    for (int row = 0; row < model.rowCount(parent); ++row)
        count += 1 + countRows(model, model.index(row, 0, parent));
    return count;
}

void filterFavorites(benchmark::State& state)
{
    FavoritesModel model(fixture().favoritesPath, nullptr);
    FavoritesModelProxy proxy;
    proxy.setSourceModel(&model);
    proxy.setDynamicSortFilter(true);
    const QStringList letters { QStringLiteral("а"), QStringLiteral("о") };
    int turn = 0;
    for (auto _ : state) {
        model.update(letters.at(turn++ % 2));
        benchmark::DoNotOptimize(countRows(proxy, QModelIndex()));
    }
}

} // namespace

BENCHMARK(readContentModel)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(domSetContent)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(rebuildMaterials)
    ->Arg(1)
    ->Arg(0)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(sortPrecomputedKeys)
    ->Arg(1)
    ->Arg(0)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(filterFavorites)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

int main(int argc, char* argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    fillGroupTables();
    wordStart = QRegExp(QStringLiteral("\\w"), Qt::CaseSensitive, QRegExp::RegExp);

    fixture(); // built before any clock runs

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    reporter.printRatio("(a) contents model / setContent", "readContentModel", "domSetContent", 1.5);
    reporter.printRatio(
        "(b) rebuild grouped / sort of keys", "rebuildMaterials/1", "sortPrecomputedKeys/1", 3);
    reporter.printRatio("(b) rebuild flat / sort of keys", "rebuildMaterials/0", "sortPrecomputedKeys/0", 3);
    benchmark::Shutdown();
    return 0;
}
