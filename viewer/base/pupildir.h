#pragma once

#include <QDir>
#include <QString>

// The pupil's own folder once a pupil has logged in; before that the per-user folder.
// Everything the viewer stores for the pupil (markbook, favorites, comments) is found here.
extern QDir pupilDir;

// The per-user folder: "morvane/<subject>/<grade>" in the user's data folder.
QString perUserFolder();
