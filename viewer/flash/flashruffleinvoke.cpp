#include "flashruffleinvoke.h"

#include <QDomDocument>
#include <QDomElement>
#include <QVariantMap>
#include <QXmlStreamWriter>

namespace FlashRuffleInvoke {

namespace {

void writeValue(QXmlStreamWriter& xml, const QVariant& value)
{
    switch (value.userType()) {
    case QMetaType::Bool:
        xml.writeEmptyElement(value.toBool() ? QStringLiteral("true") : QStringLiteral("false"));
        return;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        xml.writeTextElement(QStringLiteral("number"), QString::number(value.toDouble(), 'g', 17));
        return;
    case QMetaType::QVariantList: {
        xml.writeStartElement(QStringLiteral("array"));
        const QVariantList items = value.toList();
        for (int i = 0; i < items.size(); ++i) {
            xml.writeStartElement(QStringLiteral("property"));
            xml.writeAttribute(QStringLiteral("id"), QString::number(i));
            writeValue(xml, items.at(i));
            xml.writeEndElement();
        }
        xml.writeEndElement();
        return;
    }
    case QMetaType::QVariantMap: {
        xml.writeStartElement(QStringLiteral("object"));
        const QVariantMap fields = value.toMap();
        for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
            xml.writeStartElement(QStringLiteral("property"));
            xml.writeAttribute(QStringLiteral("id"), it.key());
            writeValue(xml, it.value());
            xml.writeEndElement();
        }
        xml.writeEndElement();
        return;
    }
    default:
        if (value.isNull())
            xml.writeEmptyElement(QStringLiteral("null"));
        else
            xml.writeTextElement(QStringLiteral("string"), value.toString());
    }
}

QVariant readValue(const QDomElement& element)
{
    const QString tag = element.tagName();
    if (tag == QLatin1String("string"))
        return element.text();
    if (tag == QLatin1String("number"))
        return element.text().toDouble();
    if (tag == QLatin1String("true") || tag == QLatin1String("false"))
        return tag == QLatin1String("true");
    if (tag == QLatin1String("array") || tag == QLatin1String("object")) {
        QVariantList items;
        QVariantMap fields;
        for (QDomElement p = element.firstChildElement(QStringLiteral("property")); !p.isNull();
             p = p.nextSiblingElement(QStringLiteral("property"))) {
            const QVariant item = readValue(p.firstChildElement());
            items.append(item);
            fields.insert(p.attribute(QStringLiteral("id")), item);
        }
        return tag == QLatin1String("array") ? QVariant(items) : QVariant(fields);
    }
    return QVariant();
}

} // namespace

QString wrap(const QString& name, const QVariantList& arguments)
{
    QString text;
    QXmlStreamWriter xml(&text);
    xml.writeStartElement(QStringLiteral("invoke"));
    xml.writeAttribute(QStringLiteral("name"), name);
    xml.writeAttribute(QStringLiteral("returntype"), QStringLiteral("xml"));
    xml.writeStartElement(QStringLiteral("arguments"));
    for (const QVariant& argument : arguments)
        writeValue(xml, argument);
    xml.writeEndElement();
    xml.writeEndElement();
    return text;
}

bool parse(const QString& text, QString* name, QVariantList* arguments)
{
    QDomDocument document;
    if (!document.setContent(text))
        return false;
    const QDomElement root = document.documentElement();
    const QString function = root.attribute(QStringLiteral("name"));
    if (root.tagName() != QLatin1String("invoke") || function.isEmpty())
        return false;
    QVariantList values;
    const QDomElement list = root.firstChildElement(QStringLiteral("arguments"));
    for (QDomElement e = list.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        values.append(readValue(e));
    *name = function;
    *arguments = values;
    return true;
}

} // namespace FlashRuffleInvoke
