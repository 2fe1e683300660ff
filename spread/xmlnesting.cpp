#include "xmlnesting.h"

#include <QXmlStreamReader>

namespace {

bool nestingWithin(QXmlStreamReader& reader, int maxDepth)
{
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (++depth > maxDepth)
                return false;
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    return true;
}

} // namespace

bool xmlNestingWithin(const QByteArray& xml, int maxDepth)
{
    QXmlStreamReader reader(xml);
    return nestingWithin(reader, maxDepth);
}

bool xmlNestingWithin(const QString& xml, int maxDepth)
{
    QXmlStreamReader reader(xml);
    return nestingWithin(reader, maxDepth);
}
