// The rules checked between events (src/checks): a freshly started game keeps
// them all, and each kind of damage is named with its item and value.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "checks/invariants.h"
#include "data/high_scores.h"
#include "data/save_slots.h"
#include "harness.h"
#include "roster_test_util.h"

namespace bn {
namespace {

bool Mentions(const std::vector<std::string>& findings, const std::string& piece) {
    for (const auto& f : findings) {
        if (f.find(piece) != std::string::npos) return true;
    }
    return false;
}

// Every data file the game keeps, as the start-up check would build them, and
// a new ECW game in play.
void AllFilesAndAGame() {
    test::NewRosterGame();
    for (const char* code : {"WWF", "WCW", "FED"}) ResetPromotion(code);
    SelectRosterFile();
    CreateEmptyFile(kSaveFileName);
    for (int slot = 0; slot < kSaveSlots; ++slot) SaveSlot(slot);
    WriteDefaultHighScores();
    for (char letter : {'A', 'B', 'C', 'D', 'E'}) {
        ResetResultHistory(letter, 0);
        ResetTitleHistory(letter);
    }
}

class InvariantsTest : public ::testing::Test {
protected:
    test::TempDir dir_;
    test::Headless headless_;
    Census census_;
    void SetUp() override {
        AllFilesAndAGame();
        ASSERT_EQ(CheckInvariants(game, census_), std::vector<std::string>{});
        ASSERT_FALSE(census_.known.empty());
    }
};

TEST_F(InvariantsTest, WrestlersLostOrListedTwiceAreNamed) {
    // Listed twice: the first pool row copied over the second.
    const RosterEntry saved = game.pool[1];
    game.pool[1] = game.pool[0];
    auto found = CheckWrestlers(game, census_);
    EXPECT_TRUE(Mentions(found, "listed 2 times")) << ::testing::PrintToString(found);
    EXPECT_TRUE(Mentions(found, std::string(game.pool[0].name.View()))) << ::testing::PrintToString(found);
    game.pool[1] = saved;
    census_ = Census{};
    CheckWrestlers(game, census_);

    // Lost: the last pool row dropped while his record still has his name.
    const std::string name(game.pool[static_cast<std::size_t>(game.poolLast)].name.View());
    ClearRow(game.pool[static_cast<std::size_t>(game.poolLast)]);
    --game.poolLast;
    found = CheckWrestlers(game, census_);
    ASSERT_EQ(found.size(), 1u) << ::testing::PrintToString(found);
    EXPECT_TRUE(Mentions(found, "\"" + name + "\" is lost")) << found[0];
}

TEST_F(InvariantsTest, RangesHoldersMoneyAndFilesAreChecked) {
    game.poolLast = static_cast<std::int16_t>(game.poolLast + 1);  // a blank row counted in use
    EXPECT_TRUE(Mentions(CheckRanges(game), "in use but blank"));
    game.poolLast = static_cast<std::int16_t>(game.poolLast - 1);
    game.rosterEnd = 40;
    EXPECT_TRUE(Mentions(CheckRanges(game), "rosterEnd out of range: 40"));
    game.rosterEnd = 1;
    game.roster[5].name = "GHOST";
    EXPECT_TRUE(Mentions(CheckRanges(game), "roster row 5 past rosterEnd 1 holds \"GHOST\""));
    test::NewRosterGame();

    game.primaryChampion = "NOBODY WE KNOW";
    EXPECT_TRUE(Mentions(CheckTitleHolders(game), "primary champion \"NOBODY WE KNOW\" is neither"));
    game.primaryChampion = game.pool[0].name;   // an unsigned wrestler of the promotion
    EXPECT_EQ(CheckTitleHolders(game), std::vector<std::string>{});
    game.primaryChampion = "VACANT";
    game.tagTeamName = "THE DUMMIES";
    EXPECT_TRUE(Mentions(CheckTitleHolders(game), "tag team name \"THE DUMMIES\""));
    game.tagTeamName = "VACANT";
    EXPECT_EQ(CheckTitleHolders(game), std::vector<std::string>{});

    AddToMoney(std::int64_t{1} << 40, MoneyCause::Cheats);
    EXPECT_TRUE(Mentions(CheckMoneyAndPoints(game), "money at the limit"));
    EXPECT_EQ(CheckLedger(game, Ledger()), std::vector<std::string>{});  // the cut is booked
    game.money = 0;  // a change the ledger never saw
    EXPECT_TRUE(Mentions(CheckLedger(game, Ledger()), "ledger books come to 2147483647, money is 0"));
    game.month = 2.0;
    EXPECT_TRUE(Mentions(CheckLedger(game, Ledger()), "ledger's open period at 1.00, the calendar at 2.00"));

    test::WriteBytes(SlotLedgerFile(2), std::vector<unsigned char>(100));
    EXPECT_TRUE(Mentions(CheckFileSizes(game), "GAMEC.LED has 100 bytes, not 10635"));

    std::ofstream(std::string(kSaveFileName), std::ios::app) << 'x';
    EXPECT_TRUE(Mentions(CheckFileSizes(game), "BN4400.SAV has 35613 bytes, not 35612"));
    std::filesystem::remove("GAMEC.HIS");
    EXPECT_TRUE(Mentions(CheckFileSizes(game), "GAMEC.HIS is missing"));
    game.yearIndex = 1;
    EXPECT_TRUE(Mentions(CheckFileSizes(game), "TEMPO.HIS holds 1 years, too few for yearIndex 1"));
}

}  // namespace
}  // namespace bn
