#include "sheettextbook.h"

#include "sheethost.h"
#include "shellslider.h"
#include "viewerhitzone.h"
#include "viewerpage.h"
#include "windowhard.h"

#include <QGridLayout>
#include <QPushButton>

QImage lastHitzoneImage;

namespace {

constexpr int listWindowWidth = 732;

} // namespace

SheetTextbook::SheetTextbook(QWidget* parent)
    : QWidget(parent)
{
    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);

    QPushButton* prev = createButton("button_prev", QSize(80, 116), tr("Предыдущая страница"));
    connect(prev, &QPushButton::clicked, this, &SheetTextbook::clickPrev);
    QPushButton* next = createButton("button_next", QSize(80, 116), tr("Следующая страница"));
    connect(next, &QPushButton::clicked, this, &SheetTextbook::clickNext);
    QPushButton* contents = createButton("button_content", QSize(145, 112), tr("Оглавление"));
    if (windowMain)
        connect(contents, &QPushButton::clicked, windowMain, &SheetHost::showContent);

    page = new ViewerPage(this);
    connect(page, &ViewerPage::selectedHitzone, this, &SheetTextbook::showMaterials);
    slider = new ShellSlider(this);
    connect(slider, &ShellSlider::pageChanged, this, &SheetTextbook::pageChanged);

    grid->addWidget(prev, 0, 0, 1, 1, Qt::AlignLeft);
    grid->addWidget(page, 0, 1, 1, 2);
    grid->addWidget(next, 0, 3, 1, 1, Qt::AlignRight);
    grid->addWidget(contents, 1, 0, 1, 2, Qt::AlignHCenter | Qt::AlignBottom);
    grid->addWidget(slider, 1, 2, 1, 2);
    grid->setColumnMinimumWidth(0, 50);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 10);
    grid->setColumnMinimumWidth(3, 50);
    grid->setRowStretch(0, 1);
    setLayout(grid);

    pageChanged(slider->currentPagePath());
}

QPushButton* SheetTextbook::createButton(const char* objectName, const QSize& size, const QString& toolTip)
{
    auto* button = new QPushButton(this);
    button->setObjectName(QLatin1String(objectName));
    button->setFixedSize(size);
    button->setToolTip(toolTip);
    return button;
}

void SheetTextbook::showMaterials(int hitzoneID, QImage img)
{
    lastHitzone = -1;
    lastHitzoneImage = img;
    WindowHard window(WindowHard::WithLegend, this);
    window.setWidget(new ViewerHitzone(hitzoneID, slider->currentPageName(), img));
    window.setFixedWidth(listWindowWidth);
    window.exec();
}

void SheetTextbook::clickPrev()
{
    slider->setValue(slider->value() - 1);
}

void SheetTextbook::clickNext()
{
    slider->setValue(slider->value() + 1);
}

void SheetTextbook::pageChanged(const QString& pathname)
{
    page->loadPage(pathname);
    // Turning forward is what a pupil does most: the next spread is made ready meanwhile.
    page->prepareAhead(ShellSlider::pagePath(slider->value() + 1));
}
