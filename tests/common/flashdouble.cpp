#include "flashdouble.h"

namespace {

QList<FlashDouble*> live;

FlashControl* createDouble(QWidget* host)
{
    return new FlashDouble(host);
}

} // namespace

FlashDouble::FlashDouble(QWidget* host)
    : FlashControl(host)
{
    live.append(this);
}

FlashDouble::~FlashDouble()
{
    live.removeOne(this);
}

void FlashDouble::install()
{
    FlashControl::setFactory(createDouble);
}

void FlashDouble::uninstall()
{
    FlashControl::setFactory(nullptr);
}

QList<FlashDouble*> FlashDouble::instances()
{
    return live;
}

void FlashDouble::setFlashVars(const QString& query)
{
    calls.append({ QStringLiteral("SetFlashVars"), query });
}

void FlashDouble::setMovie(const QString& path)
{
    calls.append({ QStringLiteral("SetMovie"), path });
}

void FlashDouble::setBackgroundColor(const QString& color)
{
    calls.append({ QStringLiteral("SetBGColor"), color });
}

void FlashDouble::setMovieProperty(const QString& absolutePath)
{
    calls.append({ QStringLiteral("Movie"), absolutePath });
}

void FlashDouble::callFunction(const QString& invokeRequest)
{
    calls.append({ QStringLiteral("CallFunction"), invokeRequest });
}

void FlashDouble::raise(const QString& request)
{
    emit flashCall(request);
}
