#pragma once

#include <QString>

// The content installation is the process's current directory. Whatever a material, a movie
// or a spread names is read only when it lies inside it.
namespace ContentRoot {

// The installation's canonical path, or an empty string when it cannot be resolved.
QString folder();

// The canonical path of the file at path (relative paths start at the installation) when it
// is a file inside the installation after every symbolic link and ".." is resolved; an empty
// string for anything else: a missing file, a folder, a file outside the installation.
QString file(const QString& path);

} // namespace ContentRoot
