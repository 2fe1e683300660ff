#pragma once

#include <QLabel>
#include <QPixmap>

class QPrinter;

// One picture of a material: shrunk to fit the viewer, never enlarged, centred.
class ViewerImage final : public QLabel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ViewerImage)

public:
    explicit ViewerImage(QWidget* parent);

    // Loads the picture; a file that cannot be read leaves nothing to draw. Does not repaint.
    void setImage(const QString& file);

public slots:
    // Draws the picture at its natural size at the page's top-left corner.
    void print(QPrinter* printer);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap pixmap;
};
