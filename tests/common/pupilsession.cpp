#include "pupilsession.h"

#include "fixture.h"
#include "processmodels.h"
#include "pupildir.h"

#include <QDir>

PupilSession::PupilSession(FixtureInstallation& installation, const QString& pupilFolder)
{
    const QString folder = installation.path(pupilFolder);
    QDir().mkpath(folder + QStringLiteral("/comments"));
    installation.enter();
    createContentModels();
    pupilDir = QDir(folder);
}

PupilSession::~PupilSession()
{
    destroyProcessModels();
    pupilDir = QDir();
}
