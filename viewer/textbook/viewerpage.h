#pragma once

#include <QImage>
#include <QList>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <QRect>
#include <QString>
#include <QWidget>

class QPainter;

// The double-page spread of the Textbook tab: the page picture of a spread file fitted inside a
// thin double frame, with the spread's hitzones drawn over it as translucent green outlines.
// A press on a hitzone cuts the zone out of the picture and reports it with selectedHitzone.
//
// The picture and the zones share one rectangle (imageRect): the outlines sit exactly on the
// figures they mark and a press hits the zone drawn under the pointer, at every size.
class ViewerPage final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ViewerPage)

public:
    explicit ViewerPage(QWidget* parent = nullptr);

    // Reads a spread file, replaces the picture (only when the new one loads) and the zones,
    // lays the view out again and repaints it at once.
    void loadPage(const QString& path);

    // Recomputes the frame, the picture rectangle and the zones in widget coordinates, and draws
    // the frames, the scaled picture and the zone outlines once for the new size.
    void updateLayout();

    // The 1-based number of the zone under a point in widget coordinates, -1 for none. Where
    // zones overlap, the one that comes first in the spread file wins.
    int hitzoneAt(const QPointF& position) const;

    // The rounded outline of a zone given by its points: every corner becomes a quarter circle of
    // radius 1. A zone of fewer than two points has no outline.
    static QPainterPath outlinePath(const QPolygonF& zone);

    // Appends one rounded corner to path: a line to the start of a 1-pixel arc, then the arc.
    static void roundCorner(
        QPainterPath& path, const QPointF& prev, const QPointF& corner, const QPointF& next);

    const QList<QPolygonF>& zones() const { return hitzones; }
    // Where the picture is drawn and the zones are mapped; null while no picture is loaded.
    QRect pictureRect() const { return imageRect; }

signals:
    void selectedHitzone(int numHitzone, QImage img);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Hit test with cursor feedback: a pointing hand over a zone, the arrow elsewhere when the
    // spread has zones. Keeps the result in hoverHitzone.
    void hoverAt(const QPointF& position);
    QImage snapshot(const QPolygonF& zone) const;
    // The frames, the picture scaled to imageRect and the zone outlines, in widget coordinates.
    void paintSpread(QPainter& painter, const QPixmap& picture) const;
    void drawSpread();

    QString pageFile;
    QString imageFile;
    int hoverHitzone = -1;
    QList<QPolygonF> hitzones;
    QList<QPolygonF> scaledHitzones;
    QList<QPainterPath> outlines;
    QRect area; // the picture's box inside the two frames
    QRect imageRect; // where the picture is drawn and the zones are mapped
    QImage image;
    // Everything paintSpread draws, made once per size: a repaint is one blit. It covers
    // spreadRect, the part of the widget that paintSpread touches.
    QPixmap spread;
    QRect spreadRect;
};
