#pragma once

#include <QRect>
#include <QSize>
#include <QVector>
#include <QtGlobal>

// Constant description of a skinned frameless window: its frame image cut into nine pieces,
// the caption area, the caption font and colour, the optional head and body images, the size
// of the resize grip and where the caption begins. Paths are relative to the current directory.
struct ShellSkin
{
    const char* framePath;
    int frameLeft;
    int frameTop;
    int frameRight;
    int frameBottom;
    // Insets of the caption area from the window's left, top and right edges, and from the
    // bottom edge of the frame image (not of the window).
    int captionLeft;
    int captionTop;
    int captionRight;
    int captionBottom;
    const char* fontFamily;
    // Bit 0 italic, bit 1 bold, bits 2-7 point size, bits 8-15 blue, 16-23 green, 24-31 red.
    quint32 fontSpec;
    const char* headPath;
    const char* bodyPath;
    int gripSize;
    int captionIndent;

    int fontPointSize() const { return int((fontSpec >> 2) & 0x3f); }
    bool fontBold() const { return fontSpec & 2; }
    bool fontItalic() const { return fontSpec & 1; }
};

// The login window's skin.
extern const ShellSkin authSkin;
// The framed windows' skin.
extern const ShellSkin hardSkin;
// The main window's skin.
extern const ShellSkin mainSkin;

// One piece of the frame: where it goes in the window and which part of the image it shows.
struct FramePiece
{
    QRect target;
    QRect source;
};

// The eight pieces of the frame for a frame image of the given size painted over a window of
// the given size: four corners at their natural size, four edges each stretched from one row
// or column of the image. The centre is left out so that the body shows through.
QVector<FramePiece> framePieces(const ShellSkin& skin, const QSize& image, const QSize& window);
