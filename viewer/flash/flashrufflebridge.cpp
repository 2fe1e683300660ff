#include "flashrufflebridge.h"

FlashRuffleBridge::FlashRuffleBridge(QObject* parent)
    : QObject(parent)
{ }

void FlashRuffleBridge::ready()
{
    emit pageReady();
}

void FlashRuffleBridge::warm()
{
    emit pageWarm();
}

void FlashRuffleBridge::started()
{
    emit movieStarted();
}

void FlashRuffleBridge::externalCall(const QString& name, const QVariantList& arguments)
{
    emit movieCalled(name, arguments);
}
