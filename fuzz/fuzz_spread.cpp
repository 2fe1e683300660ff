// Spread files: the reader shared by the spread view and the editor's canvas, and the writer.
// Whatever the reader accepts, the writer's bytes read back to the same picture and the same
// zones, and writing those again gives the same bytes.

#include "fuzzsupport.h"
#include "spreadfile.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Fuzz::initialise();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const SpreadFile::ReadResult first = SpreadFile::parse(Fuzz::input(data, size));
    if (first.status != SpreadFile::Status::Ok) {
        FUZZ_CHECK(first.spread.picture.isEmpty() && first.spread.zones.isEmpty());
        return 0;
    }

    const QByteArray written = SpreadFile::toBytes(first.spread);
    const SpreadFile::ReadResult second = SpreadFile::parse(written);
    FUZZ_CHECK(second.status == SpreadFile::Status::Ok);
    FUZZ_CHECK(second.spread.picture == first.spread.picture);
    FUZZ_CHECK(second.spread.zones.size() == first.spread.zones.size());
    for (int i = 0; i < first.spread.zones.size(); ++i)
        FUZZ_CHECK(second.spread.zones.at(i).size() == first.spread.zones.at(i).size());
    // Numbers are written with six significant digits, so only the second write is exact.
    FUZZ_CHECK(SpreadFile::toBytes(second.spread) == written);
    return 0;
}
