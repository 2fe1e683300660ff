#pragma once

#include <QTabWidget>

class QLabel;

// Tab widget of a navigation tab's left column. The corner label right of the tabs is drawn by
// the style sheet ("widget_corner") and always reaches the widget's right edge.
class MyTabWidget : public QTabWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MyTabWidget)

public:
    // cornerLeft: where the corner label starts, right of the tabs.
    explicit MyTabWidget(int cornerLeft = 195);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    const int cornerLeft;
    QLabel* corner;
};

// The Favorites tab's variant: its two tabs are narrower.
class MyTabWidget2 final : public MyTabWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MyTabWidget2)

public:
    MyTabWidget2()
        : MyTabWidget(189)
    { }
};
