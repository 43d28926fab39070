// The push screen and the rival promotions' job offers.
#include <set>

#include "harness.h"
#include "kit/kit.h"
#include "roster/push.h"

namespace bn {
namespace {

using test::Headless;

// Click positions of the push screen's boxes.
const char* const kFace = "click 190 172\n";
// The three disposition boxes sit on one row at x 190, 320 and 450, and the push and status rows
// repeat those columns at y 272 and 372; the test of the keep box clicks the middle status box at
// 320 372 directly.
const char* const kBoth = "click 320 172\n";
const char* const kHeel = "click 450 172\n";
const char* const kPushUp = "click 190 272\n";
const char* const kPushKeep = "click 320 272\n";
const char* const kPushDown = "click 450 272\n";
const char* const kStatusUp = "click 190 372\n";
const char* const kStatusDown = "click 450 372\n";
// Every scripted run below ends with BACK so that PushScreen returns, and each test expects the
// run not to halt.
const char* const kBack = "click 577 422\n";

// Leaves the roster with a single wrestler in row 1. rosterEnd is one past the last used row, and
// row 0 is not touched.
void OneRow(std::int16_t push, std::int16_t status, const char* disposition) {
    game.rosterEnd = 2;
    game.roster[1].name = "SABU";
    game.roster[1].push = push;
    game.roster[1].status = status;
    game.roster[1].disposition = disposition;
}

TEST(PushScreen, StepsStayWithinTheirLimits) {
    struct Case {
        std::int16_t push, status;
        std::string clicks;
        int wantPush, wantStatus;
    };
    // Traced, the last case goes push -1 up to 0, up to 1, status 0 up to 1, then push down to 0,
    // which gives 0 and 1.
    const Case cases[] = {
        {2, 1, std::string(kPushUp) + kPushUp, 2, 1},          // ULTIMATE cannot go higher
        {-2, 1, std::string(kPushDown), -2, 1},                 // LOWEST cannot go lower
        {0, 0, std::string(kStatusDown), 0, 0},                 // OPENER stays
        {0, 2, std::string(kStatusUp), 0, 2},                   // SUPERSTAR stays
        {-1, 0, std::string(kPushUp) + kPushUp + kStatusUp + kPushDown, 0, 1},
    };
    for (const Case& c : cases) {
        // Each case builds a fresh Headless from its own clicks and sets the row again, so one
        // case's changes cannot carry into the next.
        Headless h(c.clicks + kBack);
        OneRow(c.push, c.status, "FACE");
        auto r = h.Run([] { PushScreen(1); });
        // Streaming the clicks into each expectation names the failing case in the output.
        EXPECT_FALSE(r.halted) << c.clicks;
        EXPECT_EQ(game.roster[1].push, c.wantPush) << c.clicks;
        EXPECT_EQ(game.roster[1].status, c.wantStatus) << c.clicks;
    }
}

TEST(PushScreen, KeepChangesOnlyTheDispositionAndTheScreenShowsTheWords) {
    // The clicks are HEEL, keep push, the middle status box, FACE, BOTH and BACK. Only the last
    // disposition click should remain.
    Headless h(std::string(kHeel) + kPushKeep + "click 320 372\n" + kFace + kBoth + kBack);
    OneRow(1, 1, "FACE");
    auto r = h.Run([] { PushScreen(1); });
    EXPECT_FALSE(r.halted);
    EXPECT_EQ(game.roster[1].disposition, "BOTH");
    EXPECT_EQ(game.roster[1].push, 1);
    EXPECT_EQ(game.roster[1].status, 1);
    EXPECT_TRUE(h.Has("DrawText 320 55 9/1 CC \"SABU\""));
    EXPECT_TRUE(h.Has("DrawText 320 110 12/4 CC \"CURRENT DISPOSITION : FACE\""));
    // The disposition line is redrawn after each click, so both the starting FACE and the later
    // HEEL text appear in the log.
    EXPECT_TRUE(h.Has("DrawText 320 110 12/4 CC \"CURRENT DISPOSITION : HEEL\""));
    EXPECT_TRUE(h.Has("DrawText 320 220 12/4 CC \"CURRENT PUSH : GOOD\""));
    EXPECT_TRUE(h.Has("DrawText 320 330 12/4 CC \"CURRENT STATUS : MID CARDER\""));
    EXPECT_TRUE(h.Has("DrawText 450 372 9/1 CC \"-\""));
    // The rectangle from 400 350 to 500 390 is the box that holds the "-" drawn at 450 372. Five
    // clicks before BACK, plus the first drawing, make the six disposition lines counted next.
    EXPECT_TRUE(h.Has("rect 400 350 500 390 12"));
    // Drawn first and again after every click but BACK.
    EXPECT_EQ(h.Find("CURRENT DISPOSITION").size(), 6u);
}

TEST(PushScreen, WordsOfEveryValue) {
    EXPECT_EQ(PushWord(-2), "LOWEST");
    EXPECT_EQ(PushWord(-1), "LOW");
    EXPECT_EQ(PushWord(0), "NORMAL");
    EXPECT_EQ(PushWord(1), "GOOD");
    EXPECT_EQ(PushWord(2), "ULTIMATE");
    // Values outside the ranges map to the word at the nearer end, as 7 and -3 show.
    EXPECT_EQ(PushWord(7), "ULTIMATE");  // a damaged save's value still has a word
    EXPECT_EQ(StatusWord(0), "OPENER");
    EXPECT_EQ(StatusWord(1), "MID CARDER");
    EXPECT_EQ(StatusWord(2), "SUPERSTAR");
    EXPECT_EQ(StatusWord(-3), "OPENER");
}

// With ECW, WWF and WCW taken as a circle in that order, 1 gives the promotion before the code and
// 0 the one after. FED and unknown codes give an empty string.
TEST(RivalOffer, OfferingPromotions) {
    EXPECT_EQ(RivalPromotion("WWF", 1), "ECW");
    EXPECT_EQ(RivalPromotion("WWF", 0), "WCW");
    EXPECT_EQ(RivalPromotion("WCW", 1), "WWF");
    EXPECT_EQ(RivalPromotion("WCW", 0), "ECW");
    EXPECT_EQ(RivalPromotion("ECW", 1), "WCW");
    EXPECT_EQ(RivalPromotion("ECW", 0), "WWF");
    EXPECT_EQ(RivalPromotion("FED", 1), "");
    EXPECT_EQ(RivalPromotion("NON", 0), "");
}

TEST(RivalOffer, AcceptSwitchesDeclineKeeps) {
    // Over several seeds a WWF promoter hears only from ECW or WCW, and takes
    // the job he accepts.
    std::set<std::string> offering;
    // Eight seeds spaced 400009 apart. The bound is start plus eight steps, so the loop runs
    // exactly eight times.
    for (std::uint32_t seed = 0x9E3779B9u; seed < 0x9E3779B9u + 8u * 400009u; seed += 400009u) {
        // The click at 263 272 answers yes.
        Headless h("click 263 272\n", seed);
        game.promotionCode = "WWF";
        int answer = -1;
        auto r = h.Run([&] { answer = RivalOffer(); });
        EXPECT_FALSE(r.halted);
        EXPECT_EQ(answer, 1);
        // After an accept, promotionCode holds the offering promotion, so the set gathers every
        // rival seen over the seeds.
        offering.insert(game.promotionCode.Str());
        EXPECT_TRUE(h.Has("DrawText 320 180 10/2 CC \"" + game.promotionCode + " OFFER YOU A CONTRACT!!!\""));
        EXPECT_TRUE(h.Has("DrawText 320 225 12/4 CC \"ACCEPT THEIR OFFER?\""));
    }
    // Across the seeds both rivals occur, and the promoter's own WWF never does.
    EXPECT_EQ(offering, (std::set<std::string>{"ECW", "WCW"}));

    // The first click lands away from both answer boxes. The answer comes from the second click,
    // the no box at 377 272.
    Headless h("click 500 100\nclick 377 272\n");
    game.promotionCode = "ECW";
    int answer = -1;
    auto r = h.Run([&] { answer = RivalOffer(); });
    EXPECT_FALSE(r.halted);
    EXPECT_EQ(answer, 0);
    EXPECT_EQ(game.promotionCode, "ECW");
}

TEST(RivalOffer, NoOfferToTheFantasyPromotion) {
    Headless h;
    // RivalPromotion gives an empty string for FED, so RivalOffer answers 0 and leaves the code as
    // it is.
    game.promotionCode = "FED";
    int answer = -1;
    auto r = h.Run([&] { answer = RivalOffer(); });
    EXPECT_FALSE(r.halted);  // no screen, no wait
    EXPECT_EQ(answer, 0);
    EXPECT_EQ(game.promotionCode, "FED");
}

}  // namespace
}  // namespace bn
