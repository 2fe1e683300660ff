#pragma once

#include <QDir>
#include <QMap>
#include <QPixmap>
#include <QRectF>
#include <QSlider>
#include <QStringList>
#include <QVector>

#include <array>

class TreeItem;

// The spread folder "data/textbook" of the installation, with the spread files' name filter,
// in name order. Listed on first use; the list then stays the same for the whole run.
extern QDir textbookDir;

// Points textbookDir at "data/textbook" below the current directory. Called once at start-up,
// before the first slider is built.
void initTextbookDir();

// The skinned page slider of the Textbook tab, drawn entirely from the pixmaps of
// "theme/slider". Its value is the position of the current spread in textbookDir; when the
// value settles it announces the spread file's path with pageChanged. While the handle is
// dragged a bubble with the spread's name and chapter takes the handle's place.
class ShellSlider final : public QSlider
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ShellSlider)

public:
    // Indexes into the hit rectangles.
    enum Part
    {
        Handle = 0,
        Groove = 1,
        PrevButton = 2,
        NextButton = 3,
        FirstCell = 4,
        CellCount = 10
    };

    // One page stroke above the groove and the first page of the spread whose handle position
    // is nearest to it.
    struct Stroke
    {
        QPoint position; // top-left corner of the stroke pixmap
        QRect labelRect; // where the page number is written
        int page;
    };

    explicit ShellSlider(QWidget* parent = nullptr);

    QString currentPageName() const;
    QString currentPagePath() const;
    // The full path of the spread file at a slider position; empty outside the range.
    static QString pagePath(int position);

    QRectF hitRect(int index) const { return hitRects.at(index); }
    QRect grooveArea() const { return grooveRect; }
    // The strokes the slider draws at its current size; none when the spreads are too few for
    // the groove's length.
    QVector<Stroke> strokes() const;

    // The first page of a spread: the first number of its name ("012-013" gives 12); 0 for a
    // name of another form.
    static int firstPage(const QString& spreadName);

    // The bubble's lines for a page: the caption of the chapter that the page belongs to,
    // preceded by the caption of its parent chapter. None when the map is empty.
    static QStringList chapterLines(const QMap<int, TreeItem*>& pageMap, int page);

signals:
    void pageChanged(const QString& pathname);

public slots:
    // Turns to the spread that holds the page (the last spread whose first page is not after
    // it; the first spread for a page before every spread).
    void jumpPage(int page);
    void updateHandle();
    void valueChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The slider position that a press at x on the groove selects (not clamped); 0 when the
    // slider has a single position, so that no division by a zero step happens.
    int positionAt(qreal x) const;
    bool handleInverse() const;
    void paintButton(QPainter& painter, int index, const QPixmap& normal, const QPixmap& hover,
        const QPixmap& press) const;
    void paintBubble(QPainter& painter) const;

    QPixmap hintNormal;
    QPixmap hintInverse;
    QPixmap strokeBig;
    QPixmap groove;
    QPixmap handle;
    QPixmap handleInversePixmap;
    QPixmap prevNormal;
    QPixmap prevHover;
    QPixmap prevPress;
    QPixmap nextNormal;
    QPixmap nextHover;
    QPixmap nextPress;

    std::array<QRectF, FirstCell + CellCount> hitRects;
    QRect grooveRect;
    float step = 0;
    float dragOffset = 0;
    int hoverIndex = -1;
    int lastHoverIndex = -1; // hoverIndex after the previous move
    bool pressed = false;
};
