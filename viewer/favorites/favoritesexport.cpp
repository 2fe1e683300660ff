#include "favoritesexport.h"

#include "fileio.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

int exportMaterialFiles(const QString& id, const QString& target)
{
    if (!FileIO::isPlainComponent(id))
        return 0;
    const QDir source(QDir::currentPath() + QStringLiteral("/data/objects/") + id);
    QDir destination(target);
    // mkdir fails on an existing folder: a second export of the same material copies nothing.
    if (!destination.mkdir(id) || !destination.cd(id))
        return 0;

    int copied = 0;
    const QFileInfoList files = source.entryInfoList(QDir::Files | QDir::NoSymLinks, QDir::Name);
    for (const QFileInfo& file : files) {
        // QFile::copy never replaces an existing file; a file that fails is skipped.
        if (QFile::copy(file.absoluteFilePath(), destination.filePath(file.fileName())))
            ++copied;
    }
    return copied;
}
