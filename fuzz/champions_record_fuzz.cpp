// The champions file: reading the records, starting a promotion with its
// champions, and the champions screen of the file options.
#include "fuzz_common.h"

using namespace bn;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Enter("BN4400.CHA");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::WriteInput("BN4400.CHA", data, size);
    const int whole = static_cast<int>(size / kChampionsRecordSize);
    SetRandomSeed(1);
    for (int i = 0; i < 4 && i < whole; ++i) {
        ChampionsRecord c;
        fuzz::Check(fuzz::Guard([&c, i] { c = ReadChampionsRecord(i); }));
        const ChampionsBytes bytes = EncodeChampionsRecord(c);
        fuzz::Check(EncodeChampionsRecord(DecodeChampionsRecord(bytes)) == bytes);
    }
    if (fuzz::ProbeErrors(size)) fuzz::Check(!fuzz::Guard([whole] { ReadChampionsRecord(whole % 2 ? -1 : whole); }));

    static const char* const kCodes[] = {"ECW", "WWF", "WCW", "FED"};
    const int promotion = static_cast<int>(size % 4);
    if (promotion >= whole && !fuzz::ProbeErrors(size)) return 0;
    game = GameState{};
    game.promotionCode = kCodes[promotion];
    game.cheatCode = "???";
    ApplyPreset();
    if (fuzz::Guard([] { StartPromotion(1.0, 2000); })) {
        for (int p = 0; p <= game.poolLast; ++p) {
            fuzz::Check(game.pool[p].morale >= 0 && game.pool[p].morale <= 100);
        }
    }
    // Belt D, then NONE for the first champion, then BACK.
    fuzz::Player("click 320 310\nclick 577 420\nclick 577 420\n", 1);
    fuzz::Guard(NewChampions);
    return 0;
}
