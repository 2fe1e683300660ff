#pragma once

#include <QDir>
#include <QString>

// The demo's Flash movies, compiled by the build from demo/movies/*.hx:
//   "quiz.swf"        a test that reads its questions from the file its "param" names and
//                     reports its mark and answers ("save")
//   "animation-<scene>.swf"  the animations: earth, clouds, sprout, birds, cycle, habitats, redbook
//   "model-list.swf", "model-card.swf"  an interactive model: the list tells the card what was
//                     chosen with "send" messages; both read "model.txt" beside them
//   "jump.swf", "load.swf"  a trainer read from "trainer.txt" beside it, whose right answer
//                     opens the next material on top ("jump") or in its place ("load")
// When haxe was not installed at build time there are none, and nothing is written.

// Copies the movie named movie to relative under root.
void writeMovie(const QDir& root, const QString& movie, const QString& relative);
// The two movies outside the material folders: "data/content.swf" of the contents window and
// "data/introduction.swf" of the introduction.
void writeMovies(const QDir& root);
