#include "flashrufflespare.h"

#include "flashrufflepage.h"

#include <QPointer>
#include <QTimer>

namespace {

// A spare page is made on the renderer's own thread, which the movies just started share: the
// next one waits until they have started (a warm start takes about a tenth of a second).
const int replaceDelay = 1000;

// Holds the spare for its owner and makes the next one after a spare has been taken.
class SpareKeeper final : public QObject
{
public:
    explicit SpareKeeper(QObject* owner)
        : QObject(owner)
    {
        replaceTimer.setSingleShot(true);
        replaceTimer.setInterval(replaceDelay);
        connect(&replaceTimer, &QTimer::timeout, this, &SpareKeeper::make);
        // A zero timer runs once the events that wait have all been handled.
        QTimer::singleShot(0, this, &SpareKeeper::make);
    }

    FlashRufflePage* take()
    {
        if (!spare || !spare->isWarm())
            return nullptr;
        FlashRufflePage* taken = spare;
        spare = nullptr;
        replaceTimer.start();
        return taken;
    }

    const FlashRufflePage* waiting() const { return spare && spare->isWarm() ? spare.data() : nullptr; }

private:
    void make()
    {
        if (spare)
            return;
        spare = new FlashRufflePage(this);
        spare->warmUp();
    }

    QPointer<FlashRufflePage> spare;
    QTimer replaceTimer;
};

QPointer<SpareKeeper> keeper;

} // namespace

namespace FlashRuffleSpare {

void prepare(QObject* owner)
{
    if (!keeper)
        keeper = new SpareKeeper(owner);
}

FlashRufflePage* take()
{
    return keeper ? keeper->take() : nullptr;
}

const FlashRufflePage* waiting()
{
    return keeper ? keeper->waiting() : nullptr;
}

} // namespace FlashRuffleSpare
