#pragma once

#include <QIcon>
#include <QMap>
#include <QString>

// Application-wide values filled once at start-up and read by every tab.

// The grade: %2 of the per-user data folder path.
extern const QString gradeCode;
// The course subject title: %1 of the per-user data folder path; set at start-up.
extern QString subjectName;

// Three-letter material group code to translated title (36 groups).
extern QMap<QString, QString> groupNames;
// Group code to icon, for the 23 groups that have one.
extern QMap<QString, QIcon> groupIconsBig;
extern QMap<QString, QIcon> groupIconsSmall;

// Fills groupNames, then groupIconsBig, then groupIconsSmall. Icon paths are made absolute
// against the current directory now, so a later change of directory does not move them.
void fillGroupTables();
