#include "doublepage.h"
#include "editor.h"
#include "editorsupport.h"
#include "fixture.h"
#include "mainwindow.h"
#include "modalanswer.h"

#include <QAction>
#include <QEventLoop>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QtTest>

using namespace EditorSupport;

namespace {

const QString pagePath = QStringLiteral("data/textbook/012-013.png");
const QString spreadPath = QStringLiteral("data/textbook/012-013.xml");
const QByteArray spreadBytes = "<doublepage file=\"data/textbook/012-013.png\">\n"
                               "    <hitzone number=\"1\">10,20,110,20,110,70,10,70</hitzone>\n"
                               "</doublepage>\n";

} // namespace

class tst_MainWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void menus_data();
    void menus();
    void slotsInMethodOrder();
    void saveAsDoesNothing();
    void newGivesUntitledDocument();
    void closingDocumentDeletesIt();
    void documentActionsWithoutDocumentDoNothing();
    void openShowsSpreadAtPictureSize();
    void openCancelledDoesNothing();
    void sameFileOpenedTwiceGivesIndependentDocuments();
    void newDocumentAsksForNameOnce();
    void attachFitsDocumentToPicture();
    void exitQuitsWithoutQuestion();

private:
    QAction* action(const QString& text) const;
    Editor* document(int index) const;
    void trigger(const QString& text) const { action(text)->trigger(); }

    FixtureInstallation* installation = nullptr;
    MainWindow* window = nullptr;
};

void tst_MainWindow::init()
{
    installation = new FixtureInstallation;
    installation->enter();
    window = new MainWindow;
    QVERIFY(QTest::qWaitForWindowExposed(window));
}

void tst_MainWindow::cleanup()
{
    delete window;
    window = nullptr;
    delete installation;
    installation = nullptr;
}

QAction* tst_MainWindow::action(const QString& text) const
{
    for (QAction* menu : window->menuBar()->actions()) {
        for (QAction* entry : menu->menu()->actions()) {
            if (entry->text() == text)
                return entry;
        }
    }
    [&] { QFAIL(qPrintable(QStringLiteral("no menu entry ") + text)); }();
    return nullptr;
}

Editor* tst_MainWindow::document(int index) const
{
    const QList<QMdiSubWindow*> windows = window->documentArea()->subWindowList();
    return index < windows.size() ? qobject_cast<Editor*>(windows.at(index)->widget()) : nullptr;
}

void tst_MainWindow::menus_data()
{
    QTest::addColumn<int>("menu");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("shortcuts");

    QTest::newRow("file") << 0 << "&Файл" << QStringList { "Новый", "", "Открыть", "Сохранить", "", "Выход" }
                          << QStringList { "Ctrl+N", "", "Ctrl+O", "Ctrl+S", "", "Ctrl+X" };
    QTest::newRow("edit") << 1 << "Правка"
                          << QStringList { "Присоединить PNG файл", "", "Добавить зону", "",
                                 "Удалить предыдущую точку" }
                          << QStringList { "Ctrl+A", "", "Ctrl+D", "", "Ctrl+Z" };
}

void tst_MainWindow::menus()
{
    QFETCH(int, menu);
    QFETCH(QString, title);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, shortcuts);

    QCOMPARE(window->windowTitle(), QStringLiteral("Double page editor"));
    QCOMPARE(window->menuBar()->actions().size(), 2);
    const QAction* menuAction = window->menuBar()->actions().at(menu);
    QCOMPARE(menuAction->text(), title);
    QStringList texts;
    QStringList keys;
    for (const QAction* entry : menuAction->menu()->actions()) {
        texts.append(entry->isSeparator() ? QString() : entry->text());
        keys.append(entry->shortcut().toString(QKeySequence::PortableText));
    }
    QCOMPARE(texts, entries);
    QCOMPARE(keys, shortcuts);
}

