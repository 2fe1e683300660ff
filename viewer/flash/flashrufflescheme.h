#pragma once

#include <QUrl>

class QWebEngineProfile;

// What the player page may load. Its own scheme serves exactly three kinds of file:
//   flashplayer://player/<page file>        the player page and its scripts (built in)
//   flashplayer://player/ruffle/<name>      a file of the installed Ruffle player
//   flashplayer://player/<absolute path>    a file inside the content installation, as data
// so a movie's loads by relative address, by absolute path (with "/" or backslash separators)
// and, through the page, by "file:" address all reach the same files. Every other request of
// the page, of any scheme, is refused.
namespace FlashRuffleScheme {

QUrl pageUrl();

// The address of a movie file, or an empty URL when the file does not exist or lies outside
// the content installation (the current directory).
QUrl movieUrl(const QString& path);

// The local file behind an address of the scheme, or an empty string when none may be served.
QString localFile(const QUrl& url);

// Serves the scheme to the profile's pages and blocks every request of theirs that does not go
// to it, so a movie or a page script can never reach the network.
void install(QWebEngineProfile* profile);

} // namespace FlashRuffleScheme
