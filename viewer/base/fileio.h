#pragma once

#include <QString>

// Path checks shared by every reader and writer of the viewer.
namespace FileIO {

// True when name can be used as exactly one plain path component: not empty, not "." or "..",
// no "/" or "\\", not absolute.
bool isPlainComponent(const QString& name);

// Renames a damaged file beside itself ("<name>.damaged", then "<name>.damaged.1", ...), never
// overwriting an earlier copy, so the pupil's data can still be recovered. Returns the new path,
// or an empty string when the file could not be moved.
QString setAside(const QString& path);

} // namespace FileIO
