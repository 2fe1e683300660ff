#pragma once

#include <QImage>
#include <QList>
#include <QPolygonF>
#include <QString>
#include <QWidget>

// The canvas of one editor document: the spread's page picture at its natural size under a
// 5-pixel grid, on which the author clicks the corners of hitzones. Every new corner is snapped
// so that its edge is horizontal or vertical. Closed zones are drawn filled and numbered; the
// zone being drawn (the open zone, always the last entry of the zone list) shows its corners,
// edges and a guide line along each edge; a blue crosshair follows the mouse.
//
// The zones are kept in canvas pixels and rescaled whenever the canvas's size changes, so that
// they stay on the same spot of the picture. While the canvas has its fixed size (the picture's
// size), canvas pixels are picture pixels, the units of the spread file.
class DoublePage final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DoublePage)

public:
    explicit DoublePage(QWidget* parent = nullptr);

    // Attaches the page picture at path, fixes the canvas to its size (which rescales the zones)
    // and repaints at once. A picture that does not load leaves a null picture and an empty size.
    void attachImage(const QString& path);

    // Closes the open zone, snapping its last corner so that the closing edge is horizontal or
    // vertical, and starts a new empty open zone. An empty open zone is not closed.
    void closeHitzone();

    // Takes back the last corner of the open zone, if it has one. A closed zone is never reopened.
    void removeLastPoint();

    // Writes the closed zones to the document's spread file, asking for its name on the first
    // save. A picture outside any "data" folder, or a file that cannot be written, is reported
    // in a warning; the existing file then keeps its contents.
    void saveToFile();

    // Replaces the file name, picture and zones with those of a spread file. A file that cannot
    // be read leaves the picture and gives no zones; the canvas is then fixed to the picture's size.
    void loadFromFile(const QString& fileName);

    // Every zone in canvas pixels; all but the last are closed, the last is the open zone.
    const QList<QPolygonF>& zones() const { return hitzones; }
    QString spreadFile() const { return fileName; }
    QString picturePath() const { return imagePath; }
    const QImage& picture() const { return image; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Multiplies every point of every zone by to / from on each axis. With an empty size on
    // either side there is no meaningful factor, and the zones stay as they are.
    void rescale(const QSize& from, const QSize& to);
    void paintClosedZones(QPainter& painter) const;
    void paintOpenZone(QPainter& painter) const;

    float scaleX = 1.0f;
    float scaleY = 1.0f;
    QList<QPolygonF> hitzones;
    QString fileName;
    QString imagePath;
    QImage image;
    int cursorX = -1; // off the canvas until the mouse first moves over it
    int cursorY = -1;
    bool shownBefore = false;
};
