#include "viewerwebguard.h"

#include "contentroot.h"
#include "localscheme.h"

#include <QCoreApplication>
#include <QDir>
#include <QWebEngineProfile>
#include <QWebEngineSettings>

namespace {

const char schemeName[] = "material";
const QLatin1String contentHost("content");

// Scripts, styles, pictures and data of the page's own scheme; no connection elsewhere (the
// request guard does not see WebSocket connections), no frames or workers of other sources,
// no plugins.
const char policy[] = "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'self' "
                      "'unsafe-inline' 'unsafe-eval' data: blob:; connect-src 'self'; frame-src "
                      "'self'; worker-src 'self'; object-src 'none'\">";

bool isPage(const QString& path)
{
    return path.endsWith(QLatin1String(".htm"), Qt::CaseInsensitive)
        || path.endsWith(QLatin1String(".html"), Qt::CaseInsensitive);
}

// Files of other kinds are served as plain data, which a frame never runs.
QByteArray mimeType(const QString& path)
{
    static const struct
    {
        const char* suffix;
        const char* type;
    } types[] = {
        { "htm", "text/html" },
        { "html", "text/html" },
        { "css", "text/css" },
        { "js", "application/javascript" },
        { "png", "image/png" },
        { "jpg", "image/jpeg" },
        { "jpeg", "image/jpeg" },
        { "gif", "image/gif" },
        { "svg", "image/svg+xml" },
        { "txt", "text/plain" },
        { "xml", "application/xml" },
        { "json", "application/json" },
    };
    const QString suffix = path.mid(path.lastIndexOf(QLatin1Char('.')) + 1).toLower();
    for (const auto& known : types) {
        if (suffix == QLatin1String(known.suffix))
            return known.type;
    }
    return QByteArrayLiteral("application/octet-stream");
}

bool isFrame(QWebEngineUrlRequestInfo::ResourceType type)
{
    return type == QWebEngineUrlRequestInfo::ResourceTypeMainFrame
        || type == QWebEngineUrlRequestInfo::ResourceTypeSubFrame;
}

// A page is served whole with the security policy put in; a file of another kind as it is.
LocalScheme::File servedFile(const QUrl& url)
{
    const QString path = ViewerWebGuard::localFile(url);
    const QByteArray type = mimeType(path);
    if (type == "text/html")
        return { path, type, ViewerWebGuard::withPolicy };
    return { path, type, {} };
}

} // namespace

static void registerAtStartUp()
{
    LocalScheme::registerScheme(schemeName);
}

// Runs as the application object is made, before any web view can exist.
Q_COREAPP_STARTUP_FUNCTION(registerAtStartUp)

namespace ViewerWebGuard {

QUrl pageUrl(const QString& path)
{
    QUrl url;
    url.setScheme(QLatin1String(schemeName));
    url.setHost(contentHost);
    const QString file = ContentRoot::file(path);
    // The installation's folder is never served.
    url.setPath(
        QLatin1Char('/') + (file.isEmpty() ? QString() : QDir(ContentRoot::folder()).relativeFilePath(file)));
    return url;
}

QString localFile(const QUrl& url)
{
    if (url.scheme() != QLatin1String(schemeName) || url.host() != contentHost)
        return QString();
    return ContentRoot::file(url.path(QUrl::FullyDecoded).mid(1));
}

bool allows(const QUrl& url, QWebEngineUrlRequestInfo::ResourceType type)
{
    if (type == QWebEngineUrlRequestInfo::ResourceTypeObject
        || type == QWebEngineUrlRequestInfo::ResourceTypePluginResource)
        return false;
    const QString scheme = url.scheme();
    if (scheme == QLatin1String(schemeName))
        return url.host() == contentHost && (!isFrame(type) || isPage(url.path()));
    // data: and blob: addresses hold what the page itself made in memory; no frame shows one.
    return (scheme == QLatin1String("data") || scheme == QLatin1String("blob")) && !isFrame(type);
}

QByteArray withPolicy(const QByteArray& html)
{
    // After a byte order mark and a document type, so that neither the encoding nor the
    // rendering mode of the page changes.
    int at = html.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    int start = at;
    while (start < html.size() && QChar::isSpace(uchar(html.at(start))))
        ++start;
    if (html.mid(start, 9).toLower() == "<!doctype") {
        const int end = html.indexOf('>', start);
        at = end < 0 ? html.size() : end + 1;
    }
    QByteArray served = html;
    served.insert(at, policy);
    return served;
}

QWebEngineProfile* profile()
{
    static QWebEngineProfile* shared = nullptr;
    if (shared)
        return shared;
    // Off the record: nothing of the pages is kept on disk between runs.
    shared = new QWebEngineProfile(QCoreApplication::instance());
    LocalScheme::install(shared, schemeName, servedFile, ViewerWebGuard::allows);
    QWebEngineSettings* settings = shared->settings();
    settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    settings->setAttribute(QWebEngineSettings::DnsPrefetchEnabled, false);
    return shared;
}

} // namespace ViewerWebGuard
