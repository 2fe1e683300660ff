#pragma once

#include <QString>

class QPushButton;
class QSize;
class QWidget;

// A button of a skinned window's frame: the style sheet draws it by its object name; it has a
// fixed size and never takes the focus from the window's content.
QPushButton* createTitleButton(
    QWidget* window, const char* objectName, const QSize& size, const QString& toolTip = QString());
