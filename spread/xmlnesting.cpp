#include "xmlnesting.h"

#include <QXmlStreamReader>

namespace {

bool nestingWithin(QXmlStreamReader& reader, int maxDepth, XmlPosition* tooDeep)
{
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (++depth > maxDepth) {
                if (tooDeep)
                    *tooDeep = { reader.lineNumber(), reader.columnNumber() };
                return false;
            }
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

bool xmlNestingWithin(const QByteArray& xml, int maxDepth, XmlPosition* tooDeep)
{
    QXmlStreamReader reader(xml);
    return nestingWithin(reader, maxDepth, tooDeep);
}

bool xmlNestingWithin(const QString& xml, int maxDepth, XmlPosition* tooDeep)
{
    QXmlStreamReader reader(xml);
    return nestingWithin(reader, maxDepth, tooDeep);
}
