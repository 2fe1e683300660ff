#pragma once

#include <QByteArray>
#include <QDir>
#include <QImage>
#include <QString>

// The pieces of the theme, each written by its own file.

// Frames, heads, bodies and the caption picture of the three window skins.
void writeSkins(const QDir& root);
// Button faces for every state, the main tab bar's tabs and the check box marks.
void writeButtons(const QDir& root);
// The style sheet rules that give every button above its faces.
QByteArray buttonStyleRules();
// Big and small icons of the material groups that have icons, the favorites folders' icons and
// the search tab's magnifier.
void writeIcons(const QDir& root);

// The icon of one material group at a square size.
QImage groupIcon(const QString& code, int size);
