#pragma once

#include <QByteArray>
#include <QDir>
#include <QImage>
#include <QString>

// The demo content installation, written area by area into one root folder.

// "theme/": style sheet, icon, window skins, buttons, group icons and the other theme pictures.
void writeTheme(const QDir& root);
// "help.chm", compiled from the demo's own help pages.
void writeHelp(const QDir& root);
// "data/content.xml": the course's chapters with their start pages and materials.
void writeContent(const QDir& root);
// "data/textbook" (spread files and page pictures), "data/objects.dat" (hitzone key to
// materials of the demo contents) and the page slider's pictures in "theme/slider".
void writeTextbook(const QDir& root);
// "data/objects/<id>" for every material of the written contents: object descriptions with
// their pictures, web pages, texts and movies. Needs "data/content.xml" written first.
void writeObjects(const QDir& root);
void writeSliderTheme(const QDir& root);

// Shared by the writers: each writes one whole file under root, creating its folders, and on
// failure prints the reason and marks the run as failed.
bool writeFile(const QDir& root, const QString& relative, const QByteArray& bytes);
bool writeImage(const QDir& root, const QString& relative, const QImage& image);
// Prints why path could not be written and marks the run as failed; returns false.
bool reportFailure(const QString& path, const QString& reason);
// True when any write of this run failed.
bool generationFailed();
