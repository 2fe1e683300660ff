#pragma once

#include <QPrinter>
#include <QString>

// The printer of one print of a material. Every media viewer prints its part with a painter of
// its own. On a real printer each part is a print job of its own; a printer that writes to a file
// would start that file again for every part and keep only the last one. So every part after the
// first goes to a file of its own beside the chosen one: "name.pdf", "name-2.pdf", "name-3.pdf",
// … in print order, never over a file that already exists.
class PartPrinter final : public QPrinter
{
public:
    explicit PartPrinter(PrinterMode mode);

    // Points the printer at the file of the next part and returns it; empty, and nothing
    // changed, when the printer does not write to a file.
    QString beginPart();

private:
    // The file chosen in the print dialog, taken by the first part; empty until then.
    QString chosenFile;
    // The number in the name of the last part's file; the first part's has none.
    int lastNumber = 1;
};

// Called by every media viewer's print slot before it begins its painter: a PartPrinter moves
// on to the next part's file. Returns the file the part is written to, empty when the printer
// does not write to a file.
QString beginPrintPart(QPrinter* printer);
