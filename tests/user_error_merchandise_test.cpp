// The booking user-error screens and the merchandise defaults.
#include "common/user_error.h"
#include "data/game_state.h"
#include "data/merchandise.h"
#include "harness.h"

namespace bn {
namespace {

using test::Headless;

// Each screen runs with a filled card and one scripted click at 577,420, just above the NEXT label
// drawn at 577,422. The run must end without halting. Every expected line must be in the
// transcript, and all 43 card words must read UNSET afterwards.
TEST(UserError, EachScreenShowsItsTextsAndEmptiesTheCard) {
    // A case pairs a screen number with every draw line that screen must produce; the heading and
    // the SOLUTION line are shared by all four.
    struct Case { int number; std::vector<std::string> lines; };
    const std::string heading = "DrawText 320 60 9/1 CC \"BRUISER NATION USER ERROR\"";
    const std::string solution = "DrawText 40 200 12/4 LT \"SOLUTION\"";
    const Case cases[] = {
        {1, {heading, "DrawText 40 100 12/4 LT \"ERROR : \" DOUBLE DUTY \"\"",
             "DrawSmallText 60 160 9/1 LT \"THIS WRESTLER HAS ALREADY GOT A MATCH!\"", solution,
             "DrawSmallText 60 240 9/1 LT \"BOOK THE CARD AGAIN WITHOUT USING THIS WRESTLER TWICE!\""}},
        {2, {heading, "DrawText 40 100 12/4 LT \"ERROR : \" SHORT STAFFED \"\"",
             "DrawSmallText 60 160 9/1 LT \"YOU HAVEN'T ENOUGH FIT WRESTLERS TO HOLD AN EVENT!\"", solution,
             "DrawSmallText 60 240 9/1 LT \"USE THE 'HIRE WRESTLER' OPTION TO GET SOME MORE WRESTLERS!\""}},
        {4, {heading, "DrawText 40 100 12/4 LT \"ERROR : \" FULLY BOOKED \"\"",
             "DrawSmallText 60 160 9/1 LT \"THE FILE CAN ONLY HOLD SIXTY-NINE MEN!\"", solution,
             "DrawSmallText 60 240 9/1 LT \"EITHER :\"", "DrawSmallText 80 260 12/4 LT \"A)DELETE SOME MEN or\"",
             "DrawSmallText 80 280 12/4 LT \"B)MODIFY A WRESTLER YOU DON'T NEED TO BECOME THE MAN YOU WANT TO "
             "ADD.\""}},
        {5, {heading, "DrawText 40 100 12/4 LT \"ERROR : \" MINIMUM \"\"",
             "DrawSmallText 60 160 9/1 LT \"THE FILE NEEDS A MINIMUM OF TWENTY-THREE WRESTLERS!\"", solution,
             "DrawSmallText 60 240 9/1 LT \"YOU MUST HAVE TWENTY THREE MEN, THERE ARE NO ALTERNATIVES.\""}},
    };
    for (const Case& c : cases) {
        Headless h("click 577 420\n");
        // Words 0..42 get w % 7 before the screen runs, so word 10 holds 3 and word 42 holds 0.
        for (int w = 0; w < 43; ++w) game.card.Word(w) = static_cast<std::int16_t>(w % 7);
        // The case number is streamed into each failure message so a failing screen can be told
        // apart from the others.
        EXPECT_FALSE(h.Run([&] { UserError(c.number); }).halted) << c.number;
        for (const std::string& line : c.lines) EXPECT_TRUE(h.Has(line)) << c.number << ": " << line;
        EXPECT_TRUE(h.Has("DrawText 577 422 9/1 CC \"NEXT\""));
        for (int w = 0; w < 43; ++w) EXPECT_EQ(game.card.Word(w), UNSET) << w;
    }
}

// Screen kBookingExit draws nothing and waits for no input; since the Headless has no script, any
// wait would halt the run.
TEST(UserError, NumberThreeOnlyEmptiesTheCard) {
    Headless h;  // no input: the screen must not wait
    game.card.Word(42) = 4;
    EXPECT_FALSE(h.Run([] { UserError(kBookingExit); }).halted);
    EXPECT_TRUE(h.Lines().empty());
    EXPECT_EQ(game.card.Word(42), UNSET);
}

TEST(Merchandise, DefaultsWithTheInitialsInTheirNames) {
    Headless h;
    game.initials = "ABC";
    game.merchandise[3].lastMonth = -50000;
    game.merchandise[17].inStock = 1;
    ResetMerchandise();
    struct Case { int k; const char* name; int profit, loss, level, stock; };
    const Case cases[] = {{1, "T-SHIRTS", 15, 5, 3, 1},           {3, "BANDANNA'S", 2, 1, 1, 1},
                          {6, "REPLICA ABC BELTS", 8, 14, 5, 1},  {8, "ABC ACTION FIGURES", 60, 40, 4, 1},
                          {9, "ABC TRADING CARDS", 12, 5, 5, 1},  {10, "ABC POSTERS", 14, 8, 4, 1},
                          {13, "ABC MAGAZINE", 25, 10, 3, 1},     {14, "ABC VIDEO'S", 50, 23, 4, 1},
                          {15, "ENTRANCE MUSIC CD", 10, 3, 5, 1}, {17, "OFFICIAL ABC CAR", 150, 250, 6, 0},
                          {18, "ABC BEANIES", 100, 100, 3, 1}};
    for (const Case& c : cases) {
        const MerchandiseLine& m = game.merchandise[c.k];
        EXPECT_EQ(m.productName, c.name) << c.k;
        EXPECT_EQ(m.maxProfit, c.profit) << c.k;
        EXPECT_EQ(m.maxLoss, c.loss) << c.k;
        EXPECT_EQ(m.popularityLevel, c.level) << c.k;
        EXPECT_EQ(m.inStock, c.stock) << c.k;
    }
    for (int k = 1; k <= 18; ++k) EXPECT_EQ(game.merchandise[k].lastMonth, 0) << k;

    game.initials = "XY";
    SetProductNames();
    EXPECT_EQ(game.merchandise[6].productName, "REPLICA XY BELTS");
    EXPECT_EQ(game.merchandise[1].productName, "T-SHIRTS");
}

}  // namespace
}  // namespace bn
