#pragma once

#include <QDir>
#include <QString>

// The demo's Flash movies, compiled by the build from demo/movies/*.hx:
//   "quiz.swf"        a test that reads its questions from the file its "param" names and
//                     reports its mark and answers ("save")
//   "animation.swf"   an animation
//   "pair-north.swf", "pair-south.swf"  a pair for one material that exchange "send" messages
//   "jump.swf", "load.swf"  ask for another material: opened on top ("jump") or in place ("load")
// When haxe was not installed at build time there are none, and nothing is written.

// Copies the movie named movie to relative under root.
void writeMovie(const QDir& root, const QString& movie, const QString& relative);
// Writes "jump.swf" or "load.swf" (by action) into the object folder, with "target.txt" beside
// it naming the material that the movie asks for.
void writeNavigationMovie(
    const QDir& root, const QString& folder, const QString& action, const QString& target);
// The two movies outside the material folders: "data/content.swf" of the contents window and
// "data/introduction.swf" of the introduction.
void writeMovies(const QDir& root);
