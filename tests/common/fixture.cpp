#include "fixture.h"

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtTest>

namespace {

// The web engine's threads read the environment as long as the process runs. Adding or removing
// a variable rebuilds the environment's table under them, and a thread still walking the old one
// crashes; setting a variable that exists only swaps its value. So the data folder variable is
// there from before main, holding what its absence means, and installations only set it.
void defineDataHome()
{
    if (!qEnvironmentVariableIsSet("XDG_DATA_HOME"))
        qputenv("XDG_DATA_HOME",
            QFile::encodeName(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)));
}

} // namespace

Q_CONSTRUCTOR_FUNCTION(defineDataHome)

FixtureInstallation::FixtureInstallation()
    : previousDataHome(qgetenv("XDG_DATA_HOME"))
{
    QVERIFY2(dir.isValid(), "temporary folder");
    QDir(dir.path()).mkpath(QStringLiteral("home"));
    qputenv("XDG_DATA_HOME", path(QStringLiteral("home")).toLocal8Bit());
}

FixtureInstallation::~FixtureInstallation()
{
    if (!previousDir.isEmpty())
        QDir::setCurrent(previousDir);
    qputenv("XDG_DATA_HOME", previousDataHome);
}

QString FixtureInstallation::path(const QString& relative) const
{
    return relative.isEmpty() ? dir.path() : dir.filePath(relative);
}

void FixtureInstallation::write(const QString& relative, const QByteArray& bytes) const
{
    const QString target = path(relative);
    QDir().mkpath(QFileInfo(target).absolutePath());
    QFile file(target);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(target));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

void FixtureInstallation::writeImage(const QString& relative, const QImage& image) const
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QVERIFY2(image.save(&buffer, "PNG"), qPrintable(relative));
    write(relative, bytes);
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray hitzoneTableBytes(const QList<QPair<QString, QStringList>>& entries)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << quint32(entries.size());
    for (const auto& entry : entries)
        stream << entry.first << entry.second;
    return bytes;
}

void FixtureInstallation::enter()
{
    if (previousDir.isEmpty())
        previousDir = QDir::currentPath();
    QDir::setCurrent(dir.path());
}
