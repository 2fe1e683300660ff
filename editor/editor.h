#pragma once

#include <QWidget>

class DoublePage;

// One document window of the editor: a spread file's canvas, always exactly the canvas's size.
class Editor final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Editor)

public:
    explicit Editor(QWidget* parent = nullptr);

    DoublePage* canvas() const { return page; }

private:
    DoublePage* page;
};
