// A title-history file: reading the four records, pushing a former champion,
// and copying it to and from a slot.
#include <algorithm>

#include "fuzz_common.h"

using namespace bn;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Enter("TEMPO.BHI");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::WriteInput("TEMPO.BHI", data, size);
    const int whole = static_cast<int>(size / kTitleRecordSize);
    for (int t = 0; t < 4 && t < whole; ++t) {
        TitleRecord before;
        fuzz::Check(fuzz::Guard([&before, t] { before = ReadTitleRecord(t); }));
        const TitleBytes bytes = EncodeTitleRecord(before);
        fuzz::Check(EncodeTitleRecord(DecodeTitleRecord(bytes)) == bytes);

        // The newest holder goes in front; the others move down one place.
        fuzz::Check(fuzz::Guard([t] { PushFormerChampion("NEW HOLDER", t); }));
        const TitleRecord after = ReadTitleRecord(t);
        fuzz::Check(after.entries[0] == "NEW HOLDER");
        for (int i = 1; i < 10; ++i) fuzz::Check(after.entries[i] == before.entries[i - 1]);
        // Written back as whole records, four at most.
        fuzz::Check(FileSizeOf("TEMPO.BHI") == std::min(whole, 4) * static_cast<std::int64_t>(kTitleRecordSize));
    }
    if (fuzz::ProbeErrors(size)) fuzz::Check(!fuzz::Guard([whole] { ReadTitleRecord(whole < 4 ? whole : -1); }));
    if (whole >= 4 || fuzz::ProbeErrors(size)) {
        if (fuzz::Guard([] { SaveHistories(2); })) fuzz::Check(fuzz::Guard([] { LoadHistories(2); }));
    }
    return 0;
}
