#pragma once

#include <QList>
#include <QPolygonF>
#include <QRect>
#include <QSize>
#include <QString>

class FixtureInstallation;
class QWidget;

// Shared pieces of the editor's tests.
namespace EditorSupport {

QPolygonF polygon(std::initializer_list<QPointF> points);

// Writes a page picture into the installation: white, with a dark filled rectangle for every
// figure. Returns its absolute path, the way a file dialog gives it.
QString writePagePicture(const FixtureInstallation& installation, const QString& relative, const QSize& size,
    const QList<QRect>& figures = {});

// Presses and releases a mouse button at exactly this position (QTest takes (0, 0) for "the
// widget's centre").
void click(QWidget* widget, const QPointF& position, Qt::MouseButton button = Qt::LeftButton);
void clickAll(QWidget* widget, const QList<QPointF>& positions);

// Zones compared point by point up to rounding in the sixth significant digit, the precision
// of the spread file; the failure message lists both.
void compareZones(const QList<QPolygonF>& actual, const QList<QPolygonF>& expected);

} // namespace EditorSupport
