#include "fileio.h"

#include <QFile>
#include <QFileInfo>

namespace FileIO {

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
