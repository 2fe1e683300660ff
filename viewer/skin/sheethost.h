#pragma once

#include "shellwindow.h"

// The main window as the material windows, the tabs and the hitzone lists see it: a framed
// window with one stack of windows per tab that opens a material on the current tab, replaces
// the top window by another material, and shows the contents. WindowMain implements it; the
// libraries below the application reach the main window only through windowMain, so none of
// them needs the application to link.
class SheetHost : public ShellWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SheetHost)

public:
    using ShellWindow::ShellWindow;
    ~SheetHost() override;

public slots:
    // Opens the material in a new framed window on top of the current tab's stack.
    virtual void createWidgetInSheet(const QString& id) = 0;
    // Replaces the current tab's top window by a new window for the material.
    virtual void changeWidgetInSheet(const QString& id) = 0;
    // Opens a contents window on top of the current tab's stack.
    virtual void showContent() = 0;
};

// The main window; null before it is built and from the moment its destruction begins.
extern SheetHost* windowMain;
