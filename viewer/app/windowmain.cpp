#include "windowmain.h"

#include "apptables.h"
#include "contentmodel.h"
#include "contentp.h"
#include "helplauncher.h"
#include "markbookmodel.h"
#include "processmodels.h"
#include "pupildir.h"
#include "sheetcatalogue.h"
#include "sheetfavorites.h"
#include "sheetmarkbook.h"
#include "sheettextbook.h"
#include "shellslider.h"
#include "titlebutton.h"
#include "treecolumns.h"
#include "unsavedwork.h"
#include "viewercontent.h"
#include "viewerhitzone.h"
#include "viewerobject.h"
#include "windowhard.h"

#include <QApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

#include <memory>

namespace {

// Material windows opened on the Textbook and Catalogue tabs can be added to the favorites;
// those opened on the Favorites and Markbook tabs can only be printed.
int materialMode(int sheet)
{
    return sheet < 2 ? WindowHard::WithPrinter | WindowHard::WithFavorites : WindowHard::WithPrinter;
}

// A pupil without a markbook starts with every test of the contents, none taken yet; so does a
// pupil whose markbook is damaged, once that file is set aside where it can be recovered, so
// that the tests show again and later results are kept. Returns false, with *reason, when the
// new file could not be written. A whole markbook read here becomes the process-wide model, so
// the Markbook tab does not read the file a second time.
bool startMarkbook(const QString& path, QString* reason)
{
    if (QFileInfo::exists(path)) {
        auto model = std::make_unique<MarkbookModel>(path, nullptr);
        if (!model->fileDamaged()) {
            if (!markbookModel)
                markbookModel = model.release();
            return true;
        }
        if (!TreeModel::setAsideDamaged(path, reason))
            return false;
    }
    return contentModel->saveMarkbookTemplate(path, reason);
}

} // namespace

WindowMain::WindowMain(QWidget* parent)
    : SheetHost(&mainSkin, parent)
{
    if (!windowMain)
        windowMain = this;
    setObjectName(QStringLiteral("window_main"));

    auto* box = new QVBoxLayout(this);
    box->setSpacing(0);
    box->setContentsMargins(8, 0, 8, 0);

    QPushButton* buttonMinimize
        = createTitleButton(this, "button_window_minimize", QSize(29, 29), tr("Свернуть"));
    QPushButton* buttonMaximize = createTitleButton(this, "button_window_maximize", QSize(29, 29));
    QPushButton* buttonClose = createTitleButton(this, "button_window_close", QSize(29, 29), tr("Закрыть"));
    QPushButton* buttonHelp = createTitleButton(this, "button_help", QSize(54, 45), tr("Помощь"));
    connect(buttonMinimize, &QPushButton::clicked, this, &ShellWindow::minimize);
    connect(buttonMaximize, &QPushButton::clicked, this, &ShellWindow::maximize);
    connect(buttonClose, &QPushButton::clicked, qApp, &QCoreApplication::quit);
    connect(buttonHelp, &QPushButton::clicked, this, &WindowMain::help);

    centralStack = new QStackedWidget;
    titleGrid = new QGridLayout;
    titleGrid->setSpacing(0);
    titleGrid->setColumnStretch(0, 1);
    titleGrid->setRowMinimumHeight(0, 0);
    titleGrid->setRowMinimumHeight(1, 65);
    titleGrid->setRowMinimumHeight(2, 0);
    titleGrid->setColumnMinimumWidth(2, 40);
    titleGrid->setColumnMinimumWidth(4, 40);
    titleGrid->setColumnMinimumWidth(6, 14);
    titleGrid->setColumnMinimumWidth(8, 13);
    titleGrid->setColumnMinimumWidth(10, 0);
    titleGrid->addWidget(buttonHelp, 0, 3, 2, 1, Qt::AlignCenter);
    titleGrid->addWidget(buttonMinimize, 0, 5, 2, 1, Qt::AlignCenter);
    auto* maximizeBox = new QVBoxLayout;
    maximizeBox->addSpacing(18);
    maximizeBox->addWidget(buttonMaximize);
    titleGrid->addLayout(maximizeBox, 1, 7, 2, 1, Qt::AlignCenter);
    auto* closeBox = new QVBoxLayout;
    closeBox->addSpacing(8);
    closeBox->addWidget(buttonClose);
    titleGrid->addLayout(closeBox, 1, 9, 2, 1, Qt::AlignTop);
    box->addLayout(titleGrid);

    auto* panel = new ContentP(this);
    panel->child = centralStack;
    centralStack->setParent(panel);
    box->addWidget(panel, 1);

    setMinimumSize(800, 600);
    setWindowTitle(tr("Тальмира"));
}

