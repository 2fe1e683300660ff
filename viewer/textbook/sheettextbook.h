#pragma once

#include <QImage>
#include <QWidget>

class QPushButton;
class ShellSlider;
class ViewerPage;

// The snapshot of the hitzone whose list was shown last; the main window shows that list again
// with it when the material opened from the list is closed.
extern QImage lastHitzoneImage;

// The page of the Textbook tab: the current spread between the previous and next buttons, the
// contents button and the page slider below. A click on a hitzone shows the hitzone's
// materials in a modal framed window.
class SheetTextbook final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SheetTextbook)

public:
    explicit SheetTextbook(QWidget* parent = nullptr);

    // Read by the main window, which connects the contents window's page jumps to it.
    ShellSlider* slider;

public slots:
    // Runs the list of the hitzone's materials modally; returns when the pupil closed it or
    // picked a material.
    void showMaterials(int hitzoneID, QImage img);
    void clickPrev();
    void clickNext();
    void pageChanged(const QString& pathname);

private:
    QPushButton* createButton(const char* objectName, const QSize& size, const QString& toolTip);

    ViewerPage* page;
};
