#pragma once

#include "flashcontrol.h"

#include <QList>

// A scriptable Flash control for tests: records every operation in order and raises flashCall
// on request, as a movie's external call would.
class FlashDouble final : public FlashControl
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FlashDouble)

public:
    struct Call
    {
        QString operation; // "SetFlashVars", "SetMovie", "SetBGColor", "Movie", "CallFunction"
        QString argument;
        bool operator==(const Call& other) const
        {
            return operation == other.operation && argument == other.argument;
        }
    };

    explicit FlashDouble(QWidget* host);
    ~FlashDouble() override;

    // Makes FlashControl::create build doubles until uninstall().
    static void install();
    static void uninstall();
    // The doubles alive now, oldest first.
    static QList<FlashDouble*> instances();

    void setFlashVars(const QString& query) override;
    void setMovie(const QString& path) override;
    void setBackgroundColor(const QString& color) override;
    void setMovieProperty(const QString& absolutePath) override;
    void callFunction(const QString& invokeRequest) override;

    // Emits flashCall(request) as the movie would.
    void raise(const QString& request);

    QList<Call> calls;
};
