#include "editor.h"

#include "doublepage.h"

#include <QVBoxLayout>

Editor::Editor(QWidget* parent)
    : QWidget(parent, Qt::Window)
    , page(new DoublePage(this))
{
    // The title stays the same whatever file the document is opened from or saved to.
    setWindowTitle(tr("Безымянный.xml"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(page);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}
