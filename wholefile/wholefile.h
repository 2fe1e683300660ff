#pragma once

#include <QByteArray>
#include <QString>

class QDomDocument;

// Files written and read whole by both programs and the demo.
namespace WholeFile {

// Larger files are not files of this system; readers leave them unread.
constexpr qint64 maxDocumentSize = 256 * 1024 * 1024;

// Writes bytes as the new whole content of path: either the old file stays byte for byte or the
// new one replaces it. Returns false when nothing was replaced (a full disk, a read-only
// folder), with the system's reason in *reason when it is given.
bool save(const QString& path, const QByteArray& bytes, QString* reason = nullptr);

// Saves a DOM document whole: UTF-8, no XML declaration, 4-space indentation, LF line ends.
bool saveDocument(const QString& path, const QDomDocument& document, QString* reason = nullptr);

// Reads a regular file of at most maxSize bytes; a file that is larger, missing, not a regular
// file or unreadable gives *ok == false and an empty result.
QByteArray read(const QString& path, qint64 maxSize, bool* ok = nullptr);

// The bytes before the first zero byte (all of them when there is none): text stored in a
// buffer of C strings ends there.
QByteArray beforeFirstNul(const QByteArray& bytes);

} // namespace WholeFile
