#include "flashrufflescheme.h"

#include "contentroot.h"
#include "fileio.h"
#include "flashruffleprofile.h"
#include "localscheme.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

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

LocalScheme::File served(const QString& path, bool playerOwn)
{
    return { path, mimeType(path, playerOwn), {} };
}

// The file behind an address of the scheme. Every address that is not one of the player's own
// names a content file by its absolute path; backslashes count as separators, as they do in
// the paths that movies written for Windows are given.
LocalScheme::File servedFile(const QUrl& url)
{
    if (url.scheme() != QLatin1String(schemeName) || url.host() != playerHost)
        return {};
    const QString path = url.path(QUrl::FullyDecoded).replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (path.startsWith(rufflePrefix))
        return served(playerFile(path.mid(rufflePrefix.size())), true);
    const QString builtIn = builtInFile(path);
    if (!builtIn.isEmpty())
        return served(builtIn, true);
    return served(ContentRoot::file(path), false);
}

// data: and blob: addresses hold what the page itself made in memory.
bool isLocal(const QUrl& url, QWebEngineUrlRequestInfo::ResourceType)
{
    const QString scheme = url.scheme();
    return scheme == QLatin1String(schemeName) || scheme == QLatin1String("data")
        || scheme == QLatin1String("blob");
}

} // namespace

// The page's files live in this library's resources, which a static library must load itself.
// All player pages share one origin; one renderer process for them all keeps five open movies
// at the memory of about one (the web engine reads its flags when it starts, after this).
static void registerAtStartUp()
{
    Q_INIT_RESOURCE(flashruffle);
    LocalScheme::registerScheme(schemeName);
    const QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (!flags.contains("--process-per-site"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", (flags + " --process-per-site").trimmed());
}

// Runs as the application object is made, before any web view can exist.
Q_COREAPP_STARTUP_FUNCTION(registerAtStartUp)

namespace FlashRuffleScheme {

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

void install(QWebEngineProfile* profile)
{
    LocalScheme::install(profile, schemeName, servedFile, isLocal);
}

} // namespace FlashRuffleScheme
