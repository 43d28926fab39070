// The wrestler profile with its skill bars, and the title and contract lines
// the hiring and contract screens add to it.
#include "common/contract_lines.h"
#include "common/profile.h"
#include "harness.h"
#include "kit/kit.h"
#include "roster/contracts.h"

namespace bn {
namespace {

using test::Headless;

// Gives every test the same four title names and leaves each title vacant, so a champion line
// comes only from what the test itself assigns; the short names match the roster form's "WORLD
// TITLES", "TAG TITLES" and "EURO TITLES" labels.
void Titles() {
    game.titleNames[0] = {"WORLD HEAVYWEIGHT", "WORLD"};
    game.titleNames[1] = {"TELEVISION", "TV"};
    game.titleNames[2] = {"EUROPEAN", "EURO"};
    game.titleNames[3] = {"WORLD TAG TEAM", "TAG"};
    game.primaryChampion = "VACANT";
    game.secondaryChampion = "VACANT";
    game.tertiaryChampion = "VACANT";
    game.tagTeamName = "VACANT";
    game.tagChampion1 = "VACANT";
    game.tagChampion2 = "VACANT";
}

// The sixteen rows cover each mix of primary, secondary, tertiary and tag titles; world with
// television and tag is named "TRIPLE CROWN" while world, television and European is spelled out
// as a list.
TEST(ChampionLine, EveryCombinationOfTitles) {
    struct Case {
        bool p, s, t, g;
        const char* line;
    };
    const Case cases[] = {
        {1, 0, 0, 0, "WORLD HEAVYWEIGHT CHAMPION"},
        {1, 1, 0, 0, "WORLD AND TELEVISION CHAMPION"},
        {1, 0, 0, 1, "WORLD AND ONE HALF OF THE TAG TEAM CHAMPIONS"},
        {1, 1, 0, 1, "TRIPLE CROWN HOLDER!!!"},
        {1, 0, 1, 0, "WORLD AND EUROPEAN CHAMPION"},
        {1, 1, 1, 0, "WORLD,TELEVISION AND EUROPEAN CHAMPION"},
        {1, 0, 1, 1, "WORLD,EUROPEAN AND ONE HALF OF THE TAG CHAMPIONS"},
        {1, 1, 1, 1, "QUADRUPLE CROWN HOLDER!!!"},
        {0, 1, 0, 0, "TELEVISION CHAMPION"},
        {0, 1, 0, 1, "TELEVISION AND ONE HALF OF THE TAG CHAMPIONS"},
        {0, 1, 1, 0, "TELEVISION AND EUROPEAN CHAMPION"},
        {0, 1, 1, 1, "TELEVISION,EUROPEAN AND ONE HALF OF THE TAG CHAMPIONS"},
        {0, 0, 1, 0, "EUROPEAN CHAMPION"},
        {0, 0, 1, 1, "EUROPEAN AND ONE HALF OF THE TAG CHAMPIONS"},
        {0, 0, 0, 1, "ONE HALF OF THE WORLD TAG TEAM CHAMPIONS"},
        {0, 0, 0, 0, ""},
    };
    for (const Case& c : cases) {
        // Resetting the whole state stops a champion set by the previous row from leaking into
        // this one.
        game = GameState{};
        Titles();
        if (c.p) game.primaryChampion = "RAVEN";
        if (c.s) game.secondaryChampion = "RAVEN";
        if (c.t) game.tertiaryChampion = "RAVEN";
        if (c.g) game.tagChampion2 = "RAVEN";  // either tag champion counts
        // The four flags are streamed so that a failure names its row.
        EXPECT_EQ(ChampionLineText("RAVEN"), c.line) << c.p << c.s << c.t << c.g;
    }
    // The comparison is by the exact name.
    game.primaryChampion = "RAVEN";
    // The state still holds the last row (all vacant) plus RAVEN as primary champion, so a prefix
    // of the name or an empty name must match nothing.
    EXPECT_EQ(ChampionLineText("RAVE"), "");
    EXPECT_EQ(ChampionLineText(""), "");
}

// The rows pin each boundary: below 0 gives no line; 0–10, 11–20, 21–30 and 31–40 each have a
// line; above 40 the months decide, with 12 or fewer offering renewal and 13 saying he is happy.
TEST(ContractAttitude, LineByMoraleAndMonthsLeft) {
    struct Case {
        int morale, months;
        const char* line;
    };
    const Case cases[] = {
        {-1, 5, ""},
        {0, 5, "HE REFUSES TO NEGOTIATE"},
        {10, 5, "HE REFUSES TO NEGOTIATE"},
        {11, 5, "HE WANTS TO LEAVE"},
        {20, 5, "HE WANTS TO LEAVE"},
        {21, 5, "HE IS GOING TO LEAVE"},
        {30, 5, "HE IS GOING TO LEAVE"},
        {31, 5, "WANTS TO LEAVE ON GOOD TERMS"},
        {40, 5, "WANTS TO LEAVE ON GOOD TERMS"},
        {41, 12, "SIGN FOR 3 MORE YEARS?"},
        {41, 13, "HE IS HAPPY WITH HIS CONTRACT"},
        {100, 1, "SIGN FOR 3 MORE YEARS?"},
    };
    // The morale is streamed so that a failure names its row.
    for (const Case& c : cases) EXPECT_EQ(ContractAttitudeText(c.morale, c.months), c.line) << c.morale;

    Headless h;
    // Two roster rows make index 1 a valid wrestler.
    game.rosterEnd = 2;
    // Morale 35 falls in the 31–40 band, so the drawn text must be the good-terms line.
    game.roster[1].morale = 35;
    ContractAttitudeLine(1, "RAVEN");
    EXPECT_TRUE(h.Has("DrawText 40 422 9/1 LC \"WANTS TO LEAVE ON GOOD TERMS\""));
    h.ClearTranscript();
    // A name of a single space must draw nothing at all, not even an empty text.
    ContractAttitudeLine(1, " ");
    EXPECT_EQ(h.Transcript(), "");
}

// Renewal adds 36 months and 25 morale held to 100: 5+36=41 and 90+25=115→100; 12+36=48 and
// 41+25=66.
TEST(RenewContract, AddsThreeYearsAndMorale) {
    game = GameState{};
    game.rosterEnd = 3;
    game.roster[1].contractMonths = 5;
    game.roster[1].morale = 90;
    game.roster[2].contractMonths = 12;
    game.roster[2].morale = 41;
    RenewContract(1);
    RenewContract(2);
    EXPECT_EQ(game.roster[1].contractMonths, 41);
    EXPECT_EQ(game.roster[1].morale, 100);
    EXPECT_EQ(game.roster[2].contractMonths, 48);
    EXPECT_EQ(game.roster[2].morale, 66);
}

// A wrestler in the record buffer and his roster row.
RosterEntry Subject() {
    WrestlerRecord& r = game.record;
    r = WrestlerRecord{};
    r.name = "TAZ";
    r.brawling = 7;
    // Technical 12 is above 10, so its bar must be held to 10.
    r.technical = 12;  // a damaged record: the bar still ends at 10
    r.speed = 0;
    r.drawingPower = 9;
    // An odd wage shows the rounding of the TV-show half: 15001 gives 7501.
    r.wage = 15001;
    r.teamName = "X";
    r.stableName = "X";
    RosterEntry row;
    row.name = "TAZ";
    row.disposition = "HEEL";
    // Push 2 with drawing power 9 makes crowd 11, which the bar holds to 10.
    row.push = 2;
    // Each title count differs, so each drawn number shows which field fed it.
    row.primaryTitles = 1;
    row.secondaryTitles = 2;
    row.tagTitles = 3;
    row.tertiaryTitles = 4;
    // Singles 10 wins and 12 losses give a career of -2; tag 5 wins and 2 losses give +3.
    row.singlesWins = 10;
    row.singlesDraws = 1;
    row.singlesLosses = 12;
    row.tagWins = 5;
    row.tagLosses = 2;
    // One month checks the singular "MONTH" in the contract line.
    row.contractMonths = 1;
    return row;
}

TEST(ShowProfile, SkillBarsGrowInElevenSteps) {
    Headless h;
    Titles();
    const RosterEntry row = Subject();
    ShowProfile(true, ProfileHeading(row), ProfileOf(row, kRosterForm));

    // The four boxes: white outline, light blue inside.
    for (int i = 0; i < 4; ++i) {
        // Boxes start at y 95, 135, 175 and 215; each has a white outline 27 high and a light-blue
        // fill one pixel inside it.
        const int y = 95 + 40 * i;
        EXPECT_TRUE(h.Has("rect 199 " + std::to_string(y) + " 601 " + std::to_string(y + 27) + " 15"));
        EXPECT_TRUE(h.Has("bar 200 " + std::to_string(y + 1) + " 600 " + std::to_string(y + 26) + " 9"));
    }
    // Eleven steps need ten pauses, one between each pair of steps.
    EXPECT_EQ(h.Find("delay").size(), 10u);
    for (const auto& line : h.Find("delay")) EXPECT_EQ(line, "delay 350");

    // Each step draws the four red bars; crowd is drawing power + push, held to 10.
    std::vector<std::string> bars;
    for (const auto& line : h.Lines()) {
        // Red bars are the lines ending in colour 4; the size check keeps substr in range.
        if (line.rfind("bar ", 0) == 0 && line.size() > 2 && line.substr(line.size() - 2) == " 4") bars.push_back(line);
    }
    // 11 steps times 4 bars gives 44.
    ASSERT_EQ(bars.size(), 44u);
    // Brawling 7, technical 12 held to 10, speed 0, crowd 11 held to 10.
    const int values[4] = {7, 10, 0, 10};
    for (int k = 0; k <= 10; ++k) {
        for (int i = 0; i < 4; ++i) {
            const int y = 96 + 40 * i;
            // Each point is 40 pixels, and step k draws min(k, value) points: brawling at step 10
            // ends at 200+40*7=480, and speed draws a zero-width bar at every step.
            const std::string want = "bar 200 " + std::to_string(y) + " " +
                                     std::to_string(200 + 40 * std::min(k, values[i])) + " " +
                                     std::to_string(y + 25) + " 4";
            EXPECT_EQ(bars[static_cast<std::size_t>(4 * k + i)], want) << "step " << k << " bar " << i;
        }
    }
    // A delay stands between consecutive steps, none before the first.
    const auto lines = h.Lines();
    // Zero stands for "not found yet"; index 0 is the box outline, so neither line can sit there.
    std::size_t firstDelay = 0, firstRed = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!firstDelay && lines[i] == "delay 350") firstDelay = i;
        if (!firstRed && lines[i] == bars[0]) firstRed = i;
    }
    EXPECT_LT(firstRed, firstDelay);
    // The screen really shows it: the brawling bar is red up to x 480 and light blue after.
    EXPECT_EQ(GetPixel(470, 110), kRed);
    EXPECT_EQ(GetPixel(490, 110), kLightBlue);
    EXPECT_EQ(GetPixel(199, 110), kWhite);
}

