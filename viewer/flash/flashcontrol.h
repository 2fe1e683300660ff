#pragma once

#include <QString>
#include <QWidget>

// The Flash player as the viewer sees it: exactly the operations that the Flash viewer, the
// contents window and the introduction dialog call, and the FlashCall event. A control fills
// its host widget. Every call and every flashCall happens on the GUI thread.
//
// Backends: an empty area when no player is installed (calls have no effect, flashCall never
// comes), the Ruffle player in a web view, and a scriptable double used by the tests.
class FlashControl : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FlashControl)

public:
    using Factory = FlashControl* (*)(QWidget* host);

    // Creates the best control available on this machine as a child of host.
    static FlashControl* create(QWidget* host);
    // The control of a machine without a player: an empty area, calls without effect.
    static FlashControl* createEmpty(QWidget* host);
    // Gets the player ready for the next movie while the program is idle (after the login), so
    // that the movie starts sooner; nothing waits for it. What is made ahead goes with owner.
    static void prepare(QObject* owner);
    // Gets the player ready for the first movie only, once shown (the login, waiting for the
    // pupil) has been painted and the program is idle; prepare() does the rest later.
    static void prepareFirst(QWidget* shown, QObject* owner);
    // Replaces the choice of backend, for tests; nullptr restores the default choice.
    static void setFactory(Factory factory);

    ~FlashControl() override = default;

    // "SetFlashVars(QString)": the movie sees the query's items as its start variables.
    virtual void setFlashVars(const QString& query) = 0;
    // "SetMovie(QString)": loads and plays the movie file at path.
    virtual void setMovie(const QString& path) = 0;
    // "SetBGColor(QString)": the stage background, as "#rrggbb".
    virtual void setBackgroundColor(const QString& color) = 0;
    // Writing the "Movie" property: the same effect as setMovie with an absolute path.
    virtual void setMovieProperty(const QString& absolutePath) = 0;
    // "CallFunction(const QString&)": runs the movie's function named in the invoke wrapper;
    // the return value is not used.
    virtual void callFunction(const QString& invokeRequest) = 0;

signals:
    // One external call of the movie, as its invoke wrapper text.
    void flashCall(const QString& request);

protected:
    explicit FlashControl(QWidget* host)
        : QWidget(host)
    { }
};
