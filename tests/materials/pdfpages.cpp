#include "pdfpages.h"

#include <QBuffer>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

#include <exception>

QStringList pdfPageKinds(const QByteArray& pdf)
{
    QStringList kinds;
    try {
        QPDF document;
        document.setSuppressWarnings(true);
        document.processMemoryFile("printed", pdf.constData(), size_t(pdf.size()));
        for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(document).getAllPages()) {
            const std::map<std::string, QPDFObjectHandle> images = page.getImages();
            if (images.empty()) {
                kinds.append(QStringLiteral("text"));
                continue;
            }
            QPDFObjectHandle image = images.begin()->second;
            image = image.getDict();
            kinds.append(QStringLiteral("picture %1x%2")
                             .arg(image.getKey("/Width").getIntValue())
                             .arg(image.getKey("/Height").getIntValue()));
        }
    } catch (const std::exception&) {
        return QStringList();
    }
    return kinds;
}

QByteArray pdfOfPages(const QStringList& kinds)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    QPainter painter(&writer);
    for (int i = 0; i < kinds.size(); ++i) {
        if (i > 0)
            writer.newPage();
        const QStringList size = kinds.at(i).mid(QStringLiteral("picture ").size()).split(QLatin1Char('x'));
        if (kinds.at(i) == QLatin1String("text") || size.size() != 2) {
            painter.drawText(QPointF(100, 100), QStringLiteral("Страница %1").arg(i + 1));
        } else {
            QImage image(size.at(0).toInt(), size.at(1).toInt(), QImage::Format_RGB32);
            image.fill(Qt::darkGreen);
            painter.drawImage(QPointF(0, 0), image);
        }
    }
    painter.end();
    return bytes;
}
