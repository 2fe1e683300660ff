#pragma once

#include <QPrinter>
#include <QString>
#include <QStringList>

#include <memory>

class QTemporaryDir;

// The printer of one print of a material. Every media viewer prints its part with a painter of
// its own. On a real printer each part is a print job of its own. A printer that writes to a
// file would start that file again for every part and keep only the last one: there every part
// goes to a file of its own in a temporary folder, and once all have printed the chosen file
// receives all their pages, each part's pages whole, in print order.
class PartPrinter final : public QPrinter
{
public:
    explicit PartPrinter(PrinterMode mode);
    ~PartPrinter() override;

    // Points the printer at the file of the next part and returns it; empty, and nothing
    // changed, when the printer does not write to a file.
    QString beginPart();

    // Called once every part has printed: writes the parts' pages whole into the chosen file.
    // True when there was nothing to join (a real printer) or the file was written; otherwise
    // the chosen file is left as it was and *reason, when given, says why.
    bool finish(QString* reason = nullptr);

private:
    // The file chosen in the print dialog; empty until the first part.
    QString chosenFile;
    std::unique_ptr<QTemporaryDir> partsFolder;
    // The parts' files, in print order.
    QStringList partFiles;
};

// Called by every media viewer's print slot before it begins its painter: a PartPrinter moves
// on to the next part's file. Returns the file the part is written to, empty when the printer
// does not write to a file.
QString beginPrintPart(QPrinter* printer);
