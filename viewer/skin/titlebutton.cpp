#include "titlebutton.h"

#include <QPushButton>

QPushButton* createTitleButton(
    QWidget* window, const char* objectName, const QSize& size, const QString& toolTip)
{
    auto* button = new QPushButton(window);
    button->setObjectName(QLatin1String(objectName));
    button->setFixedSize(size);
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolTip(toolTip);
    return button;
}
