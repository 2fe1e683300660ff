#pragma once

#include <QTreeView>

// The Markbook tab: the pupil's tests by chapter with their results as coloured bars. A
// double-click on a test opens its material. The page writes the whole markbook back to the
// pupil's "markbook.xml" when it is destroyed, at exit.
class SheetMarkbook final : public QTreeView
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SheetMarkbook)

public:
    explicit SheetMarkbook(QWidget* parent);
    ~SheetMarkbook() override;

public slots:
    void selectTest(const QModelIndex& idx);

protected:
    void resizeEvent(QResizeEvent* event) override;
};
