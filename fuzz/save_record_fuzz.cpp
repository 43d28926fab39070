// The save file: loading a slot, the slot list, and what the game does next
// with a loaded state (calendar, sorting, rankings, a change of job, the
// reconciliation with the roster file).
#include "fuzz_common.h"

using namespace bn;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Enter("BN4400.SAV");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::WriteInput("BN4400.SAV", data, size);
    const int whole = static_cast<int>(size / kSaveRecordSize);
    SetRandomSeed(1);
    if (whole >= kSaveSlots || fuzz::ProbeErrors(size)) {
        game = GameState{};
        fuzz::Player("click 577 420\n", 1);
        fuzz::Check(fuzz::Guard(SlotList) == (whole >= kSaveSlots));
    }

    for (int slot = 0; slot < kSaveSlots; ++slot) {
        game = GameState{};
        if (slot >= whole) {
            if (fuzz::ProbeErrors(size)) fuzz::Check(!fuzz::Guard([slot] { LoadSlot(slot); }));
            break;
        }
        fuzz::Check(fuzz::Guard([slot] { LoadSlot(slot); }));
        // Everything that indexes with a loaded value is in range.
        fuzz::Check(game.rosterEnd >= 1 && game.rosterEnd <= kRosterRows + 1);
        fuzz::Check(game.poolLast >= -1 && game.poolLast < kPoolRows);
        fuzz::Check(game.prospectSlot >= 1 && game.prospectSlot <= 10);
        fuzz::Check(game.currentSponsor >= 0 && game.currentSponsor <= 15);
        fuzz::Check(game.month >= 1.0 && game.month <= 12.75);
        fuzz::Check(game.calendarYear == game.yearIndex + 2000);

        // What is read is written back unchanged.
        const SaveBytes bytes = EncodeSaveRecord(game);
        GameState again;
        DecodeSaveRecord(bytes, again);
        fuzz::Check(EncodeSaveRecord(again) == bytes);

        BuildRankingList();
        fuzz::Check(game.rankingCount == game.poolLast + game.rosterEnd);
        SortRoster();
        SortPool();
        (void)MonthName(game.month);
        (void)ResultRecordIndex(game.month, game.yearIndex);
        ListPool();
        game.eventKind = static_cast<std::int16_t>(1 + slot % 2);
        for (int i = 0; i < 4; ++i) AdvanceCalendar();

        fuzz::Player("click 263 142\nclick 577 420\n", 8);
        fuzz::Guard(ReconcileRoster);
        fuzz::Check(game.rosterEnd >= 1 && game.rosterEnd <= kRosterRows + 1);
        fuzz::Check(game.poolLast >= -1 && game.poolLast < kPoolRows);

        if (slot == 3) {
            fuzz::Guard([] { StartPromotion(game.month, game.yearIndex + 2001); });
            fuzz::Check(game.poolLast >= -1 && game.poolLast < kPoolRows);
            fuzz::Check(game.prospectSlot >= 1 && game.prospectSlot <= 10);
        }
    }
    return 0;
}
