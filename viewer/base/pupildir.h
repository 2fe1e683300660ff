#pragma once

#include <QDir>
#include <QString>

// The pupil's own folder once a pupil has logged in; before that the per-user folder.
// Everything the viewer stores for the pupil (markbook, favorites, comments) is found here.
extern QDir pupilDir;

// The per-user folder: "morvane/<subject>/<grade>" in the user's data folder.
QString perUserFolder();

// Locks the pupil folder until the application object goes, so that two viewers never work on
// one pupil's files at once; the lock of another folder that the process held goes. A lock left
// by a viewer that ended without releasing it (a crash, a kill) is taken over. False only
// when another running viewer holds the lock; a folder where no lock can be made (read-only)
// is not locked.
bool lockPupilFolder(const QString& folder);
