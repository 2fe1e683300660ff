#include "fixture.h"
#include "modalwatcher.h"
#include "pupildir.h"
#include "viewercomments.h"

#include <QDir>
#include <QFile>
#include <QFileSystemWatcher>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QtTest>

#include <memory>

namespace {

const QString materialText = QStringLiteral("<p>Текст материала</p>");

QTabWidget* tabsOf(ViewerComments* viewer)
{
    return viewer->findChild<QTabWidget*>();
}

QTextEdit* editorAt(ViewerComments* viewer, int index)
{
    return qobject_cast<QTextEdit*>(tabsOf(viewer)->widget(index));
}

QStringList labelsOf(ViewerComments* viewer)
{
    QStringList labels;
    for (int i = 0; i < tabsOf(viewer)->count(); ++i)
        labels << tabsOf(viewer)->tabText(i);
    return labels;
}

void click(ViewerComments* viewer, const char* name)
{
    viewer->findChild<QPushButton*>(QLatin1String(name))->click();
}

// Appends a comment tab, makes it current and writes text into it, as the pupil's typing would.
void writeComment(ViewerComments* viewer, const QString& text)
{
    click(viewer, "button_append_comment");
    QTabWidget* tabs = tabsOf(viewer);
    tabs->setCurrentIndex(tabs->count() - 1);
    editorAt(viewer, tabs->count() - 1)->textCursor().insertText(text);
}

} // namespace

class tst_ViewerComments : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void firstViewerLeavesEmptyFile();
    void commentsRoundTrip();
    void unchangedViewerWritesNothing();
    void removingRelabelsTheRest();
    void removeOnSourceTabStillRewrites();
    void secondViewerOfMaterialReloads();
    void saveOfOtherMaterialKeepsEdits();
    void watchCountsFollowLiveViewers();
    void formatButtonsOnlyOnComments();
    void boldGoesIntoSelection();
    void unreadableFileGivesNoComments_data();
    void unreadableFileGivesNoComments();
    void idThatIsNoFileNameTouchesNothing();
    void missingCommentsFolderSavesNothing();

private:
    QString commentFile(const QString& id) const
    {
        return fixture->path(QStringLiteral("home/pupil/comments/%1.cmt").arg(id));
    }

    std::unique_ptr<FixtureInstallation> fixture;
};

void tst_ViewerComments::init()
{
    fixture = std::make_unique<FixtureInstallation>();
    QDir().mkpath(fixture->path(QStringLiteral("home/pupil/comments")));
    pupilDir = QDir(fixture->path(QStringLiteral("home/pupil")));
}

void tst_ViewerComments::cleanup()
{
    QCOMPARE(commentWatchCounts.value(QStringLiteral("m1")), 0);
    fixture.reset();
    pupilDir = QDir();
}

void tst_ViewerComments::firstViewerLeavesEmptyFile()
{
    {
        ViewerComments viewer(QStringLiteral("m1"), true, materialText, nullptr);
        QCOMPARE(labelsOf(&viewer), QStringList { QStringLiteral("Исходный") });
        QVERIFY(editorAt(&viewer, 0)->isReadOnly());
        QVERIFY(editorAt(&viewer, 0)->toPlainText().contains(QStringLiteral("Текст материала")));
        QVERIFY(commentsWatcher->files().contains(commentFile(QStringLiteral("m1"))));
    }
    QVERIFY(QFile::exists(commentFile(QStringLiteral("m1"))));
    QCOMPARE(QFileInfo(commentFile(QStringLiteral("m1"))).size(), qint64(0));
}

