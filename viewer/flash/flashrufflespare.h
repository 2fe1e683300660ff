#pragma once

class FlashRufflePage;
class QObject;

// The spare player page: loaded and warmed up while the pupil does something else, and taken
// by the next movie, which then starts at once. Nothing waits for it: a movie given before the
// spare is warm loads a page of its own.
namespace FlashRuffleSpare {

// Makes the spare once the event loop is idle, unless there is one already. The spare, and
// each that follows it, lives no longer than owner.
void prepare(QObject* owner);

// The warm spare, handed over to the caller, who gives it a parent; the next spare is made
// once the movies just started have had their moment. nullptr when no warm spare waits.
FlashRufflePage* take();

// The warm spare that waits, or nullptr.
const FlashRufflePage* waiting();

} // namespace FlashRuffleSpare
