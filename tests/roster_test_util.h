// Helpers for the tests of hiring, contracts and releases: a new game on real
// roster files, and the check that every wrestler on file has exactly one row.
#pragma once

#include <map>
#include <string>

#include "data/game_state.h"
#include "data/files.h"
#include "data/history.h"
#include "data/presets.h"
#include "data/records.h"
#include "data/roster.h"
#include "data_test_util.h"
#include "harness.h"

namespace bn::test {

// A new ECW game on freshly reset files, every regular wrestler paid `wage`,
// with ten million dollars in the bank.
inline void NewRosterGame(std::int32_t wage = 20000) {
    CreateSizeAndChampionsFiles();
    ResetPromotion("ECW");
    SelectRosterFile();
    Bytes file = ReadWholeFile(game.rosterFileName.View());
    for (std::size_t k = 0; k <= 22; ++k) {
        for (std::size_t i = 0; i < 4; ++i) {
            file[k * kWrestlerRecordSize + 190 + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(wage) >> (8 * i));
        }
    }
    ReplaceFile(game.rosterFileName.View(), file);
    NewGame("ECW");
    game.money = 10000000;
    ResetLedger();
    SortPool();
}

// The row of the named wrestler in the roster (1..) or -1.
inline int RosterRowOf(const std::string& name) {
    for (int r = 1; r < game.rosterEnd; ++r) {
        if (game.roster[static_cast<std::size_t>(r)].name == name) return r;
    }
    return -1;
}
inline int PoolRowOf(const std::string& name) {
    for (int p = 0; p <= game.poolLast; ++p) {
        if (game.pool[static_cast<std::size_t>(p)].name == name) return p;
    }
    return -1;
}

// Every wrestler of the roster file (regular records 0..count with a name, and
// prospects that joined) is described by exactly one row, in the pool or on
// the roster; rows past the ends are empty.
inline void ExpectOneRowPerWrestler() {
    const int count = CountFor(ReadSizeFile());
    std::map<int, int> rowsOf;
    auto visit = [&](const RosterEntry& row, const char* table, int index) {
        EXPECT_FALSE(row.name.Blank()) << table << " row " << index << " in use but empty";
        ++rowsOf[row.recordNumber];
        ReadRecord(row.recordNumber);
        EXPECT_EQ(game.record.name, row.name) << table << " row " << index;
    };
    ASSERT_GE(game.poolLast, -1);
    ASSERT_LT(game.poolLast, kPoolRows);
    ASSERT_GE(game.rosterEnd, 1);
    ASSERT_LE(game.rosterEnd, kRosterRows + 1);
    for (int p = 0; p <= game.poolLast; ++p) visit(game.pool[static_cast<std::size_t>(p)], "pool", p);
    for (int r = 1; r < game.rosterEnd; ++r) visit(game.roster[static_cast<std::size_t>(r)], "roster", r);
    for (int p = game.poolLast + 1; p < kPoolRows; ++p) EXPECT_TRUE(game.pool[static_cast<std::size_t>(p)].name.Blank()) << p;
    for (int r = game.rosterEnd; r <= kRosterRows; ++r) {
        EXPECT_TRUE(game.roster[static_cast<std::size_t>(r)].name.Blank()) << r;
    }
    for (const auto& [record, rows] : rowsOf) {
        EXPECT_EQ(rows, 1) << "record " << record;
        EXPECT_TRUE(record <= count || record >= kFirstProspectRecord) << "record " << record;
    }
    for (int k = 0; k <= count; ++k) {
        ReadRecord(k);
        if (!game.record.name.Blank()) {
            EXPECT_EQ(rowsOf[k], 1) << "record " << k;
        }
    }
}

// The roster's names are in order.
inline void ExpectRosterSorted() {
    for (int r = 1; r + 1 < game.rosterEnd; ++r) {
        EXPECT_LE(game.roster[static_cast<std::size_t>(r)].name.View(),
                  game.roster[static_cast<std::size_t>(r + 1)].name.View());
    }
}

// The most recent former holder in a title's history.
inline std::string LastFormerHolder(int title) { return ReadTitleRecord(title).entries[0].Str(); }

// Script lines: a pool row of the hiring list (rows 0..22 of the first
// column), a roster grid row.
inline std::string ClickPoolRow(int k) { return "click 100 " + std::to_string(52 + 15 * k) + "\n"; }
inline std::string ClickRosterRow(int r) {
    const int k = (r - 1) % 11;
    return "click " + std::to_string(r <= 11 ? 165 : 475) + " " + std::to_string(62 + 30 * k) + "\n";
}

}  // namespace bn::test
