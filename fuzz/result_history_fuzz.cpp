// A result-history file: reading records, copying it to and from a slot,
// appending a year and writing an event's result.
#include <algorithm>

#include "fuzz_common.h"

using namespace bn;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Enter("TEMPO.HIS");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::WriteInput("TEMPO.HIS", data, size);
    const std::int64_t whole = static_cast<std::int64_t>(size / kResultRecordSize);
    for (std::int64_t i : {std::int64_t{0}, whole - 1}) {
        if (i < 0 || i >= whole) continue;
        ResultRecord r;
        fuzz::Check(fuzz::Guard([&r, i] { r = ReadResultRecord(i); }));
        const ResultBytes bytes = EncodeResultRecord(r);
        fuzz::Check(EncodeResultRecord(DecodeResultRecord(bytes)) == bytes);
    }
    if (fuzz::ProbeErrors(size)) fuzz::Check(!fuzz::Guard([whole] { ReadResultRecord(whole % 2 ? -1 : whole); }));

    // A slot's copy holds every whole year of records (a trailing part-year
    // is dropped), and at least a year.
    fuzz::Check(fuzz::Guard([] { SaveHistories(3); }));
    const Bytes copy = ReadWholeFile("GAMEC.HIS");
    const std::int64_t years = whole / kEventsPerYear * kEventsPerYear;
    const auto expected = static_cast<std::size_t>(std::max<std::int64_t>(years, kEventsPerYear)) * kResultRecordSize;
    fuzz::Check(copy.size() == expected);
    fuzz::Check(years == 0 || std::equal(data, data + years * kResultRecordSize, copy.begin()));

    fuzz::WriteInput("GAMED.HIS", data, size);
    fuzz::Check(fuzz::Guard([] { LoadHistories(4); }));
    fuzz::Check(ReadWholeFile("TEMPO.HIS") == copy);

    // A new year follows the whole years (a part-year is dropped).
    fuzz::WriteInput("TEMPO.HIS", data, size);
    fuzz::Check(fuzz::Guard([] { AppendResultYear('E', 1); }));
    const std::int64_t held = years + kEventsPerYear;
    fuzz::Check(FileSizeOf("TEMPO.HIS") == held * static_cast<std::int64_t>(kResultRecordSize));
    // An event's record is written inside the file or just after it, and the
    // file stays whole years.
    const double date = 1.0 + 0.25 * static_cast<double>(size % 48);
    const int yearIndex = static_cast<int>(size % 3);
    const bool inFile = ResultRecordIndex(date, yearIndex) <= held;
    if (inFile || fuzz::ProbeErrors(size)) {
        const bool written = fuzz::Guard([date, yearIndex] {
            WriteEventResult(date, yearIndex, 1, 2, "WORD", "EVENT", {"A", "B", "C", "D", "E", "F"});
        });
        fuzz::Check(written == inFile);
        const std::int64_t yearSize = std::int64_t{kEventsPerYear} * static_cast<std::int64_t>(kResultRecordSize);
        fuzz::Check(FileSizeOf("TEMPO.HIS") % yearSize == 0);
    }
    return 0;
}
