#include "pdfjoin.h"

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <exception>
#include <memory>
#include <vector>

QByteArray joinPdfDocuments(const QList<QByteArray>& documents)
{
    try {
        QPDF joined;
        joined.emptyPDF();
        QPDFPageDocumentHelper joinedPages(joined);
        // The pages' contents are copied from their documents only when the joined one is
        // written: every document read, even one that failed half-way, lives until then.
        std::vector<std::unique_ptr<QPDF>> sources;
        int pages = 0;
        for (const QByteArray& document : documents) {
            sources.push_back(std::make_unique<QPDF>());
            QPDF& source = *sources.back();
            source.setSuppressWarnings(true);
            try {
                source.processMemoryFile("part", document.constData(), size_t(document.size()));
                // Its pages are listed before any is added: a document that cannot be read adds none.
                std::vector<QPDFPageObjectHelper> sourcePages = QPDFPageDocumentHelper(source).getAllPages();
                for (QPDFPageObjectHelper& page : sourcePages) {
                    joinedPages.addPage(page, false);
                    ++pages;
                }
            } catch (const std::exception&) {
                continue;
            }
        }
        if (pages == 0)
            return QByteArray();
        QPDFWriter writer(joined);
        writer.setOutputMemory();
        writer.write();
        const std::shared_ptr<Buffer> buffer = writer.getBufferSharedPointer();
        return QByteArray(reinterpret_cast<const char*>(buffer->getBuffer()), int(buffer->getSize()));
    } catch (const std::exception&) {
        return QByteArray();
    }
}
