// A save on a full disk fails honestly: the writer reports the failure and the old file stays
// byte for byte, for every kind of file the programs save, small or large. The full disk is a
// file-size limit in the writer process, so that writes fail the way they do when no space is
// left.

#include "filesizelimit.h"
#include "fixture.h"
#include "savewriter.h"

#include <QDir>
#include <QFileInfo>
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
    // What the save says before the system's reason: the warning the pupil sees where the save
    // runs in a window, nothing where it hands the reason to its caller.
    QTest::addColumn<QString>("warning");

    const struct
    {
        const char* kind;
        const char* file;
        const char* warning;
    } kinds[] = {
        { "markbook", "markbook.xml", "" },
        { "markbook from the contents", "markbook.xml", "" },
        { "favorites", "favorites.xml", "" },
        { "comments", "comments/m1.cmt", "Ошибка: Не удалось сохранить комментарии к материалу: " },
        { "pupil.keys", "pupil.keys", "" },
        { "spread", "012-013.xml", "" },
        { "print", "print.pdf", "" },
    };
    // A small file fits in a write buffer, so only an unbuffered save sees its write fail; a
    // large one is written in several pieces.
    for (const auto& kind : kinds) {
        const QString warning = QString::fromUtf8(kind.warning);
        QTest::addRow("%s, small", kind.kind) << kind.kind << kind.file << 3 << warning;
        if (qstrcmp(kind.kind, "pupil.keys") != 0)
            QTest::addRow("%s, large", kind.kind) << kind.kind << kind.file << 600 << warning;
    }
}

void tst_FullDisk::failedSaveKeepsTheOldFile()
{
    QFETCH(QString, kind);
    QFETCH(QString, file);
    QFETCH(int, items);
    QFETCH(QString, warning);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("comments")));
    const QString count = QString::number(items);
    QCOMPARE(runWriter({ QStringLiteral("--items"), count, kind, dir.path(), QStringLiteral("0") }), 0);
    const QString target = QDir(dir.path()).filePath(file);
    const QByteArray old = fileBytes(target);
    QVERIFY(!old.isEmpty());
    const QStringList filesBefore = QDir(QFileInfo(target).path()).entryList(QDir::Files);

    // Half the old file's size: the new version, about as long, cannot be written whole.
    const QString limit = QString::number(old.size() / 2);
    QString errors;
    QCOMPARE(runWriter({ QStringLiteral("--items"), count, QStringLiteral("--file-size-limit"), limit, kind,
                           dir.path(), QStringLiteral("1") },
                 &errors),
        1);
    QCOMPARE(fileBytes(target), old);
    QCOMPARE(QDir(QFileInfo(target).path()).entryList(QDir::Files), filesBefore);
    QVERIFY2(errors.contains(warning + FileSizeLimit::reason()), qPrintable(errors));
}

QTEST_GUILESS_MAIN(tst_FullDisk)
#include "tst_fulldisk.moc"
