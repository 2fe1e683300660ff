#include "previewpane.h"

#include "sheethost.h"
#include "treecolumns.h"
#include "viewerobject.h"
#include "windowfavorites.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLabel* headerLabel(const QString& name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    return label;
}

QPushButton* headerButton(const QString& name, const QString& toolTip, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setEnabled(false);
    button->setFixedSize(18, 24);
    button->setToolTip(toolTip);
    return button;
}

} // namespace

PreviewPane::PreviewPane(bool withFavorites, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("widget_object"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);

    labelCaption = headerLabel(QStringLiteral("label_caption"), this);
    auto* header = new QHBoxLayout(labelCaption);
    header->setContentsMargins(0, 0, 0, 0);
    labelHeader = headerLabel(QStringLiteral("label_hdr"), labelCaption);
    header->addWidget(labelHeader, 0);
    if (withFavorites) {
        buttonFavorites
            = headerButton(QStringLiteral("button_favorites"), tr("Добавить в избранное"), labelCaption);
        header->addWidget(buttonFavorites, 0, Qt::AlignTop);
        connect(buttonFavorites, &QPushButton::clicked, this, &PreviewPane::favoritesClicked);
    }
    buttonExtensive
        = headerButton(QStringLiteral("button_extensive"), tr("Расширенный режим просмотра"), labelCaption);
    header->addWidget(buttonExtensive, 0, Qt::AlignTop);
    connect(buttonExtensive, &QPushButton::clicked, this, &PreviewPane::extensiveClicked);
    header->addSpacing(5);
    column->addWidget(labelCaption);

    viewerObject = new ViewerObject(ViewerObject::PreviewMode, this);
    column->addWidget(viewerObject, 1);
}

void PreviewPane::showMaterial(const QList<QVariant>& columns)
{
    buttonExtensive->setEnabled(true);
    if (buttonFavorites)
        buttonFavorites->setEnabled(true);
    currentMaterial = columns;
    labelHeader->setText(QStringLiteral("  %1").arg(columns.value(ContentColumn::Caption).toString()));
    viewerObject->loadObject(columns.value(ContentColumn::MaterialId).toString());
}

void PreviewPane::showExtensive()
{
    if (currentMaterial.isEmpty() || !windowMain)
        return;
    windowMain->createWidgetInSheet(currentMaterial.value(ContentColumn::MaterialId).toString());
}

void PreviewPane::showFavorites()
{
    if (currentMaterial.isEmpty())
        return;
    WindowFavorites window(currentMaterial.value(ContentColumn::MaterialId).toString(), this);
    window.exec();
}
