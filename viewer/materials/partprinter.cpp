#include "partprinter.h"

#include "pdfjoin.h"
#include "wholefile.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <utility>

PartPrinter::PartPrinter(PrinterMode mode)
    : QPrinter(mode)
{ }

PartPrinter::~PartPrinter() = default;

QString PartPrinter::beginPart()
{
    if (chosenFile.isEmpty()) {
        if (outputFileName().isEmpty())
            return QString();
        chosenFile = outputFileName();
        partsFolder = std::make_unique<QTemporaryDir>();
    }
    // Without a folder for the parts they print to the null device and finish reports that
    // nothing was printed; an empty name would send them to a real printer instead.
    partFiles.append(partsFolder->isValid()
            ? partsFolder->filePath(QStringLiteral("part-%1.pdf").arg(partFiles.size() + 1))
            : QStringLiteral("/dev/null"));
    setOutputFileName(partFiles.last());
    return partFiles.last();
}

bool PartPrinter::finish(QString* reason)
{
    if (chosenFile.isEmpty())
        return true;
    const QString chosen = std::exchange(chosenFile, QString());
    QList<QByteArray> parts;
    for (const QString& part : qAsConst(partFiles)) {
        // A part that could not print (a page that gave no PDF) has no file and no pages.
        bool read = false;
        const QByteArray bytes = WholeFile::read(part, WholeFile::maxDocumentSize, &read);
        if (read)
            parts.append(bytes);
    }
    partsFolder.reset();
    partFiles.clear();
    setOutputFileName(chosen);
    const QByteArray joined = joinPdfDocuments(parts);
    if (joined.isEmpty()) {
        if (reason)
            *reason = QCoreApplication::translate("PartPrinter", "ни одна страница не напечатана");
        return false;
    }
    return WholeFile::save(chosen, joined, reason);
}

QString beginPrintPart(QPrinter* printer)
{
    if (auto* parts = dynamic_cast<PartPrinter*>(printer))
        return parts->beginPart();
    return printer->outputFileName();
}
