#pragma once

#include "shellskin.h"

#include <QDialog>
#include <QImage>
#include <QPixmap>

class QPainter;

// The base of every framed window of the viewer: a dialog without the platform's frame that
// paints its own frame, caption and background from a ShellSkin, moves when dragged by its
// caption area and resizes by a grip in the bottom-right corner. It swallows every key, so
// Escape and Enter never close or accept it.
class ShellWindow : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ShellWindow)

public:
    ShellWindow(const ShellSkin* skin, QWidget* parent);
    ~ShellWindow() override;

    // Replaces the body image; centred draws it unscaled and cropped around its centre instead
    // of scaled to cover the window. Does not repaint by itself.
    void setBodyImage(const QString& path, bool centered);

    // The caption area in window coordinates (the drag area).
    QRect captionArea() const { return captionRect; }

public slots:
    // Toggles between the available desktop area and the rectangle saved by the last call; the
    // first call saves the window's geometry before it looks at it.
    void maximize();
    void minimize();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    void paintFrame(QPainter& painter);

private:
    // Whether the point lies in the caption area, edges included; an area whose bottom lies
    // above its top, or whose right lies left of its left, holds no point.
    bool inCaption(const QPoint& point) const;
    void paintBody(QPainter& painter);
    void paintHead(QPainter& painter);
    void paintCaption(QPainter& painter);

    const ShellSkin skin;
    bool bodyCentered = false;
    QPixmap framePixmap;
    QImage headImage;
    QImage bodyImage;
    QImage captionImage;
    // The body image scaled for the last window size, so that painting does not rescale.
    QImage scaledBody;
    QRect captionRect;
    bool moving = false;
    bool resizing = false;
    QPoint pressOffset;
};
