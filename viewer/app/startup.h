#pragma once

#include <QString>

class QApplication;

// The viewer's start-up, in the order the program relies on; main calls the three steps, and
// tests call them over a fixture installation.

// Before the application object exists: the environment the web engine needs.
void prepareProcess();

// With the application object: the default window icon, the subject title, the style sheet,
// Qt's Russian texts, the widget style and the group tables, all from the current directory.
void prepareApplication(QApplication& application);

// Shows the main window maximised, runs the login over it and, when a pupil has logged in,
// builds the tabs and runs the event loop. Returns the exit code: 0 when no pupil logged in.
int runViewer(QApplication& application);

// The style sheet file's text: its bytes as Latin-1 up to the first NUL byte; empty when the
// file cannot be read.
QString readStyleSheet(const QString& path);
