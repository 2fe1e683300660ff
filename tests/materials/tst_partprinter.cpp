#include "fixture.h"
#include "partprinter.h"

#include <QDir>
#include <QtTest>

class tst_PartPrinter : public QObject
{
    Q_OBJECT

private slots:
    void filesOfTheParts_data();
    void filesOfTheParts();
    void plainPrinterKeepsItsFile();
};

void tst_PartPrinter::filesOfTheParts_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QStringList>("parts");

    QTest::newRow("pdf file") << "name.pdf" << QStringList()
                              << QStringList { "name.pdf", "name-2.pdf", "name-3.pdf" };
    QTest::newRow("existing files are skipped")
        << "name.pdf" << QStringList { "name.pdf", "name-2.pdf", "name-4.pdf" }
        << QStringList { "name.pdf", "name-3.pdf", "name-5.pdf" };
    QTest::newRow("no suffix") << "notes" << QStringList() << QStringList { "notes", "notes-2", "notes-3" };
    QTest::newRow("dots in the name")
        << "ch.1.pdf" << QStringList() << QStringList { "ch.1.pdf", "ch.1-2.pdf" };
    QTest::newRow("a link that leads nowhere is skipped")
        << "link.pdf" << QStringList() << QStringList { "link.pdf", "link-3.pdf" };
    QTest::newRow("chosen name ends in a number")
        << "name-2.pdf" << QStringList() << QStringList { "name-2.pdf", "name-2-2.pdf" };
}

void tst_PartPrinter::filesOfTheParts()
{
    QFETCH(QString, chosen);
    QFETCH(QStringList, existing);
    QFETCH(QStringList, parts);
    FixtureInstallation fixture;
    for (const QString& file : existing)
        fixture.write(QStringLiteral("prints/") + file, "kept");
    QDir folder(fixture.path());
    QVERIFY(folder.mkpath(QStringLiteral("prints")) && folder.cd(QStringLiteral("prints")));
    // Every folder also holds "link-2.pdf", a link that leads nowhere.
    QVERIFY(QFile::link(
        folder.filePath(QStringLiteral("nowhere")), folder.filePath(QStringLiteral("link-2.pdf"))));

    PartPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath(chosen));
    for (const QString& part : parts) {
        QCOMPARE(beginPrintPart(&printer), folder.filePath(part));
        QCOMPARE(printer.outputFileName(), folder.filePath(part));
    }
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
}

QTEST_MAIN(tst_PartPrinter)
#include "tst_partprinter.moc"