void tst_MainWindow::slotsInMethodOrder()
{
    const QMetaObject* meta = window->metaObject();
    QStringList names;
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i)
        names.append(QString::fromLatin1(meta->method(i).methodSignature()));
    QCOMPARE(names,
        QStringList({ "newDoublePage()", "openDoublePage()", "saveDoublePage()", "saveAsDoublePage()",
            "attachSVG()", "appendHitzone()", "deletePrevPoint()" }));
}

void tst_MainWindow::saveAsDoesNothing()
{
    writePagePicture(*installation, pagePath, QSize(300, 200));
    installation->write(spreadPath, spreadBytes);
    ModalAnswer answer(installation->path(spreadPath));
    trigger(QStringLiteral("Открыть"));
    DoublePage* page = document(0)->canvas();
    click(page, QPointF(200, 100));
    const QList<QPolygonF> zones = page->zones();
    QVERIFY(QMetaObject::invokeMethod(window, "saveAsDoublePage"));
    QTest::qWait(50);
    QCOMPARE(answer.fileDialogs, 1);
    QVERIFY(answer.boxTitles.isEmpty());
    QCOMPARE(page->zones(), zones);
    QCOMPARE(fileBytes(installation->path(spreadPath)), spreadBytes);
}

void tst_MainWindow::newGivesUntitledDocument()
{
    trigger(QStringLiteral("Новый"));
    trigger(QStringLiteral("Новый"));
    QCOMPARE(window->documentArea()->subWindowList().size(), 2);
    Editor* editor = document(1);
    QVERIFY(editor);
    QVERIFY(!editor->isWindow());
    QCOMPARE(editor->windowTitle(), QStringLiteral("Безымянный.xml"));
    QCOMPARE(editor->canvas()->zones(), QList<QPolygonF> { QPolygonF() });
    QVERIFY(editor->canvas()->spreadFile().isNull());
}

void tst_MainWindow::closingDocumentDeletesIt()
{
    trigger(QStringLiteral("Новый"));
    QPointer<Editor> editor = document(0);
    QVERIFY(editor);
    window->documentArea()->subWindowList().at(0)->close();
    QTRY_VERIFY(editor.isNull());
}

void tst_MainWindow::documentActionsWithoutDocumentDoNothing()
{
    ModalAnswer answer(installation->path(pagePath));
    for (const char* text :
        { "Сохранить", "Присоединить PNG файл", "Добавить зону", "Удалить предыдущую точку" })
        trigger(QString::fromUtf8(text));
    QTest::qWait(50);
    QCOMPARE(answer.fileDialogs, 0);
    QVERIFY(answer.boxTitles.isEmpty());
    QVERIFY(window->documentArea()->subWindowList().isEmpty());
}

void tst_MainWindow::openShowsSpreadAtPictureSize()
{
    writePagePicture(*installation, pagePath, QSize(300, 200));
    installation->write(spreadPath, spreadBytes);
    ModalAnswer answer(installation->path(spreadPath));
    trigger(QStringLiteral("Открыть"));
    QCOMPARE(answer.fileDialogs, 1);

    Editor* editor = document(0);
    QVERIFY(editor);
    QTRY_VERIFY(editor->isVisible());
    const DoublePage* page = editor->canvas();
    QCOMPARE(editor->windowTitle(), QStringLiteral("Безымянный.xml"));
    QCOMPARE(page->size(), QSize(300, 200));
    QCOMPARE(editor->size(), QSize(300, 200));
    QCOMPARE(page->zones(),
        (QList<QPolygonF> {
            QPolygonF(QVector<QPointF> { { 10, 20 }, { 110, 20 }, { 110, 70 }, { 10, 70 } }), QPolygonF() }));
}

void tst_MainWindow::openCancelledDoesNothing()
{
    ModalAnswer answer;
    trigger(QStringLiteral("Открыть"));
    QCOMPARE(answer.fileDialogs, 1);
    QVERIFY(window->documentArea()->subWindowList().isEmpty());
}

