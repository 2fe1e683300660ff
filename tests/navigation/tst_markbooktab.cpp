#include "markbookmodel.h"
#include "navigationfixture.h"
#include "processmodels.h"
#include "sheetmarkbook.h"
#include "treeitem.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QtTest>

#include <cmath>
#include <memory>

class tst_MarkbookTab : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsExpandedWithoutHorizontalScrollBar();
    void columnWidthsFollowTheView();
    void barsAndTints_data();
    void barsAndTints();
    void destroyedTabSavesWhatTheModelHolds();

private:
    QModelIndex test(const QString& id) const;
    std::unique_ptr<NavigationFixture> fixture;
};

namespace {

const QByteArray markbook = R"(<markbook>
    <chapter caption="Глава 1">
        <chapter caption="Тема 1.1">
            <object caption="Не пройден" mark="-1.0" id="t1"></object>
            <object caption="Половина" mark="0.5" id="t2">h</object>
        </chapter>
        <object caption="Отлично" mark="1" id="t3"></object>
    </chapter>
    <chapter caption="Глава 2">
        <object caption="Не число" mark="abc" id="t4"></object>
        <object caption="Хорошо" mark="0.8" id="t5"></object>
        <object caption="Плохо" mark="0.2" id="t6"></object>
    </chapter>
</markbook>
)";

bool near(QRgb actual, const QColor& expected, int tolerance = 6)
{
    return std::abs(qRed(actual) - expected.red()) <= tolerance
        && std::abs(qGreen(actual) - expected.green()) <= tolerance
        && std::abs(qBlue(actual) - expected.blue()) <= tolerance;
}

// A colour drawn with alpha 60 over white.
QColor overWhite(const QColor& tint)
{
    const auto blend = [](int c) { return 255 + (c - 255) * 60 / 255; };
    return QColor(blend(tint.red()), blend(tint.green()), blend(tint.blue()));
}

} // namespace

void tst_MarkbookTab::init()
{
    fixture = std::make_unique<NavigationFixture>();
    fixture->installation.write(QStringLiteral("home/pupils/Иванов/markbook.xml"), markbook);
}

void tst_MarkbookTab::cleanup()
{
    fixture.reset();
}

QModelIndex tst_MarkbookTab::test(const QString& id) const
{
    TreeItem* item = markbookModel->findItem(id, markbookModel->root);
    if (!item)
        return {};
    return markbookModel->index(int(item->parent->children.indexOf(item)), 0,
        item->parent == markbookModel->root
            ? QModelIndex()
            : markbookModel
                  ->match(markbookModel->index(0, 0), Qt::DisplayRole, item->parent->itemData.value(0), 1,
                      Qt::MatchExactly | Qt::MatchRecursive)
                  .value(0));
}

void tst_MarkbookTab::startsExpandedWithoutHorizontalScrollBar()
{
    SheetMarkbook sheet(nullptr);
    QCOMPARE(sheet.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QVERIFY(sheet.isExpanded(markbookModel->index(0, 0)));
    QVERIFY(sheet.isExpanded(test(QStringLiteral("t1")).parent()));
}

void tst_MarkbookTab::columnWidthsFollowTheView()
{
    SheetMarkbook sheet(nullptr);
    sheet.resize(600, 300);
    sheet.show();
    QVERIFY(QTest::qWaitForWindowExposed(&sheet));
    QCOMPARE(sheet.header()->sectionSize(0), 600 - 178);
    QCOMPARE(sheet.header()->sectionSize(1), 100);
    sheet.resize(700, 300);
    QTRY_COMPARE(sheet.header()->sectionSize(0), 700 - 178);
    QCOMPARE(sheet.header()->sectionSize(1), 100);
    QVERIFY(sheet.header()->sectionSize(2) >= 50);
}

void tst_MarkbookTab::barsAndTints_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<double>("mark"); // -1: not taken
    QTest::addColumn<QColor>("tint");
    QTest::addColumn<QColor>("frame");
    QTest::newRow("-1.0") << "t1" << -1.0 << QColor() << QColor();
    QTest::newRow("0.5") << "t2" << 0.5 << QColor(255, 126, 25) << QColor(156, 77, 0);
    QTest::newRow("1") << "t3" << 1.0 << QColor(101, 232, 66) << QColor(4, 129, 0);
    QTest::newRow("abc") << "t4" << 0.0 << QColor(255, 18, 16) << QColor(126, 1, 0);
    QTest::newRow("0.8") << "t5" << 0.8 << QColor(206, 220, 47) << QColor(118, 110, 1);
    QTest::newRow("0.2") << "t6" << 0.2 << QColor(255, 18, 16) << QColor(126, 1, 0);
}

void tst_MarkbookTab::barsAndTints()
{
    QFETCH(QString, id);
    QFETCH(double, mark);
    QFETCH(QColor, tint);
    QFETCH(QColor, frame);
    SheetMarkbook sheet(nullptr);
    sheet.resize(600, 300);
    sheet.show();
    QVERIFY(QTest::qWaitForWindowExposed(&sheet));
    const QImage image = sheet.viewport()->grab().toImage();

    const QModelIndex row = test(id);
    QVERIFY(row.isValid());
    const QRect cell = sheet.visualRect(row.sibling(row.row(), 1));
    const int y = cell.center().y();
    const QRgb indentation = image.pixel(2, y);
    if (mark < 0) {
        QVERIFY2(near(indentation, Qt::white), "a test not taken is not tinted");
        return;
    }
    QVERIFY2(near(indentation, overWhite(tint)), qPrintable(QColor(indentation).name()));
    QVERIFY2(
        near(image.pixel(cell.left(), y), frame, 0), qPrintable(QColor(image.pixel(cell.left(), y)).name()));

    const QRect inner = cell.adjusted(1, 2, -1, -2);
    int filled = 0;
    while (filled < inner.width() && near(image.pixel(inner.left() + filled, y), tint, 0))
        ++filled;
    QCOMPARE(filled, int(std::trunc(inner.width() * mark)));
    if (filled < inner.width())
        QVERIFY(near(image.pixel(inner.left() + filled, y), Qt::white, 0));
}

// Test results are saved as they arrive (by the material viewer); the tab itself writes nothing
// while it lives, and saves the whole model once more when it is destroyed at exit, marks that
// are no number kept as their text.
void tst_MarkbookTab::destroyedTabSavesWhatTheModelHolds()
{
    const QString file = fixture->pupilPath(QStringLiteral("markbook.xml"));
    auto sheet = std::make_unique<SheetMarkbook>(nullptr);
    // Changed in the model only, as no save follows.
    TreeItem* item = markbookModel->findItem(QStringLiteral("t1"), markbookModel->root);
    item->itemData[1] = QStringLiteral("0.75");
    item->itemData[4] = QStringLiteral("история");
    QFile before(file);
    QVERIFY(before.open(QIODevice::ReadOnly));
    QCOMPARE(before.readAll(), markbook);
    before.close();

    sheet.reset();
    QFile after(file);
    QVERIFY(after.open(QIODevice::ReadOnly));
    const QByteArray saved = after.readAll();
    QVERIFY(saved.contains(R"(mark="0.75")"));
    QVERIFY(saved.contains("история"));
    QVERIFY(saved.contains(R"(mark="abc")"));
}

QTEST_MAIN(tst_MarkbookTab)
#include "tst_markbooktab.moc"
