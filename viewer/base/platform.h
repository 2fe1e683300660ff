#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// What the viewer asks of the operating system, in one place.
namespace Platform {

// The folder that holds the per-user data of every program: the XDG data home on Linux
// (~/.local/share), the home folder's "Application Data" on Windows.
QString userDataHome();

// Ids of the running processes, at most room of them; false when the list cannot be read.
bool runningProcessIds(QVector<qint64>* ids, int room);

// Starts program with arguments, detached from the viewer, in the current directory and with
// the viewer's environment, inheriting no handles (standard input, output and error on the null
// device, no other descriptor of the viewer). Returns the new process's id, or 0 when it could not be
// started.
qint64 startDetached(const QString& program, const QStringList& arguments);

// The program that opens "help.chm": the one named by TALMIRA_HELP_VIEWER, else the first of
// xchm and kchmviewer found on PATH; empty when there is none.
QString helpViewer();

// Environment the embedded web engine needs before the application object is created: as
// root, Chromium's sandbox cannot start, so it is switched off unless the caller chose.
void prepareWebEngineEnvironment();

} // namespace Platform
