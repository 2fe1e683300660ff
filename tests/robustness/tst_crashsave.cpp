// A writer killed with SIGKILL at a random moment while it saves leaves the file it was saving
// either as the old whole file or as the new whole file: never partial, never empty. XML files
// are compared by their content, as the DOM writer orders attributes differently in every
// process.

#include "savewriter.h"

#include <QDir>
#include <QDomDocument>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

namespace {

constexpr int kills = 100;
constexpr qint64 deadlineMs = 110000;

// An XML element with its attributes in name order, its text and its child elements: the DOM
// writer puts attributes in an order of its own, different from one process to the next.
void canonical(const QDomElement& element, QString* out)
{
    *out += QLatin1Char('<') + element.tagName();
    const QDomNamedNodeMap attributes = element.attributes();
    QStringList pairs;
    for (int i = 0; i < attributes.count(); ++i) {
        const QDomAttr attribute = attributes.item(i).toAttr();
        pairs.append(attribute.name() + QLatin1Char('=') + attribute.value());
    }
    pairs.sort();
    *out += pairs.join(QLatin1Char(' ')) + QLatin1Char('>');
    for (QDomNode child = element.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.isElement())
            canonical(child.toElement(), out);
        else if (child.isText())
            *out += child.toText().data();
    }
    *out += QLatin1String("</>");
}

// The file's content to compare: raw bytes of a binary file, the canonical form of an XML file
// (empty when it does not parse).
QByteArray contents(const QString& path)
{
    QFile file(path);
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (!path.endsWith(QLatin1String(".xml")) && !path.endsWith(QLatin1String(".cmt")))
        return bytes;
    QDomDocument document;
    if (!document.setContent(bytes))
        return QByteArray();
    QString text;
    canonical(document.documentElement(), &text);
    return text.toUtf8();
}

// Waits for the next line the writer prints; false when it prints none in time.
bool nextLine(QProcess& writer, QByteArray* line)
{
    while (!writer.canReadLine()) {
        if (!writer.waitForReadyRead(30000))
            return false;
    }
    *line = writer.readLine().trimmed();
    return true;
}

// Runs the writer once in folder, made first; its exit code.
int writeOnce(const QString& kind, const QString& folder, const QString& mode)
{
    QDir().mkpath(folder);
    return runWriter({ kind, folder, mode });
}

} // namespace

class tst_CrashDuringSave : public QObject
{
    Q_OBJECT

private slots:
    void killedWriterLeavesAWholeFile_data();
    void killedWriterLeavesAWholeFile();
};

void tst_CrashDuringSave::killedWriterLeavesAWholeFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("file"); // as the writer names it inside its folder

    QTest::newRow("markbook.xml") << QStringLiteral("markbook") << QStringLiteral("markbook.xml");
    QTest::newRow("favorites.xml") << QStringLiteral("favorites") << QStringLiteral("favorites.xml");
    QTest::newRow("comment file") << QStringLiteral("comments") << QStringLiteral("comments/m1.cmt");
    QTest::newRow("pupil.keys") << QStringLiteral("pupil.keys") << QStringLiteral("pupil.keys");
    QTest::newRow("spread file") << QStringLiteral("spread") << QStringLiteral("012-013.xml");
}

void tst_CrashDuringSave::killedWriterLeavesAWholeFile()
{
    QFETCH(QString, kind);
    QFETCH(QString, file);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString work = dir.filePath(QStringLiteral("work"));
    QCOMPARE(writeOnce(kind, dir.filePath(QStringLiteral("old")), QStringLiteral("0")), 0);
    QCOMPARE(writeOnce(kind, dir.filePath(QStringLiteral("new")), QStringLiteral("1")), 0);
    QCOMPARE(writeOnce(kind, work, QStringLiteral("0")), 0);
    const QByteArray oldFile = contents(dir.filePath(QStringLiteral("old/") + file));
    const QByteArray newFile = contents(dir.filePath(QStringLiteral("new/") + file));
    QVERIFY(!oldFile.isEmpty());
    QVERIFY(!newFile.isEmpty());
    QVERIFY(oldFile != newFile);

    const QString target = QDir(work).filePath(file);
    int seenNew = 0;
    // How long one save takes, measured on the way: kills are spread over a whole save.
    qint64 saveUs = 20000;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < kills; ++i) {
        QVERIFY2(clock.elapsed() < deadlineMs, qPrintable(QStringLiteral("only %1 kills in time").arg(i)));
        QProcess writer;
        writer.start(QStringLiteral(CRASHSAVE_WRITER), { kind, work, QStringLiteral("loop") });
        QVERIFY(writer.waitForStarted());
        QByteArray line;
        QVERIFY(nextLine(writer, &line));
        QCOMPARE(line, QByteArray("writing"));
        // Let zero or one save finish, then kill at a random moment of the next one.
        QElapsedTimer save;
        save.start();
        if (QRandomGenerator::global()->bounded(2) == 1) {
            QVERIFY(nextLine(writer, &line));
            QCOMPARE(line, QByteArray("saved"));
            saveUs = (saveUs + save.nsecsElapsed() / 1000) / 2;
        }
        QThread::usleep(QRandomGenerator::global()->bounded(quint32(qMax<qint64>(saveUs, 1))));
        writer.kill();
        QVERIFY(writer.waitForFinished(30000));
        QCOMPARE(writer.exitStatus(), QProcess::CrashExit);

        const QByteArray now = contents(target);
        QVERIFY2(now == oldFile || now == newFile,
            qPrintable(QStringLiteral("kill %1 left %2 bytes").arg(i).arg(now.size())));
        seenNew += now == newFile;
    }
    qInfo("%d kills in %lld ms: %d left the new file, %d the old one", kills, clock.elapsed(), seenNew,
        kills - seenNew);
    // The writer finished saves between kills, so the kills also hit it in the middle of one.
    QVERIFY(seenNew > 0);
    QVERIFY(seenNew < kills);
}

QTEST_GUILESS_MAIN(tst_CrashDuringSave)
#include "tst_crashsave.moc"
