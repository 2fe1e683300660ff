#include "flashcontrol.h"

#include "flashruffle.h"

namespace {

// The control when no player is installed: an empty area; calls have no effect and no
// flashCall ever comes.
class NoFlashControl final : public FlashControl
{
public:
    explicit NoFlashControl(QWidget* host)
        : FlashControl(host)
    { }

    void setFlashVars(const QString&) override { }
    void setMovie(const QString&) override { }
    void setBackgroundColor(const QString&) override { }
    void setMovieProperty(const QString&) override { }
    void callFunction(const QString&) override { }
};

FlashControl::Factory factoryOverride = nullptr;

} // namespace

FlashControl* FlashControl::create(QWidget* host)
{
    if (factoryOverride)
        return factoryOverride(host);
    if (FlashRuffle::isInstalled())
        return new FlashRuffle(host);
    return createEmpty(host);
}

void FlashControl::prepare(QObject* owner)
{
    if (!factoryOverride)
        FlashRuffle::prepare(owner);
}

void FlashControl::prepareFirst(QWidget* shown, QObject* owner)
{
    if (!factoryOverride)
        FlashRuffle::prepareFirst(shown, owner);
}

FlashControl* FlashControl::createEmpty(QWidget* host)
{
    return new NoFlashControl(host);
}

void FlashControl::setFactory(Factory factory)
{
    factoryOverride = factory;
}
