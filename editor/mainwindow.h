#pragma once

#include <QMainWindow>

class DoublePage;
class QMdiArea;

// The editor's main window: a multiple-document area of spread documents (Editor windows) and
// the two menus that create, open and save them, attach a page picture and draw zones. Nothing
// is asked or saved when a document or the program is closed.
class MainWindow final : public QMainWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MainWindow)

public:
    explicit MainWindow(QWidget* parent = nullptr);

    QMdiArea* documentArea() const { return mdiArea; }

private slots:
    void newDoublePage();
    void openDoublePage();
    void saveDoublePage();
    // Does nothing; no menu entry leads to it.
    void saveAsDoublePage();
    void attachSVG();
    void appendHitzone();
    void deletePrevPoint();

private:
    // The canvas of the active document window; null when there is none.
    DoublePage* activePage() const;
    void addDocument(QWidget* editor);

    QMdiArea* mdiArea;
};
