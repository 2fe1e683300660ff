#include "flashruffleprofile.h"

#include "flashrufflescheme.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QWebEngineProfile>
#include <QWebEngineSettings>

namespace {

QString folderOverride;

} // namespace

namespace FlashRuffleProfile {

QString playerFolder()
{
    if (!folderOverride.isEmpty())
        return folderOverride;
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("ruffle"));
}

void setPlayerFolder(const QString& folder)
{
    folderOverride = folder;
}

bool isInstalled()
{
    return QFileInfo(QDir(playerFolder()).filePath(QStringLiteral("ruffle.js"))).isFile();
}

QWebEngineProfile* shared()
{
    static QWebEngineProfile* profile = nullptr;
    if (profile)
        return profile;
    // Off the record: nothing of the movies is kept on disk between runs.
    profile = new QWebEngineProfile(QCoreApplication::instance());
    FlashRuffleScheme::install(profile);
    QWebEngineSettings* settings = profile->settings();
    settings->setAttribute(QWebEngineSettings::ShowScrollBars, false);
    settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    settings->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, false);
    return profile;
}

} // namespace FlashRuffleProfile
