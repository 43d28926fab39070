// The size file: reading the counts, and adding and deleting a wrestler.
#include "fuzz_common.h"

using namespace bn;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Enter("BN4400.SIZ");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::WriteInput("BN4400.SIZ", data, size);
    // A short file is tried only on probe inputs, where its read must fail.
    if (size < kSizeFileSize && !fuzz::ProbeErrors(size)) return 0;
    game = GameState{};
    RosterSizes sizes;
    // A failed read is allowed only for a file shorter than a whole size file.
    if (!fuzz::Guard([&sizes] { sizes = ReadSizeFile(); })) {
        fuzz::Check(size < kSizeFileSize);
        return 0;
    }
    for (std::int16_t c : sizes.counts) fuzz::Check(c >= kMinRosterCount && c <= kMaxRosterCount);

    // The input's size picks the promotion; NON has no count, so CountFor gives -1 for it.
    static const char* const kCodes[] = {"ECW", "WWF", "WCW", "FED", "NON"};
    game.promotionCode = kCodes[size % 5];
    SelectRosterFile();
    const std::int16_t before = CountFor(sizes);
    fuzz::Check(game.promotionCode == "NON" ? before == -1 : before == sizes.counts[size % 5]);

    fuzz::Player("click 577 420\n", 1);
    fuzz::Check(fuzz::Guard(AddWrestler));
    if (before >= 0) {
        const std::int16_t after = CountFor(ReadSizeFile());
        // Adding raises the count by one unless it is already above 67: 67 becomes 68, while 68
        // stays 68.
        fuzz::Check(after == (before > 67 ? before : before + 1));
    }
    // The clicks answer the delete screen, and the call must end normally.
    fuzz::Player("click 263 272\nclick 577 420\n", 1);
    fuzz::Check(fuzz::Guard(DeleteWrestler));
    return 0;
}
