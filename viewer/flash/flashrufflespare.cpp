#include "flashrufflespare.h"

#include "flashrufflepage.h"

#include <QEvent>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace {

// The spares are made on the renderer's own thread, which the movies share: the next one is
// made this long after the movies given pages have all started.
const int replaceDelay = 1000;

// Holds up to wanted spares for their owner. One is made at a time, each once the one before it
// is warm, so that making them never crowds the renderer.
class SpareKeeper final : public QObject
{
public:
    explicit SpareKeeper(QObject* owner)
        : QObject(owner)
    {
        replaceTimer.setSingleShot(true);
        replaceTimer.setInterval(replaceDelay);
        connect(&replaceTimer, &QTimer::timeout, this, &SpareKeeper::makeNext);
    }

    // Makes spares up to count, beginning once the events that wait have all been handled
    // (which a zero timer waits for).
    void want(int count)
    {
        wanted = std::max(wanted, count);
        QTimer::singleShot(0, this, &SpareKeeper::makeNext);
    }

    // Makes the first spare once shown has been painted, so that the window comes first.
    void wantFirstAfterPaint(QWidget* shown) { shown->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            want(1);
        }
        return false;
    }

    // A warm spare, else the one made first, which is the furthest on.
    FlashRufflePage* next()
    {
        spares.removeAll(nullptr);
        if (spares.isEmpty())
            return nullptr;
        const auto warm = std::find_if(spares.cbegin(), spares.cend(),
            [](const QPointer<FlashRufflePage>& page) { return page->isWarm(); });
        return warm != spares.cend() ? warm->data() : spares.first().data();
    }

    FlashRufflePage* pageForMovie()
    {
        FlashRufflePage* page = next();
        if (page) {
            spares.removeOne(page);
            page->setParent(nullptr);
            page->claim();
        } else {
            page = new FlashRufflePage(nullptr);
        }
        starting.append(page);
        connect(page, &FlashRufflePage::movieStarted, this, [this, page] { started(page); });
        connect(page, &QObject::destroyed, this, [this] { started(nullptr); });
        replaceTimer.stop();
        return page;
    }

    int warmCount() const
    {
        return int(std::count_if(spares.cbegin(), spares.cend(),
            [](const QPointer<FlashRufflePage>& page) { return page && page->isWarm(); }));
    }

private:
    // The movie of page has started (nullptr: a page has gone); once none is starting, the
    // spares taken are replaced a moment later.
    void started(FlashRufflePage* page)
    {
        starting.removeAll(page);
        starting.removeAll(nullptr);
        if (starting.isEmpty())
            replaceTimer.start();
    }

    void makeNext()
    {
        spares.removeAll(nullptr);
        const bool warming = std::any_of(spares.cbegin(), spares.cend(),
            [](const QPointer<FlashRufflePage>& page) { return !page->isWarm(); });
        if (warming || spares.size() >= wanted || replaceTimer.isActive() || !starting.isEmpty())
            return;
        auto* spare = new FlashRufflePage(this);
        spares.append(spare);
        connect(spare, &FlashRufflePage::warm, this,
            [this] { QTimer::singleShot(0, this, &SpareKeeper::makeNext); });
        spare->warmUp();
    }

    QList<QPointer<FlashRufflePage>> spares;
    // The pages given to movies that have not started yet.
    QList<QPointer<FlashRufflePage>> starting;
    QTimer replaceTimer;
    int wanted = 0;
};

QPointer<SpareKeeper> keeper;

} // namespace

namespace FlashRuffleSpare {

void prepare(QObject* owner)
{
    if (!keeper)
        keeper = new SpareKeeper(owner);
    keeper->want(capacity);
}

void prepareFirst(QWidget* shown, QObject* owner)
{
    if (keeper)
        return;
    keeper = new SpareKeeper(owner);
    keeper->wantFirstAfterPaint(shown);
}

FlashRufflePage* pageForMovie()
{
    return keeper ? keeper->pageForMovie() : new FlashRufflePage(nullptr);
}

const FlashRufflePage* next()
{
    return keeper ? keeper->next() : nullptr;
}

int warmCount()
{
    return keeper ? keeper->warmCount() : 0;
}

} // namespace FlashRuffleSpare
