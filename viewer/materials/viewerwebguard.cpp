#include "viewerwebguard.h"

#include "contentroot.h"
#include "wholefile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>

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

// The reply to a request for the file at path: a page whole with the policy put in, any other
// file as it is read; null when the file cannot be read.
QIODevice* openReply(const QString& path, const QByteArray& type)
{
    if (type == "text/html") {
        bool read = false;
        const QByteArray page = WholeFile::read(path, WholeFile::maxDocumentSize, &read);
        if (!read)
            return nullptr;
        auto* buffer = new QBuffer;
        buffer->setData(ViewerWebGuard::withPolicy(page));
        buffer->open(QIODevice::ReadOnly);
        return buffer;
    }
    auto* file = new QFile(path);
    if (file->open(QIODevice::ReadOnly))
        return file;
    delete file;
    return nullptr;
}

bool isFrame(QWebEngineUrlRequestInfo::ResourceType type)
{
    return type == QWebEngineUrlRequestInfo::ResourceTypeMainFrame
        || type == QWebEngineUrlRequestInfo::ResourceTypeSubFrame;
}

} // namespace

static void registerAtStartUp()
{
    ViewerWebGuard::registerScheme();
}

// Runs as the application object is made, before any web view can exist.
Q_COREAPP_STARTUP_FUNCTION(registerAtStartUp)

namespace ViewerWebGuard {

void registerScheme()
{
    if (QWebEngineUrlScheme::schemeByName(schemeName).name() == schemeName)
        return;
    QWebEngineUrlScheme scheme(schemeName);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    scheme.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::CorsEnabled);
    QWebEngineUrlScheme::registerScheme(scheme);
}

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
    shared->installUrlSchemeHandler(schemeName, new ViewerWebSchemeHandler(shared));
    shared->setUrlRequestInterceptor(new ViewerWebRequestGuard(shared));
    QWebEngineSettings* settings = shared->settings();
    settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    settings->setAttribute(QWebEngineSettings::DnsPrefetchEnabled, false);
    return shared;
}

} // namespace ViewerWebGuard

ViewerWebSchemeHandler::ViewerWebSchemeHandler(QObject* parent)
    : QWebEngineUrlSchemeHandler(parent)
{ }

void ViewerWebSchemeHandler::requestStarted(QWebEngineUrlRequestJob* job)
{
    if (job->requestMethod() != QByteArrayLiteral("GET")) {
        job->fail(QWebEngineUrlRequestJob::RequestDenied);
        return;
    }
    const QString path = ViewerWebGuard::localFile(job->requestUrl());
    const QByteArray type = mimeType(path);
    QIODevice* reply = path.isEmpty() ? nullptr : openReply(path, type);
    if (!reply) {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    // The engine reads the reply after this returns; it goes when the request does.
    connect(job, &QObject::destroyed, reply, &QObject::deleteLater);
    job->reply(type, reply);
}

ViewerWebRequestGuard::ViewerWebRequestGuard(QObject* parent)
    : QWebEngineUrlRequestInterceptor(parent)
{ }

void ViewerWebRequestGuard::interceptRequest(QWebEngineUrlRequestInfo& info)
{
    info.block(!ViewerWebGuard::allows(info.requestUrl(), info.resourceType()));
}
