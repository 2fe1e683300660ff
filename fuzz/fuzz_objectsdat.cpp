// The hitzone table "data/objects.dat": Qt's data stream of a QHash<QString, QStringList>, read
// by the first hitzone list of a run. The reader never trusts a count or a length beyond the
// bytes left, and a table it read, written again by QDataStream, reads back the same.

#include "fuzzsupport.h"
#include "hitzoneobjects.h"
#include "viewerhitzone.h"

#include <QDataStream>
#include <QImage>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Fuzz::initialise(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input = Fuzz::input(data, size);
    const HitzoneTable table = parseHitzoneObjects(input);

    // What QDataStream writes for the table reads back to it. (QDataStream's own reading is no
    // reference: Qt 5.15 reserves a string list's count before reading it, so a hostile count
    // asks for gigabytes.)
    QByteArray written;
    QDataStream stream(&written, QIODevice::WriteOnly);
    stream << table;
    FUZZ_CHECK(parseHitzoneObjects(written) == table);

    const QString path = Fuzz::writeScratch(QStringLiteral("data/objects.dat"), input);
    FUZZ_CHECK(readHitzoneObjects(path) == table);

    // The first list of a run reads the file, then looks its hitzone up.
    hitzoneObjects.clear();
    {
        ViewerHitzone list(5, QStringLiteral("012-013"), QImage(8, 8, QImage::Format_RGB32));
    }
    FUZZ_CHECK(hitzoneObjects.contains(hitzoneKey(QStringLiteral("012-013"), 5)));
    FUZZ_CHECK(
        hitzoneObjects.size() == table.size() + !table.contains(hitzoneKey(QStringLiteral("012-013"), 5)));
    return 0;
}
