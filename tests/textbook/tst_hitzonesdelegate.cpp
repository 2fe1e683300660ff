#include "hitzonesdelegate.h"

#include <QImage>
#include <QPainter>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct Probe
{
    QPoint at; // from the row's top-left corner
    QColor colour;
};
using Probes = QVector<Probe>;

const QColor selectionColour(204, 216, 224);
const QColor pictureColour(Qt::green);
const QColor iconColour(Qt::red);
const QColor white(Qt::white);

} // namespace

Q_DECLARE_METATYPE(Probes)

class tst_HitzonesDelegate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void paintsPictureRows_data();
    void paintsPictureRows();
    void plainRowUsesSelectionColour();
    void sizeHints_data();
    void sizeHints();

private:
    QStyleOptionViewItem option(const QRect& rect, bool selected) const;
    // Paints one row through the delegate onto a white canvas that leaves room right of the row
    // for a picture that overhangs it.
    QImage paintRow(const QString& text, const QVariant& decoration, const QRect& rect, bool selected);

    QTemporaryDir dir;
    QString picturePath; // 20×10, one colour
    QString tallPath; // 20×40
    QStandardItemModel model;
    HitzonesDelegate delegate;
};

void tst_HitzonesDelegate::initTestCase()
{
    QVERIFY(dir.isValid());
    const auto write = [this](const QString& name, const QSize& size) {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(pictureColour);
        const QString path = dir.filePath(name);
        return picture.save(path) ? path : QString();
    };
    picturePath = write(QStringLiteral("picture.png"), QSize(20, 10));
    tallPath = write(QStringLiteral("tall.png"), QSize(20, 40));
    QVERIFY(!picturePath.isEmpty() && !tallPath.isEmpty());
}

QStyleOptionViewItem tst_HitzonesDelegate::option(const QRect& rect, bool selected) const
{
    QStyleOptionViewItem option;
    option.rect = rect;
    option.state = QStyle::State_Enabled | QStyle::State_Active;
    if (selected)
        option.state |= QStyle::State_Selected;
    option.decorationSize = QSize(16, 16);
    return option;
}

QImage tst_HitzonesDelegate::paintRow(
    const QString& text, const QVariant& decoration, const QRect& rect, bool selected)
{
    auto* item = new QStandardItem(text);
    item->setData(decoration, Qt::DecorationRole);
    model.clear();
    model.appendRow(item);
    QImage canvas(rect.right() + 60, rect.bottom() + 10, QImage::Format_RGB32);
    canvas.fill(white);
    QPainter painter(&canvas);
    delegate.paint(&painter, option(rect, selected), model.index(0, 0));
    return canvas;
}

void tst_HitzonesDelegate::paintsPictureRows_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("rowSize");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<Probes>("probes");

    // The 10×10 icon centred in the 35×26 cell covers (12, 8) to (21, 17).
    const Probes icon { { { 12, 8 }, iconColour }, { { 21, 17 }, iconColour } };
    QTest::newRow("picture beside icon")
        << picturePath << QSize(100, 30) << false
        << (icon
               + Probes { { { 35, 2 }, pictureColour }, { { 54, 11 }, pictureColour }, { { 11, 8 }, white },
                   { { 12, 7 }, white }, { { 55, 2 }, white }, { { 35, 12 }, white }, { { 34, 2 }, white },
                   { { 35, 1 }, white } });
    QTest::newRow("selected fills the row")
        << picturePath << QSize(100, 30) << true
        << (icon
               + Probes { { { 35, 2 }, pictureColour }, { { 11, 8 }, selectionColour },
                   { { 99, 29 }, selectionColour }, { { 0, 0 }, selectionColour }, { { 100, 0 }, white } });
    QTest::newRow("picture cut to row width and height less 4")
        << picturePath << QSize(15, 12) << false
        << Probes { { { 49, 9 }, pictureColour }, { { 50, 2 }, white }, { { 35, 10 }, white } };
    QTest::newRow("row too low shows no picture")
        << picturePath << QSize(100, 4) << false << Probes { { { 35, 2 }, white } };
    QTest::newRow("missing picture draws only the icon")
        << dir.filePath(QStringLiteral("missing.png")) << QSize(100, 30) << false
        << (icon + Probes { { { 35, 2 }, white } });
}

void tst_HitzonesDelegate::paintsPictureRows()
{
    QFETCH(QString, path);
    QFETCH(QSize, rowSize);
    QFETCH(bool, selected);
    QFETCH(Probes, probes);

    QPixmap icon(10, 10);
    icon.fill(iconColour);
    const QRect rect(QPoint(4, 6), rowSize);
    const QImage canvas = paintRow(QLatin1Char('$') + path, QIcon(icon), rect, selected);
    for (const Probe& probe : probes)
        QCOMPARE(canvas.pixelColor(rect.topLeft() + probe.at), probe.colour);
}

void tst_HitzonesDelegate::plainRowUsesSelectionColour()
{
    // The base delegate tints a selected row's decoration with the highlight colour: that tint
    // shows which colour it was given.
    QPixmap decoration(16, 16);
    decoration.fill(white);
    const QRect rect(0, 0, 120, 20);
    const QImage canvas = paintRow(QStringLiteral("Материал"), decoration, rect, true);
    QCOMPARE(canvas.pixelColor(rect.right(), rect.bottom()), selectionColour);
    const QColor tint = canvas.pixelColor(QRect(QPoint(3, 2), decoration.size()).center());
    const auto near = [](int value, int expected) { return qAbs(value - expected) <= 2; };
    QVERIFY2(
        near(tint.red(), 240) && near(tint.green(), 243) && near(tint.blue(), 245), qPrintable(tint.name()));
}

void tst_HitzonesDelegate::sizeHints_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSize>("hint");

    QTest::newRow("low picture keeps icon height") << QLatin1Char('$') + picturePath << QSize(60, 26);
    QTest::newRow("tall picture") << QLatin1Char('$') + tallPath << QSize(60, 44);
    QTest::newRow("missing picture") << QLatin1Char('$') + dir.filePath(QStringLiteral("missing.png"))
                                     << QSize(40, 26);
    QTest::newRow("plain text") << QStringLiteral("Материал") << QSize();
}

void tst_HitzonesDelegate::sizeHints()
{
    QFETCH(QString, text);
    QFETCH(QSize, hint);

    model.clear();
    model.appendRow(new QStandardItem(text));
    const QModelIndex index = model.index(0, 0);
    const QStyleOptionViewItem rowOption = option(QRect(0, 0, 100, 20), false);
    const QSize expected = hint.isValid() ? hint : QItemDelegate().sizeHint(rowOption, index);
    QCOMPARE(delegate.sizeHint(rowOption, index), expected);
}

QTEST_MAIN(tst_HitzonesDelegate)
#include "tst_hitzonesdelegate.moc"
