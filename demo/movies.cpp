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

void writeNavigationMovie(
    const QDir& root, const QString& folder, const QString& action, const QString& target)
{
    const QString movie = action + QStringLiteral(".swf");
    writeMovie(root, movie, folder + QLatin1Char('/') + movie);
    writeFile(root, folder + QStringLiteral("/target.txt"), target.toUtf8());
}

void writeMovies(const QDir& root)
{
    writeMovie(root, QStringLiteral("content.swf"), QStringLiteral("data/content.swf"));
    writeMovie(root, QStringLiteral("introduction.swf"), QStringLiteral("data/introduction.swf"));
}
