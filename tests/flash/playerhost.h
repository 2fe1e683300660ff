#pragma once

#include "flashruffle.h"
#include "flashruffleinvoke.h"

#include <QSignalSpy>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QWidget>

#include <memory>

// A call the movie made: its function's name and arguments, read back from the wrapper.
struct Call
{
    QString name;
    QVariantList arguments;
};

// One player in a shown host window of its own, with every call of its movie recorded.
struct Player
{
    Player()
        : host(new QWidget)
        , control(new FlashRuffle(host.get()))
        , calls(control, &FlashControl::flashCall)
    {
        host->resize(300, 150);
        control->resize(host->size());
        host->show();
    }

    QWebEnginePage* page() const { return control->findChild<QWebEngineView*>()->page(); }

    // The movie's call number index; a wrapper that does not parse is named so.
    Call call(int index) const
    {
        Call call;
        if (!FlashRuffleInvoke::parse(calls.at(index).at(0).toString(), &call.name, &call.arguments))
            call.name = QStringLiteral("<unreadable wrapper>");
        return call;
    }

    std::unique_ptr<QWidget> host;
    FlashRuffle* control;
    QSignalSpy calls;
};
