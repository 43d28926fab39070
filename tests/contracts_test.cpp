// The roster screen, the contract screen with its re-signing and push screen,
// and releases.
#include "kit/kit.h"
#include "roster/contracts.h"
#include "roster/hiring.h"
#include "roster_test_util.h"

namespace bn {
namespace {

using test::ClickRosterRow;
using test::Headless;
using test::TempDir;

// Each script string is one "click x y" line, so strings can be joined with each other and with
// ClickRosterRow's output into a single script that Headless plays back in order. BACK and NO
// share this position in the button box, so the one string serves both.
const char* const kBox = "click 577 422\n";      // BACK or NO in the button box
const char* const kYesBox = "click 473 422\n";   // YES beside it
// Clicks the profile's name bar, which the first test shows drawn as a button; the second test
// uses it to reach the push screen.
const char* const kHeading = "click 320 50\n";
// These answer the release question that ReleaseWrestler asks after a row is picked.
const char* const kReleaseYes = "click 263 272\n";
const char* const kReleaseNo = "click 377 272\n";

// A new game with `n` wrestlers signed; every one paid `wage`.
void SignedRoster(int n, std::int32_t wage = 15000) {
    // Rows are filled from 1, so rosterEnd is n + 1 afterwards: SignedRoster(4) leaves rosterEnd
    // at 5, as NoAndBackChangeNothing expects.
    test::NewRosterGame(wage);
    for (int i = 0; i < n; ++i) PlaceNewWrestler(0);
    // Sorting here fixes the row order before the tests index game.roster and click rows by
    // number.
    SortRoster();
}

// The offer depends on the months left. At 12 months the offer appears and YES adds 36 months (12
// becomes 48) and 25 morale (41 becomes 66). At 13 months, with the same morale, there is no
// offer.
TEST(ViewRoster, ReSigningAHappyWrestlerInHisLastYear) {
    TempDir dir;
    Headless h;
    SignedRoster(5);
    // A negative balance shows that re-signing is neither blocked by the balance nor charged to
    // it. It also pins how a negative amount is printed.
    game.money = -1234;
    game.roster[2].morale = 41;
    game.roster[2].contractMonths = 12;
    game.roster[3].morale = 41;
    game.roster[3].contractMonths = 13;
    // Row 2: YES re-signs. Row 3: no YES box, so the click there does nothing; BACK.
    h.SetScript(ClickRosterRow(2) + kYesBox + ClickRosterRow(3) + kYesBox + kBox + kBox);
    ASSERT_FALSE(h.Run([] { ViewRoster(); }).halted);
    EXPECT_EQ(game.roster[2].contractMonths, 48);
    EXPECT_EQ(game.roster[2].morale, 66);
    EXPECT_EQ(game.roster[3].contractMonths, 13);
    EXPECT_EQ(game.roster[3].morale, 41);
    EXPECT_EQ(game.money, -1234);  // re-signing is free
    EXPECT_TRUE(h.Has("DrawText 30 422 12/4 LC \"MONEY : \""));
    EXPECT_TRUE(h.Has("DrawText 170 422 14/2 LC \"$-1234\""));
    EXPECT_TRUE(h.Has("DrawText 40 422 9/1 LC \"SIGN FOR 3 MORE YEARS?\""));
    EXPECT_TRUE(h.Has("DrawText 40 422 9/1 LC \"HE IS HAPPY WITH HIS CONTRACT\""));
    EXPECT_TRUE(h.Has("rect 20 35 620 71 12"));  // the name bar is a button
    // The TV-show figure is half the $15000 pay-per-view wage that SignedRoster pays by default.
    EXPECT_TRUE(h.Has("DrawSmallText 40 290 10/2 LT \"CONTRACTED FOR 12 MONTHS AT $15000 PER PAY-PER-VIEW,$7500 PER TV SHOW.\""));
    EXPECT_EQ(h.Find("rect 426 400 520 440").size(), 1u);  // YES only for row 2
    // The roster screen clears the screen before the grid clears it again with the banner.
    const auto lines = h.Lines();
    // Guards the three index reads below.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "clear");
    EXPECT_EQ(lines[1], "clear");
    EXPECT_NE(lines[2].find("BRUISER NATION --- 4400"), std::string::npos);
    test::ExpectOneRowPerWrestler();
}

// The push screen turns FACE into HEEL and push 0 into 1 but leaves the contract alone. The
// profile title is drawn with "(FACE)" before the visit and "(HEEL)" after it, so it is redrawn
// from the changed row.
TEST(ViewRoster, TheNameBarOpensThePushScreen) {
    TempDir dir;
    Headless h;
    SignedRoster(3);
    game.roster[1].disposition = "FACE";
    game.roster[1].push = 0;
    game.roster[1].contractMonths = 30;
    // Taken before the run because the expected title texts are built from it.
    const std::string name = game.roster[1].name.Str();
    // Profile, name bar, HEEL and "+" on the push screen, BACK to the profile,
    // BACK to the roster, BACK out.
    h.SetScript(ClickRosterRow(1) + kHeading + "click 450 172\nclick 190 272\n" + kBox + kBox + kBox);
    ASSERT_FALSE(h.Run([] { ViewRoster(); }).halted);
    EXPECT_EQ(game.roster[1].disposition, "HEEL");
    EXPECT_EQ(game.roster[1].push, 1);
    EXPECT_EQ(game.roster[1].contractMonths, 30);
    EXPECT_TRUE(h.Has("DrawText 320 55 9/1 CC \"" + name + " (FACE)\""));
    EXPECT_TRUE(h.Has("DrawText 320 55 9/1 CC \"" + name + " (HEEL)\""));  // the profile again
    // With push 1 the push screen reads GOOD.
    EXPECT_TRUE(h.Has("CURRENT PUSH : GOOD"));
    test::ExpectOneRowPerWrestler();
}

// The cost is wage times months left when morale is above 40 and he is not injured. For example,
// 15000 × 30 gives 450000 and 15000 × 2 gives 30000. At morale 40 or below, or when injured, he
// leaves for free. His interest in the pool falls with injury and titles: 50 becomes 30 when
// injured, 55 becomes -5 for the injured secondary champion, and 100 becomes 10 for the holder of
// the primary and tag titles.
TEST(ReleaseWrestler, CostAndInterestByMoraleInjuryAndTitles) {
    struct Case {
        const char* what;
        int morale, months;
        bool injured, secondary, primaryAndTag;
        const char* question;
        std::int32_t cost;
        int interest;
    };
    const Case cases[] = {
        {"happy", 60, 30, false, false, false, "THIS WILL COST $450000. GO AHEAD?", 450000, 60},
        {"unhappy", 40, 30, false, false, false, "HE WILL LEAVE FOR FREE. GO AHEAD?", 0, 40},
        {"injured", 50, 30, true, false, false, "GO AHEAD?", 0, 30},
        {"injured champion", 55, 30, true, true, false, "GO AHEAD?", 0, -5},
        {"double champion", 100, 2, false, false, true, "THIS WILL COST $30000. GO AHEAD?", 30000, 10},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Headless h;
        SignedRoster(6);
        // Row 4 of six signed wrestlers, so other rows must move up when he leaves.
        RosterEntry& row = game.roster[4];
        const std::string name = row.name.Str();
        row.morale = static_cast<std::int16_t>(c.morale);
        row.contractMonths = static_cast<std::int16_t>(c.months);
        // Injury and titles are matched by name in game fields, not stored on the row.
        if (c.injured) game.injuredName = name;
        if (c.secondary) game.secondaryChampion = name;
        // The tag team name is set so the vacated tag history can be checked as "THE DUDLEYZ
        // (VACATED)".
        if (c.primaryAndTag) {
            game.primaryChampion = name;
            game.tagTeamName = "THE DUDLEYZ";
            game.tagChampion2 = name;
        }
        // A snapshot, so the drop in money equals the case's cost exactly.
        const std::int32_t money = game.money;
        h.SetScript(ClickRosterRow(4) + kReleaseYes);
        ASSERT_FALSE(h.Run([] { ReleaseWrestler(); }).halted);
        EXPECT_TRUE(h.Has("DrawText 40 422 9/1 LC \"RELEASE WHO?\""));
        EXPECT_TRUE(h.Has(std::string("DrawText 320 225 12/4 CC \"") + c.question + "\""));
        EXPECT_EQ(h.Has("DrawSmallText 320 200 12/4 CC \"HIS INJURY MEANS WE CAN FIRE HIM FOR FREE.\""),
                  c.injured && c.morale > 40);
        EXPECT_EQ(money - game.money, c.cost);
        // Six signed means rosterEnd was 7, so one release leaves 6.
        EXPECT_EQ(game.rosterEnd, 6);
        EXPECT_EQ(test::RosterRowOf(name), -1);
        const int p = test::PoolRowOf(name);
        ASSERT_EQ(p, game.poolLast);  // he joins at the end of the pool
        EXPECT_EQ(game.pool[static_cast<std::size_t>(p)].morale, c.interest);
        if (c.secondary) {
            EXPECT_EQ(game.secondaryChampion, "VACANT");
            // History 1 belongs to the secondary title; below, history 0 is the primary and
            // history 2 the tag title.
            EXPECT_EQ(test::LastFormerHolder(1), name + " (VACATED)");
        }
        if (c.primaryAndTag) {
            EXPECT_EQ(game.primaryChampion, "VACANT");
            EXPECT_EQ(game.tagChampion1, "VACANT");
            EXPECT_EQ(test::LastFormerHolder(0), name + " (VACATED)");
            EXPECT_EQ(test::LastFormerHolder(2), "THE DUDLEYZ (VACATED)");
        }
        test::ExpectRosterSorted();
        test::ExpectOneRowPerWrestler();
    }
}

// Both ways out of ReleaseWrestler run against the same game: a NO on a real row, then a click on
// a row past the four signed and a BACK.
TEST(ReleaseWrestler, NoAndBackChangeNothing) {
    TempDir dir;
    Headless h;
    SignedRoster(4);
    // A primary champion is set so that a cancelled release can be seen not to vacate the title.
    game.primaryChampion = game.roster[2].name;
    // A full copy of the state, for comparing after both runs.
    const GameState before = game;
    h.SetScript(ClickRosterRow(2) + kReleaseNo);
    ASSERT_FALSE(h.Run([] { ReleaseWrestler(); }).halted);
    h.SetScript(ClickRosterRow(9) + kBox);  // an empty row is no choice
    ASSERT_FALSE(h.Run([] { ReleaseWrestler(); }).halted);
    EXPECT_EQ(game.money, before.money);
    EXPECT_EQ(game.rosterEnd, 5);
    EXPECT_EQ(game.poolLast, before.poolLast);
    EXPECT_EQ(game.primaryChampion, before.primaryChampion);
    // The primary history still ends with a fresh game's entry, so no vacating entry was written.
    EXPECT_EQ(test::LastFormerHolder(0), "RECORDS NOT AVAILABLE");
}

TEST(RosterManagement, ScriptedSeasonKeepsOneRowPerWrestler) {
    // Hire, release, extend, push and disposition in one run, checking the
    // state after each step.
    TempDir dir;
    Headless h;
    // Starts with an empty roster, so 22 hires leave rosterEnd at 23.
    test::NewRosterGame(10000);
    std::string hires;
    // Each hire takes whoever is in pool row 0 at that moment.
    for (int i = 0; i < 22; ++i) hires += test::ClickPoolRow(0) + kYesBox;
    h.SetScript(hires);
    // The script is set once and consumed across 22 separate runs, one HireWrestler call each.
    for (int i = 0; i < 22; ++i) ASSERT_FALSE(h.Run([] { HireWrestler(); }).halted);
    EXPECT_EQ(game.rosterEnd, 23);
    test::ExpectOneRowPerWrestler();

    // The name is taken before the release because the rows shift afterwards.
    const std::string released = game.roster[10].name.Str();
    h.SetScript(ClickRosterRow(10) + kReleaseYes);
    ASSERT_FALSE(h.Run([] { ReleaseWrestler(); }).halted);
    EXPECT_EQ(game.rosterEnd, 22);
    EXPECT_EQ(test::PoolRowOf(released), game.poolLast);
    test::ExpectOneRowPerWrestler();

    // With 5 months left the offer is made. YES gives 41 months (+36), and morale 90 + 25 stops at
    // 100.
    game.roster[3].contractMonths = 5;
    game.roster[3].morale = 90;
    h.SetScript(ClickRosterRow(3) + kYesBox + kBox);
    ASSERT_FALSE(h.Run([] { ViewRoster(); }).halted);
    EXPECT_EQ(game.roster[3].contractMonths, 41);
    EXPECT_EQ(game.roster[3].morale, 100);
    test::ExpectOneRowPerWrestler();

    // The push-screen clicks are expected to leave FACE, push -2 and status 2; then three BACKs
    // leave the push screen, the profile and the roster.
    h.SetScript(ClickRosterRow(3) + kHeading + "click 190 172\nclick 450 272\nclick 450 272\nclick 190 372\n" + kBox +
                kBox + kBox);
    ASSERT_FALSE(h.Run([] { ViewRoster(); }).halted);
    EXPECT_EQ(game.roster[3].disposition, "FACE");
    EXPECT_EQ(game.roster[3].push, -2);
    EXPECT_EQ(game.roster[3].status, 2);
    test::ExpectOneRowPerWrestler();

    // The released wrestler can be hired back (the roster has room again).
    SortPool();
    const int p = test::PoolRowOf(released);
    ASSERT_LE(p, 22);
    h.SetScript(test::ClickPoolRow(p) + kYesBox);
    ASSERT_FALSE(h.Run([] { HireWrestler(); }).halted);
    // Above 0 because roster rows start at 1 and RosterRowOf gives -1 when he is absent.
    EXPECT_GT(test::RosterRowOf(released), 0);
    test::ExpectOneRowPerWrestler();
}

}  // namespace
}  // namespace bn
