#pragma once

#include <QDir>
#include <QString>

// The questions of the demo's tests. Every test plays the same quiz movie, which reads them from
// this file of its own material folder (named by the movie's "param" item).
inline const QString quizFile = QStringLiteral("questions.xml");

// Writes the questions of the test id as quizFile into folder under root. A test without
// questions of its own is reported as a failed write.
bool writeQuiz(const QDir& root, const QString& folder, const QString& id);
