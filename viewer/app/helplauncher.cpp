#include "helplauncher.h"

#include "platform.h"

qint64 helpProcessId = 0;

namespace {

constexpr int processRoom = 1024;

} // namespace

HelpPlatform HelpPlatform::native()
{
    return { Platform::runningProcessIds, [] {
                const QString viewer = Platform::helpViewer();
                return viewer.isEmpty() ? 0 : Platform::startDetached(viewer, { QStringLiteral("help.chm") });
            } };
}

void launchHelp(const HelpPlatform& platform)
{
    QVector<qint64> ids;
    if (!platform.runningProcessIds(&ids, processRoom))
        return;
    for (const qint64 id : ids) {
        if (id != 0 && id == helpProcessId)
            return;
    }
    helpProcessId = platform.startViewer();
}
