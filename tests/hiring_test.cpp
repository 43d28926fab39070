// Hiring from the pool: the board's ban, fees, contracts, morale, a full
// roster's replacement and the roster/pool bookkeeping.
#include <algorithm>

#include "kit/kit.h"
#include "roster/hiring.h"
#include "roster_test_util.h"

namespace bn {
namespace {

using test::ClickPoolRow;
using test::ClickRosterRow;
using test::Headless;
using test::TempDir;

// kNo and kBack are the same click; whether it means NO or BACK depends on which screen is
// showing.
const char* const kYes = "click 473 422\n";
const char* const kNo = "click 577 422\n";
const char* const kBack = "click 577 422\n";

TEST(Hiring, UntilTheRosterIsFullThenByReplacement) {
    TempDir dir;
    Headless h;
    test::NewRosterGame(20000);
    const std::int32_t money = game.money;

    std::string script;
    // Each of the 22 hires clicks pool row 0 and then YES.
    for (int i = 0; i < 22; ++i) script += ClickPoolRow(0) + kYes;
    h.SetScript(script);
    for (int i = 0; i < 22; ++i) {
        // The pool is sorted before row 0 is read, so wanted is the wrestler the scripted click on
        // row 0 is expected to sign.
        SortPool();
        const RosterEntry wanted = game.pool[0];
        ASSERT_FALSE(h.Run([] { HireWrestler(); }).halted) << i;
        // After i+1 signings rows 1 to i+1 are filled, so rosterEnd is one past them; for example
        // i = 0 gives rosterEnd 2 and poolLast 21.
        ASSERT_EQ(game.rosterEnd, i + 2);
        ASSERT_EQ(game.poolLast, 21 - i);
        const int r = test::RosterRowOf(wanted.name.Str());
        ASSERT_GT(r, 0) << wanted.name.Str();
        const RosterEntry& row = game.roster[static_cast<std::size_t>(r)];
        // Signing adds 20 to morale, capped at 100, so an interest of 90 gives 100.
        EXPECT_EQ(row.morale, std::min(wanted.morale + 20, 100));
        EXPECT_GE(row.contractMonths, 24);
        EXPECT_LE(row.contractMonths, 36);
        EXPECT_EQ(row.yearPoints, 0);  // a wrestler fresh from the file starts ranking
        EXPECT_EQ(test::PoolRowOf(wanted.name.Str()), -1);
        test::ExpectOneRowPerWrestler();
    }
    // Everybody's interest was 50 or more: nobody asked for a fee.
    EXPECT_EQ(game.money, money);
    EXPECT_EQ(game.rosterEnd, 23);

    // The roster is full: the last pool wrestler replaces roster row 1, a happy
    // wrestler who is paid the rest of his contract.
    game.roster[1].morale = 41;
    // Morale 41 is above the 40 cut-off, so this wrestler is bought out: 10 months at 20,000 gives
    // 200,000.
    game.roster[1].contractMonths = 10;
    const RosterEntry leaving = game.roster[1];
    const RosterEntry joining = game.pool[0];
    // Pool row 0, then YES, then roster row 1 on the replacement grid.
    h.SetScript(ClickPoolRow(0) + kYes + ClickRosterRow(1));
    h.ClearTranscript();
    ASSERT_FALSE(h.Run([] { HireWrestler(); }).halted);
    EXPECT_TRUE(h.Has("DrawText 40 424 9/1 LC \"WHO DO YOU WANT TO REPLACE?\""));
    EXPECT_EQ(game.money, money - 200000);
    EXPECT_EQ(game.rosterEnd, 23);
    EXPECT_EQ(game.poolLast, 0);
    EXPECT_EQ(game.pool[0].name, leaving.name);
    // The wrestler going back to the pool loses 30 morale, so 41 becomes 11.
    EXPECT_EQ(game.pool[0].morale, 11);
    const int r = test::RosterRowOf(joining.name.Str());
    ASSERT_GT(r, 0);
    EXPECT_EQ(game.roster[static_cast<std::size_t>(r)].morale, std::min(joining.morale + 20, 100));
    EXPECT_EQ(game.roster[static_cast<std::size_t>(r)].yearPoints, -100);  // kept from the pool
    test::ExpectRosterSorted();
    test::ExpectOneRowPerWrestler();
}

TEST(Hiring, InterestDecidesTheFeeAndTheStartingMorale) {
    struct Case {
        int interest;
        const char* line;
        int fee, morale;
    };
    // 31 and 30 sit on either side of the fee cut-off. Starting morale is min(interest + 20, 100):
    // 31 gives 51, 30 gives 50, 90 gives 100 and -5 gives 15.
    const Case cases[] = {
        {31, "SIGN THIS WRESTLER?", 0, 51},
        {30, "WANTS $500,000 TO SIGN!", 500000, 50},
        {90, "SIGN THIS WRESTLER?", 0, 100},
        {-5, "WANTS $500,000 TO SIGN!", 500000, 15},  // a released champion's grudge
    };
    TempDir dir;
    for (const Case& c : cases) {
        Headless h(ClickPoolRow(0) + kYes);
        test::NewRosterGame();
        // With the fee, 100 - 500,000 leaves a balance of -499,900.
        game.money = 100;  // the fee may take the balance below zero
        game.pool[0].morale = static_cast<std::int16_t>(c.interest);
        const std::string name = game.pool[0].name.Str();
        ASSERT_FALSE(h.Run([] { HireWrestler(); }).halted);
        EXPECT_TRUE(h.Has(std::string("DrawText 40 422 9/1 LC \"") + c.line + "\"")) << c.interest;
        EXPECT_EQ(game.money, 100 - c.fee) << c.interest;
        ASSERT_EQ(game.rosterEnd, 2);
        EXPECT_EQ(game.roster[1].name, name);
        EXPECT_EQ(game.roster[1].morale, c.morale) << c.interest;
        test::ExpectOneRowPerWrestler();
    }
}

TEST(Hiring, TheOfferScreen) {
    TempDir dir;
    Headless h(ClickPoolRow(3) + kNo);
    test::NewRosterGame(15001);
    // Making pool row 3 the primary champion makes the profile show the championship banner.
    game.primaryChampion = game.pool[3].name;
    const GameState before = game;
    ASSERT_FALSE(h.Run([] { HireWrestler(); }).halted);
    // The hiring list with its button and caption.
    EXPECT_TRUE(h.Has("DrawText 577 422 9/1 CC \"BACK\""));
    EXPECT_TRUE(h.Has("DrawText 30 422 9/1 LC \"SELECT WRESTLER\""));
    // The profile in its hire form, then YES and NO.
    const std::string name = before.pool[3].name.Str();
    EXPECT_TRUE(h.Has("DrawText 320 55 9/1 CC \"" + name + " (BOTH)\""));
    // The offer clears the screen, then the profile clears it again with its banner.
    const auto lines = h.Lines();
    const auto heading = std::find(lines.begin(), lines.end(), "DrawText 320 55 9/1 CC \"" + name + " (BOTH)\"");
    // At least three lines must come before the heading, so the two clear lines looked up below
    // lie inside the transcript.
    ASSERT_GE(heading - lines.begin(), 3);
    EXPECT_EQ(*(heading - 3), "clear");
    EXPECT_EQ(*(heading - 2), "clear");
    EXPECT_FALSE(h.Has("rect 20 35 620 71"));
    EXPECT_TRUE(h.Has("DrawSmallText 320 80 10/2 CC \"" + game.titleNames[0].fullName + " CHAMPION\""));
    EXPECT_TRUE(h.Has("DrawText 205 262 9/1 LT \"NONE\""));
    // 15001 is odd, so the TV figure of 7501 shows that halving the fee rounds up.
    EXPECT_TRUE(h.Has("\"HE WILL SIGN FOR $15001 PER PAY-PER-VIEW,$7501 PER TV SHOW.\""));
    EXPECT_TRUE(h.Has("rect 426 400 520 440 12"));
    EXPECT_TRUE(h.Has("DrawText 473 422 9/1 CC \"YES\""));
    EXPECT_TRUE(h.Has("DrawText 577 422 9/1 CC \"NO\""));
    // NO signs nobody.
    EXPECT_EQ(game.rosterEnd, 1);
    EXPECT_EQ(game.poolLast, before.poolLast);
    EXPECT_EQ(game.money, before.money);
    EXPECT_EQ(game.pool[3].name, name);
}

TEST(Hiring, TheBoardBansHiringWithoutMoney) {
    TempDir dir;
    // Both a zero and a negative balance trigger the ban.
    for (std::int32_t money : {0, -1}) {
        // A single click on NEXT dismisses the board's message.
        Headless h("click 577 422\n");
        test::NewRosterGame();
        game.money = money;
        ASSERT_FALSE(h.Run([] { HireWrestler(); }).halted);
        EXPECT_TRUE(h.Has("DrawText 320 60 12/4 CC \"MESSAGE FROM THE BOARD\""));
        EXPECT_TRUE(h.Has(
            "DrawSmallText 40 100 9/1 LT \"DUE TO OUR FINANCIAL PROBLEMS, WE HAVE BEEN FORCED TO BAN YOU FROM\""));
        EXPECT_TRUE(h.Has("DrawSmallText 40 140 9/1 LT \"SOLVE OUR CASH FLOW CRISES.\""));
        EXPECT_TRUE(h.Has("DrawText 577 422 9/1 CC \"NEXT\""));
        EXPECT_FALSE(h.Has("SELECT WRESTLER"));
        EXPECT_EQ(game.rosterEnd, 1);
        EXPECT_EQ(game.money, money);
    }
}

// A full roster of the first 22 pool wrestlers; the pool keeps one.
void FillRoster() {
    // Each call moves pool row 0 onto the roster. The headless script is still empty here.
    for (int i = 0; i < 22; ++i) PlaceNewWrestler(0);
    ASSERT_EQ(game.rosterEnd, 23);
    ASSERT_EQ(game.poolLast, 0);
}

TEST(Hiring, ReplacementCosts) {
    struct Case {
        int leavingMorale, newcomerInterest;
        std::int32_t cost;
    };
    // The buyout depends on morale, with the cut-off between 40 and 41. The newcomer's fee depends
    // on interest, with the cut-off between 30 and 60 here, and the two are added together.
    const Case cases[] = {
        {41, 60, 200000},              // ten months at 20,000 are bought out
        {41, 30, 200000 + 500000},     // and the newcomer's fee
        {40, 60, 0},                   // an unhappy wrestler goes for nothing
        {40, 30, 500000},
    };
    TempDir dir;
    for (const Case& c : cases) {
        Headless h;
        test::NewRosterGame(20000);
        FillRoster();
        game.roster[5].morale = static_cast<std::int16_t>(c.leavingMorale);
        game.roster[5].contractMonths = 10;
        game.pool[0].morale = static_cast<std::int16_t>(c.newcomerInterest);
        const std::int32_t money = game.money;
        // PlaceNewWrestler goes straight to the replacement grid, so the only scripted input is
        // the roster row to replace.
        h.SetScript(ClickRosterRow(5));
        ASSERT_FALSE(h.Run([] { PlaceNewWrestler(0); }).halted);
        EXPECT_EQ(money - game.money, c.cost) << c.leavingMorale << " " << c.newcomerInterest;
        // A completed replacement leaves 'Y' as the menu choice.
        EXPECT_EQ(game.menuChoice, 'Y');
        test::ExpectOneRowPerWrestler();
    }
}

TEST(Hiring, ReplacingATagChampionVacatesTheTagTitles) {
    TempDir dir;
    // The leaving wrestler holds the first tag half in one run and the second in the other; in
    // both runs he also holds the secondary title.
    for (int which = 1; which <= 2; ++which) {
        Headless h;
        test::NewRosterGame();
        FillRoster();
        const std::string leaving = game.roster[7].name.Str();
        game.tagTeamName = "THE ECW ORIGINALS";
        game.tagChampion1 = which == 1 ? leaving : "SOMEBODY ELSE";
        game.tagChampion2 = which == 2 ? leaving : "SOMEBODY ELSE";
        game.secondaryChampion = leaving;
        game.primaryChampion = "SOMEBODY ELSE";
        h.SetScript(ClickRosterRow(7));
        ASSERT_FALSE(h.Run([] { PlaceNewWrestler(0); }).halted);
        EXPECT_EQ(game.tagTeamName, "VACANT") << which;
        EXPECT_EQ(game.tagChampion1, "VACANT");
        EXPECT_EQ(game.tagChampion2, "VACANT");
        EXPECT_EQ(game.secondaryChampion, "VACANT");
        EXPECT_EQ(game.primaryChampion, "SOMEBODY ELSE");
        // Former-holder lists: index 2 records the vacated tag team and index 1 the vacated
        // secondary title, while the untouched primary list at index 0 still shows its default.
        EXPECT_EQ(test::LastFormerHolder(2), "THE ECW ORIGINALS (VACATED)");
        EXPECT_EQ(test::LastFormerHolder(1), leaving + " (VACATED)");
        EXPECT_EQ(test::LastFormerHolder(0), "RECORDS NOT AVAILABLE");
        EXPECT_GE(test::PoolRowOf(leaving), 0);
    }
}

TEST(Hiring, BackOnTheReplacementGridCancelsTheSigning) {
    TempDir dir;
    Headless h;
    test::NewRosterGame();
    FillRoster();
    // An interest of 10 is at or below 30, so signing would have charged a fee; cancelling must
    // not charge it.
    game.pool[0].morale = 10;  // he would have cost a fee
    const GameState before = game;
    h.SetScript(ClickPoolRow(0) + kYes + kBack);
    ASSERT_FALSE(h.Run([] { HireWrestler(); }).halted);
    EXPECT_EQ(game.money, before.money);
    EXPECT_EQ(game.rosterEnd, 23);
    EXPECT_EQ(game.poolLast, 0);
    EXPECT_EQ(game.pool[0].name, before.pool[0].name);
    // BACK leaves every roster row exactly as it was before.
    for (int r = 1; r <= 22; ++r) EXPECT_EQ(game.roster[r].name, before.roster[r].name);
}

}  // namespace
}  // namespace bn
