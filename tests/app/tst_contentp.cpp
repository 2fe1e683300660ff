#include "contentp.h"

#include <QtTest>

// The panel that keeps the main window's tab stacks at their aspect ratio.
class tst_ContentP : public QObject
{
    Q_OBJECT

private slots:
    void contentFit_data();
    void contentFit();
};

void tst_ContentP::contentFit_data()
{
    QTest::addColumn<QSize>("panel");
    QTest::addColumn<QRect>("child");
    QTest::newRow("exact") << QSize(973, 680) << QRect(0, 0, 973, 680);
    QTest::newRow("wider: bands left and right") << QSize(1200, 680) << QRect(113, 0, 973, 680);
    QTest::newRow("taller: bands above and below") << QSize(973, 900) << QRect(0, 110, 973, 680);
    QTest::newRow("smaller, same ratio") << QSize(486, 340) << QRect(0, 0, 486, 340);
    QTest::newRow("odd sizes") << QSize(1001, 501) << QRect(143, 0, 716, 501);
    QTest::newRow("empty") << QSize(0, 0) << QRect(0, 0, 0, 0);
}

void tst_ContentP::contentFit()
{
    QFETCH(QSize, panel);
    QFETCH(QRect, child);
    QCOMPARE(ContentP::fitted(panel), child);

    ContentP content(nullptr);
    QWidget inner(&content);
    content.child = &inner;
    content.resize(panel);
    content.show();
    QTRY_COMPARE(inner.geometry(), child);
}

QTEST_MAIN(tst_ContentP)
#include "tst_contentp.moc"
