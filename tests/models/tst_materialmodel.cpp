#include "apptables.h"
#include "materialmodel.h"
#include "processmodels.h"

#include <QSignalSpy>
#include <QtTest>

class tst_MaterialModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void startsEmpty();
    void sortByName_data();
    void sortByName();
    void groupedSortAndCounts();
    void filterKeepsCaseInsensitiveSubstrings_data();
    void filterKeepsCaseInsensitiveSubstrings();
    void filterDropsEmptyGroups();
    void sameTitleDifferentCodes();
    void regroupGivesSameRows();
    void rebuildAnnouncesRemovalOfOldRows();
    void dataRoles();
    void sortMatchesComparisonFunctions();
};

namespace {

QVariantList row(const QString& caption, const QString& type, const QString& id = QString())
{
    return { caption, type, id.isEmpty() ? caption : id, QStringLiteral("path") };
}

QStringList topCaptions(const MaterialModel& model)
{
    QStringList result;
    for (int r = 0; r < model.rowCount(); ++r)
        result << model.index(r, 0).data().toString();
    return result;
}

} // namespace

void tst_MaterialModel::initTestCase()
{
    fillGroupTables();
    wordStart = QRegExp(QStringLiteral("\\w"), Qt::CaseSensitive, QRegExp::RegExp);
}

void tst_MaterialModel::cleanupTestCase()
{
    destroyProcessModels();
}

void tst_MaterialModel::startsEmpty()
{
    MaterialModel model;
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.columnCount(), 1);
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Materials"));
    QVERIFY(model.grouped);
    QVERIFY(!model.findItem(QStringLiteral("x"), model.root));
}

void tst_MaterialModel::sortByName_data()
{
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QStringList>("sorted");
    QTest::newRow("leading punctuation ignored")
        << QStringList { "Вода", "«Азот»", "  Бор" } << QStringList { "«Азот»", "  Бор", "Вода" };
    QTest::newRow("capitals first") << QStringList { "b", "B", "a" } << QStringList { "B", "a", "b" };
    QTest::newRow("punctuation only sorts whole")
        << QStringList { "b", "...", "a" } << QStringList { "...", "a", "b" };
    QTest::newRow("yo apart") << QStringList { "ё", "я", "Ё", "А" } << QStringList { "Ё", "А", "я", "ё" };
}

void tst_MaterialModel::sortByName()
{
    QFETCH(QStringList, captions);
    QFETCH(QStringList, sorted);
    MaterialModel model;
    model.grouped = false;
    QList<QVariantList> rows;
    for (const QString& caption : captions)
        rows << row(caption, QStringLiteral("vid"));
    model.rebuild(rows);
    QCOMPARE(topCaptions(model), sorted);
    // The caller's list comes back sorted and the model keeps a copy.
    QCOMPARE(rows.first().value(0).toString(), sorted.first());
    QCOMPARE(model.materials, rows);
}

void tst_MaterialModel::groupedSortAndCounts()
{
    MaterialModel model;
    QList<QVariantList> rows { row("Тест Б", "con"), row("Видео", "vid"), row("Тест А", "con"),
        row("Рисунок", "pic") };
    model.rebuild(rows);
    // Groups in the order of their titles: Видео, Контроль, Рисунки.
    QCOMPARE(topCaptions(model), (QStringList { "Видео (1)", "Контроль (2)", "Рисунки (1)" }));
    const QModelIndex tests = model.index(1, 0);
    QCOMPARE(tests.data(TreeModel::KindRole).toInt(), int(TreeItem::ChapterKind));
    QCOMPARE(model.rowCount(tests), 2);
    QCOMPARE(model.index(0, 0, tests).data().toString(), QStringLiteral("Тест А"));
    QCOMPARE(model.index(0, 0, tests).data(TreeModel::KindRole).toInt(), int(TreeItem::PlainKind));
    QCOMPARE(model.index(1, 0, tests).data(TreeModel::ColumnsRole).toList(), row("Тест Б", "con"));
}

void tst_MaterialModel::filterKeepsCaseInsensitiveSubstrings_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("kept");
    QTest::newRow("empty keeps all") << QString() << QStringList { "xABy", "«x»", "zz" };
    QTest::newRow("anywhere, any case") << "ab" << QStringList { "xABy" };
    QTest::newRow("punctuation counts") << "«" << QStringList { "«x»" };
    QTest::newRow("nothing") << "q" << QStringList();
}

void tst_MaterialModel::filterKeepsCaseInsensitiveSubstrings()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, kept);
    MaterialModel model;
    model.groupByType(false);
    QList<QVariantList> rows { row("zz", "vid"), row("xABy", "vid"), row("«x»", "vid") };
    model.rebuild(rows);
    model.update(filter);
    QCOMPARE(topCaptions(model), kept);
    model.update(QString());
    QCOMPARE(model.rowCount(), 3);
}

void tst_MaterialModel::filterDropsEmptyGroups()
{
    MaterialModel model;
    QList<QVariantList> rows { row("Опыт", "vid"), row("Тест 1", "con"), row("Тест 2", "con"),
        row("Фото", "pic") };
    model.rebuild(rows);
    model.update(QStringLiteral("тест 2"));
    QCOMPARE(topCaptions(model), (QStringList { "Контроль (1)" }));
}

