#pragma once

#include "flashcontrol.h"

#include <QList>
#include <QVariantList>

class FlashRufflePage;
class QWebEngineView;

// The Flash player backend: the Ruffle Flash emulator playing in a web view. The movie's
// external calls come back as flashCall with their invoke wrapper; callFunction runs the
// movie's callback named in its wrapper. All movies share one web profile and page origin.
// The player page comes with the movie: a spare page when one waits, else a new one.
class FlashRuffle final : public FlashControl
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FlashRuffle)

public:
    explicit FlashRuffle(QWidget* host);

    // True when the player's files are installed, so that this backend can play.
    static bool isInstalled();
    // Warms up spare player pages once the event loop is idle, for the next movies; the spares
    // live no longer than owner.
    static void prepare(QObject* owner);
    // Warms up the first spare only, once shown has been painted and the event loop is idle.
    static void prepareFirst(QWidget* shown, QObject* owner);

    void setFlashVars(const QString& query) override;
    void setMovie(const QString& path) override;
    void setBackgroundColor(const QString& color) override;
    void setMovieProperty(const QString& absolutePath) override;
    void callFunction(const QString& invokeRequest) override;

private:
    void attachPage();
    void onPageReady();
    void scheduleStart();
    void start();

    struct HeldCall
    {
        QString name;
        QVariantList arguments;
    };

    QWebEngineView* view;
    FlashRufflePage* page = nullptr;
    QString flashVars;
    QString movieUrl;
    QString background;
    bool movieGiven = false;
    bool pageReady = false;
    bool startPending = false;
    QList<HeldCall> heldCalls;
};
