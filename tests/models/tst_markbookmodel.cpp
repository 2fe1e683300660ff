#include "contentmodel.h"
#include "fixture.h"
#include "markbookdelegate.h"
#include "markbookmodel.h"
#include "processmodels.h"
#include "treeitem.h"

#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QtTest>

class tst_MarkbookModel : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void readsChaptersAndTests();
    void failuresGiveHeaderOnly_data();
    void failuresGiveHeaderOnly();
    void findItemFirstInPreOrder();
    void roundTripKeepsTreeAndMarkText();
    void emptyHistoryHasEndTag();
    void templateKeepsOnlyTestsInChapters();
    void templateWithoutTestsIsEmptyRoot();
    void failedSaveIsReported();
    void delegatePaintsBands_data();
    void delegatePaintsBands();
    void delegateLeavesChaptersUntinted();
    void delegateWritesNotTakenCentred_data();
    void delegateWritesNotTakenCentred();
    void delegateSelectedTextCells_data();
    void delegateSelectedTextCells();

private:
    MarkbookModel* load(const QByteArray& bytes);
    QScopedPointer<FixtureInstallation> fixture;
    QScopedPointer<MarkbookModel> model;
};

namespace {

const QByteArray markbook = R"(<markbook>
    <chapter caption="Глава 1">
        <chapter caption="1.1">
            <object caption="Тест 1" mark="0.50" id="m1">история</object>
        </chapter>
        <object caption="Тест 2" id="m2"/>
    </chapter>
    <unknown caption="x"><object caption="inside" mark="1" id="m9"/></unknown>
    <object caption="Тест 3" mark="-1.0" id="m3"></object>
</markbook>)";

QString markbookPath(const FixtureInstallation& fixture)
{
    return fixture.path(QStringLiteral("pupil/markbook.xml"));
}

} // namespace

MarkbookModel* tst_MarkbookModel::load(const QByteArray& bytes)
{
    fixture.reset(new FixtureInstallation);
    fixture->write(QStringLiteral("pupil/markbook.xml"), bytes);
    model.reset(new MarkbookModel(markbookPath(*fixture), nullptr));
    return model.data();
}

void tst_MarkbookModel::cleanup()
{
    model.reset();
    fixture.reset();
    destroyProcessModels();
}

void tst_MarkbookModel::readsChaptersAndTests()
{
    load(markbook);
    QCOMPARE(model->columnCount(), 3);
    QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Результат"));
    TreeItem* root = model->root;
    QCOMPARE(root->children.size(), 2);
    TreeItem* chapter = root->children.at(0);
    QCOMPARE(chapter->kind, int(TreeItem::ChapterKind));
    QCOMPARE(chapter->itemData, (QVariantList { "Глава 1", "", "" }));
    TreeItem* test = chapter->children.at(0)->children.at(0);
    QCOMPARE(test->kind, int(TreeItem::ObjectKind));
    QCOMPARE(test->itemData, (QVariantList { "Тест 1", "0.50", "", "m1", "история" }));
    // A missing mark reads as "0.0".
    QCOMPARE(chapter->children.at(1)->itemData.value(1).toString(), QStringLiteral("0.0"));
    QCOMPARE(model->index(0, 2).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight));
    QVERIFY(!model->data(QModelIndex(), Qt::TextAlignmentRole).isValid());
    QCOMPARE(model->index(1, 1).data().toString(), QStringLiteral("-1.0"));
}

void tst_MarkbookModel::failuresGiveHeaderOnly_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("broken") << QByteArray("<markbook><chapter caption=\"a\">");
    QTest::newRow("other root") << QByteArray("<doublepage><chapter caption=\"a\"/></doublepage>");
}

void tst_MarkbookModel::failuresGiveHeaderOnly()
{
    QFETCH(QByteArray, bytes);
    load(bytes);
    QCOMPARE(model->rowCount(), 0);
    QCOMPARE(model->columnCount(), 3);
    QVERIFY(!model->findItem(QStringLiteral("m1"), model->root));
    MarkbookModel missing(fixture->path(QStringLiteral("none.xml")), nullptr);
    QCOMPARE(missing.rowCount(), 0);
}

