#include "contentroot.h"

#include <QDir>
#include <QFileInfo>

namespace ContentRoot {

QString folder()
{
    return QDir::current().canonicalPath();
}

QString file(const QString& path)
{
    const QString root = folder();
    if (root.isEmpty() || path.isEmpty())
        return QString();
    const QString canonical = QFileInfo(QDir(root).filePath(path)).canonicalFilePath();
    if (canonical.isEmpty() || !QFileInfo(canonical).isFile())
        return QString();
    return canonical.startsWith(root + QLatin1Char('/')) ? canonical : QString();
}

} // namespace ContentRoot
