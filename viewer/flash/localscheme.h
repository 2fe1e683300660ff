#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <QWebEngineUrlRequestInfo>

#include <functional>

class QWebEngineProfile;

// A scheme of the program's own that serves local files to the pages of a web engine profile,
// read only, and a guard that keeps those pages to what their user lets through. What an
// address serves and which requests pass is each user's own; how a file is served and how a
// request is refused are the same for all.
namespace LocalScheme {

// Tells the web engine about the scheme; must run before any web engine object exists.
void registerScheme(const char* name);

// What an address of the scheme serves.
struct File
{
    // The local file, or an empty string when the address serves none.
    QString path;
    QByteArray mimeType;
    // The bytes served in place of the file's own, which are then read whole for it; empty when
    // the file is served as it is.
    std::function<QByteArray(const QByteArray&)> rewrite;
};

using Resolve = std::function<File(const QUrl&)>;
using Allows = std::function<bool(const QUrl&, QWebEngineUrlRequestInfo::ResourceType)>;

// Serves the scheme to the profile's pages as resolve says, to GET requests only, and blocks
// every request of those pages that allows refuses.
void install(QWebEngineProfile* profile, const char* name, Resolve resolve, Allows allows);

} // namespace LocalScheme
