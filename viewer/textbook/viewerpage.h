#pragma once

#include <QDateTime>
#include <QImage>
#include <QList>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <QRect>
#include <QString>
#include <QWidget>

#include <optional>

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

    // Recomputes the frame, the picture rectangle and the zones in widget coordinates, and scales
    // the picture once for the new size.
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

    // Reads and draws the spread file at path ahead, on this thread once the spread shown has
    // painted, so that a later loadPage of it only swaps it in. An empty path prepares nothing.
    // A loadPage of another spread, a resize or a change of the files drops what was prepared.
    void prepareAhead(const QString& path);
    // The spread file prepared for the view as it is now; empty when none is.
    QString preparedPage() const;

    const QList<QPolygonF>& zones() const { return shown.hitzones; }
    // Where the picture is drawn and the zones are mapped; null while no picture is loaded.
    QRect pictureRect() const { return shown.imageRect; }

signals:
    void selectedHitzone(int numHitzone, QImage img);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // One spread as the view shows it: what its file gave and how it is drawn at one size.
    struct Spread
    {
        QString pageFile;
        QString imageFile;
        QList<QPolygonF> hitzones;
        QImage image;
        QList<QPolygonF> scaledHitzones;
        QList<QPainterPath> outlines;
        QRect area; // the picture's box inside the two frames
        QRect imageRect; // where the picture is drawn and the zones are mapped
        QPixmap picture; // the picture scaled to imageRect's size
        bool outlinesInPicture = false; // the outlines are drawn into picture already
    };

    // A spread read and drawn before it was asked for, with what its files were then.
    struct Prepared
    {
        Spread spread;
        QSize size;
        qreal ratio = 0;
        QDateTime pageModified;
        QDateTime pictureModified;
    };

    // Hit test with cursor feedback: a pointing hand over a zone, the arrow elsewhere when the
    // spread has zones. Keeps the result in hoverHitzone.
    void hoverAt(const QPointF& position);
    QImage snapshot(const QPolygonF& zone) const;
    // Reads a spread file into a spread that starts as a copy of the one shown: a picture that
    // does not load leaves the shown one. False when the file cannot be read, leaving the
    // spread's zones empty.
    bool readSpread(const QString& path, Spread& into) const;
    // Lays a spread out for the view's size and scales its picture for it.
    void layOut(Spread& into) const;
    // The zone outlines of a spread, antialiased, in widget coordinates.
    static void paintOutlines(const Spread& from, QPainter& painter);
    // Reads and draws the spread asked for by prepareAhead, unless it is ready already.
    void prepare();
    // Lets the event loop come back first, so that what is on screen waits for nothing.
    void prepareSoon();
    // Whether the prepared spread is the one at path, drawn for the view as it is now, from
    // files that have not changed since.
    bool preparedFor(const QString& path) const;

    int hoverHitzone = -1;
    Spread shown;
    QString aheadPath;
    std::optional<Prepared> prepared;
    bool preparing = false; // a preparation waits in the event queue
    bool shownPainted = false; // the spread shown has painted since it was loaded
};
