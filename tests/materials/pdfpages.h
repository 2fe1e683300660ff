#pragma once

#include <QByteArray>
#include <QStringList>

// What each page of a PDF document shows, in page order: "text" for a page without pictures,
// otherwise "picture WxH", the size in pixels of its first picture. Empty when the bytes are no
// readable PDF.
QStringList pdfPageKinds(const QByteArray& pdf);

// A PDF document of the given pages, each "text" (a line of text) or "picture WxH" (a picture
// of that size at its natural size), as Qt's PDF writer makes them.
QByteArray pdfOfPages(const QStringList& kinds);
