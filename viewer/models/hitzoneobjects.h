#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

// Hitzone key to the material ids of that hitzone, in display order. Every pair of the file is
// an entry of its own: a key that the file holds twice has two entries, and a lookup finds the
// one read last.
using HitzoneTable = QMultiHash<QString, QStringList>;

// The table of the installation, read from "data/objects.dat" by the first hitzone list of a
// run; every lookup of a key that it lacks adds the key with an empty list.
extern HitzoneTable hitzoneObjects;

// "012-013-05": the spread id and the hitzone's 1-based number with at least two digits.
QString hitzoneKey(const QString& spreadName, int number);

// The table of an "objects.dat" file: Qt's data stream of a QHash<QString, QStringList>
// (big-endian counts and lengths, strings as UTF-16). No count or length is trusted beyond the
// bytes left: a truncated, odd or otherwise damaged file gives the empty table. A file cut off
// right after a string of the last entry's list keeps what was read, that list shortened.
HitzoneTable parseHitzoneObjects(const QByteArray& bytes);
// The same for a file; a missing or unreadable file gives the empty table.
HitzoneTable readHitzoneObjects(const QString& path);