void tst_MaterialModel::sameTitleDifferentCodes()
{
    groupNames.insert(QStringLiteral("zz1"), QStringLiteral("Общая"));
    groupNames.insert(QStringLiteral("zz2"), QStringLiteral("Общая"));
    MaterialModel model;
    QList<QVariantList> rows { row("a", "zz1"), row("b", "zz2"), row("c", "zz1") };
    model.rebuild(rows);
    QCOMPARE(topCaptions(model), (QStringList { "Общая (1)", "Общая (1)", "Общая (1)" }));
    groupNames.remove(QStringLiteral("zz1"));
    groupNames.remove(QStringLiteral("zz2"));
    // A code without a title gives an empty title.
    model.rebuild(rows);
    QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral(" (1)"));
}

void tst_MaterialModel::regroupGivesSameRows()
{
    MaterialModel model;
    QList<QVariantList> rows { row("b", "vid"), row("a", "con"), row("c", "vid") };
    model.rebuild(rows);
    const QStringList before = topCaptions(model);
    model.groupByType(false);
    QCOMPARE(topCaptions(model), (QStringList { "a", "b", "c" }));
    model.groupByType(true);
    QCOMPARE(topCaptions(model), before);
}

void tst_MaterialModel::rebuildAnnouncesRemovalOfOldRows()
{
    MaterialModel model;
    model.grouped = false;
    QSignalSpy removed(&model, &QAbstractItemModel::rowsAboutToBeRemoved);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QList<QVariantList> rows { row("a", "vid"), row("b", "vid") };
    model.rebuild(rows);
    QCOMPARE(removed.count(), 0);
    QCOMPARE(reset.count(), 1);
    QList<QVariantList> fewer { row("c", "vid") };
    model.rebuild(fewer);
    QCOMPARE(removed.count(), 1);
    QCOMPARE(removed.at(0).at(1).toInt(), 0);
    QCOMPARE(removed.at(0).at(2).toInt(), 1);
    QCOMPARE(topCaptions(model), QStringList { "c" });
}

void tst_MaterialModel::dataRoles()
{
    MaterialModel model;
    QList<QVariantList> rows { row("Тест", "con"), row("Схема", "sch") };
    model.rebuild(rows);
    const QModelIndex group = model.index(0, 0);
    QVERIFY(groupIconsBig.contains(QStringLiteral("con")));
    QCOMPARE(group.data(Qt::DecorationRole).value<QIcon>().cacheKey(), groupIconsBig.value("con").cacheKey());
    QCOMPARE(group.data(Qt::ToolTipRole).toString(), QStringLiteral("Контроль (1)"));
    QVERIFY(!model.index(0, 0, group).data(Qt::DecorationRole).isValid());
    const QFont font = model.index(0, 0, group).data(Qt::FontRole).value<QFont>();
    QCOMPARE(font.family(), QStringLiteral("Tahoma"));
    QCOMPARE(font.weight(), int(QFont::Bold));
    QCOMPARE(font.pointSize(), 14);
    // "sch" has a title but no icons.
    QVERIFY(model.index(1, 0).data(Qt::DecorationRole).value<QIcon>().isNull());

    model.groupByType(false);
    QCOMPARE(model.index(0, 0).data(Qt::DecorationRole).value<QIcon>().cacheKey(),
        groupIconsSmall.value("sch").cacheKey());
    QCOMPARE(model.index(1, 0).data(Qt::DecorationRole).value<QIcon>().cacheKey(),
        groupIconsSmall.value("con").cacheKey());
    QCOMPARE(model.index(0, 0).data(Qt::ToolTipRole).toString(), QStringLiteral("Схема"));
}

void tst_MaterialModel::sortMatchesComparisonFunctions()
{
    QList<QVariantList> rows;
    // Names sharing long beginnings, and "sch" and "tab", whose titles are "Схемы" and "Схемы и
    // таблицы": one title begins the other, so the names decide between the two groups.
    QStringList captions { "«Зима»", "зима", "Ёлка", "_x", "9 мая", "...", "", " Альфа", "альфа", "Бета",
        "\"Гамма\"", "Я", "Опыт с водой", "Опыт с водой и солью", "Опыт с вод", "Оп", "Опыт", "Опыт с водой",
        "Опыт с ваза", " и таблицы", "и", "Ёж" };
    // And every caption of three pieces that share beginnings and end anywhere in a key: enough
    // rows, with enough equal ones, for the sort to split them at every depth.
    const QStringList pieces { "а", "аб", "абв", "б", "«", " ", "Я", "ё" };
    for (const QString& first : pieces) {
        for (const QString& second : pieces) {
            for (const QString& third : pieces)
                captions << first + second + third;
        }
    }
    const QStringList types { "con", "vid", "sch", "pic", "tab", "xyz", "sch" };
    for (int i = 0; i < captions.size(); ++i)
        rows << row(captions.at(i), types.at(i % types.size()), QString::number(i));
    for (const bool grouped : { false, true }) {
        MaterialModel model;
        model.grouped = grouped;
        QList<QVariantList> sorted = rows;
        model.rebuild(sorted);
        QStringList ids;
        for (const QVariantList& material : qAsConst(sorted))
            ids << material.value(2).toString();
        QCOMPARE(QSet<QString>(ids.cbegin(), ids.cend()).size(), rows.size());
        for (int i = 1; i < sorted.size(); ++i) {
            const QVariant a(sorted.at(i - 1));
            const QVariant b(sorted.at(i));
            QVERIFY2(!(grouped ? lessThanByTypeAndName(b, a) : lessThanByName(b, a)),
                qPrintable(sorted.at(i).value(0).toString()));
        }
    }
}

QTEST_MAIN(tst_MaterialModel)
#include "tst_materialmodel.moc"
