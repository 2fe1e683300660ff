#include "viewerimage.h"

#include "partprinter.h"

#include <QPainter>
#include <QPrinter>

ViewerImage::ViewerImage(QWidget* parent)
    : QLabel(parent)
{
    setFrameShape(QFrame::Box);
    setAlignment(Qt::AlignCenter);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setScaledContents(true);
    resize(sizeHint());
}

void ViewerImage::setImage(const QString& file)
{
    pixmap = QPixmap(file);
}

void ViewerImage::print(QPrinter* printer)
{
    beginPrintPart(printer);
    QPainter painter(printer);
    painter.drawPixmap(0, 0, pixmap);
    painter.end();
}

// The picture shrinks to the smaller of its own and the widget's size, keeping its aspect
// ratio, and is centred; neither the label's frame nor its contents are drawn.
void ViewerImage::paintEvent(QPaintEvent*)
{
    if (pixmap.isNull())
        return;
    const QSize target(qMin(pixmap.width(), width()), qMin(pixmap.height(), height()));
    const QPixmap scaled = pixmap.scaled(target, Qt::KeepAspectRatio, Qt::FastTransformation);
    QRect place = scaled.rect();
    place.moveCenter(QPoint((width() - 1) / 2, (height() - 1) / 2));
    QPainter painter(this);
    painter.drawPixmap(place.topLeft(), scaled);
}
