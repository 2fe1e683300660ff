#include "fixture.h"
#include "partprinter.h"
#include "pdfpages.h"

#include <QDir>
#include <QtTest>

using Parts = QList<QStringList>;
Q_DECLARE_METATYPE(Parts)

class tst_PartPrinter : public QObject
{
    Q_OBJECT

private slots:
    void partsGoToFilesOfTheirOwn();
    void finishJoinsThePartsIntoTheChosenFile_data();
    void finishJoinsThePartsIntoTheChosenFile();
    void plainPrinterKeepsItsFile();
};

// While the parts print, the chosen file and its folder are left alone.
void tst_PartPrinter::partsGoToFilesOfTheirOwn()
{
    FixtureInstallation fixture;
    const QString chosen = fixture.path(QStringLiteral("prints/name.pdf"));
    QVERIFY(QDir().mkpath(fixture.path(QStringLiteral("prints"))));
    PartPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(chosen);
    QStringList parts;
    for (int i = 0; i < 3; ++i) {
        const QString part = beginPrintPart(&printer);
        QCOMPARE(printer.outputFileName(), part);
        QVERIFY(!part.isEmpty() && !parts.contains(part));
        QVERIFY(!part.startsWith(fixture.path(QStringLiteral("prints"))));
        parts.append(part);
    }
    QCOMPARE(QDir(fixture.path(QStringLiteral("prints"))).entryList(QDir::Files), QStringList());
}

// Each part's pages as the part's viewer printed them: kinds as pdfPageKinds names them,
// "none" for a part that wrote no file, "damaged" for a file that is no PDF.
void tst_PartPrinter::finishJoinsThePartsIntoTheChosenFile_data()
{
    QTest::addColumn<Parts>("parts");
    QTest::addColumn<QStringList>("pages");

    QTest::newRow("one part") << Parts { { "picture 30x20" } } << QStringList { "picture 30x20" };
    QTest::newRow("pages of each part whole, parts in print order")
        << Parts { { "text", "text" }, { "picture 30x20" }, { "text", "picture 40x10" } }
        << QStringList { "text", "text", "picture 30x20", "text", "picture 40x10" };
    QTest::newRow("a part that printed nothing is left out")
        << Parts { { "picture 30x20" }, { "none" }, { "text" } } << QStringList { "picture 30x20", "text" };
    QTest::newRow("a damaged part is left out")
        << Parts { { "damaged" }, { "text" } } << QStringList { "text" };
    QTest::newRow("nothing printed keeps the old file")
        << Parts { { "none" }, { "damaged" } } << QStringList();
}

void tst_PartPrinter::finishJoinsThePartsIntoTheChosenFile()
{
    QFETCH(Parts, parts);
    QFETCH(QStringList, pages);
    FixtureInstallation fixture;
    fixture.write(QStringLiteral("out.pdf"), "kept");
    const QString chosen = fixture.path(QStringLiteral("out.pdf"));
    PartPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(chosen);
    for (const QStringList& part : qAsConst(parts)) {
        QFile file(beginPrintPart(&printer));
        if (part == QStringList { "none" })
            continue;
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(
            part == QStringList { "damaged" } ? QByteArray("%PDF-1.4 no pages here") : pdfOfPages(part));
    }
    QString reason;
    QCOMPARE(printer.finish(&reason), !pages.isEmpty());
    QCOMPARE(reason.isEmpty(), !pages.isEmpty());
    QCOMPARE(printer.outputFileName(), chosen);
    QFile result(chosen);
    QVERIFY(result.open(QIODevice::ReadOnly));
    const QByteArray bytes = result.readAll();
    if (pages.isEmpty())
        QCOMPARE(bytes, QByteArray("kept"));
    else
        QCOMPARE(pdfPageKinds(bytes), pages);
    QCOMPARE(QDir(fixture.path()).entryList(QStringList { "*.pdf" }, QDir::Files), QStringList { "out.pdf" });
}

// Printers the material viewer did not make, and printers that do not write to a file, are left
// as they are.
void tst_PartPrinter::plainPrinterKeepsItsFile()
{
    QPrinter toFile;
    toFile.setOutputFileName(QStringLiteral("/tmp/chosen.pdf"));
    QCOMPARE(beginPrintPart(&toFile), QStringLiteral("/tmp/chosen.pdf"));
    QCOMPARE(beginPrintPart(&toFile), QStringLiteral("/tmp/chosen.pdf"));

    PartPrinter toDevice(QPrinter::ScreenResolution);
    QCOMPARE(beginPrintPart(&toDevice), QString());
    QCOMPARE(beginPrintPart(&toDevice), QString());
    QCOMPARE(toDevice.outputFileName(), QString());
    QVERIFY(toDevice.finish());
    QCOMPARE(toDevice.outputFileName(), QString());
}

QTEST_MAIN(tst_PartPrinter)
#include "tst_partprinter.moc"
