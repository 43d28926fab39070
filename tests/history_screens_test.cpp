// The history screens: the calendar, the year picker, a month's results and
// the holder of a title with his predecessors.
#include <algorithm>
#include <array>
#include <string>

#include "data/history.h"
#include "harness.h"
#include "records/history_screens.h"

namespace bn {
namespace {

using test::Headless;
using test::TempDir;

// Each constant is one line of a Headless input script, a press at x y. kMinus, kDone and kPlus
// are the year picker's three boxes, left to right on y 270, and kNext moves a results or history
// screen on.
const char* kNext = "click 577 420\n";
const char* kMinus = "click 190 270\n";
const char* kDone = "click 320 270\n";
const char* kPlus = "click 450 270\n";

// The click on the calendar line of month m (1..12), on its name or its event.
std::string MonthClick(int m, bool onEvent = false) {
    // Lines are 30 apart from y 92: MonthClick(1) gives "click 90 92", MonthClick(2, true) gives
    // "click 300 122", and month 12 lands at y 422.
    return "click " + std::string(onEvent ? "300 " : "90 ") + std::to_string(92 + 30 * (m - 1)) + "\n";
}

std::array<std::string, 6> SixLines(const std::string& tag) {
    std::array<std::string, 6> lines;
    for (int i = 0; i < 6; ++i) lines[static_cast<std::size_t>(i)] = tag + " LINE " + std::to_string(i + 1);
    return lines;
}

// Only the whole part of the month picks the highlight: 3.5 lights March and 12.75 lights
// December. The script presses February's event and then clicks NEXT three times, and every case
// must end without halting.
TEST(CalendarScreens, HighlightsTheMonthInPlayAndSkipsTheYearInTheFirstYear) {
    struct Case { double month; const char* highlighted; };
    const Case cases[] = {{3.5, "MARCH "}, {12.75, "DECEMBER "}, {1.0, "JANUARY "}};
    for (const auto& c : cases) {
        TempDir dir;
        Headless h(MonthClick(2, true) + kNext + kNext + kNext);
        ResetResultHistory('E', 0);
        game.month = c.month;
        // Entry 2 is February's: its name is drawn at y 124, on the line that MonthClick(2, true)
        // presses.
        game.monthlyEvents[2].name = "NO WAY OUT";
        auto r = h.Run([] { CalendarScreen(); });
        EXPECT_FALSE(r.halted) << c.month;
        EXPECT_TRUE(h.Has("DrawText 30 50 9/1 LT \"COMPLETE YEARS IN BUSINESS : 0\""));
        EXPECT_TRUE(h.Has("DrawSmallText 180 124 9/1 LC \"NO WAY OUT\""));
        // Every month is written in blue; only the month in play again in red.
        EXPECT_EQ(h.Find(" 9/1 LC \"").size(), 2u * 12u * 2u) << c.month;  // drawn again after the results
        // There is one red line per drawing of the calendar. The first must be the month in play,
        // quoted with its trailing space.
        const auto red = h.Find(" 12/4 LC \"");
        ASSERT_EQ(red.size(), 2u) << c.month;
        EXPECT_NE(red[0].find(std::string("\"") + c.highlighted + "\""), std::string::npos) << red[0];
        // No year is asked for in the first year: February 2000's results follow.
        EXPECT_FALSE(h.Has("PLEASE SELECT A YEAR"));
        EXPECT_TRUE(h.Has("DrawText 320 60 9/1 CC \"HISTORY : FEBRUARY 2000\""));
        EXPECT_EQ(h.Find("\"BACK\"").size(), 2u);
    }
}

TEST(CalendarScreens, YearPickerStaysWithinTheYearsPlayed) {
    TempDir dir;
    // From 2002: "+" cannot pass the present, "-" cannot pass 2000.
    std::string script = std::string(kPlus) + kPlus;
    for (int i = 0; i < 5; ++i) script += kMinus;
    script += std::string(kPlus) + "click 320 300\n" + kDone;  // a press outside the boxes is ignored
    Headless h(script);
    game.yearIndex = 2;
    int year = 0;
    h.Run([&] { year = ChooseHistoryYear(2002); });
    EXPECT_EQ(year, 2001);
    std::vector<std::string> shown;
    // Keeps only the quoted text, from its opening quote, so position and colour drop out of the
    // comparison.
    for (const auto& line : h.Find("CURRENT YEAR : ")) shown.push_back(line.substr(line.find('"')));
    // Trace of the nine headings. The first drawing shows 2002. The two presses on + keep 2002.
    // The five on - give 2001, 2000, 2000, 2000, 2000. The last + gives 2001. The ignored press
    // and DONE add no heading, and DONE returns 2001.
    const std::vector<std::string> expected = {"\"CURRENT YEAR : 2002\"", "\"CURRENT YEAR : 2002\"",
                                               "\"CURRENT YEAR : 2002\"", "\"CURRENT YEAR : 2001\"",
                                               "\"CURRENT YEAR : 2000\"", "\"CURRENT YEAR : 2000\"",
                                               "\"CURRENT YEAR : 2000\"", "\"CURRENT YEAR : 2000\"",
                                               "\"CURRENT YEAR : 2001\""};
    EXPECT_EQ(shown, expected);
    // The picker first shows the year passed to it.
    EXPECT_TRUE(h.Has("DrawText 320 220 9/1 CC \"CURRENT YEAR : 2002\""));
    EXPECT_TRUE(h.Has("DrawSmallText 320 410 12/4 CC \"RECORDS AVAILABLE FROM THE YEAR 2000 TO PRESENT\""));

    // Through the calendar: the year chosen selects the records of that year.
    Headless h2(MonthClick(5) + kMinus + kDone + kNext + kNext + kNext);
    ResetResultHistory('E', 0);
    AppendResultYear('E', 1);
    AppendResultYear('E', 2);
    // Year 1 is the year shown as 2001.
    WriteEventResult(5.0, 1, 2, 4, "GOOD", "MAY EVENT 2001", SixLines("PPV"));
    game.yearIndex = 2;
    game.month = 5.0;
    h2.Run([] { CalendarScreen(); });
    EXPECT_TRUE(h2.Has("DrawText 320 220 9/1 CC \"CURRENT YEAR : 2002\""));
    EXPECT_TRUE(h2.Has("DrawText 320 60 9/1 CC \"HISTORY : MAY 2001\""));
    EXPECT_TRUE(h2.Has("DrawSmallText 320 150 10/2 CC \"RESULTS FROM : MAY EVENT 2001\""));
}

TEST(MonthResults, PayPerViewShowsSixLinesAndEachTvShowFour) {
    TempDir dir;
    Headless h(std::string(kNext) + kNext);
    ResetResultHistory('E', 0);
    // The rate is the first number plus a tenth of the second: 3 and 5 show as 3.50, 1 and 0 as
    // 1.00, and 0 and 9 as 0.90. Month 7.0 is the pay-per-view, 7.25 the first show and 7.75 the
    // third.
    WriteEventResult(7.0, 0, 3, 5, "GREAT", "HARDCORE HEAVEN", SixLines("PPV"));
    WriteEventResult(7.25, 0, 1, 0, "POOR", "SHOW ONE", SixLines("TV1"));
    WriteEventResult(7.75, 0, 0, 9, "GOOD", "SHOW THREE", SixLines("TV3"));
    h.Run([] { MonthResults(24, 0); });
    const std::vector<std::string> expected = {
        "DrawText 320 60 9/1 CC \"HISTORY : JULY 2000\"",
        "DrawSmallText 320 150 10/2 CC \"RESULTS FROM : HARDCORE HEAVEN\"",
        "DrawSmallText 320 170 12/4 CC \"(RATING : GREAT, BUY RATE : 3.50)\"",
        "DrawSmallText 320 200 9/1 CC \"PPV LINE 1\"",
        "DrawSmallText 320 350 9/1 CC \"PPV LINE 6\"",
        "DrawSmallText 320 75 10/2 CC \"RESULTS FROM : SHOW ONE\"",
        "DrawSmallText 320 90 12/4 CC \"(RATING : POOR, VIEWING RATE : 1.00)\"",
        "DrawSmallText 320 110 9/1 CC \"TV1 LINE 1\"",
        "DrawSmallText 320 155 9/1 CC \"TV1 LINE 4\"",
        "DrawSmallText 320 185 10/2 CC \"RESULTS FROM : \"",
        "DrawSmallText 320 200 12/4 CC \"(RATING : UNKNOWN, VIEWING RATE : 0.00)\"",
        "DrawSmallText 320 295 10/2 CC \"RESULTS FROM : SHOW THREE\"",
        "DrawSmallText 320 310 12/4 CC \"(RATING : GOOD, VIEWING RATE : 0.90)\"",
        "DrawSmallText 320 375 9/1 CC \"TV3 LINE 4\"",
    };
    for (const auto& line : expected) EXPECT_TRUE(h.Has(line)) << line;
    EXPECT_EQ(h.Find("PPV LINE").size(), 6u);
    EXPECT_EQ(h.Find("TV1 LINE").size(), 4u);
    EXPECT_FALSE(h.Has("TV1 LINE 5"));
    EXPECT_FALSE(h.Has("TV3 LINE 5"));
    // There is one NEXT per screen, the pay-per-view and then the month's shows, each left by one
    // of the script's two clicks.
    EXPECT_EQ(h.Find("\"NEXT\"").size(), 2u);
}

TEST(CurrentHolder, VacantTitleOffersOnlyNext) {
    TempDir dir;
    Headless h(std::string("click 473 420\n") + kNext);  // where YES would stand, then NEXT
    ResetTitleHistory('E');
    PushFormerChampion("OLD TEAM", kTagTeamHistory);
    game.tagTeamName = "VACANT";
    // A menuChoice of Y set beforehand must come back as N, since no vacate question is asked.
    game.menuChoice = 'Y';
    auto r = h.Run([] { CurrentHolderScreen('D'); });
    EXPECT_FALSE(r.halted);
    EXPECT_EQ(game.menuChoice, 'N');
    EXPECT_TRUE(h.Has("DrawText 320 70 12/4 CC \"CURRENT HOLDERS\""));
    EXPECT_TRUE(h.Has("DrawText 320 110 9/1 CC \"VACANT\""));
    EXPECT_TRUE(h.Has("DrawSmallText 320 190 9/1 CC \"* OLD TEAM *\""));
    EXPECT_TRUE(h.Has("DrawSmallText 320 370 9/1 CC \"* RECORDS NOT AVAILABLE *\""));
    EXPECT_FALSE(h.Has("VACATE THIS TITLE?"));
    EXPECT_FALSE(h.Has("\"YES\""));
    // The pushed champion holds entry 0, and entry 1 still holds the placeholder left by the
    // reset.
    EXPECT_EQ(ReadTitleRecord(kTagTeamHistory).entries[1], "RECORDS NOT AVAILABLE");
}

TEST(CurrentHolder, VacatingRecordsTheHolderInHisTitlesHistory) {
    // Letters A to D pick the primary, secondary, tertiary and tag-team titles; only B answers
    // NEXT instead of YES.
    struct Case { char letter; int record; bool yes; };
    const Case cases[] = {{'A', kPrimaryHistory, true}, {'C', kTertiaryHistory, true},
                          {'D', kTagTeamHistory, true}, {'B', kSecondaryHistory, false}};
    for (const auto& c : cases) {
        TempDir dir;
        Headless h(c.yes ? "click 473 420\n" : "click 577 420\n");
        ResetTitleHistory('E');
        game.primaryChampion = "ACE";
        game.secondaryChampion = "BEN";
        game.tertiaryChampion = "CAL";
        game.tagTeamName = "DUO";
        h.Run([&] { CurrentHolderScreen(c.letter); });
        EXPECT_EQ(game.menuChoice, c.yes ? 'Y' : 'N') << c.letter;
        EXPECT_TRUE(h.Has("DrawText 40 422 9/1 LC \"VACATE THIS TITLE?\"")) << c.letter;
        // Only the tag-team screen carries the CURRENT HOLDERS heading.
        EXPECT_EQ(h.Has("\"CURRENT HOLDERS\""), c.letter == 'D');
        // Only the vacated title's history gets a front entry ending " (VACATED)". The other
        // three, and all four after NEXT, keep the placeholder.
        for (int t = 0; t < 4; ++t) {
            const std::string front = ReadTitleRecord(t).entries[0].Str();
            if (c.yes && t == c.record) EXPECT_NE(front.find(" (VACATED)"), std::string::npos) << c.letter;
            else EXPECT_EQ(front, "RECORDS NOT AVAILABLE") << c.letter << t;
        }
    }
    // Checks the whole entry: the holder's name followed by the suffix.
    TempDir dir;
    Headless h("click 473 420\n");
    ResetTitleHistory('E');
    game.tagTeamName = "DUO";
    h.Run([] { CurrentHolderScreen('D'); });
    EXPECT_EQ(ReadTitleRecord(kTagTeamHistory).entries[0], "DUO (VACATED)");
}

}  // namespace
}  // namespace bn
