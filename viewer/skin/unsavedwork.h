#pragma once

class QString;
class QWidget;

// The pupil's work that is kept in files of the pupil's folder.
enum class PupilWork
{
    Marks, // "markbook.xml"
    Favorites, // "favorites.xml"
    Comments, // a material's comment file
    Password, // "pupil.keys"
};

// Tells the pupil in one warning box which work could not be saved and why (the system's
// reason), so that a full disk or a read-only folder never passes in silence.
void warnUnsavedWork(QWidget* parent, PupilWork work, const QString& reason);
