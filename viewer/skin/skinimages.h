#pragma once

#include <QImage>
#include <QString>

// The decoded pictures of the skinned windows, shared by every window of the process: each
// picture file is decoded once, and again only after it has changed on disk, so a material
// window opened later finds its frame decoded. Pictures with an alpha channel come
// premultiplied, the form the painter blends, so that no paint converts them.
namespace SkinImages {

// The picture of a file relative to the current directory; a null image when the path is empty
// or the file is missing or cannot be read.
QImage image(const QString& path);

// Forgets every decoded picture, as a new process starts without them.
void clear();

} // namespace SkinImages
