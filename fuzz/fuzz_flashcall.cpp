// The Flash messages a movie sends: the text of one FlashCall (an "invoke" wrapper around an
// XML message) as the Flash viewer's bridge takes it apart. A "send" message is relayed to the
// other movies of the material: what a movie receives through the player's "send2flash" call
// is exactly the message that was sent.

#include "flashcontrol.h"
#include "flashruffleinvoke.h"
#include "fuzzsupport.h"
#include "viewerflash.h"

#include <QDomDocument>

#include <cstdio>

namespace {

// A player that keeps the last call the viewer made and raises calls on request.
class RecordingControl final : public FlashControl
{
public:
    explicit RecordingControl(QWidget* host)
        : FlashControl(host)
    { }

    void setFlashVars(const QString&) override { }
    void setMovie(const QString&) override { }
    void setBackgroundColor(const QString&) override { }
    void setMovieProperty(const QString&) override { }
    void callFunction(const QString& invokeRequest) override { lastCall = invokeRequest; }
    void raise(const QString& request) { emit flashCall(request); }

    QString lastCall;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Fuzz::initialise(true);
    // Every call is echoed on standard output, which only the viewer's user reads.
    if (!std::freopen("/dev/null", "w", stdout))
        Fuzz::fail(__FILE__, __LINE__, "standard output to /dev/null");
    FlashControl::setFactory([](QWidget* host) -> FlashControl* { return new RecordingControl(host); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ViewerFlash sender(nullptr);
    ViewerFlash receiver(nullptr);
    auto* movie = sender.findChild<RecordingControl*>();
    auto* other = receiver.findChild<RecordingControl*>();
    FUZZ_CHECK(movie && other);

    QStringList sent;
    QObject::connect(&sender, &ViewerFlash::transfer, [&](const QString& message) {
        sent.append(message);
        receiver.request(message);
    });
    QObject::connect(&sender, &ViewerFlash::test, [](const QString&, QString& history) { history.detach(); });
    QObject::connect(
        &sender, &ViewerFlash::load, [](const QString& id) { FUZZ_CHECK(!id.isNull() || id.isEmpty()); });
    QObject::connect(
        &sender, &ViewerFlash::jump, [](const QString& id) { FUZZ_CHECK(!id.isNull() || id.isEmpty()); });

    movie->raise(QString::fromUtf8(reinterpret_cast<const char*>(data), int(size)));

    FUZZ_CHECK(sent.size() <= 1);
    if (sent.isEmpty())
        return 0;
    QDomDocument message;
    FUZZ_CHECK(message.setContent(sent.first(), true));
    FUZZ_CHECK(message.documentElement().tagName() == QLatin1String("flash"));
    QString name;
    QVariantList arguments;
    FUZZ_CHECK(FlashRuffleInvoke::parse(other->lastCall, &name, &arguments));
    FUZZ_CHECK(name == QLatin1String("send2flash"));
    FUZZ_CHECK(arguments.size() == 1 && arguments.first().toString() == sent.first());
    return 0;
}
