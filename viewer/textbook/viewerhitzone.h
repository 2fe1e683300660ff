#pragma once

#include <QByteArray>
#include <QHash>
#include <QSplitter>
#include <QString>
#include <QStringList>

class QImage;
class QListWidget;
class QListWidgetItem;

// Hitzone key to the material ids of that hitzone, in display order. Read from
// "data/objects.dat" by the first hitzone list of a run; every lookup of a key that it lacks
// adds the key with an empty list.
extern QHash<QString, QStringList> hitzoneObjects;

// The number of the hitzone whose list led to the material opened last; -1 for none. The main
// window shows that list again when the material's window is closed.
extern int lastHitzone;

// "012-013-05": the spread id and the hitzone's 1-based number with at least two digits.
QString hitzoneKey(const QString& spreadName, int number);

// The table of an "objects.dat" file: Qt's data stream of a QHash<QString, QStringList>
// (big-endian counts and lengths, strings as UTF-16). No count or length is trusted beyond the
// bytes left: a truncated, odd or otherwise damaged file gives the empty table. A file cut off
// right after a string of the last entry's list keeps what was read, that list shortened.
QHash<QString, QStringList> parseHitzoneObjects(const QByteArray& bytes);
// The same for a file; a missing or unreadable file gives the empty table.
QHash<QString, QStringList> readHitzoneObjects(const QString& path);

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
