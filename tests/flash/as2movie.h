#pragma once

#include <QByteArray>
#include <QStringList>

// A Flash movie of the old kind (ActionScript 2, SWF 8), built byte by byte since no installed
// compiler writes one. On its first frame it calls ExternalInterface.call once per entry of
// names, in order: a name, or one of the texts "<none>" (a call with no argument), "<null>"
// and "<undefined>" (a call whose name is that value).
QByteArray as2CallingMovie(const QStringList& names);
