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

// Elements nest no deeper than this in any file or message the programs read.
constexpr int maxXmlNesting = 1000;

// True when no element of the XML text lies more than maxDepth elements deep. Qt's DOM parser
// recurses once per level and runs out of stack some ten thousand levels down, so readers check
// this first and treat a deeper document as one that does not parse. The scan only counts tags
// (comments, CDATA sections, processing instructions and the document type are skipped) and
// does not check that the text is well-formed. Bytes are read as UTF-8, or as UTF-16 or UTF-32
// when they start with a byte-order mark or a zero byte.
bool xmlNestingWithin(const QByteArray& xml, int maxDepth = maxXmlNesting);
bool xmlNestingWithin(const QString& xml, int maxDepth = maxXmlNesting);

// True when name can be used as exactly one plain path component: not empty, not "." or "..",
// no "/" or "\\", not absolute.
bool isPlainComponent(const QString& name);

// Renames a damaged file beside itself ("<name>.damaged", then "<name>.damaged.1", ...), never
// overwriting an earlier copy, so the pupil's data can still be recovered. Returns the new path,
// or an empty string when the file could not be moved.
QString setAside(const QString& path);

} // namespace FileIO
