#include "flashruffle.h"

#include "flashrufflebridge.h"
#include "flashruffleinvoke.h"
#include "flashruffleprofile.h"
#include "flashrufflescheme.h"

#include <QColor>
#include <QVBoxLayout>
#include <QWebChannel>
#include <QWebEnginePage>
#include <QWebEngineView>

FlashRuffle::FlashRuffle(QWidget* host)
    : FlashControl(host)
    , view(new QWebEngineView(this))
    , bridge(new FlashRuffleBridge(this))
{
    auto* page = new QWebEnginePage(FlashRuffleProfile::shared(), view);
    auto* channel = new QWebChannel(page);
    channel->registerObject(QStringLiteral("flash"), bridge);
    page->setWebChannel(channel);
    view->setPage(page);
    view->setContextMenuPolicy(Qt::NoContextMenu);

    connect(bridge, &FlashRuffleBridge::pageReady, this, &FlashRuffle::onPageReady);
    connect(bridge, &FlashRuffleBridge::movieCalled, this,
        [this](const QString& name, const QVariantList& arguments) {
            emit flashCall(FlashRuffleInvoke::wrap(name, arguments));
        });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);
    view->setUrl(FlashRuffleScheme::pageUrl());
}

bool FlashRuffle::isInstalled()
{
    return FlashRuffleProfile::isInstalled();
}

void FlashRuffle::setFlashVars(const QString& query)
{
    flashVars = query;
}

void FlashRuffle::setMovie(const QString& path)
{
    movieUrl = FlashRuffleScheme::movieUrl(path).toString(QUrl::FullyEncoded);
    movieGiven = true;
    scheduleStart();
}

void FlashRuffle::setBackgroundColor(const QString& color)
{
    background = QColor::isValidColor(color) ? QColor(color).name() : QString();
    if (!background.isEmpty())
        view->page()->setBackgroundColor(QColor(background));
    if (pageReady)
        emit bridge->backgroundChanged(background);
}

void FlashRuffle::setMovieProperty(const QString& absolutePath)
{
    setMovie(absolutePath);
}

void FlashRuffle::callFunction(const QString& invokeRequest)
{
    QString name;
    QVariantList arguments;
    if (!movieGiven || !FlashRuffleInvoke::parse(invokeRequest, &name, &arguments))
        return;
    // Until the page has the movie, calls wait here; the page holds them until the movie
    // has registered its callback.
    if (pageReady && !startPending)
        emit bridge->callMovie(name, arguments);
    else
        heldCalls.append({ name, arguments });
}

void FlashRuffle::onPageReady()
{
    pageReady = true;
    if (movieGiven && !startPending)
        start();
}

// The start calls come in a row (FlashVars, movie, background); the movie starts once they
// are all in, from the event loop.
void FlashRuffle::scheduleStart()
{
    if (startPending)
        return;
    startPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            startPending = false;
            if (pageReady)
                start();
        },
        Qt::QueuedConnection);
}

void FlashRuffle::start()
{
    emit bridge->loadMovie(movieUrl, flashVars, background);
    for (const HeldCall& call : qAsConst(heldCalls))
        emit bridge->callMovie(call.name, call.arguments);
    heldCalls.clear();
}
