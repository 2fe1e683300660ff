#pragma once

#include "fixture.h"
#include "pupilsession.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <memory>

class QWidget;

// A content installation for the navigation tabs: contents with chapters, materials and tests,
// material folders, and a logged-in pupil's folder. Entering it builds the shared contents
// models and the group tables; leaving it frees every shared model again.
class NavigationFixture final
{
    Q_DISABLE_COPY_MOVE(NavigationFixture)

public:
    NavigationFixture();

    // The pupil's folder, which pupilDir points at.
    QString pupilPath(const QString& file = QString()) const;

    FixtureInstallation installation;

private:
    std::unique_ptr<PupilSession> session;
};

// While it lives, answers the modal message boxes: clicks the button captioned buttonText, or
// closes the box when no button has that caption, and keeps each box's title and text.
class MessageBoxAnswer final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MessageBoxAnswer)

public:
    explicit MessageBoxAnswer(const QString& buttonText);

    QStringList titles;
    QStringList texts;

private:
    void answer();

    QString buttonText;
    QTimer timer;
};
