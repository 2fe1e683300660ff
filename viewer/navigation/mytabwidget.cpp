#include "mytabwidget.h"

#include <QLabel>
#include <QResizeEvent>
#include <QTabBar>

namespace {
constexpr int cornerHeight = 28;
}

MyTabWidget::MyTabWidget(int left)
    : QTabWidget(nullptr)
    , cornerLeft(left)
    , corner(new QLabel(this))
{
    corner->setObjectName(QStringLiteral("widget_corner"));
    corner->move(cornerLeft, 0);
    tabBar()->setMinimumHeight(30);
}

void MyTabWidget::resizeEvent(QResizeEvent* event)
{
    corner->resize(width() - cornerLeft, cornerHeight);
    QTabWidget::resizeEvent(event);
}
