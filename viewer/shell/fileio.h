#pragma once

#include <QByteArray>
#include <QString>

class QDomDocument;

// Whole-file reads and writes shared by every reader and writer of the viewer.
namespace FileIO {

// Writes bytes as the new whole content of path through QSaveFile: either the old file
// stays whole or the new one replaces it. Returns false when nothing was replaced.
bool saveWhole(const QString& path, const QByteArray& bytes);

// Saves a DOM document whole: UTF-8, no XML declaration, 4-space indentation, LF line ends.
bool saveDocument(const QString& path, const QDomDocument& document);

// Reads at most maxSize bytes; a file that is larger, missing or unreadable gives ok == false
// and an empty result.
QByteArray readBounded(const QString& path, qint64 maxSize, bool* ok = nullptr);

// True when name can be used as exactly one plain path component: not empty, not "." or "..",
// no "/" or "\\", not absolute.
bool isPlainComponent(const QString& name);

// Renames a damaged file beside itself ("<name>.damaged", then "<name>.damaged.1", ...), never
// overwriting an earlier copy, so the pupil's data can still be recovered. Returns the new path,
// or an empty string when the file could not be moved.
QString setAside(const QString& path);

} // namespace FileIO
