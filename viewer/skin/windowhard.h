#pragma once

#include "shellwindow.h"

class QGridLayout;
class QIcon;
class QLabel;
class QLayout;
class QPushButton;

// The framed window that shows one thing at a time: a material in a tab stack, or on its own
// as a modal dialog (hitzone list, legend, add-to-favorites). A caption row with the type
// icon, the caption and buttons chosen by a mode mask sits over one content cell. The buttons
// only emit signals; closing an embedded frame asks its owner to remove it.
class WindowHard : public ShellWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WindowHard)

public:
    // The mode mask: which buttons the caption row shows besides the close button, which every
    // frame has. Any mode but PlainFrame adds a separator before the close button.
    enum Mode : int
    {
        PlainFrame = 0,
        WithPrinter = 1, // the print button
        WithFavorites = 2, // the add-to-favorites button
        WithLegend = 8 // the legend button, only when the mode is exactly this value
    };

    WindowHard(int mode, QWidget* parent);

    // Greys the print button out (it stays visible).
    void disablePrinter();
    void setIcon(const QIcon& icon);
    void setCaption(const QString& text);
    // Puts the content into the content row; the frame takes ownership.
    void setWidget(QWidget* content);
    void setContentLayout(QLayout* content);

signals:
    void favorites();
    void printer();
    // Closing a frame that sits inside another widget: the owner removes and deletes it.
    void remove(QWidget* self);

public slots:
    // A top-level frame closes (ending its dialog loop when modal); an embedded one emits
    // remove and leaves the rest to its owner.
    void close();
    // Shows the legend, modally.
    void info();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPushButton* createButton(const char* objectName, const QSize& size, const QString& toolTip, int column);

    QGridLayout* gridLayout;
    QLabel* labelIcon;
    QLabel* labelCaptionIcon;
    QLabel* labelWindowCaption;
    QPushButton* buttonPrinter;
};
