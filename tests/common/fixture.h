#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A small content installation in a temporary folder. While it lives, the per-user data
// folder (XDG data home) points into it, so no test touches the real home folder; when it goes,
// the folder variable is set back to what it held, and is never removed from the environment.
class FixtureInstallation final
{
    Q_DISABLE_COPY_MOVE(FixtureInstallation)

public:
    FixtureInstallation();
    ~FixtureInstallation();

    // Absolute path of a file or folder inside the installation.
    QString path(const QString& relative = QString()) const;

    // Writes a whole file, creating its folders.
    void write(const QString& relative, const QByteArray& bytes) const;
    // Writes a picture as PNG, creating its folders.
    void writeImage(const QString& relative, const QImage& image) const;

    // Makes the installation the current directory until the fixture is destroyed.
    void enter();

private:
    QTemporaryDir dir;
    QString previousDir;
    QByteArray previousDataHome;
};

// The whole content of the file at path; empty when it cannot be read.
QByteArray fileBytes(const QString& path);

// A hitzone table file ("data/objects.dat") holding the entries one by one in the given order,
// as QDataStream writes a hash.
QByteArray hitzoneTableBytes(const QList<QPair<QString, QStringList>>& entries);
