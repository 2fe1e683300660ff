#include "shellwindow.h"

#include "skinimages.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include <optional>

namespace {

// One saved rectangle for the whole process, filled from the calling window's geometry at the
// first call of maximize().
std::optional<QRect> savedGeometry;

const QString captionPath = QStringLiteral("theme/windows/main/caption.png");

QImage picture(const char* path)
{
    return SkinImages::image(QString::fromLatin1(path));
}

// The body image scaled to cover a window of the given size, keeping its aspect ratio.
QImage coverImage(const QImage& image, const QSize& window)
{
    const QSize cover = image.size().scaled(window, Qt::KeepAspectRatioByExpanding);
    return cover == image.size() ? image
                                 : image.scaled(cover, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

ShellWindow::ShellWindow(const ShellSkin* shellSkin, QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint)
    , skin(*shellSkin)
    , framePixmap(QPixmap::fromImage(picture(skin.framePath)))
    , headImage(picture(skin.headPath))
    , bodyImage(picture(skin.bodyPath))
    , captionImage(SkinImages::image(captionPath))
{
    setMinimumSize(framePixmap.size());
    captionRect.setCoords(skin.captionLeft, skin.captionTop, skin.captionLeft - 1,
        framePixmap.height() - skin.captionBottom - 1);
    setMouseTracking(true);
}

ShellWindow::~ShellWindow() = default;

void ShellWindow::setBodyImage(const QString& path, bool centered)
{
    bodyImage = SkinImages::image(path);
    bodyCentered = centered;
    scaledBody = QImage();
}

void ShellWindow::maximize()
{
    const QRect available = QApplication::primaryScreen()->availableGeometry();
    if (!savedGeometry)
        savedGeometry = geometry();
    if (geometry() == available) {
        setGeometry(*savedGeometry);
    } else {
        savedGeometry = geometry();
        setGeometry(available);
    }
}

void ShellWindow::minimize()
{
    showMinimized();
}

void ShellWindow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (inCaption(event->pos())) {
        moving = true;
        pressOffset = event->globalPos() - frameGeometry().topLeft();
        event->accept();
    } else if (cursor().shape() == Qt::SizeFDiagCursor) {
        resizing = true;
        event->accept();
    }
}

bool ShellWindow::inCaption(const QPoint& point) const
{
    // Edge by edge: QRect::contains would swap the edges of an inverted area, which a missing
    // frame image gives, and so find a drag area where there is none.
    return point.x() >= captionRect.left() && point.x() <= captionRect.right()
        && point.y() >= captionRect.top() && point.y() <= captionRect.bottom();
}

void ShellWindow::mouseReleaseEvent(QMouseEvent*)
{
    moving = false;
    resizing = false;
    setCursor(Qt::ArrowCursor);
}

void ShellWindow::mouseMoveEvent(QMouseEvent* event)
{
    const bool inGrip = event->x() > width() - skin.gripSize && event->y() > height() - skin.gripSize;
    setCursor((inGrip && isWindow()) || resizing ? Qt::SizeFDiagCursor : Qt::ArrowCursor);
    if (moving && isWindow()) {
        move(event->globalPos() - pressOffset);
        event->accept();
        return;
    }
    if (resizing) {
        const QRect frame = frameGeometry();
        resize(
            event->globalX() - frame.left() + skin.gripSize, event->globalY() - frame.top() + skin.gripSize);
    }
}

void ShellWindow::keyPressEvent(QKeyEvent* event)
{
    event->accept();
}

void ShellWindow::leaveEvent(QEvent*)
{
    setCursor(Qt::ArrowCursor);
}

void ShellWindow::resizeEvent(QResizeEvent* event)
{
    captionRect.setRight(width() - skin.captionRight - 1);
    QDialog::resizeEvent(event);
}

void ShellWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (skin.bodyPath)
        paintBody(painter);
    if (skin.headPath)
        paintHead(painter);
    paintFrame(painter);
    paintCaption(painter);
}

void ShellWindow::paintBody(QPainter& painter)
{
    const QImage& body = bodyImage;
    const int w = width();
    const int h = height();
    if (bodyCentered) {
        painter.drawImage(
            QPoint(0, 0), body, QRect(body.width() / 2 - w / 2, body.height() / 2 - h / 2, w, h));
        return;
    }
    if (body.isNull())
        return;
    if (scaledBody.size() != body.size().scaled(size(), Qt::KeepAspectRatioByExpanding)) {
        scaledBody = coverImage(body, size());
    }
    painter.drawImage(QPoint(0, 0), scaledBody, QRect(scaledBody.width() / 2 - w / 2, 0, w, h));
}

void ShellWindow::paintHead(QPainter& painter)
{
    // The head is right-aligned to captionLeft + W and shows at most its rightmost W columns.
    const QImage& head = headImage;
    const int w = width();
    const int left = qMax(0, head.width() - w);
    const int shown = head.width() - left;
    painter.drawImage(
        QPoint(skin.captionLeft + w - shown, skin.captionTop), head, QRect(left, 0, shown, head.height()));
}

void ShellWindow::paintFrame(QPainter& painter)
{
    if (framePixmap.isNull())
        return;
    for (const FramePiece& piece : framePieces(skin, framePixmap.size(), size()))
        painter.drawPixmap(piece.target, framePixmap, piece.source);
}

void ShellWindow::paintCaption(QPainter& painter)
{
    QFont font(QString::fromLatin1(skin.fontFamily), skin.fontPointSize(),
        skin.fontBold() ? QFont::Bold : QFont::Normal, skin.fontItalic());
    painter.setFont(font);
    painter.setRenderHints(QPainter::TextAntialiasing | QPainter::Antialiasing);
    painter.setPen(QColor(int((skin.fontSpec >> 24) & 0xff), int((skin.fontSpec >> 16) & 0xff),
        int((skin.fontSpec >> 8) & 0xff)));
    const QRect area = captionRect.adjusted(skin.captionIndent, 0, 0, 0);
    if (windowTitle() != tr("Тальмира"))
        painter.drawText(area, Qt::AlignVCenter, windowTitle());
    else
        painter.drawImage(QPoint(area.left(), area.top() + 7), captionImage);
}
