#include "fixture.h"
#include "flashdouble.h"
#include "introduction.h"

#include <QtTest>

class tst_Introduction : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void introductionHidesOnFlashCall();

private:
    FixtureInstallation fixture;
};

void tst_Introduction::initTestCase()
{
    fixture.enter();
}

void tst_Introduction::introductionHidesOnFlashCall()
{
    FlashDouble::install();
    Introduction introduction(nullptr);
    QCOMPARE(FlashDouble::instances().size(), 1);
    FlashDouble* flash = FlashDouble::instances().first();
    QCOMPARE(flash->calls.size(), 1);
    QCOMPARE(flash->calls.first().operation, QStringLiteral("SetMovie"));
    QVERIFY(flash->calls.first().argument.endsWith(QLatin1String("/data/introduction.swf")));
    introduction.show();
    flash->raise(QStringLiteral("<invoke name=\"close\"/>"));
    QVERIFY(!introduction.isVisible());
    FlashDouble::uninstall();
}

QTEST_MAIN(tst_Introduction)
#include "tst_introduction.moc"
