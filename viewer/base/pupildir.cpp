#include "pupildir.h"

#include "apptables.h"
#include "platform.h"

#include <QCoreApplication>
#include <QLockFile>

#include <memory>

QDir pupilDir;

namespace {

// Released with the application object, after the last save of the pupil's files: later, in
// the process's own teardown, Qt no longer encodes non-Latin file names and the lock file of a
// pupil folder named in Cyrillic could not be found to be removed.
std::unique_ptr<QLockFile> pupilLock;
QString pupilLockPath;

void releasePupilLock()
{
    pupilLock.reset();
    pupilLockPath.clear();
}

} // namespace

QString perUserFolder()
{
    return QDir(Platform::userDataHome())
        .filePath(QStringLiteral("morvane/%1/%2").arg(subjectName, gradeCode));
}

bool lockPupilFolder(const QString& folder)
{
    const QString path = QDir(folder).absoluteFilePath(QStringLiteral("pupil.lock"));
    if (pupilLock && pupilLockPath == path)
        return true;
    auto lock = std::make_unique<QLockFile>(path);
    // A running viewer holds its lock however long it runs; only a lock whose process is gone
    // is stale.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        static const bool releasedWithApplication = (qAddPostRoutine(releasePupilLock), true);
        Q_UNUSED(releasedWithApplication)
        pupilLock = std::move(lock);
        pupilLockPath = path;
        return true;
    }
    if (lock->error() == QLockFile::LockFailedError)
        return false;
    pupilLock.reset();
    return true;
}
