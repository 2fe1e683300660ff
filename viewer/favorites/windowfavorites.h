#pragma once

#include "windowhard.h"

class Favorites;
class QLineEdit;

// The modal window in which the pupil files one material into the favorites: the favorites
// tree to pick a folder in, a name pre-filled with the material's caption, and an add button.
class WindowFavorites final : public WindowHard
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WindowFavorites)

public:
    WindowFavorites(const QString& id, QWidget* parent);

public slots:
    // Adds the material under the typed name; the window stays open for further additions.
    void addResource();

private:
    Favorites* favoritesWidget;
    QLineEdit* lineEditName;
    QString materialId;
};
