// The size file, the roster file's records, and the rows built from them.
#include <algorithm>

#include "data/files.h"
#include "data/roster.h"
#include "platform/platform.h"

namespace bn {

// Reads the size file as its record 0 and decodes all the promotions' counts at once; CountFor
// picks one of them out.
RosterSizes ReadSizeFile() {
    SizeFileBytes bytes{};
    ReadRecordAt(kSizeFileName, 0, bytes.data(), bytes.size());
    return DecodeRosterSizes(bytes);
}

void WriteSizeFile(const RosterSizes& sizes) {
    const SizeFileBytes bytes = EncodeRosterSizes(sizes);
    WriteRecordAt(kSizeFileName, 0, bytes.data(), bytes.size(), 1);
}

// Gives -1 when game.promotionCode is not one that PromotionIndex recognises, so a caller must not
// use the result as an index without checking.
std::int16_t CountFor(const RosterSizes& sizes) {
    const int index = PromotionIndex(game.promotionCode);
    return index < 0 ? std::int16_t{-1} : sizes.counts[static_cast<std::size_t>(index)];
}

// The decoded record replaces game.record, which FillPoolRow, WriteRecord and the editing screens
// all work on.
void ReadRecord(int k) {
    WrestlerBytes bytes{};
    ReadRecordAt(game.rosterFileName.View(), k, bytes.data(), bytes.size());
    game.record = DecodeWrestlerRecord(bytes);
}

// Encodes game.record, so the record must be read or set up there before this call.
void WriteRecord(int k) {
    const WrestlerBytes bytes = EncodeWrestlerRecord(game.record);
    WriteRecordAt(game.rosterFileName.View(), k, bytes.data(), bytes.size(), kRecordsPerRoster);
}

void FillPoolRow(int row, int k) {
    // The read comes before the range check, so game.record holds record k even when the row is
    // out of range.
    ReadRecord(k);
    if (row < 0 || row >= kPoolRows) return;
    RosterEntry& e = game.pool[static_cast<std::size_t>(row)];
    const WrestlerRecord& r = game.record;
    e.name = r.name;
    e.push = 0;
    e.status = r.category;
    e.disposition = r.disposition;
    e.recordNumber = static_cast<std::int16_t>(k);
    e.primaryTitles = r.primaryTitles;
    e.secondaryTitles = r.secondaryTitles;
    e.tagTitles = r.tagTitles;
    e.tertiaryTitles = r.tertiaryTitles;
    e.morale = static_cast<std::int16_t>(50 + Random(50));
}

void AddProspectToPool(int slot) {
    // Slot 1 maps to kFirstProspectRecord and slot 10 to kFirstProspectRecord + 9; a slot outside
    // 1..10 is moved to the nearer end.
    slot = std::clamp(slot, 1, 10);
    const int record = kFirstProspectRecord - 1 + slot;
    const int row = game.poolLast + 1;
    if (row >= kPoolRows) {
        ReadRecord(record);  // the news still names him
        return;
    }
    // The row is cleared first so that fields FillPoolRow does not set, such as yearPoints, do not
    // keep the previous occupant's values.
    ClearRow(game.pool[static_cast<std::size_t>(row)]);
    FillPoolRow(row, record);
    RosterEntry& e = game.pool[static_cast<std::size_t>(row)];
    e.morale = std::min<std::int16_t>(e.morale, 100);
    ++game.poolLast;
}

void BuildRankingList() {
    int n = 0;
    // The clamps keep the reads inside both tables even if the counters are out of range.
    const int poolLast = std::clamp<int>(game.poolLast, -1, kPoolRows - 1);
    const int rosterEnd = std::clamp<int>(game.rosterEnd, 1, kRosterRows + 1);
    for (int i = 0; i <= poolLast; ++i, ++n) {
        game.rankingNames[n] = game.pool[i].name;
        game.rankingScores[n] = game.pool[i].yearPoints;
    }
    for (int i = 1; i < rosterEnd; ++i, ++n) {
        game.rankingNames[n] = game.roster[i].name;
        game.rankingScores[n] = game.roster[i].yearPoints;
    }
    game.rankingCount = static_cast<std::int16_t>(n);
    // A bubble sort from highest to lowest score that moves each name with its score; because the
    // swap needs a strictly lower score, tied wrestlers stay in their order, with pool wrestlers
    // ahead of roster wrestlers.
    for (int pass = 0; pass < n - 1; ++pass) {
        for (int i = 0; i < n - 1; ++i) {
            if (game.rankingScores[i] < game.rankingScores[i + 1]) {
                std::swap(game.rankingScores[i], game.rankingScores[i + 1]);
                std::swap(game.rankingNames[i], game.rankingNames[i + 1]);
            }
        }
    }
}

}  // namespace bn
