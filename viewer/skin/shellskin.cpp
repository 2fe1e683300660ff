#include "shellskin.h"

namespace {

constexpr quint32 fontSpec(int pointSize, bool bold, int red, int green, int blue)
{
    return (quint32(red) << 24) | (quint32(green) << 16) | (quint32(blue) << 8) | (quint32(pointSize) << 2)
        | (bold ? 2u : 0u);
}

} // namespace

const ShellSkin authSkin = { "theme/windows/auth/frame.png", 1, 39, 1, 1, 4, 10, 4, 17, "Tahoma",
    fontSpec(14, true, 0, 0, 0), nullptr, "theme/windows/auth/bg_body.jpg", 8, 8 };

const ShellSkin hardSkin = { "theme/windows/auth/frame.png", 1, 39, 1, 1, 4, 10, 4, 17, "Tahoma",
    fontSpec(11, true, 0, 0, 0), nullptr, "theme/windows/auth/bg_body.jpg", 8, 8 };

const ShellSkin mainSkin = { "theme/windows/main/frame.png", 75, 75, 134, 4, 55, 10, 124, 49, "Tahoma",
    fontSpec(11, true, 95, 67, 43), "theme/windows/main/bg_head.jpg", "theme/windows/main/bg_body1.jpg", 15,
    20 };

QVector<FramePiece> framePieces(const ShellSkin& skin, const QSize& image, const QSize& window)
{
    const int l = skin.frameLeft;
    const int t = skin.frameTop;
    const int r = skin.frameRight;
    const int b = skin.frameBottom;
    const int pw = image.width();
    const int ph = image.height();
    const int w = window.width();
    const int h = window.height();
    return {
        { QRect(0, 0, l, t), QRect(0, 0, l, t) },
        { QRect(0, h - b, l, b), QRect(0, ph - b, l, b) },
        { QRect(0, t, l, h - t - b), QRect(0, t, l, 1) },
        { QRect(l, 0, w - l - r, t), QRect(l, 0, 1, t) },
        { QRect(l, h - b, w - l - r, b), QRect(l, ph - b, 1, b) },
        { QRect(w - r, 0, r, t), QRect(pw - r, 0, r, t) },
        { QRect(w - r, h - b, r, b), QRect(pw - r, ph - b, r, b) },
        { QRect(w - r, t, r, h - t - b), QRect(pw - r, t, r, 1) },
    };
}
