#pragma once

#include <QString>

// Copies the files of one material folder "data/objects/<id>" (below the current directory)
// into a new folder "<id>" inside target. Only regular files that lie directly in the material
// folder are copied; links are not followed, so nothing outside the folder is ever read. An id
// that is not one plain path component, or a folder "<id>" that already exists in target,
// copies nothing. Nothing that already exists is overwritten or removed. Returns the number of
// files copied.
int exportMaterialFiles(const QString& id, const QString& target);
