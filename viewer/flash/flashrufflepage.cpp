#include "flashrufflepage.h"

#include "flashrufflebridge.h"
#include "flashruffleprofile.h"
#include "flashrufflescheme.h"

#include <QWebChannel>

FlashRufflePage::FlashRufflePage(QObject* parent)
    : QWebEnginePage(FlashRuffleProfile::shared(), parent)
    , channelObject(new FlashRuffleBridge(this))
{
    auto* channel = new QWebChannel(this);
    channel->registerObject(QStringLiteral("flash"), channelObject);
    setWebChannel(channel);
    connect(channelObject, &FlashRuffleBridge::pageReady, this, [this] {
        readyNow = true;
        if (warmWanted)
            emit channelObject->warmUp();
        emit ready();
    });
    connect(channelObject, &FlashRuffleBridge::movieStarted, this, &FlashRufflePage::movieStarted);
    connect(channelObject, &FlashRuffleBridge::pageWarm, this, [this] {
        warmNow = true;
        emit warm();
    });
    setUrl(FlashRuffleScheme::pageUrl());
}

void FlashRufflePage::warmUp()
{
    warmWanted = true;
    if (readyNow)
        emit channelObject->warmUp();
}

void FlashRufflePage::claim()
{
    warmWanted = false;
}