WindowMain::~WindowMain()
{
    // The tab stacks go next, Markbook first and Textbook last (members are destroyed in
    // reverse order); the code that runs on the way finds no main window any more.
    windowMain = nullptr;
}

void WindowMain::createSheets()
{
    setBodyImage(QStringLiteral("theme/windows/main/bg_body2.jpg"), true);

    tabBar = new QTabBar(this);
    tabBar->setDrawBase(false);
    tabBar->setObjectName(QStringLiteral("tabbar_main"));
    const QStringList titles = { tr("Учебник"), tr("Каталог"), tr("Избранное"), tr("Журнал") };
    for (const QString& title : titles)
        tabBar->addTab(title);
    connect(tabBar, &QTabBar::currentChanged, centralStack, &QStackedWidget::setCurrentIndex);
    for (int i = 0; i < titles.size(); ++i)
        tabBar->setTabToolTip(i, titles.at(i));
    titleGrid->addWidget(tabBar, 0, 1, 3, 1);

    sheets[0].addWidget(new SheetTextbook(this));
    sheets[1].addWidget(new SheetCatalogue(this));
    // Builds the pupil's favorites model from the pupil's folder.
    sheets[2].addWidget(new SheetFavorites);
    QString reason;
    if (!startMarkbook(pupilDir.filePath(QStringLiteral("markbook.xml")), &reason))
        warnUnsavedWork(this, PupilWork::Marks, reason);
    sheets[3].addWidget(new SheetMarkbook(this));

    centralStack->setContentsMargins(15, 7, 15, 15);
    for (QStackedWidget& sheet : sheets)
        centralStack->addWidget(&sheet);
    centralStack->setCurrentIndex(0);

    showContent();
}

int WindowMain::currentSheet() const
{
    return centralStack->currentIndex();
}

void WindowMain::pushWindow(WindowHard* window)
{
    connect(window, &WindowHard::remove, this, &WindowMain::removeWidgetInSheet, Qt::QueuedConnection);
    QStackedWidget& sheet = sheets[currentSheet()];
    sheet.setCurrentIndex(sheet.addWidget(window));
}

void WindowMain::showContent()
{
    // Before the tabs exist there is no stack to put it on.
    if (currentSheet() < 0)
        return;
    auto* contents = new ViewerContent(this);
    if (auto* textbook = qobject_cast<SheetTextbook*>(sheets[0].widget(0)))
        connect(contents, &ViewerContent::jumpPage, textbook->slider, &ShellSlider::jumpPage);
    pushWindow(contents);
}

void WindowMain::createWidgetInSheet(const QString& id)
{
    TreeItem* item = contentModel ? contentModel->findItem(id, contentModel->root) : nullptr;
    if (item && currentSheet() >= 0) {
        auto* viewer = new ViewerObject(ViewerObject::WindowMode, nullptr);
        viewer->loadObject(id);
        auto* frame = new WindowHard(materialMode(currentSheet()), this);
        if (!viewer->printable)
            frame->disablePrinter();
        frame->setIcon(groupIconsSmall.value(item->itemData.value(ContentColumn::Type).toString()));
        frame->setCaption(item->itemData.value(ContentColumn::Caption).toString());
        connect(frame, &WindowHard::printer, viewer, &ViewerObject::printer);
        connect(frame, &WindowHard::favorites, viewer, &ViewerObject::favorites);
        frame->setWidget(viewer);
        pushWindow(frame);
    }
    activateWindow();
    raise();
}

void WindowMain::changeWidgetInSheet(const QString& id)
{
    QStackedWidget& sheet = sheets[qMax(0, currentSheet())];
    if (sheet.count() > 1) {
        QWidget* top = sheet.currentWidget();
        sheet.removeWidget(top);
        delete top;
    }
    createWidgetInSheet(id);
}

void WindowMain::removeWidgetInSheet(QWidget* widget)
{
    for (QStackedWidget& sheet : sheets) {
        if (sheet.currentWidget() == widget && sheet.indexOf(widget) > 0) {
            sheet.removeWidget(widget);
            delete widget;
        }
    }
    // Back on the Textbook page after a material chosen from a hitzone list: the list again.
    if (currentSheet() == 0 && lastHitzone != -1 && sheets[0].count() == 1) {
        if (auto* textbook = qobject_cast<SheetTextbook*>(sheets[0].widget(0)))
            textbook->showMaterials(lastHitzone, QImage(lastHitzoneImage));
    }
}

void WindowMain::help()
{
    launchHelp(HelpPlatform::native());
}