TEST(ShowProfile, TextsOfTheRosterAndHireForms) {
    Headless h;
    Titles();
    // Holding the tertiary title must put "EUROPEAN CHAMPION" under the heading.
    game.tertiaryChampion = "TAZ";
    RosterEntry row = Subject();
    // With the stable "X", "LOYAL TO" shows the team name; the hire case below sets a stable,
    // which then appears instead.
    game.record.stableName = "X";
    game.record.teamName = "TEAM TAZ";
    ShowProfile(true, ProfileHeading(row), ProfileOf(row, kRosterForm));
    const char* roster[] = {
        "DrawText 320 55 9/1 CC \"TAZ (HEEL)\"",
        "rect 20 35 620 71 12",
        "DrawSmallText 320 85 10/2 CC \"EUROPEAN CHAMPION\"",
        "DrawText 40 102 12/4 LT \"BRAWLING\"",
        "DrawText 40 222 12/4 LT \"CROWD\"",
        "DrawText 40 262 12/4 LT \"LOYAL TO\"",
        "DrawText 205 262 9/1 LT \"TEAM TAZ\"",
        "DrawSmallText 40 310 9/1 LT \"WORLD TITLES - \"",
        "DrawSmallText 205 310 9/1 LT \"1\"",
        "DrawSmallText 40 350 9/1 LT \"TAG TITLES - \"",
        "DrawSmallText 205 350 9/1 LT \"3\"",
        "DrawSmallText 40 370 9/1 LT \"EURO TITLES - \"",
        "DrawSmallText 205 370 9/1 LT \"4\"",
        "DrawSmallText 260 330 9/1 LT \"SINGLES DRAW  - \"",
        "DrawSmallText 260 370 9/1 LT \"CAREER        - \"",
        "DrawSmallText 400 370 12/4 LT \"-2\"",
        "DrawSmallText 450 310 9/1 LT \"TAG WINS  - \"",
        "DrawSmallText 550 370 12/4 LT \"+3\"",
        "DrawSmallText 40 290 10/2 LT \"CONTRACTED FOR 1 MONTH AT $15001 PER PAY-PER-VIEW,$7501 PER TV SHOW.\"",
    };
    for (const char* line : roster) EXPECT_TRUE(h.Has(line)) << line;

    h.ClearTranscript();
    row.contractMonths = 30;
    game.record.stableName = "BWO";
    // Without the heading box the title line moves from y 85 up to y 80, and the hire form offers
    // the wage rather than stating a contract.
    ShowProfile(false, ProfileHeading(row), ProfileOf(row, kHireForm));
    EXPECT_FALSE(h.Has("rect 20 35 620 71"));
    EXPECT_TRUE(h.Has("DrawSmallText 320 80 10/2 CC \"EUROPEAN CHAMPION\""));
    EXPECT_TRUE(h.Has("DrawText 205 262 9/1 LT \"BWO\""));
    EXPECT_TRUE(h.Has("DrawSmallText 40 290 10/2 LT \"HE WILL SIGN FOR $15001 PER PAY-PER-VIEW,$7501 PER TV SHOW.\""));

    h.ClearTranscript();
    // Thirty months checks the plural "MONTHS"; this heading does not change the contract line.
    ShowProfile(true, "X", ProfileOf(row, kRosterForm));
    EXPECT_TRUE(h.Has("CONTRACTED FOR 30 MONTHS AT $15001"));
}

