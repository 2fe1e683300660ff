#include "windowhard.h"

#include "titlebutton.h"

#include <QGridLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int contentColumns = 11;

} // namespace

WindowHard::WindowHard(int mode, QWidget* parent)
    : ShellWindow(&hardSkin, parent)
    , gridLayout(new QGridLayout(this))
    , labelIcon(new QLabel(this))
    , labelCaptionIcon(new QLabel(this))
    , labelWindowCaption(new QLabel(this))
{
    gridLayout->setContentsMargins(1, 0, 1, 1);
    gridLayout->setVerticalSpacing(0);
    gridLayout->setHorizontalSpacing(9);
    gridLayout->setRowMinimumHeight(0, 39);
    gridLayout->setRowMinimumHeight(1, 1);
    gridLayout->setRowStretch(1, 1);
    gridLayout->setColumnMinimumWidth(0, 6);
    gridLayout->setColumnMinimumWidth(6, 0);
    gridLayout->setColumnMinimumWidth(8, 6);
    gridLayout->setColumnMinimumWidth(10, 6);
    gridLayout->setColumnStretch(3, 1);

    labelCaptionIcon->setObjectName(QStringLiteral("caption_icon"));
    labelWindowCaption->setObjectName(QStringLiteral("caption_window"));
    labelWindowCaption->setAlignment(Qt::AlignCenter);
    gridLayout->addWidget(labelIcon, 0, 1, Qt::AlignCenter);
    gridLayout->addWidget(labelCaptionIcon, 0, 2);
    gridLayout->addWidget(labelWindowCaption, 0, 3);

    if (mode == WithLegend) {
        QPushButton* buttonInfo = createButton("button_info", QSize(24, 24), tr("Информация"), 4);
        connect(buttonInfo, &QPushButton::clicked, this, &WindowHard::info);
        buttonInfo->show();
    }

    QPushButton* buttonFavorites
        = createButton("button_favorites", QSize(24, 24), tr("Добавить в избранное"), 5);
    connect(buttonFavorites, &QPushButton::clicked, this, &WindowHard::favorites);
    buttonFavorites->setVisible(mode & WithFavorites);

    buttonPrinter = createButton("button_printer", QSize(28, 28), tr("Печать материала"), 4);
    connect(buttonPrinter, &QPushButton::clicked, this, &WindowHard::printer);
    buttonPrinter->setVisible(mode & WithPrinter);

    if (mode != PlainFrame) {
        auto* separator = new QLabel(this);
        separator->setPixmap(QPixmap(QStringLiteral("theme/splitter.png")));
        gridLayout->addWidget(separator, 0, 7);
    }

    QPushButton* buttonClose = createButton("button_window_close", QSize(29, 29), tr("Закрыть"), 9);
    connect(buttonClose, &QPushButton::clicked, this, &WindowHard::close);
}

QPushButton* WindowHard::createButton(
    const char* objectName, const QSize& size, const QString& toolTip, int column)
{
    QPushButton* button = createTitleButton(this, objectName, size, toolTip);
    gridLayout->addWidget(button, 0, column);
    return button;
}

void WindowHard::disablePrinter()
{
    buttonPrinter->setEnabled(false);
}

void WindowHard::setIcon(const QIcon& icon)
{
    labelIcon->setPixmap(icon.pixmap(QSize(35, 26), QIcon::Normal, QIcon::On));
}

void WindowHard::setCaption(const QString& text)
{
    labelWindowCaption->setText(text);
}

void WindowHard::setWidget(QWidget* content)
{
    gridLayout->addWidget(content, 1, 0, 1, contentColumns);
}

void WindowHard::setContentLayout(QLayout* content)
{
    gridLayout->addLayout(content, 1, 0, 1, contentColumns);
}

void WindowHard::close()
{
    if (isWindow()) {
        QWidget::close();
        return;
    }
    emit remove(this);
}

void WindowHard::info()
{
    WindowHard legend(PlainFrame, this);
    legend.setCaption(tr("Легенда"));
    auto* picture = new QLabel;
    picture->setPixmap(QPixmap(QStringLiteral("theme/info.jpg")));
    picture->setAlignment(Qt::AlignCenter);
    legend.setWidget(picture);
    // Centred over the window that opened it, at the size its picture gives it.
    legend.adjustSize();
    QRect place = legend.frameGeometry();
    place.moveCenter(window()->frameGeometry().center());
    legend.move(place.topLeft());
    legend.exec();
}

void WindowHard::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        close();
    event->accept();
}
