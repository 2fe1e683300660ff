#include "shellslider.h"

#include "contentmodel.h"
#include "processmodels.h"
#include "treecolumns.h"
#include "treeitem.h"

#include <QFontMetrics>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

QDir textbookDir;

void initTextbookDir()
{
    textbookDir = QDir(QDir::current().filePath(QStringLiteral("data/textbook")),
        QStringLiteral("[0-9]?\?-[0-9]?\?.xml"), QDir::Name, QDir::Files);
}

namespace {

constexpr int cellSize = 25;
constexpr int sliderHeight = 190;
constexpr int bandTop = 122;
constexpr int grooveTop = bandTop + cellSize + 1;
constexpr int grooveLift = 97;
constexpr int handleBottom = grooveTop + 35;
constexpr int buttonTop = 51;
constexpr int strokeSpacing = 30;
constexpr int bubbleMinText = 200;
constexpr int bubbleMaxText = 300;

const QColor numberColor(76, 183, 136);

QPixmap themePixmap(const char* name)
{
    return QPixmap(QStringLiteral("theme/slider/%1.png").arg(QLatin1String(name)));
}

const QFont& sliderFont()
{
    static const QFont font(QStringLiteral("Tahoma"), 13, QFont::Bold);
    return font;
}

QString spreadAt(int position)
{
    const QStringList spreads = textbookDir.entryList();
    return position >= 0 && position < spreads.size() ? spreads.at(position) : QString();
}

QRect rounded(const QRectF& rect)
{
    return QRect(qRound(rect.left()), qRound(rect.top()), qRound(rect.width()), qRound(rect.height()));
}

} // namespace

