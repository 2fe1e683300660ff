#include "partprinter.h"

#include <QDir>
#include <QFileInfo>

PartPrinter::PartPrinter(PrinterMode mode)
    : QPrinter(mode)
{ }

QString PartPrinter::beginPart()
{
    if (outputFileName().isEmpty())
        return QString();
    if (chosenFile.isEmpty()) {
        chosenFile = outputFileName();
        return chosenFile;
    }
    // "name.pdf" → "name-<n>.pdf" with the next number that names nothing yet (a link that
    // leads nowhere names something too).
    const QFileInfo chosen(chosenFile);
    const QString suffix = chosen.suffix().isEmpty() ? QString() : QLatin1Char('.') + chosen.suffix();
    QFileInfo part;
    do {
        part.setFile(chosen.dir(),
            chosen.completeBaseName() + QLatin1Char('-') + QString::number(++lastNumber) + suffix);
    } while (part.exists() || part.isSymLink());
    setOutputFileName(part.filePath());
    return part.filePath();
}

QString beginPrintPart(QPrinter* printer)
{
    if (auto* parts = dynamic_cast<PartPrinter*>(printer))
        return parts->beginPart();
    return printer->outputFileName();
}
