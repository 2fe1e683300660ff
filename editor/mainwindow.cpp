#include "mainwindow.h"

#include "doublepage.h"
#include "editor.h"

#include <QApplication>
#include <QFileDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent)
    , mdiArea(new QMdiArea(this))
{
    setWindowTitle(tr("Double page editor"));
    mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(mdiArea);

    QMenu* file = menuBar()->addMenu(tr("&Файл"));
    file->addAction(tr("Новый"), this, &MainWindow::newDoublePage, QKeySequence(tr("Ctrl+N")));
    file->addSeparator();
    file->addAction(tr("Открыть"), this, &MainWindow::openDoublePage, QKeySequence(tr("Ctrl+O")));
    file->addAction(tr("Сохранить"), this, &MainWindow::saveDoublePage, QKeySequence(tr("Ctrl+S")));
    file->addSeparator();
    file->addAction(tr("Выход"), qApp, &QApplication::quit, QKeySequence(tr("Ctrl+X")));

    QMenu* edit = menuBar()->addMenu(tr("Правка"));
    edit->addAction(tr("Присоединить PNG файл"), this, &MainWindow::attachSVG, QKeySequence(tr("Ctrl+A")));
    edit->addSeparator();
    edit->addAction(tr("Добавить зону"), this, &MainWindow::appendHitzone, QKeySequence(tr("Ctrl+D")));
    edit->addSeparator();
    edit->addAction(
        tr("Удалить предыдущую точку"), this, &MainWindow::deletePrevPoint, QKeySequence(tr("Ctrl+Z")));

    show();
}

void MainWindow::newDoublePage()
{
    addDocument(new Editor);
}

void MainWindow::openDoublePage()
{
    const QString name
        = QFileDialog::getOpenFileName(this, tr("Открыть файл"), QString(), QStringLiteral("*.xml"));
    if (name.isEmpty())
        return;
    auto* editor = new Editor;
    editor->canvas()->loadFromFile(name);
    addDocument(editor);
}

void MainWindow::saveDoublePage()
{
    if (DoublePage* page = activePage())
        page->saveToFile();
}

void MainWindow::saveAsDoublePage() { }

void MainWindow::attachSVG()
{
    DoublePage* page = activePage();
    if (!page)
        return;
    const QString name
        = QFileDialog::getOpenFileName(this, tr("Открыть PNG файл"), QString(), QStringLiteral("*.png"));
    if (name.isEmpty())
        return;
    page->attachImage(name);
    // The sub-window takes the picture's size plus its own frame and title, so that the whole
    // picture can be drawn on.
    mdiArea->currentSubWindow()->adjustSize();
}

void MainWindow::appendHitzone()
{
    if (DoublePage* page = activePage())
        page->closeHitzone();
}

void MainWindow::deletePrevPoint()
{
    if (DoublePage* page = activePage())
        page->removeLastPoint();
}

DoublePage* MainWindow::activePage() const
{
    // The current sub-window is the active one whenever the editor is the active application;
    // it stays set while a dialog of the editor has the focus.
    const QMdiSubWindow* window = mdiArea->currentSubWindow();
    const auto* editor = window ? qobject_cast<Editor*>(window->widget()) : nullptr;
    return editor ? editor->canvas() : nullptr;
}

void MainWindow::addDocument(QWidget* editor)
{
    mdiArea->addSubWindow(editor)->show();
}
