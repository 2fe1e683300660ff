#pragma once

#include <QList>
#include <QVariant>
#include <QWidget>

class QLabel;
class QPushButton;
class ViewerObject;

// The preview column of the Catalogue and Favorites tabs: a header row with the selected
// material's caption and its buttons, over a material viewer in preview mode. The buttons'
// clicks go to the tab's own slots, which use showExtensive and showFavorites.
class PreviewPane final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PreviewPane)

public:
    // withFavorites: the header also offers to add the material to the favorites.
    PreviewPane(bool withFavorites, QWidget* parent);

    // Shows the material whose columns start with caption, type and id, and keeps the columns
    // as the current material; the buttons are enabled from then on.
    void showMaterial(const QList<QVariant>& columns);
    const QList<QVariant>& current() const { return currentMaterial; }

    // Opens the current material in a material window on the current tab.
    void showExtensive();
    // Runs the add-to-favorites window for the current material.
    void showFavorites();

signals:
    // The header's buttons were clicked; the tab that holds the pane decides what follows.
    void extensiveClicked();
    void favoritesClicked();

private:
    QLabel* labelCaption;
    QLabel* labelHeader;
    QPushButton* buttonFavorites = nullptr;
    QPushButton* buttonExtensive;
    ViewerObject* viewerObject;
    QList<QVariant> currentMaterial;
};
