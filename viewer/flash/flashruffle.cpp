#include "flashruffle.h"

#include "flashrufflebridge.h"
#include "flashruffleinvoke.h"
#include "flashrufflepage.h"
#include "flashruffleprofile.h"
#include "flashrufflescheme.h"
#include "flashrufflespare.h"

#include <QColor>
#include <QVBoxLayout>
#include <QWebEngineView>

FlashRuffle::FlashRuffle(QWidget* host)
    : FlashControl(host)
    , view(new QWebEngineView(this))
{
    view->setContextMenuPolicy(Qt::NoContextMenu);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);
}

bool FlashRuffle::isInstalled()
{
    return FlashRuffleProfile::isInstalled();
}

void FlashRuffle::prepare(QObject* owner)
{
    if (isInstalled())
        FlashRuffleSpare::prepare(owner);
}

void FlashRuffle::prepareFirst(QWidget* shown, QObject* owner)
{
    if (isInstalled())
        FlashRuffleSpare::prepareFirst(shown, owner);
}

void FlashRuffle::setFlashVars(const QString& query)
{
    flashVars = query;
}

void FlashRuffle::setMovie(const QString& path)
{
    movieUrl = FlashRuffleScheme::movieUrl(path).toString(QUrl::FullyEncoded);
    movieGiven = true;
    if (!page)
        attachPage();
    scheduleStart();
}

void FlashRuffle::setBackgroundColor(const QString& color)
{
    background = QColor::isValidColor(color) ? QColor(color).name() : QString();
    if (page && !background.isEmpty())
        page->setBackgroundColor(QColor(background));
    if (pageReady)
        emit page->bridge()->backgroundChanged(background);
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
        emit page->bridge()->callMovie(name, arguments);
    else
        heldCalls.append({ name, arguments });
}

void FlashRuffle::attachPage()
{
    page = FlashRuffleSpare::pageForMovie();
    page->setParent(view);
    if (!background.isEmpty())
        page->setBackgroundColor(QColor(background));
    connect(page->bridge(), &FlashRuffleBridge::movieCalled, this,
        [this](const QString& name, const QVariantList& arguments) {
            emit flashCall(FlashRuffleInvoke::wrap(name, arguments));
        });
    if (page->isReady())
        pageReady = true;
    else
        connect(page, &FlashRufflePage::ready, this, &FlashRuffle::onPageReady);
    view->setPage(page);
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
    emit page->bridge()->loadMovie(movieUrl, flashVars, background);
    for (const HeldCall& call : qAsConst(heldCalls))
        emit page->bridge()->callMovie(call.name, call.arguments);
    heldCalls.clear();
}
