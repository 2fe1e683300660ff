#include "spreadfile.h"
#include "wholefile.h"
#include "xmlnesting.h"

#include <QDomDocument>
#include <QStringList>
#include <QtMath>

#include <array>
#include <charconv>

namespace {

const QString rootTag = QStringLiteral("doublepage");
const QString zoneTag = QStringLiteral("hitzone");
const QString fileAttribute = QStringLiteral("file");
const QString numberAttribute = QStringLiteral("number");
const QChar separator = QLatin1Char(',');

// A coordinate that does not convert, or converts to infinity or NaN, counts as 0: it could
// never be a place on the picture.
double coordinate(const QString& part)
{
    bool ok = false;
    const double value = part.toDouble(&ok);
    return ok && qIsFinite(value) ? value : 0.0;
}

// The zone's text split at every comma, empty parts kept; an odd count of parts gives no zone.
bool readZone(const QString& text, QPolygonF* zone)
{
    const QStringList parts = text.split(separator, Qt::KeepEmptyParts);
    if (parts.size() % 2 != 0)
        return false;
    zone->reserve(parts.size() / 2);
    for (int i = 0; i < parts.size(); i += 2)
        zone->append(QPointF(coordinate(parts.at(i)), coordinate(parts.at(i + 1))));
    return true;
}

// printf's %g at precision 6 in the POSIX locale, whatever the process locale: to_chars is
// printf in the "C" locale, so exact decimal ties round to even and -0 stays "-0".
QString number(double value)
{
    std::array<char, 32> text {};
    const std::to_chars_result end
        = std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::general, 6);
    return QString::fromLatin1(text.data(), int(end.ptr - text.data()));
}

QString zoneText(const QPolygonF& zone)
{
    QStringList numbers;
    numbers.reserve(zone.size() * 2);
    for (const QPointF& point : zone) {
        numbers.append(number(point.x()));
        numbers.append(number(point.y()));
    }
    return numbers.join(separator);
}

} // namespace

namespace SpreadFile {

ReadResult read(const QString& path)
{
    bool read = false;
    const QByteArray bytes = WholeFile::read(path, WholeFile::maxDocumentSize, &read);
    return read ? parse(bytes) : ReadResult();
}

ReadResult parse(const QByteArray& bytes)
{
    ReadResult result;
    QDomDocument document;
    if (!xmlNestingWithin(bytes) || !document.setContent(bytes))
        return result;
    const QDomElement root = document.documentElement();
    if (root.tagName() != rootTag) {
        result.status = Status::WrongRoot;
        return result;
    }
    result.status = Status::Ok;
    result.spread.picture = root.attribute(fileAttribute);
    for (QDomElement element = root.firstChildElement(zoneTag); !element.isNull();
         element = element.nextSiblingElement(zoneTag)) {
        QPolygonF zone;
        if (readZone(element.text(), &zone))
            result.spread.zones.append(zone);
    }
    return result;
}

QByteArray toBytes(const Spread& spread)
{
    QDomDocument document;
    QDomElement root = document.createElement(rootTag);
    root.setAttribute(fileAttribute, spread.picture);
    document.appendChild(root);
    for (int i = 0; i < spread.zones.size(); ++i) {
        QDomElement zone = document.createElement(zoneTag);
        zone.setAttribute(numberAttribute, i + 1);
        zone.appendChild(document.createTextNode(zoneText(spread.zones.at(i))));
        root.appendChild(zone);
    }
    return document.toByteArray(4);
}

bool write(const QString& path, const Spread& spread, QString* errorString)
{
    return WholeFile::save(path, toBytes(spread), errorString);
}

QString storedPicturePath(const QString& picturePath)
{
    const int start = picturePath.indexOf(QLatin1String("data/"));
    return start < 0 ? QString() : picturePath.mid(start);
}

} // namespace SpreadFile