void tst_ViewerComments::commentsRoundTrip()
{
    {
        ViewerComments viewer(QStringLiteral("m1"), true, materialText, nullptr);
        writeComment(&viewer, QStringLiteral("первый <b>"));
        writeComment(&viewer, QStringLiteral("second"));
        QCOMPARE(labelsOf(&viewer),
            (QStringList { QStringLiteral("Исходный"), QStringLiteral("Комментарий 1"),
                QStringLiteral("Комментарий 2") }));
    }
    QFile file(commentFile(QStringLiteral("m1")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith("<comments>\n    <comment>"));
    QVERIFY(bytes.contains("&lt;!DOCTYPE HTML"));
    QVERIFY(!bytes.contains('\r'));

    ViewerComments again(QStringLiteral("m1"), true, materialText, nullptr);
    QCOMPARE(tabsOf(&again)->count(), 3);
    QCOMPARE(tabsOf(&again)->currentIndex(), 0);
    QCOMPARE(editorAt(&again, 1)->toPlainText(), QStringLiteral("первый <b>"));
    QCOMPARE(editorAt(&again, 2)->toPlainText(), QStringLiteral("second"));
    QVERIFY(!editorAt(&again, 1)->isReadOnly());
}

void tst_ViewerComments::unchangedViewerWritesNothing()
{
    fixture->write(QStringLiteral("home/pupil/comments/m1.cmt"),
        "<comments><comment>&lt;p>kept&lt;/p></comment></comments>");
    const QByteArray before
        = QStringLiteral("<comments><comment>&lt;p>kept&lt;/p></comment></comments>").toUtf8();
    {
        ViewerComments viewer(QStringLiteral("m1"), true, materialText, nullptr);
        viewer.show();
        tabsOf(&viewer)->setCurrentIndex(1);
        viewer.hide();
    }
    QFile file(commentFile(QStringLiteral("m1")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
}

void tst_ViewerComments::removingRelabelsTheRest()
{
    ViewerComments viewer(QStringLiteral("m1"), true, materialText, nullptr);
    writeComment(&viewer, QStringLiteral("one"));
    writeComment(&viewer, QStringLiteral("two"));
    writeComment(&viewer, QStringLiteral("three"));
    tabsOf(&viewer)->setCurrentIndex(2);
    click(&viewer, "button_remove_comment");
    QCOMPARE(labelsOf(&viewer),
        (QStringList {
            QStringLiteral("Исходный"), QStringLiteral("Комментарий 1"), QStringLiteral("Комментарий 2") }));
    QCOMPARE(editorAt(&viewer, 2)->toPlainText(), QStringLiteral("three"));
}

void tst_ViewerComments::removeOnSourceTabStillRewrites()
{
    fixture->write(QStringLiteral("home/pupil/comments/m1.cmt"),
        "<comments><comment>&lt;p>kept&lt;/p></comment></comments>");
    {
        ViewerComments viewer(QStringLiteral("m1"), true, materialText, nullptr);
        QCOMPARE(tabsOf(&viewer)->currentIndex(), 0);
        click(&viewer, "button_remove_comment");
        QCOMPARE(tabsOf(&viewer)->count(), 2);
    }
    QFile file(commentFile(QStringLiteral("m1")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith("<comments>\n    <comment>"));
    QVERIFY(bytes.contains("kept"));
}

void tst_ViewerComments::secondViewerOfMaterialReloads()
{
    ViewerComments first(QStringLiteral("m1"), true, materialText, nullptr);
    ViewerComments second(QStringLiteral("m1"), true, materialText, nullptr);
    QCOMPARE(commentWatchCounts.value(QStringLiteral("m1")), 2);
    first.show();
    second.show();
    writeComment(&first, QStringLiteral("shared"));
    first.hide();
    QTRY_COMPARE(tabsOf(&second)->count(), 2);
    QCOMPARE(editorAt(&second, 1)->toPlainText(), QStringLiteral("shared"));

    // The save replaced the file; it is still watched, so a second save reaches the other
    // viewer too.
    first.show();
    writeComment(&first, QStringLiteral("more"));
    first.hide();
    QTRY_COMPARE(tabsOf(&second)->count(), 3);
}

void tst_ViewerComments::saveOfOtherMaterialKeepsEdits()
{
    ViewerComments writer(QStringLiteral("m1"), true, materialText, nullptr);
    ViewerComments other(QStringLiteral("m2"), true, materialText, nullptr);
    writer.show();
    writeComment(&writer, QStringLiteral("saved"));
    writeComment(&other, QStringLiteral("unsaved edit"));
    QPointer<QTextEdit> writersEditor = editorAt(&writer, 1);
    writer.hide();
    // The writer reloads its own file; by then the other viewer has seen the change notice.
    QTRY_VERIFY(writersEditor.isNull());
    QCoreApplication::processEvents();
    QCOMPARE(tabsOf(&other)->count(), 2);
    QCOMPARE(editorAt(&other, 1)->toPlainText(), QStringLiteral("unsaved edit"));
}

void tst_ViewerComments::watchCountsFollowLiveViewers()
{
    const QString file = commentFile(QStringLiteral("m1"));
    {
        ViewerComments viewer(QStringLiteral("m1"), true, materialText, nullptr);
        QCOMPARE(commentWatchCounts.value(QStringLiteral("m1")), 1);
        QVERIFY(commentsWatcher->files().contains(file));
    }
    QCOMPARE(commentWatchCounts.value(QStringLiteral("m1")), 0);
    QVERIFY(!commentsWatcher->files().contains(file));

    ViewerComments reopened(QStringLiteral("m1"), true, materialText, nullptr);
    QCOMPARE(commentWatchCounts.value(QStringLiteral("m1")), 1);
    QVERIFY(commentsWatcher->files().contains(file));
}

void tst_ViewerComments::formatButtonsOnlyOnComments()
{
    ViewerComments viewer(QStringLiteral("m1"), true, materialText, nullptr);
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    const char* formats[]
        = { "button_bold", "button_italic", "button_underline", "button_upper", "button_under" };
    for (const char* name : formats)
        QVERIFY(!viewer.findChild<QPushButton*>(QLatin1String(name))->isVisible());
    click(&viewer, "button_append_comment");
    QCOMPARE(tabsOf(&viewer)->currentIndex(), 0);
    tabsOf(&viewer)->setCurrentIndex(1);
    for (const char* name : formats)
        QVERIFY(viewer.findChild<QPushButton*>(QLatin1String(name))->isVisible());
    QVERIFY(viewer.findChild<QPushButton*>(QStringLiteral("button_append_comment"))->isVisible());
    tabsOf(&viewer)->setCurrentIndex(0);
    QVERIFY(!viewer.findChild<QPushButton*>(QStringLiteral("button_bold"))->isVisible());
    QVERIFY(viewer.findChild<QPushButton*>(QStringLiteral("button_remove_comment"))->isVisible());
}

void tst_ViewerComments::boldGoesIntoSelection()
{
    ViewerComments viewer(QStringLiteral("m1"), true, materialText, nullptr);
    writeComment(&viewer, QStringLiteral("word"));
    QTextEdit* editor = editorAt(&viewer, 1);
    editor->selectAll();
    click(&viewer, "button_bold");
    QTextCursor probe(editor->document());
    probe.setPosition(2);
    QCOMPARE(probe.charFormat().fontWeight(), int(QFont::Bold));

    // The material's own text cannot be formatted.
    tabsOf(&viewer)->setCurrentIndex(0);
    editorAt(&viewer, 0)->selectAll();
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    viewer.mergeFormat(bold);
    QTextCursor source(editorAt(&viewer, 0)->document());
    source.setPosition(2);
    QCOMPARE(source.charFormat().fontWeight(), int(QFont::Normal));
}

void tst_ViewerComments::unreadableFileGivesNoComments_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not well-formed") << QByteArray("<comments><comment>a</comments>");
    QTest::newRow("other root") << QByteArray("<notes><comment>a</comment></notes>");
}

void tst_ViewerComments::unreadableFileGivesNoComments()
{
    QFETCH(QByteArray, content);
    fixture->write(QStringLiteral("home/pupil/comments/m1.cmt"), content);
    ViewerComments viewer(QStringLiteral("m1"), true, materialText, nullptr);
    QCOMPARE(tabsOf(&viewer)->count(), 1);
}

void tst_ViewerComments::idThatIsNoFileNameTouchesNothing()
{
    const QString id = QStringLiteral("../escaped");
    {
        ViewerComments viewer(id, true, materialText, nullptr);
        writeComment(&viewer, QStringLiteral("text"));
        QCOMPARE(tabsOf(&viewer)->count(), 2);
    }
    QVERIFY(!QFile::exists(fixture->path(QStringLiteral("home/pupil/escaped.cmt"))));
    QCOMPARE(
        QDir(fixture->path(QStringLiteral("home/pupil/comments"))).entryList(QDir::Files), QStringList());
    QCOMPARE(commentWatchCounts.value(id), 0);
}

void tst_ViewerComments::missingCommentsFolderSavesNothing()
{
    QDir(fixture->path(QStringLiteral("home/pupil/comments"))).removeRecursively();
    ModalWatcher watcher;
    {
        ViewerComments viewer(QStringLiteral("m1"), true, materialText, nullptr);
        writeComment(&viewer, QStringLiteral("text"));
    }
    QVERIFY(!QFileInfo::exists(fixture->path(QStringLiteral("home/pupil/comments"))));
    // The comment that could not be saved is not lost in silence.
    QCOMPARE(watcher.messages.size(), 1);
    QVERIFY2(watcher.messages.first().startsWith(
                 QStringLiteral("Ошибка: Не удалось сохранить комментарии к материалу: ")),
        qPrintable(watcher.messages.first()));
}

QTEST_MAIN(tst_ViewerComments)
#include "tst_viewercomments.moc"