ShellSlider::ShellSlider(QWidget* parent)
    : QSlider(parent)
    , hintNormal(themePixmap("slider_hint_normal"))
    , hintInverse(themePixmap("slider_hint_inverse"))
    , strokeBig(themePixmap("slider_stroke_big"))
    , groove(themePixmap("slider_groove"))
    , handle(themePixmap("slider_handle"))
    , handleInversePixmap(themePixmap("slider_handle_inverse"))
    , prevNormal(themePixmap("slider_button_prev_normal"))
    , prevHover(themePixmap("slider_button_prev_hover"))
    , prevPress(themePixmap("slider_button_prev_press"))
    , nextNormal(themePixmap("slider_button_next_normal"))
    , nextHover(themePixmap("slider_button_next_hover"))
    , nextPress(themePixmap("slider_button_next_press"))
{
    hitRects[Handle].setSize(handle.size());
    setFixedHeight(sliderHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAttribute(Qt::WA_MouseTracking);
    connect(this, &QAbstractSlider::valueChanged, this, &ShellSlider::updateHandle);
    connect(this, &QAbstractSlider::valueChanged, this, &ShellSlider::valueChanged);
    connect(this, &QAbstractSlider::sliderReleased, this, &ShellSlider::valueChanged);
    setRange(0, int(textbookDir.count()) - 1);
}

QString ShellSlider::currentPageName() const
{
    const QString file = spreadAt(value());
    return file.isEmpty() ? QString() : QFileInfo(file).baseName();
}

QString ShellSlider::currentPagePath() const
{
    return pagePath(value());
}

QString ShellSlider::pagePath(int position)
{
    const QString file = spreadAt(position);
    return file.isEmpty() ? QString() : textbookDir.filePath(file);
}

int ShellSlider::firstPage(const QString& spreadName)
{
    return QString(spreadName).remove(3, 4).toInt();
}

QStringList ShellSlider::chapterLines(const QMap<int, TreeItem*>& pageMap, int page)
{
    if (pageMap.isEmpty())
        return {};
    // The chapter with the greatest start page not after the page; the first chapter when
    // every chapter starts later.
    auto entry = pageMap.upperBound(page);
    if (entry != pageMap.constBegin())
        --entry;
    const TreeItem* chapter = entry.value();
    if (!chapter || chapter->itemData.isEmpty())
        return {};
    QStringList lines { chapter->itemData.at(ContentColumn::Caption).toString() };
    const TreeItem* parentChapter = chapter->parent;
    if (parentChapter && parentChapter->kind == TreeItem::ChapterKind && !parentChapter->itemData.isEmpty())
        lines.prepend(parentChapter->itemData.at(ContentColumn::Caption).toString());
    return lines;
}

void ShellSlider::jumpPage(int page)
{
    const QStringList spreads = textbookDir.entryList();
    int position = 0;
    for (int k = 0; k < spreads.size(); ++k) {
        if (firstPage(QFileInfo(spreads.at(k)).baseName()) <= page)
            position = k;
    }
    setValue(position);
}

void ShellSlider::updateHandle()
{
    const QRectF& band = hitRects[Groove];
    step = maximum() > 0 ? float(band.width() - 20) / maximum() : 0.0f;
    const qreal centre = std::trunc(band.left() + 10 + value() * step);
    hitRects[Handle] = QRectF(
        centre - handle.width() / 2.0, handleBottom - handle.height(), handle.width(), handle.height());
}

void ShellSlider::valueChanged()
{
    if (!isSliderDown())
        emit pageChanged(currentPagePath());
}

int ShellSlider::positionAt(qreal x) const
{
    return step > 0 ? int(std::trunc((x - hitRects[Groove].left()) / step)) : 0;
}

QVector<ShellSlider::Stroke> ShellSlider::strokes() const
{
    QVector<Stroke> result;
    const int n = (grooveRect.width() - 20) / strokeSpacing;
    if (maximum() <= n / 4)
        return result;
    for (int i = 2; i < n; i += 4) {
        const int left = grooveRect.left() + strokeSpacing * i;
        // The spread whose handle stands nearest to the stroke.
        const qreal centre = left + strokeBig.width() / 2.0;
        const int position
            = step > 0 ? std::clamp(qRound((centre - hitRects[Groove].left() - 10) / step), 0, maximum()) : 0;
        result.append({ QPoint(left, grooveRect.bottom() - 100),
            QRect(
                left - (strokeSpacing - strokeBig.width()) / 2, grooveRect.bottom() - 85, strokeSpacing, 20),
            firstPage(QFileInfo(spreadAt(position)).baseName()) });
    }
    return result;
}

bool ShellSlider::handleInverse() const
{
    const QRectF& band = hitRects[Groove];
    return hitRects[Handle].center().x() > band.left() + band.width() / 2;
}

void ShellSlider::mousePressEvent(QMouseEvent* event)
{
    const qreal x = event->localPos().x();
    switch (hoverIndex) {
    case Handle:
        setSliderDown(true);
        dragOffset = float(x - hitRects[Handle].center().x());
        break;
    case Groove:
        setValue(positionAt(x));
        break;
    case PrevButton:
        setValue(value() - 1);
        break;
    case NextButton:
        setValue(value() + 1);
        break;
    default:
        break;
    }
    pressed = true;
    repaint();
}

void ShellSlider::mouseReleaseEvent(QMouseEvent*)
{
    pressed = false;
    setSliderDown(false);
    repaint();
}

void ShellSlider::mouseMoveEvent(QMouseEvent* event)
{
    hoverIndex = grooveRect.contains(event->pos()) ? int(Groove) : -1;
    const auto hit = std::find_if(hitRects.cbegin(), hitRects.cend(),
        [event](const QRectF& rect) { return rect.contains(event->localPos()); });
    if (hit != hitRects.cend())
        hoverIndex = int(hit - hitRects.cbegin());
    if (isSliderDown())
        setValue(positionAt(event->localPos().x() - dragOffset));
    if (hoverIndex != lastHoverIndex)
        repaint();
    lastHoverIndex = hoverIndex;
}

void ShellSlider::leaveEvent(QEvent*)
{
    hoverIndex = -1;
    repaint();
}

void ShellSlider::resizeEvent(QResizeEvent*)
{
    const int w = width();
    const int h = height();
    const int bandWidth = w - prevNormal.width() - nextNormal.width();
    QRect band(0, 0, bandWidth, h - 121);
    band.moveCenter(rect().center());
    band.moveBottom(h);

    const float gap = float(bandWidth - cellSize * CellCount) / CellCount;
    float x = float(band.left());
    for (int i = 0; i < CellCount; ++i) {
        hitRects[FirstCell + i] = QRectF(x, band.top(), cellSize + gap, cellSize);
        x += cellSize + gap;
    }
    hitRects[Groove] = QRectF(band.left(), grooveTop, bandWidth, groove.height());
    hitRects[PrevButton] = QRectF(0, buttonTop, prevNormal.width(), prevNormal.height());
    hitRects[NextButton] = QRectF(w - nextNormal.width(), buttonTop, nextNormal.width(), nextNormal.height());
    grooveRect = rounded(hitRects[Groove]).translated(0, -grooveLift);
    updateHandle();
}

void ShellSlider::paintButton(
    QPainter& painter, int index, const QPixmap& normal, const QPixmap& hover, const QPixmap& press) const
{
    const QPixmap& pixmap = hoverIndex != index ? normal : pressed ? press : hover;
    painter.drawPixmap(rounded(hitRects[index]), pixmap);
}

void ShellSlider::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(sliderFont());
    painter.drawPixmap(grooveRect, groove);
    paintButton(painter, PrevButton, prevNormal, prevHover, prevPress);
    paintButton(painter, NextButton, nextNormal, nextHover, nextPress);

    painter.setPen(numberColor);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (const Stroke& stroke : strokes()) {
        painter.drawPixmap(stroke.position, strokeBig);
        painter.drawText(stroke.labelRect, Qt::AlignHCenter | Qt::AlignTop, QString::number(stroke.page));
    }

    if (isSliderDown())
        paintBubble(painter);
    else
        painter.drawPixmap(rounded(hitRects[Handle]), handleInverse() ? handleInversePixmap : handle);
}

