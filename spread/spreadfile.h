#pragma once

#include <QByteArray>
#include <QList>
#include <QPolygonF>
#include <QString>

// One double-page spread as its spread file describes it: the page picture and the hitzones
// lying on it.
struct Spread
{
    // The page picture's path from "data/" on, relative to the installation folder (the
    // folder that holds "data/"). Empty when the file names no picture.
    QString picture;

    // The hitzones in file order, in page-picture pixels (x to the right, y downward). A
    // zone's number is its position in this list plus one; its closing edge, from the last
    // point back to the first, is implied.
    QList<QPolygonF> zones;
};

// Reader and writer of spread files: an XML root "doublepage" whose attribute "file" names the
// page picture, with one child "hitzone" per zone holding "x1,y1,x2,y2,...". This is the only
// code that the viewer and the editor share.
namespace SpreadFile {

enum class Status
{
    Ok, // a "doublepage" file: picture and zones read
    Unreadable, // missing, unreadable or not well-formed XML: nothing read
    WrongRoot, // well-formed, but the root is not "doublepage": nothing read
};

struct ReadResult
{
    Status status = Status::Unreadable;
    Spread spread; // empty unless status is Ok
};

// Reads a spread file. A zone whose text holds an odd count of numbers is skipped (the later
// zones move one number down); a number that does not convert, or is not finite, reads as 0.
ReadResult read(const QString& path);

// Reads the content of a spread file already in memory, by the same rules as read().
ReadResult parse(const QByteArray& bytes);

// The exact bytes of the spread file: UTF-8 without declaration, 4-space indentation, LF line
// ends, every number as printf's %g writes it, zones numbered from 1.
QByteArray toBytes(const Spread& spread);

// Writes the spread file whole through QSaveFile: on failure the previous file, if any, stays
// untouched, false is returned and errorString (when given) says why.
bool write(const QString& path, const Spread& spread, QString* errorString = nullptr);

// The part of a picture path that a spread file stores: everything from the first "data/"
// (case-sensitive) on, even when it ends a longer folder name ("/x/mydata/p.png" gives
// "data/p.png"). A null string when the path holds no "data/".
QString storedPicturePath(const QString& picturePath);

} // namespace SpreadFile
