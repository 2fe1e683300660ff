#pragma once

#include <QString>

class FixtureInstallation;

// A pupil logged in over a fixture installation, as the viewer is once the login is done: the
// installation is the current directory, its "data/content.xml" is read into the shared contents
// models and pupilDir points at the pupil's folder, made with its "comments" folder. Destroying
// the session frees every shared model and clears pupilDir, so the next test starts afresh.
class PupilSession final
{
    Q_DISABLE_COPY_MOVE(PupilSession)

public:
    // pupilFolder: the pupil's folder, relative to the installation.
    explicit PupilSession(
        FixtureInstallation& installation, const QString& pupilFolder = QStringLiteral("home/pupil1"));
    ~PupilSession();
};
