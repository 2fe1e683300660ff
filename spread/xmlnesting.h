#pragma once

#include <QByteArray>
#include <QString>

// Elements nest no deeper than this in any file or message the programs read.
constexpr int maxXmlNesting = 1000;

// Where in a text an element starts or ends: line and column as the parsers count them.
struct XmlPosition
{
    qint64 line = 0;
    qint64 column = 0;
};

// True when no element of the XML text lies more than maxDepth elements deep. Qt's DOM parser
// recurses once per level and runs out of stack some ten thousand levels down, so every DOM
// reader of both programs checks this first and treats a deeper document as one that does not
// parse. The check reads the text with QXmlStreamReader, which keeps no stack of its own; it
// stops at the first error and leaves well-formedness to the parser that follows. When the text
// nests deeper and tooDeep is given, it receives where the first element too deep ends its
// start tag.
bool xmlNestingWithin(const QByteArray& xml, int maxDepth = maxXmlNesting, XmlPosition* tooDeep = nullptr);
bool xmlNestingWithin(const QString& xml, int maxDepth = maxXmlNesting, XmlPosition* tooDeep = nullptr);
