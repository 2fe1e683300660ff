#include "generator.h"
#include "wholefile.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>
#include <QTextStream>

namespace {

bool failed = false;

} // namespace

bool reportFailure(const QString& path, const QString& reason)
{
    QTextStream(stderr) << "demo_generator: " << path << ": " << reason << "\n";
    failed = true;
    return false;
}

bool writeFile(const QDir& root, const QString& relative, const QByteArray& bytes)
{
    const QString path = root.absoluteFilePath(relative);
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return reportFailure(path, QStringLiteral("cannot create its folder"));
    QString reason;
    return WholeFile::save(path, bytes, &reason) || reportFailure(path, reason);
}

bool writeImage(const QDir& root, const QString& relative, const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const QByteArray format = QFileInfo(relative).suffix().toLatin1();
    QImageWriter writer(&buffer, format);
    // A quality for photographs; for PNG it would only weaken the compression.
    if (format == "jpg")
        writer.setQuality(92);
    if (!writer.write(image))
        return reportFailure(root.absoluteFilePath(relative), writer.errorString());
    return writeFile(root, relative, bytes);
}

bool generationFailed()
{
    return failed;
}