// The bubble is the hint pixmap cut in three: its left part, one column stretched under the
// text, and its right part; the spread's name sits in its head and the chapter lines below.
void ShellSlider::paintBubble(QPainter& painter) const
{
    const QString name = currentPageName();
    const QStringList lines
        = contentModel ? chapterLines(contentModel->pageMap, firstPage(name)) : QStringList();
    // Every line is measured and cut with the slider's bold font, also the lines after the
    // first, which are drawn in the normal weight.
    const QFontMetrics metrics(sliderFont());
    int textWidth = bubbleMinText;
    for (const QString& line : lines)
        textWidth = std::max(textWidth, metrics.horizontalAdvance(line));
    textWidth = std::min(textWidth, bubbleMaxText);
    QFont laterLineFont = sliderFont();
    laterLineFont.setWeight(QFont::Normal);

    const bool inverse = handleInverse();
    const QPixmap& hint = inverse ? hintInverse : hintNormal;
    const int split = inverse ? 46 : 117;
    const int middle = textWidth + 10;
    QImage bubble(middle + hintNormal.width(), hintNormal.height(), QImage::Format_ARGB32);
    bubble.fill(Qt::transparent);
    const QRectF& handleRect = hitRects[Handle];
    const int top = int(handleRect.bottom()) - bubble.height();
    {
        QPainter image(&bubble);
        image.setPen(Qt::black);
        image.drawPixmap(0, 0, hint, 0, 0, split, hint.height());
        image.drawPixmap(QRect(split, 0, middle, hint.height()), hint, QRect(split, 0, 1, hint.height()));
        image.drawPixmap(split + middle, 0, hint, split + 1, 0, hint.width() - split - 1, hint.height());

        QFont nameFont(QStringLiteral("Tahoma"), 10, QFont::Bold);
        image.setFont(nameFont);
        image.drawText(inverse ? bubble.width() - 78 : 30, 28, name);

        QPoint origin(inverse ? 35 : 27, 60 + top);
        for (int i = 0; i < lines.size(); ++i) {
            image.setFont(i == 0 ? sliderFont() : laterLineFont);
            image.drawText(origin, metrics.elidedText(lines.at(i), Qt::ElideRight, textWidth));
            origin += QPoint(10, 15);
        }
    }
    const int left = inverse ? int(handleRect.left() + handleRect.width()) + 2 - bubble.width()
                             : int(handleRect.left()) + 1;
    painter.drawImage(left, top, bubble);
}
