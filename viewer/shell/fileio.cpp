#include "fileio.h"

#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextCodec>

namespace FileIO {

bool saveWhole(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size())
        return false;
    return file.commit();
}

bool saveDocument(const QString& path, const QDomDocument& document)
{
    return saveWhole(path, document.toByteArray(4));
}

QByteArray readBounded(const QString& path, qint64 maxSize, bool* ok)
{
    if (ok)
        *ok = false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > maxSize)
        return {};
    // The size was checked above; the second check catches a file that grew meanwhile.
    const QByteArray bytes = file.readAll();
    if (bytes.size() > maxSize || file.error() != QFileDevice::NoError)
        return {};
    if (ok)
        *ok = true;
    return bytes;
}

namespace {

// The index just past the first occurrence of end at or after from; the text's size when there
// is none.
int skipPast(const QString& text, int from, const QString& end)
{
    const int at = text.indexOf(end, from);
    return at < 0 ? text.size() : at + end.size();
}

// Past a document type or other markup declaration: its '>' outside the internal subset.
int skipDeclaration(const QString& text, int from)
{
    int brackets = 0;
    for (int i = from; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('['))
            ++brackets;
        else if (c == QLatin1Char(']'))
            --brackets;
        else if (c == QLatin1Char('>') && brackets <= 0)
            return i + 1;
    }
    return text.size();
}

} // namespace

bool xmlNestingWithin(const QString& xml, int maxDepth)
{
    int depth = 0;
    int i = 0;
    const int n = xml.size();
    while (i < n) {
        if (xml.at(i) != QLatin1Char('<')) {
            ++i;
            continue;
        }
        const QStringRef rest = xml.midRef(i);
        if (rest.startsWith(QLatin1String("</"))) {
            depth = qMax(0, depth - 1);
            i += 2;
        } else if (rest.startsWith(QLatin1String("<!--"))) {
            i = skipPast(xml, i + 4, QStringLiteral("-->"));
        } else if (rest.startsWith(QLatin1String("<![CDATA["))) {
            i = skipPast(xml, i + 9, QStringLiteral("]]>"));
        } else if (rest.startsWith(QLatin1String("<?"))) {
            i = skipPast(xml, i + 2, QStringLiteral("?>"));
        } else if (rest.startsWith(QLatin1String("<!"))) {
            i = skipDeclaration(xml, i + 2);
        } else {
            // A start tag: its '>' outside attribute values; "/>" closes it at once.
            QChar quote;
            int end = i + 1;
            for (; end < n; ++end) {
                const QChar c = xml.at(end);
                if (!quote.isNull()) {
                    if (c == quote)
                        quote = QChar();
                } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
                    quote = c;
                } else if (c == QLatin1Char('>')) {
                    break;
                }
            }
            if (end < n && xml.at(end - 1) != QLatin1Char('/') && ++depth > maxDepth)
                return false;
            i = end + 1;
        }
    }
    return true;
}

bool xmlNestingWithin(const QByteArray& xml, int maxDepth)
{
    QTextCodec* codec = QTextCodec::codecForUtfText(xml, nullptr);
    if (!codec && xml.size() >= 2 && (xml.at(0) == 0 || xml.at(1) == 0))
        codec = QTextCodec::codecForName(xml.at(0) == 0 ? "UTF-16BE" : "UTF-16LE");
    return xmlNestingWithin(codec ? codec->toUnicode(xml) : QString::fromUtf8(xml), maxDepth);
}

bool isPlainComponent(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return false;
    return !QFileInfo(name).isAbsolute();
}

QString setAside(const QString& path)
{
    const QString base = path + QLatin1String(".damaged");
    QString target = base;
    for (int n = 1; QFileInfo::exists(target); ++n)
        target = base + QLatin1Char('.') + QString::number(n);
    return QFile::rename(path, target) ? target : QString();
}

} // namespace FileIO
