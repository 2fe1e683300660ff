#pragma once

class FlashRufflePage;
class QObject;
class QWidget;

// The spare player pages: loaded and warmed up while the pupil does something else, one after
// the other, and taken by the next movies, which then start at once. A material may hold
// several movies, so several spares wait. Nothing waits for them: a movie that comes while a
// spare is still being made takes it as it is (it is ahead of a new page), a movie that finds
// no spare loads a page of its own, and no spare is made while a movie starts.
namespace FlashRuffleSpare {

// How many spares wait when the program is idle.
constexpr int capacity = 5;

// Starts making the spares once the event loop is idle, or goes on from the first one. The
// spares, and each that follows them, live no longer than owner.
void prepare(QObject* owner);

// Makes the first spare only, once shown has been painted and the event loop is idle, unless
// spares are being made already. It lives no longer than owner.
void prepareFirst(QWidget* shown, QObject* owner);

// A page for a movie, handed over to the caller, who gives it a parent: a warm spare when there
// is one, else the spare made first, else a new page. The spares taken are replaced a moment
// after every movie given a page has started.
FlashRufflePage* pageForMovie();

// The spare that pageForMovie() would hand over now, or nullptr.
const FlashRufflePage* next();

// The number of warm spares that wait.
int warmCount();

} // namespace FlashRuffleSpare
