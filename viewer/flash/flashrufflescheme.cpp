#include "flashrufflescheme.h"

#include "contentroot.h"
#include "fileio.h"
#include "flashruffleprofile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>

namespace {

const char schemeName[] = "flashplayer";
const QLatin1String playerHost("player");
const QLatin1String rufflePrefix("/ruffle/");

// The page and its scripts, served from the resources built into the program.
QString builtInFile(const QString& path)
{
    if (path == QLatin1String("/player.html") || path == QLatin1String("/player.js"))
        return QStringLiteral(":/flashruffle") + path;
    if (path == QLatin1String("/qwebchannel.js"))
        return QStringLiteral(":/qtwebchannel/qwebchannel.js");
    return QString();
}

QString playerFile(const QString& name)
{
    if (!FileIO::isPlainComponent(name))
        return QString();
    const QFileInfo file(QDir(FlashRuffleProfile::playerFolder()).filePath(name));
    return file.isFile() ? file.absoluteFilePath() : QString();
}

// Only the player's own files are served as page or script. A content file is data for the
// movie to read, never a page to open in a frame nor a script to run.
QByteArray mimeType(const QString& path, bool playerOwn)
{
    if (!playerOwn)
        return QByteArrayLiteral("application/octet-stream");
    if (path.endsWith(QLatin1String(".html")))
        return QByteArrayLiteral("text/html");
    if (path.endsWith(QLatin1String(".js")))
        return QByteArrayLiteral("application/javascript");
    if (path.endsWith(QLatin1String(".wasm")))
        return QByteArrayLiteral("application/wasm");
    return QByteArrayLiteral("application/octet-stream");
}

struct ServedFile
{
    QString path;
    bool playerOwn = false;
};

// The file behind an address of the scheme. Every address that is not one of the player's own
// names a content file by its absolute path; backslashes count as separators, as they do in
// the paths that movies written for Windows are given.
ServedFile servedFile(const QUrl& url)
{
    if (url.scheme() != QLatin1String(schemeName) || url.host() != playerHost)
        return {};
    const QString path = url.path(QUrl::FullyDecoded).replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (path.startsWith(rufflePrefix))
        return { playerFile(path.mid(rufflePrefix.size())), true };
    const QString builtIn = builtInFile(path);
    if (!builtIn.isEmpty())
        return { builtIn, true };
    return { ContentRoot::file(path), false };
}

} // namespace

// The page's files live in this library's resources, which a static library must load itself.
// All player pages share one origin; one renderer process for them all keeps five open movies
// at the memory of about one (the web engine reads its flags when it starts, after this).
static void registerAtStartUp()
{
    Q_INIT_RESOURCE(flashruffle);
    FlashRuffleScheme::registerScheme();
    const QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (!flags.contains("--process-per-site"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", (flags + " --process-per-site").trimmed());
}

// Runs as the application object is made, before any web view can exist.
Q_COREAPP_STARTUP_FUNCTION(registerAtStartUp)

namespace FlashRuffleScheme {

void registerScheme()
{
    if (QWebEngineUrlScheme::schemeByName(schemeName).name() == schemeName)
        return;
    QWebEngineUrlScheme scheme(schemeName);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    scheme.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::CorsEnabled);
    QWebEngineUrlScheme::registerScheme(scheme);
}

QUrl pageUrl()
{
    QUrl url;
    url.setScheme(QLatin1String(schemeName));
    url.setHost(playerHost);
    url.setPath(QStringLiteral("/player.html"));
    return url;
}

QUrl movieUrl(const QString& path)
{
    const QString file = ContentRoot::file(path);
    if (file.isEmpty())
        return QUrl();
    QUrl url = pageUrl();
    url.setPath(file);
    return url;
}

QString localFile(const QUrl& url)
{
    return servedFile(url).path;
}

} // namespace FlashRuffleScheme

FlashRuffleSchemeHandler::FlashRuffleSchemeHandler(QObject* parent)
    : QWebEngineUrlSchemeHandler(parent)
{ }

void FlashRuffleSchemeHandler::requestStarted(QWebEngineUrlRequestJob* job)
{
    if (job->requestMethod() != QByteArrayLiteral("GET")) {
        job->fail(QWebEngineUrlRequestJob::RequestDenied);
        return;
    }
    const ServedFile served = servedFile(job->requestUrl());
    auto* file = new QFile(served.path);
    if (served.path.isEmpty() || !file->open(QIODevice::ReadOnly)) {
        delete file;
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    // The engine reads the file after this returns; it goes when the request does.
    connect(job, &QObject::destroyed, file, &QObject::deleteLater);
    job->reply(mimeType(served.path, served.playerOwn), file);
}

FlashRuffleRequestGuard::FlashRuffleRequestGuard(QObject* parent)
    : QWebEngineUrlRequestInterceptor(parent)
{ }

void FlashRuffleRequestGuard::interceptRequest(QWebEngineUrlRequestInfo& info)
{
    const QString scheme = info.requestUrl().scheme();
    // data: and blob: addresses hold what the page itself made in memory.
    const bool local = scheme == QLatin1String(schemeName) || scheme == QLatin1String("data")
        || scheme == QLatin1String("blob");
    info.block(!local);
}
