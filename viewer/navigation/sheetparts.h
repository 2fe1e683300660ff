#pragma once

#include <QMargins>

class QLineEdit;
class QSplitter;
class QTabWidget;
class QVBoxLayout;
class QWidget;

// Pieces the Catalogue and Favorites tabs both build their pages from.
namespace SheetParts {

// A horizontal splitter filling sheet edge to edge; its thin handle resizes on release.
QSplitter* fillWithSplitter(QWidget* sheet);

// Appends to column a row, inside margins, of the label "Найти" and the search line
// ("lineedit_search"), both children of page. Returns the search line.
QLineEdit* addSearchRow(QVBoxLayout* column, QWidget* page, const QMargins& margins);

// Adds page as the last tab, "Поиск" under the magnifier icon, and gives every tab its title
// as tool tip.
void addSearchTab(QTabWidget* tabs, QWidget* page);

} // namespace SheetParts
