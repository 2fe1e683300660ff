// Runs a fuzz target's checks as a Qt Test over its seed corpus and its regression inputs (the
// minimised inputs of the faults it found), one table row per input. Built in the normal build,
// so every test run, the sanitizer run included, replays them.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include <cstdint>
#include <memory>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

class tst_FuzzRegressions : public QObject
{
    Q_OBJECT

private slots:
    void replays_data();
    void replays();
};

void tst_FuzzRegressions::replays_data()
{
    QTest::addColumn<QString>("path");
    for (const QString& folder : QStringLiteral(FUZZ_INPUT_FOLDERS).split(QLatin1Char('|'))) {
        const QDir dir(folder);
        for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
            // "corpus/<name>" or "regressions/<name>".
            const QString row = QFileInfo(dir.absolutePath()).dir().dirName() + QLatin1Char('/') + name;
            QTest::newRow(qPrintable(row)) << dir.absoluteFilePath(name);
        }
    }
}

void tst_FuzzRegressions::replays()
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray input = file.readAll();
    // A broken check aborts the whole test; getting here means the input passed.
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.constData()), size_t(input.size()));
}

int main(int argc, char* argv[])
{
    // The target makes its own application object when it needs widgets.
    LLVMFuzzerInitialize(&argc, &argv);
    std::unique_ptr<QCoreApplication> app;
    if (!QCoreApplication::instance())
        app = std::make_unique<QCoreApplication>(argc, argv);
    tst_FuzzRegressions test;
    return QTest::qExec(&test, argc, argv);
}

#include "regressionmain.moc"
