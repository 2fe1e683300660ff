#include "sheetparts.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

namespace SheetParts {

QSplitter* fillWithSplitter(QWidget* sheet)
{
    auto* outer = new QVBoxLayout(sheet);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* splitter = new QSplitter(Qt::Horizontal, sheet);
    splitter->setOpaqueResize(false);
    splitter->setHandleWidth(2);
    outer->addWidget(splitter);
    return splitter;
}

QLineEdit* addSearchRow(QVBoxLayout* column, QWidget* page, const QMargins& margins)
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(margins);
    row->addWidget(new QLabel(QCoreApplication::translate("SheetParts", "Найти"), page));
    auto* line = new QLineEdit(page);
    line->setObjectName(QStringLiteral("lineedit_search"));
    row->addWidget(line);
    column->addLayout(row);
    return line;
}

void addSearchTab(QTabWidget* tabs, QWidget* page)
{
    tabs->addTab(page, QIcon(QStringLiteral("theme/other/icons/magnifier.png")),
        QCoreApplication::translate("SheetParts", "Поиск"));
    for (int i = 0; i < tabs->count(); ++i)
        tabs->setTabToolTip(i, tabs->tabText(i));
}

} // namespace SheetParts