// An injured or absent wrestler gets a message instead of skill bars, so there are no bars or
// pauses, yet the contract line stays.
TEST(ShowProfile, InjuredOnLeaveAndDeleted) {
    Headless h;
    Titles();
    const RosterEntry row = Subject();
    game.injuredName = "TAZ";
    game.injuryText = "BROKEN NECK";
    // One month is written as a word; the leave case's 3 months is written as a digit.
    game.injuryMonths = 1;
    ShowProfile(true, ProfileHeading(row), ProfileOf(row, kRosterForm));
    EXPECT_TRUE(h.Has("DrawText 320 55 7/8 CC \"TAZ (HEEL)\""));
    EXPECT_TRUE(h.Has("DrawText 320 140 12/4 CC \"CURRENTLY INJURED\""));
    EXPECT_TRUE(h.Has("DrawText 320 180 10/2 CC \"BROKEN NECK\""));
    EXPECT_TRUE(h.Has("DrawText 320 220 12/4 CC \"OUT FOR ONE MONTH\""));
    EXPECT_FALSE(h.Has("BRAWLING"));
    EXPECT_FALSE(h.Has("delay"));
    EXPECT_TRUE(h.Has("CONTRACTED FOR"));

    h.ClearTranscript();
    // Clearing the injury lets the leave branch run.
    game.injuredName = "";
    game.onLeaveName = "TAZ";
    game.leaveReason = "FAMILY MATTERS";
    game.leaveMonths = 3;
    ShowProfile(true, ProfileHeading(row), ProfileOf(row, kRosterForm));
    EXPECT_TRUE(h.Has("DrawText 320 140 12/4 CC \"CURRENTLY ON LEAVE\""));
    EXPECT_TRUE(h.Has("DrawText 320 220 12/4 CC \"BACK IN 3 MONTHS\""));
    EXPECT_FALSE(h.Has("bar "));

    h.ClearTranscript();
    // A record named by a single space counts as deleted: only the banner and one message are
    // drawn.
    game.record.name = " ";
    ShowProfile(true, "", ProfileOf(row, kRosterForm));
    EXPECT_TRUE(h.Has("DrawText 320 90 12/4 CC \"CHARACTER DELETED\""));
    EXPECT_EQ(h.Find("Draw").size(), 2u);  // the banner and the message
}

TEST(ShowProfile, HalfWageRoundsToTheNearestDollar) {
    // The half rounds up at .5: 15001 gives 7501, and the largest int halves to 1073741824 without
    // wrapping.
    EXPECT_EQ(HalfWage(15001), 7501);
    EXPECT_EQ(HalfWage(15000), 7500);
    EXPECT_EQ(HalfWage(0), 0);
    EXPECT_EQ(HalfWage(250000), 125000);
    EXPECT_EQ(HalfWage(2147483647), 1073741824);
}

}  // namespace
}  // namespace bn
