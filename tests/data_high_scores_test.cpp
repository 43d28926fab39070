// The high-score table: merging a year's points and the screen.
#include "data_test_util.h"
#include "kit/kit.h"

namespace bn {
namespace {

using test::Headless;
using test::ReadBytes;
using test::TempDir;

// Each score is inserted into the default table, and the place it takes, or -1 for dropped, is
// pinned. A score of 20 or lower leaves the file byte for byte as it was.
TEST(InsertHighScore, RanksAgainstTheDefaultTable) {
    struct Case { std::int32_t score; int place; };  // place -1: dropped
    const Case cases[] = {{652, 0}, {651, 1}, {650, 3}, {21, 9}, {20, -1}, {19, -1}, {-5, -1}};
    for (const Case& c : cases) {
        TempDir dir;
        Headless h;
        WriteDefaultHighScores();
        const auto before = ReadBytes("HIGHSCOR.DAT");
        InsertHighScore("ABC'S A VERY LONG PROMOTER NAME", c.score);
        const HighScoreTable t = ReadHighScores();
        if (c.place < 0) {
            EXPECT_EQ(ReadBytes("HIGHSCOR.DAT"), before) << c.score;
            continue;
        }
        const HighScoreTable d = DefaultHighScores();
        // Promoter names are cut to their first 25 characters.
        EXPECT_EQ(t[c.place].name, "ABC'S A VERY LONG PROMOTE") << c.score;  // cut to 25
        EXPECT_EQ(t[c.place].score, c.score);
        // The others keep their order; the lowest default falls off.
        for (int i = 0, j = 0; i < 10; ++i) {
            if (i == c.place) continue;
            EXPECT_EQ(t[i].name, d[j].name) << c.score << " place " << i;
            EXPECT_EQ(t[i].score, d[j].score);
            ++j;
        }
    }
}

// Scores are stored in 16 bits, so 70000 - 65536 = 4464, which still tops the defaults.
TEST(InsertHighScore, ScoresRankAsSixteenBitNumbers) {
    TempDir dir;
    Headless h;
    WriteDefaultHighScores();
    InsertHighScore("BIG", 70000);  // low 16 bits: 4464
    const HighScoreTable t = ReadHighScores();
    EXPECT_EQ(t[0].name, "BIG");
    EXPECT_EQ(t[0].score, 4464);
}

TEST(HighScoreScreen, NineEntriesInTwoInterleavedColumnsAndTheCurrentPromoter) {
    TempDir dir;
    // The scripted click at 577 420 lands on the BACK button, so the screen returns without
    // halting.
    Headless h("click 577 420\n");
    HighScoreTable t = DefaultHighScores();
    t[2].name = "";  // an entry without a name takes no line
    WriteHighScores(t);
    game.promoterName = "JOE BLOGGS";
    game.points = 123;
    EXPECT_FALSE(h.Run(HighScoreScreen).halted);
    const auto line = [&](int y, const char* colours, const HighScoreEntry& e) {
        return "DrawSmallText 320 " + std::to_string(y) + " " + colours + " CC \"" + e.name.Str() + " WITH " +
               std::to_string(e.score) + " POINTS\"";
    };
    // Entries 0 and 1 head the list. After them the rows alternate from y 140 down: entries 4, 6
    // and 8 in 12/4 and entries 3, 5 and 7 in 9/1. Entry 2 has no name and draws nothing, which
    // leaves 8 small-text lines.
    for (const std::string& expected : {
             line(100, "10/2", t[0]), line(120, "9/1", t[1]), line(140, "12/4", t[4]), line(180, "12/4", t[6]),
             line(220, "12/4", t[8]), line(160, "9/1", t[3]), line(200, "9/1", t[5]), line(240, "9/1", t[7]),
             std::string("DrawText 320 320 10/2 CC \"CURRENT PROMOTER\""),
             std::string("DrawText 320 370 9/1 CC \"JOE BLOGGS WITH 123 POINTS\""),
             std::string("DrawText 577 422 9/1 CC \"BACK\"")}) {
        EXPECT_TRUE(h.Has(expected)) << expected;
    }
    EXPECT_FALSE(h.Has(t[9].name.Str()));  // the tenth stays in the file
    EXPECT_EQ(h.Find("DrawSmallText").size(), 8u);

    // "HIGH SCORES" runs up the left edge, red under light red.
    int red = 0, lightRed = 0;
    // The title is checked by pixels: a strip 70 wide from y 40 to 399 must hold both reds.
    for (int y = 40; y < 400; ++y) {
        for (int x = 0; x < 70; ++x) {
            red += GetPixel(x, y) == kRed;
            lightRed += GetPixel(x, y) == kLightRed;
        }
    }
    EXPECT_GT(red, 50);
    EXPECT_GT(lightRed, 200);
}

TEST(HighScoreScreen, AShortFileStops) {
    TempDir dir;
    Headless h;
    // A file of 299 bytes is too short for the table. The screen halts with exit code 100 instead
    // of drawing.
    test::WriteBytes("HIGHSCOR.DAT", std::vector<unsigned char>(299, 0));
    const auto r = h.Run(HighScoreScreen);
    EXPECT_TRUE(r.halted);
    EXPECT_EQ(r.exitCode, 100);
}

}  // namespace
}  // namespace bn
