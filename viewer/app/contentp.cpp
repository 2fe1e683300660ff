#include "contentp.h"

#include <QResizeEvent>

namespace {

constexpr int ratioWidth = 973;
constexpr int ratioHeight = 680;

} // namespace

ContentP::ContentP(QWidget* parent)
    : QWidget(parent)
{ }

QRect ContentP::fitted(const QSize& panel)
{
    const int w = panel.width();
    const int h = panel.height();
    const int byHeight = h * ratioWidth / ratioHeight;
    const QSize fit = byHeight <= w ? QSize(byHeight, h) : QSize(w, w * ratioHeight / ratioWidth);
    return QRect(QPoint((w - 1) / 2 - (fit.width() - 1) / 2, (h - 1) / 2 - (fit.height() - 1) / 2), fit);
}

void ContentP::resizeEvent(QResizeEvent* event)
{
    if (child)
        child->setGeometry(fitted(event->size()));
}
