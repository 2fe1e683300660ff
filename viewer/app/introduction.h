#pragma once

#include <QDialog>

// A frameless dialog that plays the introductory movie "data/introduction.swf" of the
// application folder and hides itself at the movie's first external call.
class Introduction final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Introduction)

public:
    explicit Introduction(QWidget* parent);

private slots:
    void _close();
};
