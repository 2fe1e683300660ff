#pragma once

#include <QString>
#include <QVector>

#include <functional>

// Process id of the help viewer started last; 0 when none was started or the start failed.
extern qint64 helpProcessId;

// The two operations the help launcher needs, so that tests can give a list of their own.
struct HelpPlatform
{
    std::function<bool(QVector<qint64>* ids, int room)> runningProcessIds;
    // Starts the help viewer on "help.chm"; the new process's id, or 0.
    std::function<qint64()> startViewer;

    // The operating system's process list and the CHM viewer found on this machine.
    static HelpPlatform native();
};

// Starts the help viewer unless the one started last still runs (its id is in the list of
// running processes). Nothing is reported either way.
void launchHelp(const HelpPlatform& platform);
