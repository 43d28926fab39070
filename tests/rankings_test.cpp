// The rankings screen: the fifteen best wrestlers of the year so far.
#include <string>
#include <vector>

#include "harness.h"
#include "kit/kit.h"
#include "records/rankings.h"

namespace bn {
namespace {

using test::Headless;

// poolLast holds the index of the last row, so two rows give 1. Pool rows past the vector keep
// whatever they held.
void SetPool(const std::vector<std::pair<const char*, int>>& rows) {
    game.poolLast = static_cast<std::int16_t>(rows.size() - 1);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        game.pool[i].name = rows[i].first;
        game.pool[i].yearPoints = static_cast<std::int16_t>(rows[i].second);
    }
}

TEST(Rankings, TwoColumnsOfLinesWithUnrankedEntriesLeavingNoGap) {
    Headless h("click 577 420\n");
    // The roster's GUS is ranked together with the pool. Entries at -100 get no line, and HAL at
    // -120 still does.
    SetPool({{"ALF", 5}, {"BOB", -100}, {"CID", 1}, {"DAN", 3}, {"EDD", -100}, {"FOX", 0}, {"HAL", -120}});
    game.roster[1].name = "GUS";
    game.roster[1].yearPoints = 9;
    game.rosterEnd = 2;
    game.initials = "ECW";
    game.yearIndex = 1;
    game.wrestlerOfTheYear = "OLD WINNER";
    // Lines step down 20 from y 60. The leader uses colour 10/2 and the rest alternate between 9/1
    // and 12/4. HAL moves up to 160 because the two skipped entries leave no gap, and a score of 1
    // reads "POINT" in the singular.
    h.Run([] { RankingsScreen(); });
    // GUS 9, ALF 5, DAN 3, CID 1, FOX 0, BOB and EDD -100 (no line), HAL -120.
    const std::vector<std::string> expected = {
        "DrawText 320 20 10/2 CC \"BRUISER NATION --- 4400\"",
        "DrawSmallText 320 60 10/2 CC \"GUS WITH 9 POINTS\"",
        "DrawSmallText 320 80 9/1 CC \"ALF WITH 5 POINTS\"",
        "DrawSmallText 320 100 12/4 CC \"DAN WITH 3 POINTS\"",
        "DrawSmallText 320 120 9/1 CC \"CID WITH 1 POINT\"",
        "DrawSmallText 320 140 12/4 CC \"FOX WITH 0 POINTS\"",
        "DrawSmallText 320 160 9/1 CC \"HAL WITH -120 POINTS\"",
        "DrawText 320 397 10/2 CC \"WRESTLER OF THE YEAR\"",
        "DrawText 320 427 9/1 CC \"OLD WINNER\"",
        "DrawText 577 422 9/1 CC \"NEXT\"",
    };
    // Keeps only the text-drawing calls from the log, so rectangles and other calls do not affect
    // the comparison.
    std::vector<std::string> texts;
    for (const auto& line : h.Lines()) {
        if (line.rfind("Draw", 0) == 0) texts.push_back(line);
    }
    EXPECT_EQ(texts, expected);
    // The side titles stand upright beside the list, each over its shadow.
    int blue = 0, red = 0;
    // Scans a strip 60 pixels wide and 200 high at the left edge. Only the presence of both
    // colours is checked, not the letters they form.
    for (int y = 100; y < 300; ++y) {
        for (int x = 20; x < 80; ++x) {
            blue += GetPixel(x, y) == kLightBlue;
            red += GetPixel(x, y) == kLightRed;
        }
    }
    EXPECT_GT(blue, 0);
    EXPECT_GT(red, 0);
}

TEST(Rankings, NobodyHasWrestledWhileTheLeaderHasNoPoints) {
    struct Case { int leader; int second; };
    // A leader with 0 points and one with -100 both count as nobody having wrestled.
    const Case cases[] = {{0, -100}, {-100, -100}};
    for (const auto& c : cases) {
        Headless h("click 577 420\n");
        SetPool({{"ALF", c.leader}, {"BOB", c.second}});
        // rosterEnd 1 leaves the roster with no wrestlers, so only the pool is ranked.
        game.rosterEnd = 1;
        h.Run([] { RankingsScreen(); });
        EXPECT_TRUE(h.Has("DrawSmallText 320 180 9/1 CC \"NOBODY HAS WRESTLED YET!\"")) << c.leader;
        EXPECT_FALSE(h.Has(" WITH ")) << c.leader;
    }
    // A leader with points lists the wrestlers and no such message.
    Headless h("click 577 420\n");
    SetPool({{"ALF", 2}, {"BOB", 0}});
    game.rosterEnd = 1;
    h.Run([] { RankingsScreen(); });
    EXPECT_FALSE(h.Has("NOBODY HAS WRESTLED YET!"));
    // Once the leader has points, a wrestler at 0 is listed as well, in the second place at y 80.
    EXPECT_TRUE(h.Has("DrawSmallText 320 80 9/1 CC \"BOB WITH 0 POINTS\""));
}

}  // namespace
}  // namespace bn