void tst_MarkbookModel::findItemFirstInPreOrder()
{
    load(R"(<markbook>
        <chapter caption="a"><object caption="first" mark="0" id="d"/></chapter>
        <object caption="second" mark="0" id="d"/>
    </markbook>)");
    QCOMPARE(model->findItem(QStringLiteral("d"), model->root)->itemData.value(0).toString(),
        QStringLiteral("first"));
    QVERIFY(!model->findItem(QString(), model->root)); // chapters and the root have no id column
    QVERIFY(model->save());
    MarkbookModel again(markbookPath(*fixture), nullptr);
    QCOMPARE(again.root->children.size(), 2);
}

void tst_MarkbookModel::roundTripKeepsTreeAndMarkText()
{
    load(markbook);
    model->findItem(QStringLiteral("m3"), model->root)->itemData[1] = QStringLiteral("0.750");
    QVERIFY(model->save());
    MarkbookModel again(markbookPath(*fixture), nullptr);
    const std::function<void(const TreeItem*, const TreeItem*)> same
        = [&](const TreeItem* a, const TreeItem* b) {
              QCOMPARE(a->kind, b->kind);
              QCOMPARE(a->itemData, b->itemData);
              QCOMPARE(a->children.size(), b->children.size());
              for (int i = 0; i < a->children.size(); ++i)
                  same(a->children.at(i), b->children.at(i));
          };
    same(model->root, again.root);
    QCOMPARE(again.findItem(QStringLiteral("m1"), again.root)->itemData.value(1).toString(),
        QStringLiteral("0.50"));
    QCOMPARE(again.findItem(QStringLiteral("m3"), again.root)->itemData.value(1).toString(),
        QStringLiteral("0.750"));
    QVERIFY(!again.findItem(QStringLiteral("m9"), again.root));
}

void tst_MarkbookModel::emptyHistoryHasEndTag()
{
    load(R"(<markbook><object caption="T" mark="-1.0" id="t"/></markbook>)");
    QVERIFY(model->save());
    QFile file(markbookPath(*fixture));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QVERIFY2(text.startsWith("<markbook>\n    <object "), text.constData());
    QVERIFY2(text.contains("\"></object>\n"), text.constData());
    QVERIFY(!text.contains("<?xml"));
    QVERIFY(!text.contains('\r'));
    MarkbookModel again(markbookPath(*fixture), nullptr);
    QCOMPARE(again.root->children.at(0)->itemData.value(4).toString(), QString());
}

void tst_MarkbookModel::templateKeepsOnlyTestsInChapters()
{
    FixtureInstallation installation;
    installation.write(QStringLiteral("content.xml"), R"(<content>
        <chapter caption="Глава 1" startpage="4">
            <chapter caption="1.1" startpage="4">
                <object caption="Тест" type="con" id="t1" path="p"/>
                <object caption="Видео" type="vid" id="v1" path="p"/>
            </chapter>
            <chapter caption="1.2" startpage="6"><object caption="Фото" type="pho" id="f1"/></chapter>
            <chapter caption="1.3" startpage="8"><chapter caption="empty" startpage="8"/></chapter>
        </chapter>
        <chapter caption="Глава 2" startpage="10"><object caption="Итог" type="con" id="t2"/></chapter>
    </content>)");
    ContentModel content(installation.path(QStringLiteral("content.xml")), nullptr);
    const QString path = installation.path(QStringLiteral("markbook.xml"));
    QVERIFY(content.saveMarkbookTemplate(path));

    MarkbookModel first(path, nullptr);
    TreeItem* root = first.root;
    QCOMPARE(root->children.size(), 2);
    TreeItem* chapter = root->children.at(0);
    QCOMPARE(chapter->itemData.value(0).toString(), QStringLiteral("Глава 1"));
    QCOMPARE(chapter->children.size(), 1); // 1.2 holds no test, 1.3 only an empty chapter
    QCOMPARE(chapter->children.at(0)->children.size(), 1);
    QCOMPARE(
        chapter->children.at(0)->children.at(0)->itemData, (QVariantList { "Тест", "-1.0", "", "t1", "" }));
    QCOMPARE(root->children.at(1)->children.at(0)->itemData.value(3).toString(), QStringLiteral("t2"));
}

