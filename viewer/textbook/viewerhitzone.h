#pragma once

#include <QSplitter>
#include <QString>
#include <QStringList>

class QImage;
class QListWidget;
class QListWidgetItem;

// The number of the hitzone whose list led to the material opened last; -1 for none. The main
// window shows that list again when the material's window is closed.
extern int lastHitzone;

// The list shown for a hitzone: its snapshot above the materials it leads to. A double-click
// on a material opens it in the main window and closes the list window.
class ViewerHitzone final : public QSplitter
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ViewerHitzone)

public:
    ViewerHitzone(int hitzone, const QString& spreadName, const QImage& snapshot, QWidget* parent = nullptr);

private slots:
    void selectObject(QListWidgetItem* item);

private:
    QStringList objectIds;
    QListWidget* objectList;
    int hitzoneID;
};
