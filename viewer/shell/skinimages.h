#pragma once

#include <QImage>
#include <QStringList>

#include <future>

// The decoded pictures of the skinned windows, shared by every window of the process: each
// picture file is decoded once, and again only after it has changed on disk. prefetch() decodes
// files on worker threads, so that the decoding overlaps the rest of the start-up; a picture's
// get() waits for a file still being decoded. Pictures with an alpha channel come
// premultiplied, the form the painter blends, so that no paint converts them. The functions
// are for the GUI thread; a Picture may be read on any thread.
namespace SkinImages {

// A picture that may still be decoding; get() waits for it. A file that was not prefetched is
// decoded by the first get(), on the thread that calls it.
using Picture = std::shared_future<QImage>;

// Starts decoding the files (relative to the current directory) that are not decoded yet.
void prefetch(const QStringList& paths);

// The picture of a file relative to the current directory; a null image when the path is empty
// or the file is missing or cannot be read.
Picture picture(const QString& path);
QImage image(const QString& path);

// Forgets every decoded picture, as a new process starts without them.
void clear();

} // namespace SkinImages
