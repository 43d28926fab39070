// A roster file: reading records, filling pool rows, the listing, prospects,
// the start of a promotion and the reconciliation with a game in progress.
#include <algorithm>

#include "fuzz_common.h"

using namespace bn;

namespace {

// Checks whatever the last ReadRecord left in game.record: style 1 to 10, category 0 to 2, and
// encoding the decoded bytes gives the same bytes.
void CheckRecord() {
    const WrestlerRecord& r = game.record;
    fuzz::Check(r.style >= 1 && r.style <= 10);
    fuzz::Check(r.category >= 0 && r.category <= 2);
    const WrestlerBytes bytes = EncodeWrestlerRecord(r);
    fuzz::Check(EncodeWrestlerRecord(DecodeWrestlerRecord(bytes)) == bytes);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Enter("BN440F.DAT");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::WriteInput("BN440F.DAT", data, size);
    const int whole = static_cast<int>(size / kWrestlerRecordSize);
    const bool probe = fuzz::ProbeErrors(size);
    SetRandomSeed(1);

    // The saved game of slot 1 plays on this roster file.
    game = GameState{};
    fuzz::Check(fuzz::Guard([] { LoadSlot(0); }));
    // Only the indices below the file's count of whole records are read, and each read must end
    // normally.
    for (int k : {0, 1, 22, 23, 68, 69, 78}) {
        if (k < whole) {
            fuzz::Check(fuzz::Guard([k] { ReadRecord(k); }));
            CheckRecord();
        }
    }
    // On probe inputs an odd count of whole records reads index -1 and an even count reads one
    // past the end; both reads must fail.
    if (probe) fuzz::Check(!fuzz::Guard([whole] { ReadRecord(whole % 2 == 0 ? whole : -1); }));
    // The listing must succeed exactly when the file holds at least 69 whole records; shorter
    // files are listed only on probe inputs, where it must fail.
    if (whole >= 69 || probe) fuzz::Check(fuzz::Guard(ListRosterFile) == (whole >= 69));
    // The first byte picks a slot from 0 to 11, clamped to 1 to 10 for the size test: a first byte
    // of 11 gives slot 11, clamped to 10, so 79 or more records are needed.
    const int slot = size > 0 ? data[0] % 12 : 1;
    if (whole > 68 + std::clamp(slot, 1, 10) || probe) fuzz::Guard([slot] { AddProspectToPool(slot); });
    // The prospect call may fail, but the pool must never grow past its rows.
    fuzz::Check(game.poolLast < kPoolRows);

    if (whole >= kRecordsPerRoster || probe) {
        // Eight rounds of the same two clicks answer the reconciliation's questions; when they run
        // out the call ends and Guard catches it.
        fuzz::Player("click 377 142\nclick 577 420\n", 8);
        fuzz::Guard(ReconcileRoster);
        fuzz::Check(game.rosterEnd >= 1 && game.rosterEnd <= kRosterRows + 1);
        fuzz::Check(game.poolLast >= -1 && game.poolLast < kPoolRows);
    }

    if (whole > kMinRosterCount || probe) {
        game = GameState{};
        game.promotionCode = "WWF";
        game.cheatCode = "???";
        ApplyPreset();
        // When the promotion starts normally, each pool row keeps morale from 0 to 100 and a
        // record number equal to its row.
        if (fuzz::Guard([] { StartPromotion(1.0, 2000); })) {
            for (int p = 0; p <= game.poolLast; ++p) {
                fuzz::Check(game.pool[p].morale >= 0 && game.pool[p].morale <= 100);
                fuzz::Check(game.pool[p].recordNumber == p);
            }
        }
    }
    return 0;
}
