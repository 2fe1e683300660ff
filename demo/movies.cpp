#include "movies.h"

#include "generator.h"

#include <QFile>
#include <QTextStream>

namespace {

QString compiledMovie(const QString& movie)
{
    return QDir(QStringLiteral(DEMO_MOVIES)).filePath(movie);
}

} // namespace

void writeMovie(const QDir& root, const QString& movie, const QString& relative)
{
    QFile file(compiledMovie(movie));
    if (!file.exists()) {
        QTextStream(stderr) << "no Flash movie " << movie << " (haxe was not installed at build time)\n";
        return;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        reportFailure(file.fileName(), file.errorString());
        return;
    }
    writeFile(root, relative, file.readAll());
}

void writeMovies(const QDir& root)
{
    writeMovie(root, QStringLiteral("content.swf"), QStringLiteral("data/content.swf"));
    writeMovie(root, QStringLiteral("introduction.swf"), QStringLiteral("data/introduction.swf"));
}
