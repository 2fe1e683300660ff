#pragma once

#include <QUrl>
#include <QWebEngineUrlRequestInfo>

class QWebEngineProfile;

// What the web pages of materials may load. Pages are served from a scheme of their own,
//   material://content/<path>   a file inside the content installation,
// and every request of another scheme is refused: a page reads nothing outside the
// installation and reaches no network. WebSocket connections pass by the request guard, so
// every page is served with a security policy that lets it connect to its own scheme only.
namespace ViewerWebGuard {

// The address of a file of the installation; for a file that is missing or lies outside the
// installation, an address that fails to load as a missing file does.
QUrl pageUrl(const QString& path);

// The local file behind an address of the scheme, or an empty string when none may be served.
QString localFile(const QUrl& url);

// Whether the request guard lets a request of this kind for this address through.
bool allows(const QUrl& url, QWebEngineUrlRequestInfo::ResourceType type);

// An HTML page as it is served: with the security policy as its first element.
QByteArray withPolicy(const QByteArray& html);

// The one profile of every material page, created on first use with the scheme handler and
// the request guard installed.
QWebEngineProfile* profile();

} // namespace ViewerWebGuard
