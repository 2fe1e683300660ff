#include "fileio.h"

#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace FileIO {

bool saveWhole(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size())
        return false;
    return file.commit();
}

bool saveDocument(const QString& path, const QDomDocument& document)
{
    return saveWhole(path, document.toByteArray(4));
}

QByteArray readBounded(const QString& path, qint64 maxSize, bool* ok)
{
    if (ok)
        *ok = false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > maxSize)
        return {};
    // The size was checked above; the second check catches a file that grew meanwhile.
    const QByteArray bytes = file.readAll();
    if (bytes.size() > maxSize || file.error() != QFileDevice::NoError)
        return {};
    if (ok)
        *ok = true;
    return bytes;
}

bool isPlainComponent(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return false;
    return !QFileInfo(name).isAbsolute();
}

QString setAside(const QString& path)
{
    const QString base = path + QLatin1String(".damaged");
    QString target = base;
    for (int n = 1; QFileInfo::exists(target); ++n)
        target = base + QLatin1Char('.') + QString::number(n);
    return QFile::rename(path, target) ? target : QString();
}

} // namespace FileIO
