#pragma once

#include "windowhard.h"

class QModelIndex;
class QTreeView;

// The table-of-contents window: a decorative movie beside the chapter tree with start pages.
// A double-click on a chapter turns the textbook to its start page and closes the window.
class ViewerContent final : public WindowHard
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ViewerContent)

public:
    explicit ViewerContent(QWidget* parent);

signals:
    // The start page of the chapter chosen.
    void jumpPage(int page);

public slots:
    void clicked(const QModelIndex& index);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QTreeView* treeViewContent;
};
