// A save on a full disk fails honestly: the writer reports the failure and the old file stays
// byte for byte, for every kind of file the programs save, small or large. The full disk is a
// file-size limit in the writer process, so that writes fail the way they do when no space is
// left.

#include "fixture.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class tst_FullDisk : public QObject
{
    Q_OBJECT

private slots:
    void failedSaveKeepsTheOldFile_data();
    void failedSaveKeepsTheOldFile();
};

void tst_FullDisk::failedSaveKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("file"); // as the writer names it inside its folder
    QTest::addColumn<int>("items");

    const struct
    {
        const char* kind;
        const char* file;
    } kinds[] = {
        { "markbook", "markbook.xml" },
        { "favorites", "favorites.xml" },
        { "comments", "comments/m1.cmt" },
        { "pupil.keys", "pupil.keys" },
        { "spread", "012-013.xml" },
    };
    // A small file fits in a write buffer, so only an unbuffered save sees its write fail; a
    // large one is written in several pieces.
    for (const auto& kind : kinds) {
        QTest::addRow("%s, small", kind.kind) << kind.kind << kind.file << 3;
        if (qstrcmp(kind.kind, "pupil.keys") != 0)
            QTest::addRow("%s, large", kind.kind) << kind.kind << kind.file << 600;
    }
}

void tst_FullDisk::failedSaveKeepsTheOldFile()
{
    QFETCH(QString, kind);
    QFETCH(QString, file);
    QFETCH(int, items);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("comments")));
    const QString count = QString::number(items);
    QCOMPARE(QProcess::execute(QStringLiteral(CRASHSAVE_WRITER),
                 { QStringLiteral("--items"), count, kind, dir.path(), "0" }),
        0);
    const QString target = QDir(dir.path()).filePath(file);
    const QByteArray old = fileBytes(target);
    QVERIFY(!old.isEmpty());
    const QStringList filesBefore = QDir(QFileInfo(target).path()).entryList(QDir::Files);

    // Half the old file's size: the new version, about as long, cannot be written whole.
    const QString limit = QString::number(old.size() / 2);
    QCOMPARE(QProcess::execute(QStringLiteral(CRASHSAVE_WRITER),
                 { QStringLiteral("--items"), count, QStringLiteral("--file-size-limit"), limit, kind,
                     dir.path(), "1" }),
        1);
    QCOMPARE(fileBytes(target), old);
    QCOMPARE(QDir(QFileInfo(target).path()).entryList(QDir::Files), filesBefore);
}

QTEST_GUILESS_MAIN(tst_FullDisk)
#include "tst_fulldisk.moc"