void tst_MainWindow::sameFileOpenedTwiceGivesIndependentDocuments()
{
    writePagePicture(*installation, pagePath, QSize(300, 200));
    installation->write(spreadPath, spreadBytes);
    ModalAnswer answer(installation->path(spreadPath));
    trigger(QStringLiteral("Открыть"));
    trigger(QStringLiteral("Открыть"));
    QCOMPARE(window->documentArea()->subWindowList().size(), 2);
    DoublePage* first = document(0)->canvas();
    DoublePage* second = document(1)->canvas();
    QTRY_VERIFY(first->isVisible() && second->isVisible());

    click(first, QPointF(200, 100));
    first->closeHitzone();
    QCOMPARE(first->zones().size(), 3);
    QCOMPARE(second->zones().size(), 2);

    first->saveToFile();
    QVERIFY(fileBytes(installation->path(spreadPath)).contains("<hitzone number=\"2\">200,100</hitzone>"));
    second->saveToFile();
    QCOMPARE(fileBytes(installation->path(spreadPath)), spreadBytes);
    QCOMPARE(answer.fileDialogs, 2);
}

void tst_MainWindow::newDocumentAsksForNameOnce()
{
    writePagePicture(*installation, pagePath, QSize(300, 200));
    trigger(QStringLiteral("Новый"));
    ModalAnswer answer(installation->path(pagePath));
    trigger(QStringLiteral("Присоединить PNG файл"));
    DoublePage* page = document(0)->canvas();
    click(page, QPointF(10, 20));
    trigger(QStringLiteral("Добавить зону"));

    answer.setFileName(installation->path(spreadPath));
    trigger(QStringLiteral("Сохранить"));
    QCOMPARE(answer.fileDialogs, 2);
    QCOMPARE(fileBytes(installation->path(spreadPath)),
        QByteArray("<doublepage file=\"data/textbook/012-013.png\">\n"
                   "    <hitzone number=\"1\">10,20</hitzone>\n"
                   "</doublepage>\n"));

    click(page, QPointF(30, 40));
    click(page, QPointF(31, 60));
    trigger(QStringLiteral("Удалить предыдущую точку"));
    trigger(QStringLiteral("Добавить зону"));
    trigger(QStringLiteral("Сохранить"));
    QCOMPARE(answer.fileDialogs, 2);
    QVERIFY(fileBytes(installation->path(spreadPath)).contains("<hitzone number=\"2\">30,40</hitzone>"));
    QCOMPARE(document(0)->windowTitle(), QStringLiteral("Безымянный.xml"));
}

void tst_MainWindow::attachFitsDocumentToPicture()
{
    trigger(QStringLiteral("Новый"));
    ModalAnswer answer(writePagePicture(*installation, pagePath, QSize(320, 240)));
    trigger(QStringLiteral("Присоединить PNG файл"));
    QCOMPARE(answer.fileDialogs, 1);
    QCOMPARE(document(0)->canvas()->size(), QSize(320, 240));
    QTRY_COMPARE(document(0)->size(), QSize(320, 240));
    // The sub-window shows the whole picture, not the picture less its frame and title.
    const QMdiSubWindow* sub = window->documentArea()->subWindowList().at(0);
    QTRY_VERIFY(sub->contentsRect().contains(document(0)->geometry()));
}

void tst_MainWindow::exitQuitsWithoutQuestion()
{
    trigger(QStringLiteral("Новый"));
    click(document(0)->canvas(), QPointF(0, 0));
    ModalAnswer answer;
    QEventLoop loop;
    QTimer::singleShot(0, action(QStringLiteral("Выход")), &QAction::trigger);
    QTimer::singleShot(10000, &loop, [&] { loop.exit(1); });
    QCOMPARE(loop.exec(), 0);
    QVERIFY(answer.boxTitles.isEmpty());
}

QTEST_MAIN(tst_MainWindow)
#include "tst_mainwindow.moc"
