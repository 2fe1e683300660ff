#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>

// The object that the player page sees over the web channel. It carries plain values only:
// nothing that passes through it is ever run as script on either side.
class FlashRuffleBridge final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FlashRuffleBridge)

public:
    explicit FlashRuffleBridge(QObject* parent);

signals:
    // To the page: play the movie at url (empty: stop and show nothing) with these FlashVars.
    void loadMovie(const QString& url, const QString& parameters, const QString& background);
    // To the page: the stage background changed.
    void backgroundChanged(const QString& background);
    // To the page: run the movie's callback name with these arguments.
    void callMovie(const QString& name, const QVariantList& arguments);
    // To the page: compile and run the player's code once, before any movie is given.
    void warmUp();

    // To the control: the page and its channel are ready.
    void pageReady();
    // To the control: the movie made an external call.
    void movieCalled(const QString& name, const QVariantList& arguments);
    // To the control: the player's code has run once; the next movie starts at once.
    void pageWarm();
    // To the control: the movie given has loaded, or could not be, or has had a few seconds.
    void movieStarted();

public slots:
    // Called by the page.
    void ready();
    void warm();
    void started();
    void externalCall(const QString& name, const QVariantList& arguments);
};
