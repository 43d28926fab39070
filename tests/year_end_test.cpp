// The board's review at the turn of the year: grades, firing, the rival's
// offer, the high score and the awards.
#include <memory>

#include "booking_clicks.h"
#include "data_test_util.h"
#include "records/year_end.h"
#include "kit/kit.h"

namespace bn {
namespace {

using test::Headless;
using test::Next;
using test::TempDir;

// A fantasy or preset game at the end of its first year.
void YearOver(const char* code, int points, std::int32_t money = 1000000) {
    // NewGame builds the promotion first, then the year-end state is written over it. The calendar
    // year 2000 is what the review's heading and the next result record's year 2001 are checked
    // against.
    test::NewGame(code);
    game.promoterName = "SMITH";
    game.points = points;
    game.money = money;
    game.month = 1.0;
    game.calendarYear = 2000;
}

// Looks for an exact name and score pair among the entries ReadHighScores returns.
bool InHighScores(const std::string& name, int score) {
    for (const HighScoreEntry& e : ReadHighScores()) {
        if (e.name == name && e.score == score) return true;
    }
    return false;
}

TEST(YearEndReview, GradesAtTheirBoundaries) {
    struct Case {
        int points;
        const char* word;
        int steps;
        bool fired;
    };
    // The cases sit on each side of every grade boundary. Up to 250 points the promoter is fired;
    // from 251 up they are kept, with 3, 5, 7 or 10 bar steps.
    const Case cases[] = {
        {149, "VERY POOR", 0, true}, {150, "POOR", 1, true},     {250, "POOR", 1, true},
        {251, "MILD", 3, false},     {340, "MILD", 3, false},    {341, "AVERAGE", 5, false},
        {400, "AVERAGE", 5, false},  {401, "GOOD", 7, false},    {600, "GOOD", 7, false},
        {601, "EXCELLENT", 10, false},
    };
    for (const Case& c : cases) {
        const YearBand band = YearBandOf(c.points);
        EXPECT_EQ(band.word, c.word) << c.points;
        EXPECT_EQ(band.barSteps, c.steps) << c.points;
        EXPECT_EQ(band.fired, c.fired) << c.points;

        // The whole review of a fantasy promotion, whose promoter gets no offer.
        TempDir dir;
        test::MakeDataFiles();
        Headless h(Next() + Next());
        YearOver("FED", c.points);
        // The high-score name the review is expected to write, for example "FED'S SMITH" when the
        // initials are FED.
        const std::string who = game.initials + "'S SMITH";
        auto r = h.Run([] { YearEndReview(); });
        const std::string at = std::to_string(c.points);
        // A fired promoter's review halts the program with exit code 1.
        EXPECT_EQ(r.halted, c.fired) << at;
        if (c.fired) { EXPECT_EQ(r.exitCode, 1) << at; }
        EXPECT_TRUE(h.Has("DrawText 320 50 9/1 CC \"APPROVAL RATING FOR YEAR ENDING 2000\"")) << at;
        EXPECT_TRUE(h.Has("DrawText 320 220 9/1 CC \"MESSAGE FROM THE BOARD\"")) << at;
        EXPECT_TRUE(h.Has("DrawText 320 90 10/2 CC \"" + std::string(c.word) + "\"")) << at;
        EXPECT_TRUE(h.Has("DrawText 40 130 12/4 LT \"RATING :\"")) << at;
        EXPECT_TRUE(h.Has("rect 199 124 601 151 15")) << at;
        // The bar grows in 40-pixel steps from x 200. With GOOD's 7 steps it must reach 480, and
        // one step more, to 520, must never be drawn. One more "delay 350" than there are steps is
        // expected: 8 for GOOD, 1 for VERY POOR.
        EXPECT_TRUE(h.Has("bar 200 125 " + std::to_string(200 + 40 * c.steps) + " 150 4")) << at;
        EXPECT_FALSE(h.Has("bar 200 125 " + std::to_string(240 + 40 * c.steps) + " 150 4")) << at;
        EXPECT_EQ(h.Find("delay 350").size(), static_cast<std::size_t>(c.steps + 1)) << at;
        EXPECT_EQ(h.Has("DrawText 320 400 10/2 CC \"POINTS THIS YEAR : " + at + "\""), !c.fired) << at;
        EXPECT_EQ(h.Has("\"GAME OVER\""), c.fired) << at;
        EXPECT_FALSE(h.Has("OFFER YOU A CONTRACT")) << at;
        // The award screen appears exactly for the grades that keep the promoter.
        EXPECT_EQ(h.Has("\"PROMOTION OF THE YEAR\""), c.points > 250) << at;
        // Fired or not, the year enters the high scores.
        EXPECT_TRUE(InHighScores(who, c.points)) << at;
        EXPECT_EQ(game.yearIndex, 1) << at;
        // Whatever the grade, the review leaves TEMPO.HIS at its exact expected size and moves the
        // game to year index 1.
        EXPECT_EQ(test::ReadBytes("TEMPO.HIS").size(), 96u * 2054u) << at;
        EXPECT_EQ(ReadResultRecord(48).year, 2001) << at;
        // Points are only checked when kept, since a fired run halts before any reset could be
        // seen.
        if (!c.fired) { EXPECT_EQ(game.points, 0) << at; }
    }
}

TEST(YearEndReview, VerdictLinesAndTheFinanceWarning) {
    TempDir dir;
    test::MakeDataFiles();
    struct Case {
        const char* code;
        int points;
        std::int32_t money;
        std::vector<std::string> shown, hidden;
    };
    // A negative money balance adds a finance line for the middle grades; zero never does. At 500,
    // even with debts, no finance line appears. The WWF case shows a sender line starting "MESSAGE
    // FROM " that is not the board's.
    const std::vector<Case> cases = {
        {"WWF", 149, 0,
         {"DrawText 320 220 9/1 CC \"MESSAGE FROM ", "DrawText 320 260 12/4 CC \"\"YOU'RE FIRED!\"\"",
          "DrawSmallText 320 300 12/4 CC \"\"I'VE NEVER SEEN ANYONE AS INCOMPETENT AS YOU!\"\"",
          "DrawSmallText 320 320 12/4 CC \"\"YOU'LL NEVER WORK IN THIS BUSINESS AGAIN!\"\""},
         {"MESSAGE FROM THE BOARD"}},
        {"FED", 300, -1,
         {"DrawText 320 260 12/4 CC \"\"YOU'D BETTER IMPROVE BY NEXT YEAR!\"\"",
          "DrawSmallText 320 300 12/4 CC \"\"BECAUSE IF YOU DON'T, YOU'RE FIRED!\"\"",
          "DrawSmallText 320 320 12/4 CC \"\"AND OUR FINANCES HAD BETTER IMPROVE AS WELL!\"\""},
         {}},
        {"FED", 300, 0, {"BECAUSE IF YOU DON'T, YOU'RE FIRED!"}, {"AND OUR FINANCES"}},
        {"FED", 350, -1,
         {"DrawText 320 260 12/4 CC \"\"TRY TO DO BETTER NEXT YEAR.\"\"",
          "DrawSmallText 320 300 12/4 CC \"\"AND TRY TO IMPROVE OUR FINANCES.\"\""},
         {}},
        {"FED", 350, 0, {"TRY TO DO BETTER NEXT YEAR."}, {"IMPROVE OUR FINANCES"}},
        {"FED", 500, -1, {"DrawText 320 260 12/4 CC \"\"A GOOD YEAR. KEEP UP THE TOP WORK.\"\""}, {"FINANCES"}},
        {"FED", 700, 5,
         {"\"\"EXCELLENT WORK!\"\"", "\"\"WE'RE THE BEST PROMOTION IN THE WORLD!\"\"",
          "\"\"YOU'RE DOING A FINE JOB....KEEP IT UP!\"\""},
         {}},
    };
    for (const Case& c : cases) {
        Headless h(Next() + Next());
        YearOver(c.code, c.points, c.money);
        h.Run([] { YearEndReview(); });
        for (const std::string& s : c.shown) EXPECT_TRUE(h.Has(s)) << c.points << " " << c.money << ": " << s;
        for (const std::string& s : c.hidden) EXPECT_FALSE(h.Has(s)) << c.points << " " << c.money << ": " << s;
    }
    // Only the fantasy promotion's sender is the board; the preset ones differ from each other but
    // share the prefix.
    EXPECT_EQ(SenderLine("FED"), "MESSAGE FROM THE BOARD");
    EXPECT_NE(SenderLine("ECW"), SenderLine("WCW"));
    EXPECT_EQ(SenderLine("WWF").rfind("MESSAGE FROM ", 0), 0u);
}

TEST(YearEndReview, APoorPresetPromoterMayMoveToARival) {
    TempDir dir;
    test::MakeDataFiles();
    {
        // Declined: the game is over, and the year is in the high scores.
        Headless h(Next() + test::No() + Next());
        YearOver("ECW", 150);
        auto r = h.Run([] { YearEndReview(); });
        EXPECT_TRUE(r.halted);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(h.Has("OFFER YOU A CONTRACT!!!"));
        EXPECT_TRUE(h.Has("\"YOU'LL NEVER WORK IN ECW AGAIN!\""));
        EXPECT_TRUE(h.Has("DrawLargeText 320 200 10/2 CC \"GAME OVER\""));
        EXPECT_TRUE(InHighScores("ECW'S SMITH", 150));
    }
    {
        // Accepted: a new promotion in the new year, with the year's points spent.
        Headless h(Next() + test::Yes());
        YearOver("ECW", 250);
        auto r = h.Run([] { YearEndReview(); });
        EXPECT_FALSE(r.halted);
        EXPECT_TRUE(game.promotionCode == "WWF" || game.promotionCode == "WCW") << game.promotionCode.Str();
        EXPECT_EQ(game.yearIndex, 1);
        EXPECT_EQ(game.month, 1.0);
        EXPECT_EQ(game.rosterEnd, 1);
        EXPECT_EQ(game.points, 0);
        EXPECT_FALSE(h.Has("GAME OVER"));
        EXPECT_FALSE(h.Has("PROMOTION OF THE YEAR"));
        EXPECT_TRUE(InHighScores("ECW'S SMITH", 250));
    }
    {
        // Very poor: no offer at all.
        Headless h(Next() + Next());
        // Below 150 even a preset promotion's promoter is fired with no offer.
        YearOver("WCW", 149);
        auto r = h.Run([] { YearEndReview(); });
        EXPECT_TRUE(r.halted);
        EXPECT_FALSE(h.Has("OFFER YOU A CONTRACT"));
    }
}

TEST(YearEndReview, AwardsCrownTheLeadersAndStartANewYear) {
    TempDir dir;
    test::MakeDataFiles();
    {
        Headless h(Next() + Next());
        YearOver("FED", 500);
        // The test expects 40 yearPoints to make pool row 3 the wrestler of the year.
        game.pool[3].yearPoints = 40;
        game.bestCard.description = "THE BIG ONE";
        game.bestCard.value = 55;
        game.bestPpv.description = "KEPT";
        const std::string leader = game.pool[3].name.Str();
        auto r = h.Run([] { YearEndReview(); });
        ASSERT_FALSE(r.halted);
        EXPECT_TRUE(h.Has("DrawText 320 200 12/4 CC \"" + game.initials + " WRESTLER OF THE YEAR\""));
        EXPECT_TRUE(h.Has("DrawLargeText 320 150 9/1 CC \"" + game.initials + "\""));
        EXPECT_TRUE(h.Has("DrawLargeText 320 250 9/1 CC \"" + leader + "\""));
        EXPECT_TRUE(h.Has("DrawLargeText 320 350 9/1 CC \"THE BIG ONE\""));
        EXPECT_TRUE(h.Has("palette 1 0 0 40"));
        EXPECT_EQ(game.wrestlerOfTheYear, leader);
        // The awards clear the best card but keep the best PPV, and every pool row's yearPoints
        // ends at -100.
        EXPECT_TRUE(game.bestCard.description.Empty());
        EXPECT_EQ(game.bestCard.value, 0.0);
        EXPECT_EQ(game.bestPpv.description, "KEPT");
        for (const RosterEntry& row : game.pool) EXPECT_EQ(row.yearPoints, -100);
        EXPECT_EQ(game.points, 0);
    }
    {
        // A mild year at 250 would be fired; at 251 there are awards, at 250
        // for a kept promoter there are none: try the highest year without.
        Headless h(Next() + Next());
        // At 200 the promoter is fired and the run halts before any award, so the planted leader
        // points and the best card stay as set.
        YearOver("FED", 200);
        game.pool[3].yearPoints = 40;
        game.bestCard.description = "THE BIG ONE";
        h.Run([] { YearEndReview(); });
        EXPECT_FALSE(h.Has("PROMOTION OF THE YEAR"));
        EXPECT_EQ(game.pool[3].yearPoints, 40);
        EXPECT_EQ(game.bestCard.description, "THE BIG ONE");
    }
}

TEST(PromotionOfTheYear, ThePlayersOwnOnlyWithEnoughPoints) {
    Headless h;
    struct Case {
        const char* initials;
        int points;
        bool canWin, mustWin;
    };
    // Initials that belong to no preset promotion win only from 500 points, and then on every
    // draw. WWF at 401 wins on some draws only, while ECW at 500 wins every one. Any other winner
    // must be one of the three presets.
    const Case cases[] = {
        {"TCW", 499, false, false}, {"TCW", 500, true, true}, {"WWF", 400, false, false},
        {"WWF", 401, true, false},  {"ECW", 500, true, true},
    };
    for (const Case& c : cases) {
        int own = 0;
        // With 300 draws, a chance of about a third gives roughly 100 wins for the player's own
        // promotion, well inside the bounds of 50 to 150.
        for (int i = 0; i < 300; ++i) {
            const std::string p = PromotionOfTheYear(c.initials, c.points);
            if (p == c.initials) ++own;
            else EXPECT_TRUE(p == "WWF" || p == "ECW" || p == "WCW") << p;
        }
        if (!c.canWin) { EXPECT_EQ(own, 0) << c.initials << " " << c.points; }
        if (c.mustWin) { EXPECT_EQ(own, 300) << c.initials << " " << c.points; }
        if (c.canWin && !c.mustWin) {
            EXPECT_GT(own, 50) << c.initials << " " << c.points;   // about a third
            EXPECT_LT(own, 150) << c.initials << " " << c.points;
        }
    }
}

// A clock that never moves, as a real one may between two quick readings.
class FrozenClockBackend : public Backend {
public:
    // Any request for a click or a key halts with code 90 instead of waiting, and RealMillis
    // always returns 4242, so a draw that waited on the clock would never end.
    void Present(const Framebuffer&) override {}
    PointerState ReadPointer(const Framebuffer&, const KeyClicks&) override { HaltProgram(90); }
    char ReadChar(const Framebuffer&) override { HaltProgram(90); }
    void SetPointerVisible(bool) override {}
    void Delay(const Framebuffer&, int) override {}
    std::uint32_t RealMillis() override { return 4242; }
    void ShowFatal(std::string_view) override {}
};

TEST(PromotionOfTheYear, DrawEndsWithAStillClockAndReplaysIdentically) {
    {
        Headless h;
        // With the frozen backend as the real clock, 50 draws at 300 points must each still finish
        // with a rival preset, since 300 is too few for the player's own.
        SetBackend(std::make_unique<FrozenClockBackend>());
        SetRealClock();
        for (int i = 0; i < 50; ++i) {
            const std::string p = PromotionOfTheYear("WWF", 300);
            EXPECT_TRUE(p == "ECW" || p == "WCW") << p;
        }
    }
    auto draws = [] {
        // Two harnesses built alike must yield the same 30 winners, so the draw depends only on
        // the harness's fixed state.
        Headless h("", 77);
        std::string all;
        for (int i = 0; i < 30; ++i) all += PromotionOfTheYear("WCW", 450) + " ";
        return all;
    };
    EXPECT_EQ(draws(), draws());
}

}  // namespace
}  // namespace bn
