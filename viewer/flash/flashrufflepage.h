#pragma once

#include <QWebEnginePage>

class FlashRuffleBridge;

// One player page with its web channel and the bridge that its script sees. The page loads at
// once; it is made for one control, or made ahead and warmed up before a control takes it.
class FlashRufflePage final : public QWebEnginePage
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FlashRufflePage)

public:
    explicit FlashRufflePage(QObject* parent);

    FlashRuffleBridge* bridge() const { return channelObject; }

    // The page script and its channel are ready for a movie.
    bool isReady() const { return readyNow; }
    // The player's code has been compiled and has run once.
    bool isWarm() const { return warmNow; }

    // Runs the player once without a movie as soon as the page is ready; warm() follows.
    void warmUp();
    // The page is taken for a movie: a warm-up that has not begun yet is left out.
    void claim();

signals:
    void ready();
    void warm();
    // The movie given has loaded, or could not be, or has had a few seconds.
    void movieStarted();

private:
    FlashRuffleBridge* channelObject;
    bool readyNow = false;
    bool warmWanted = false;
    bool warmNow = false;
};
