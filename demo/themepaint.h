#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>

#include <functional>

// The demo theme's colours and the few drawing steps its pictures share.
namespace Theme {

// Warm parchment with brown ink and a teal accent.
const QColor ink(95, 67, 43);
const QColor inkDark(58, 38, 22);
const QColor wood(124, 86, 52);
const QColor amber(226, 170, 82);
const QColor gold(240, 204, 120);
const QColor cream(251, 244, 228);
const QColor paper(244, 233, 208);
const QColor teal(47, 111, 115);
const QColor tealLight(92, 160, 160);

enum class State
{
    Normal,
    Hover,
    Pressed,
    Disabled
};

// A transparent ARGB picture.
QImage canvas(int width, int height);

// Fills rect with a soft paper texture over base; the same seed gives the same texture.
void paperTexture(QPainter& painter, const QRect& rect, const QColor& base, quint32 seed);

// A few faint open books and stars scattered over rect, as the backgrounds' ornament.
void ornament(QPainter& painter, const QRect& rect, const QColor& color, quint32 seed, int count);

// A glossy round or rounded-rectangle button face in the given state; a disabled face is
// faded and flat.
QImage buttonFace(int width, int height, const QColor& base, State state, qreal radius);

// Centres text in rect in the given pixel size, with a soft shadow below it.
void drawSymbol(QPainter& painter, const QRectF& rect, const QString& text, const QColor& color,
    qreal pixelSize, bool serif = false, bool bold = true);
// The same in the given font.
void drawSymbol(
    QPainter& painter, const QRectF& rect, const QString& text, const QColor& color, const QFont& font);

// The colour of a button face in a state.
QColor stateColor(const QColor& base, State state);

// File name suffix for a state: "normal", "hover", "pressed", "disabled".
QString stateName(State state);

} // namespace Theme
