#pragma once

#include <QString>

class QWebEngineProfile;

// The one web profile that every Flash movie of the process plays in, so that later movies
// find the player's scripts and compiled code warm.
namespace FlashRuffleProfile {

// The folder of the installed Ruffle player: "ruffle" beside the program unless set.
QString playerFolder();
// Points at another player folder, for tests and benchmarks run from the build tree.
void setPlayerFolder(const QString& folder);
// True when the player's files are in the player folder.
bool isInstalled();

// Created on first use, with the player's scheme handler and request guard installed.
QWebEngineProfile* shared();

} // namespace FlashRuffleProfile