void tst_MarkbookModel::templateWithoutTestsIsEmptyRoot()
{
    FixtureInstallation installation;
    installation.write(QStringLiteral("content.xml"),
        R"(<content><chapter caption="a" startpage="1"><object caption="v" type="vid" id="v"/></chapter></content>)");
    ContentModel content(installation.path(QStringLiteral("content.xml")), nullptr);
    const QString path = installation.path(QStringLiteral("markbook.xml"));
    QVERIFY(content.saveMarkbookTemplate(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll().trimmed(), QByteArray("<markbook/>"));
}

void tst_MarkbookModel::failedSaveIsReported()
{
    FixtureInstallation installation;
    MarkbookModel orphan(installation.path(QStringLiteral("no/such/folder/markbook.xml")), nullptr);
    orphan.root->children.append(new TreeItem(TreeItem::ObjectKind,
        { QStringLiteral("Тест"), QStringLiteral("-1.0"), QString(), QStringLiteral("t1"), QString() },
        orphan.root));
    QVERIFY(!orphan.save());
}

void tst_MarkbookModel::delegatePaintsBands_data()
{
    QTest::addColumn<QString>("mark");
    QTest::addColumn<QColor>("fill"); // the band colour: bar fill, and the row tint at alpha 60
    QTest::addColumn<QColor>("frame");
    QTest::addColumn<int>("filled"); // pixels of the 100-pixel inner bar
    QTest::newRow("zero") << "0" << QColor(255, 18, 16) << QColor(126, 1, 0) << 0;
    QTest::newRow("half") << "0.50" << QColor(255, 126, 25) << QColor(156, 77, 0) << 50;
    QTest::newRow("between bands") << "0.33" << QColor(255, 126, 25) << QColor(156, 77, 0) << 33;
    QTest::newRow("most") << "0.8" << QColor(206, 220, 47) << QColor(118, 110, 1) << 80;
    QTest::newRow("full") << "1" << QColor(101, 232, 66) << QColor(4, 129, 0) << 100;
    QTest::newRow("not a number") << "abc" << QColor(255, 18, 16) << QColor(126, 1, 0) << 0;
    QTest::newRow("above one") << "3" << QColor(101, 232, 66) << QColor(4, 129, 0) << 100;
    QTest::newRow("negative") << "-0.5" << QColor(255, 18, 16) << QColor(126, 1, 0) << 0;
}

namespace {

QImage paintCell(
    const MarkbookModel& model, const QModelIndex& index, const QRect& rect, bool selected = false)
{
    MarkbookDelegate delegate;
    QImage image(rect.right() + 1, rect.bottom() + 1, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    option.rect = rect;
    option.state = selected ? QStyle::State_Selected : QStyle::State_None;
    delegate.paint(&painter, option, model.index(index.row(), index.column(), index.parent()));
    return image;
}

// The smallest rectangle holding every pixel that differs from the background: what was
// drawn over it.
QRect inkBounds(const QImage& image, const QColor& background)
{
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) != background)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

const QColor selectionColour(201, 253, 204);

} // namespace

void tst_MarkbookModel::delegatePaintsBands()
{
    QFETCH(QString, mark);
    QFETCH(QColor, fill);
    QFETCH(QColor, frame);
    QFETCH(int, filled);
    load(R"(<markbook><object caption="T" mark="0" id="t"/></markbook>)");
    model->root->children.at(0)->itemData[1] = mark;

    const QImage bar = paintCell(*model, model->index(0, 1), QRect(0, 0, 102, 20));
    QCOMPARE(bar.pixelColor(0, 1), frame);
    if (filled > 0)
        QCOMPARE(bar.pixelColor(filled, 10), fill);
    if (filled < 100)
        QCOMPARE(bar.pixelColor(1 + filled, 10), QColor(Qt::white));

    // Column 0 is tinted from x = 0, over the tree's indentation.
    const QImage caption = paintCell(*model, model->index(0, 0), QRect(50, 0, 50, 20));
    const QColor tinted = caption.pixelColor(5, 10);
    QVERIFY2(qAbs(tinted.red() - (255 * 195 + fill.red() * 60) / 255) <= 2, qPrintable(tinted.name()));
    QVERIFY2(qAbs(tinted.green() - (255 * 195 + fill.green() * 60) / 255) <= 2, qPrintable(tinted.name()));
}

void tst_MarkbookModel::delegateLeavesChaptersUntinted()
{
    load(R"(<markbook><chapter caption="C"><object caption="T" mark="-1.0" id="t"/></chapter></markbook>)");
    const QModelIndex chapter = model->index(0, 0);
    QCOMPARE(
        paintCell(*model, model->index(0, 1), QRect(0, 0, 100, 20)).pixelColor(50, 10), QColor(Qt::white));
    const QModelIndex test = model->index(0, 0, chapter);
    QCOMPARE(paintCell(*model, test, QRect(50, 0, 50, 20)).pixelColor(5, 10), QColor(Qt::white));
}

void tst_MarkbookModel::delegateWritesNotTakenCentred_data()
{
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QColor>("background");
    QTest::newRow("not selected") << false << QColor(Qt::white);
    QTest::newRow("selected") << true << selectionColour;
}

void tst_MarkbookModel::delegateWritesNotTakenCentred()
{
    QFETCH(bool, selected);
    QFETCH(QColor, background);
    load(R"(<markbook><chapter caption="C"><object caption="T" mark="-1.0" id="t"/></chapter></markbook>)");
    const QRect cell(10, 0, 160, 40);
    const QImage image = paintCell(*model, model->index(0, 1, model->index(0, 0)), cell, selected);

    // No bar: only the text, on the background, in the middle of the cell.
    QCOMPARE(image.copy(cell).pixelColor(0, 1), background);
    const QRect ink = inkBounds(image.copy(cell), background).translated(cell.topLeft());
    const QRect text = QFontMetrics(QFont(), &image).boundingRect(QStringLiteral("не пройден"));
    QVERIFY2(qAbs(ink.width() - text.width()) <= 2, qPrintable(QString::number(ink.width())));
    QVERIFY2(qAbs(ink.center().x() - cell.center().x()) <= 2, qPrintable(QString::number(ink.center().x())));
    QVERIFY2(qAbs(ink.center().y() - cell.center().y()) <= 3, qPrintable(QString::number(ink.center().y())));
}

void tst_MarkbookModel::delegateSelectedTextCells_data()
{
    QTest::addColumn<bool>("test");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("right"); // aligned to the right edge, else to the left
    QTest::addColumn<int>("margin"); // pixels between that edge and the text
    QTest::newRow("test caption") << true << 0 << false << 3;
    QTest::newRow("test, third column") << true << 2 << true << 3;
    QTest::newRow("chapter caption") << false << 0 << false << 3;
    QTest::newRow("chapter, third column") << false << 2 << true << 0;
}

void tst_MarkbookModel::delegateSelectedTextCells()
{
    QFETCH(bool, test);
    QFETCH(int, column);
    QFETCH(bool, right);
    QFETCH(int, margin);
    load(R"(<markbook><chapter caption="C"><object caption="T" mark="0.5" id="t"/></chapter></markbook>)");
    const QModelIndex chapter = model->index(0, 0);
    const QModelIndex index = test ? model->index(0, column, chapter) : model->index(0, column);
    const QString text = QStringLiteral("Тест 12");
    static_cast<TreeItem*>(index.internalPointer())->itemData[column] = text;

    const QRect cell(10, 0, 160, 40);
    const QImage image = paintCell(*model, index, cell, true);
    const QRect ink = inkBounds(image.copy(cell), selectionColour).translated(cell.topLeft());
    // The text where a label of that alignment starts it, at the top of the cell.
    const QFontMetrics metrics(QFont(), &image);
    const QRect bounds = metrics.boundingRect(text);
    const int origin
        = right ? cell.right() + 1 - margin - metrics.horizontalAdvance(text) : cell.left() + margin;
    QVERIFY2(qAbs(ink.left() - (origin + bounds.left())) <= 1, qPrintable(QString::number(ink.left())));
    QVERIFY2(qAbs(ink.right() - (origin + bounds.right())) <= 1, qPrintable(QString::number(ink.right())));
    QVERIFY2(ink.top() < cell.top() + (cell.height() - metrics.height()) / 2,
        qPrintable(QString::number(ink.top())));
}

QTEST_MAIN(tst_MarkbookModel)
#include "tst_markbookmodel.moc"
