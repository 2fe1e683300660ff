#include "editorsupport.h"

#include "fixture.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QStringList>
#include <QtTest>

namespace EditorSupport {

namespace {

QString text(const QList<QPolygonF>& zones)
{
    QStringList parts;
    for (const QPolygonF& zone : zones) {
        QStringList points;
        for (const QPointF& point : zone)
            points.append(QStringLiteral("(%1, %2)").arg(point.x()).arg(point.y()));
        parts.append(QLatin1Char('[') + points.join(QLatin1Char(' ')) + QLatin1Char(']'));
    }
    return parts.join(QLatin1Char(' '));
}

bool near(double a, double b)
{
    return qAbs(a - b) <= 1e-5 * qMax(1.0, qAbs(b));
}

bool same(const QList<QPolygonF>& actual, const QList<QPolygonF>& expected)
{
    if (actual.size() != expected.size())
        return false;
    for (int i = 0; i < actual.size(); ++i) {
        if (actual.at(i).size() != expected.at(i).size())
            return false;
        for (int k = 0; k < actual.at(i).size(); ++k) {
            const QPointF a = actual.at(i).at(k);
            const QPointF e = expected.at(i).at(k);
            if (!near(a.x(), e.x()) || !near(a.y(), e.y()))
                return false;
        }
    }
    return true;
}

} // namespace

QPolygonF polygon(std::initializer_list<QPointF> points)
{
    return QPolygonF(QVector<QPointF>(points));
}

QString writePagePicture(const FixtureInstallation& installation, const QString& relative, const QSize& size,
    const QList<QRect>& figures)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (const QRect& figure : figures)
        painter.fillRect(figure, QColor(40, 60, 120));
    painter.end();
    const QString path = installation.path(relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    [&] { QVERIFY2(image.save(path, "PNG"), qPrintable(path)); }();
    return path;
}

void click(QWidget* widget, const QPointF& position, Qt::MouseButton button)
{
    const QPointF global = widget->mapToGlobal(position.toPoint());
    QMouseEvent press(QEvent::MouseButtonPress, position, global, button, button, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, position, global, button, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &release);
}

void clickAll(QWidget* widget, const QList<QPointF>& positions)
{
    for (const QPointF& position : positions)
        click(widget, position);
}

void compareZones(const QList<QPolygonF>& actual, const QList<QPolygonF>& expected)
{
    QVERIFY2(same(actual, expected),
        qPrintable(QStringLiteral("\n   actual:   %1\n   expected: %2").arg(text(actual), text(expected))));
}

} // namespace EditorSupport
