#pragma once

#include "sheethost.h"

#include <QStackedWidget>

class QGridLayout;
class QPushButton;
class QTabBar;
class WindowHard;

// The viewer's main window: a skinned frame with a title row of buttons, the tab bar and a
// panel of fixed aspect ratio with one stack of windows per tab. The page of a tab lies at the
// bottom of its stack; material and contents windows are pushed on top, and the top one shows.
// Built in two phases: the frame before the login, the tabs after it (createSheets).
class WindowMain final : public SheetHost
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WindowMain)

public:
    explicit WindowMain(QWidget* parent);
    ~WindowMain() override;

    // The second phase, after a pupil has logged in: the tab bar, the four pages and the
    // contents window on the Textbook tab.
    void createSheets();

    // The current tab's index (0 Textbook, 1 Catalogue, 2 Favorites, 3 Markbook).
    int currentSheet() const;

public slots:
    void createWidgetInSheet(const QString& id) override;
    void changeWidgetInSheet(const QString& id) override;
    void showContent() override;

private slots:
    void help();
    // Takes a window off the stack on which it is the top and deletes it.
    void removeWidgetInSheet(QWidget* widget);

public:
    // One stack per tab, in tab order; the page is the first widget of each.
    QStackedWidget sheets[4];

private:
    // Pushes a window onto the current tab's stack, makes it current and connects its remove
    // request, queued, so the window is deleted only after its own close handling returned.
    void pushWindow(WindowHard* window);

    QTabBar* tabBar = nullptr;
    QStackedWidget* centralStack;
    QGridLayout* titleGrid;
};
