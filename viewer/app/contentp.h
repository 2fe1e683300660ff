#pragma once

#include <QWidget>

// The panel that keeps the main window's tab stacks at the aspect ratio 973:680, centred.
class ContentP final : public QWidget
{
    Q_DISABLE_COPY_MOVE(ContentP)

public:
    explicit ContentP(QWidget* parent);

    // The largest 973:680 rectangle that fits a panel of the given size, centred in it.
    static QRect fitted(const QSize& panel);

    QWidget* child = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
};
