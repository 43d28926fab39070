// What follows every event: the final statistics with their money, the news
// with its random events, and the housekeeping that closes the event.
#include <limits>

#include "business/housekeeping.h"
#include "business/news.h"
#include "booking/event_driver.h"
#include "business/statistics.h"
#include "booking_clicks.h"
#include "game_test_util.h"
#include "roster/hiring.h"
#include "roster_test_util.h"
#include "kit/kit.h"

namespace bn {
namespace {

using test::DollarsAt;
using test::Headless;
using test::NewsCharges;
using test::TextAt;
using test::LastFormerHolder;
using test::Next;
using test::TempDir;

// A new ECW game with `n` wrestlers signed, each paid `wage` per pay-per-view.
void SignedRoster(int n, std::int32_t wage = 20000) {
    // Builds a fresh game paying each signed wrestler `wage`, then signs `n` more; with two
    // signed, the housekeeping test later finds rosterEnd at 3.
    test::NewRosterGame(wage);
    for (int i = 0; i < n; ++i) PlaceNewWrestler(0);
    // Sorting comes before the loop so that contract length and morale are set on the final rows
    // 1..n, which the tests then address by row number.
    SortRoster();
    for (int r = 1; r <= n; ++r) {
        game.roster[static_cast<std::size_t>(r)].contractMonths = 20;
        game.roster[static_cast<std::size_t>(r)].morale = 60;
    }
    game.month = 2.25;  // no taxes unless a test wants them
}

// A crafted event that has just finished: rows 1 and 2 wrestled in the last
// slot, row 3 was interviewed, everybody else stayed at home. Show value 5.0:
// an average drawing power of 5 and half a crowd.
void CraftEvent(bool ppv, double monthAfter, int cardScore) {
    // The ppv flag picks eventKind 1 for a pay-per-view and 2 for a TV show; callers pair it with
    // a month after the event, such as 2.25 after February's pay-per-view and 2.5 or later after a
    // TV show.
    game.eventKind = ppv ? 1 : 2;
    game.month = monthAfter;
    game.cardScore = static_cast<std::int16_t>(cardScore);
    game.crowdLevel = 210;
    // Sum 10 over a count of 2 gives the average drawing power of 5 named above.
    game.drawingPowerSum = 10;
    game.drawingPowerCount = 2;
    game.currentVenue = 2;
    game.venuePopularity[2] = 101;
    game.eventName = ppv ? "HARDCORE HEAVEN" : "HARDCORE TV";
    // Every slot first gets a leading word of 1 and no wrestlers, so only slot 5, the last, has
    // anyone on it.
    for (int s = 0; s < 6; ++s) {
        game.card.slots[static_cast<std::size_t>(s)].words = {1, NOBODY, NOBODY, NOBODY, NOBODY, NOBODY, NOBODY};
    }
    game.card.slots[5].words = {1, 1, 2, NOBODY, NOBODY, NOBODY, NOBODY};
    game.card.interviewee = 3;
    // The main event's result is stored by hand so that tests can rebuild the line "WINNER BEAT
    // LOSER" and look for it on screen and in the result record.
    game.slotResults[5] = {"1ON1", game.roster[1].name.Str(), game.roster[2].name.Str(), "", "", ""};
    // A pay-per-view test expects 4 here afterwards and a TV test still expects 5, so the value
    // shows which events count the prospect supply down.
    game.prospectCountdown = 5;
}

// Whether the news struck the named wrestler (injury, attitude, officials).
bool StruckByTheNews(const Headless& h, const std::string& name) {
    // Each of the three phrases changes a wrestler's morale by an amount these tests do not bound,
    // so the morale checks below skip any wrestler named in one of them.
    return h.Has("\"* " + name + " HAS SUSTAINED AN INJURY.\"") || h.Has("\"* " + name + " IS UNHAPPY WITH") ||
           h.Has("\"* " + name + " HAS HAD PROBLEMS WITH");
}

// The table holds each rating threshold as a pair of neighbouring scores, for example 61/60 and
// 48/47 on a pay-per-view. It shows that a TV show needs lower scores for the same word and never
// goes below POOR.
TEST(FinalStatistics, CardWordsAndTheirBoundaries) {
    struct Case {
        int score;
        bool ppv;
        const char* word;
    };
    const Case cases[] = {
        {61, true, "ULTIMATE"},   {60, true, "SUPERB"},        {48, true, "SUPERB"},     {47, true, "GOOD"},
        {26, true, "GOOD"},       {25, true, "AVERAGE"},       {13, true, "AVERAGE"},    {12, true, "SUB-STANDARD"},
        {-11, true, "SUB-STANDARD"}, {-12, true, "POOR"},      {-19, true, "POOR"},      {-20, true, "VERY POOR"},
        {-39, true, "VERY POOR"}, {-40, true, "WORST CARD OF ALL TIME"},
        {30, false, "ULTIMATE"},  {29, false, "SUPERB"},       {23, false, "SUPERB"},    {22, false, "GOOD"},
        {15, false, "GOOD"},      {14, false, "AVERAGE"},      {-9, false, "AVERAGE"},   {-10, false, "SUB-STANDARD"},
        {-19, false, "SUB-STANDARD"}, {-20, false, "POOR"},    {-99, false, "POOR"},
    };
    // The streamed score and event kind name the failing case, since the table runs in a single
    // loop.
    for (const Case& c : cases) EXPECT_EQ(CardRatingWord(c.score, c.ppv), c.word) << c.score << (c.ppv ? " PPV" : " TV");
}

TEST(FinalStatistics, VenuePopularityStaysWithinItsRange) {
    // Each result must stay within 0..420, even when the input is already out of range. From the
    // AVERAGE rows, a pay-per-view takes 101 down to 51 and a TV show takes 101 up to 111, and 415
    // + 10 caps at 420.
    EXPECT_EQ(VenuePopularityAfter(400, "ULTIMATE", true), 420);
    EXPECT_EQ(VenuePopularityAfter(40, "POOR", true), 0);
    EXPECT_EQ(VenuePopularityAfter(101, "AVERAGE", true), 51);
    EXPECT_EQ(VenuePopularityAfter(101, "AVERAGE", false), 111);
    EXPECT_EQ(VenuePopularityAfter(415, "AVERAGE", false), 420);
    EXPECT_EQ(VenuePopularityAfter(300, "VERY POOR", true), 0);
    EXPECT_EQ(VenuePopularityAfter(300, "WORST CARD OF ALL TIME", true), 0);
    EXPECT_EQ(VenuePopularityAfter(-30, "SUPERB", true), 45);   // a damaged value comes back into range
    EXPECT_EQ(VenuePopularityAfter(900, "SUB-STANDARD", false), 420);
}

TEST(FinalStatistics, FormatRate) {
    // Rates are cut to one decimal, not rounded, and printed with a trailing zero: 2.37 gives
    // "2.30" and 0.05 gives "0.00".
    EXPECT_EQ(FormatRate(2.37), "2.30");
    EXPECT_EQ(FormatRate(0.05), "0.00");
    EXPECT_EQ(FormatRate(11.9), "11.90");
    EXPECT_EQ(FormatRate(0.5), "0.50");
    EXPECT_EQ(FormatRate(-1.37), "-1.30");
    EXPECT_EQ(FormatRate(-0.5), "-0.50");
    // With no whole part, the minus sign has to travel in the tenths: -0.5 splits into 0 and -5,
    // and that is why FormatRate can still print "-0.50".
    EXPECT_EQ(SplitRate(-0.5).whole, 0);
    EXPECT_EQ(SplitRate(-0.5).tenths, -5);
    // Decimal rates that a double holds a little short of themselves.
    EXPECT_EQ(FormatRate(7.8), "7.80");
    // 6.2 + 0.5 is stored slightly below 6.7. Plain truncation would show "6.60", so this case
    // proves the split allows for that error.
    EXPECT_EQ(FormatRate(6.2 + 0.5), "6.70");
    EXPECT_EQ(FormatRate(0.3), "0.30");
    EXPECT_EQ(FormatRate(-7.8), "-7.80");
}

TEST(FinalStatistics, ResultLines) {
    // The test fills in the short title names so that the result codes read WO as WORLD, TV as TV,
    // EU as EURO and TA as TAG TEAM in the lines below.
    game.titleNames[0].shortName = "WORLD";
    game.titleNames[1].shortName = "TV";
    game.titleNames[2].shortName = "EURO";
    game.titleNames[3].shortName = "TAG TEAM";
    game.promotionCode = "ECW";
    struct Case {
        SlotResult slot;
        const char* line;
    };
    // An empty kind, or one the function does not know, must give an empty line rather than a
    // half-built one.
    const Case cases[] = {
        {{"1ON1", "A", "B", "DRAW", "", ""}, "A DREW WITH B"},
        {{"1ON1", "A", "B", "", "WO", "DQ"}, "A BEAT B BY DQ FOR THE WORLD TITLE"},
        {{"1ON1", "A", "B", "", "", "CO"}, "A BEAT B BY COUNT OUT"},
        {{"1ON1", "A", "B", "LADDE", "EU", "GIMMICK"}, "A WON THE EURO TITLE IN A LADDER MATCH"},
        {{"1ON1", "A", "B", "BLOOD", "", "GIMMICK"}, "A BEAT B IN A FIRST BLOOD MATCH"},
        {{"1ON1T", "A", "B", "", "WO", "FI"}, "A BEAT B FOR THE WORLD TITLE IN THE FINAL"},
        {{"1ON1T", "A", "B", "", "", "S2"}, "A BEAT B IN THE SECOND SEMI-FINAL"},
        {{"THREAT", "A", "B", "C", "TV", ""}, "A WON THE TV TITLE IN A TRIPLE THREAT MATCH"},
        {{"1ON1ON1", "A", "B", "C", "", ""}, "A BEAT B AND C"},
        {{"2ON2ON2", "AA", "BB", "CC", "TA", ""}, "AA WON THE TAG TEAM TITLES IN A THREE WAY DANCE"},
        {{"2ON2", "AA", "BB", "", "TA", "DQ"}, "AA BEAT BB BY DQ FOR THE TAG TEAM TITLES"},
        {{"3ON2", "AA", "BB", "", "", ""}, "AA BEAT BB IN A HANDICAP MATCH"},
        {{"3ON3", "AA", "BB", "DRAW", "", ""}, "AA DREW WITH BB"},
        {{"RUMBLE", "A", "", "", "WO", ""}, "A WON A BATTLE ROYAL FOR THE WORLD TITLE"},
        {{"", "", "", "", "", ""}, ""},
        {{"SOMETHING", "A", "B", "", "", ""}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(ResultLine(c.slot), c.line) << c.slot.kind;
    // The same RUMBLE result is worded by promotion: the WWF gets "A ROYAL RUMBLE", while ECW
    // above gets "A BATTLE ROYAL".
    game.promotionCode = "WWF";
    EXPECT_EQ(ResultLine({"RUMBLE", "A", "", "", "", ""}), "A WON A ROYAL RUMBLE");
}

TEST(FinalStatistics, PayPerViewScreenMoneyMoraleRecordsAndHistory) {
    TempDir dir;
    // Two scripted clicks move past the statistics screen and the news screen that follows it.
    Headless h(Next() + Next());
    SignedRoster(4);
    CraftEvent(true, 2.25, 25);
    game.points = 100;
    game.roster[4].morale = 50;
    game.roster[1].morale = 95;
    const std::int32_t before = game.money;
    auto r = h.Run([] { FinalStatistics(); });
    ASSERT_FALSE(r.halted);

    EXPECT_TRUE(h.Has("DrawLargeText 323 100 12/4 CC \"HARDCORE HEAVEN\""));
    EXPECT_TRUE(h.Has("DrawText 320 60 10/2 CC \"FINAL STATISTICS\""));
    EXPECT_TRUE(h.Has("DrawSmallText 60 160 12/4 LT \"PPV BUY RATE :\""));
    EXPECT_TRUE(h.Has("DrawSmallText 320 260 10/2 CC \"RESULTS FROM HARDCORE HEAVEN\""));
    // Six lines, odd ones in 9/1, even ones in 12/4; the main event is the sixth.
    EXPECT_TRUE(h.Has("DrawSmallText 320 280 9/1 CC \"\""));
    EXPECT_TRUE(h.Has("DrawSmallText 320 380 12/4 CC \"" + game.slotResults[5].winner + " BEAT " +
                      game.slotResults[5].loser + "\""));
    EXPECT_EQ(TextAt(h, "DrawSmallText", 180, 140), "AVERAGE");
    EXPECT_EQ(TextAt(h, "DrawSmallText", 180, 160), "0.50");  // 5.0 / 2 x 0.2
    // ECW income 5.0 x 260,000 - 250,000; four wages of 20,000, used or not.
    EXPECT_EQ(DollarsAt(h, 180, 180), 1050000);
    EXPECT_EQ(DollarsAt(h, 180, 200), 80000);
    EXPECT_TRUE(h.Has("DrawSmallText 60 220 12/4 LT \"PROFIT :\""));
    // The profit is 1,050,000 income minus 80,000 in wages.
    EXPECT_TRUE(h.Has("DrawSmallText 180 220 14/2 LT \"$970000\""));
    // FinalStatistics also runs the news, and the news takes its own charges, so the bank changes
    // by the profit less whatever NewsCharges reads from the transcript.
    EXPECT_EQ(game.money, before + 970000 - NewsCharges(h));
    EXPECT_TRUE(h.Has("DrawText 320 50 12/4 CC \"COMPANY INFORMATION FOR ECW\""));

    EXPECT_EQ(game.points, 108);  // a third of 25
    // This matches the pay-per-view AVERAGE row of VenuePopularityAfter: 101 goes to 51.
    EXPECT_EQ(game.venuePopularity[2], 51);
    EXPECT_EQ(game.prospectCountdown, 4);
    EXPECT_EQ(game.bestCard.description, "HARDCORE HEAVEN");
    EXPECT_EQ(game.bestCard.value, 25);
    EXPECT_EQ(game.bestPpv.description, "HARDCORE HEAVEN");
    // The label comes from month 2.25, February of the game's year 2000.
    EXPECT_EQ(game.bestPpv.label, "FEBRUARY 2000");
    // The 0.5 stored here is the same buy rate shown on screen.
    EXPECT_DOUBLE_EQ(game.bestPpv.value, 0.5);
    // The unused wrestler loses up to 14 morale; one who wrestled gains up to
    // 9, no higher than 100 (unless the news struck them afterwards).
    if (!StruckByTheNews(h, game.roster[4].name.Str())) {
        EXPECT_LE(game.roster[4].morale, 50);
        EXPECT_GE(game.roster[4].morale, 36);
    }
    if (!StruckByTheNews(h, game.roster[1].name.Str())) {
        EXPECT_GE(game.roster[1].morale, 95);
        EXPECT_LE(game.roster[1].morale, 100);
    }

    // The 43 card words, 0 through 42, must all be reset to UNSET once the event closes.
    for (int w = 0; w <= 42; ++w) EXPECT_EQ(game.card.Word(w), UNSET) << w;
    for (int i = 1; i <= 5; ++i) {
        // Each of the five unavailable-venue entries must hold a value from 1 to 23 afterwards.
        EXPECT_GE(game.unavailableVenues[static_cast<std::size_t>(i)], 1);
        EXPECT_LE(game.unavailableVenues[static_cast<std::size_t>(i)], 23);
    }

    const ResultRecord rec = ReadResultRecord(4);  // February's pay-per-view of 2000
    EXPECT_EQ(rec.year, 2000);
    // The record stores the 0.5 rate as whole 0 and tenths 5, the same split that SplitRate makes.
    EXPECT_EQ(rec.rateWhole, 0);
    EXPECT_EQ(rec.rateTenths, 5);
    EXPECT_EQ(rec.texts[0], "AVERAGE");
    EXPECT_EQ(rec.texts[1], "HARDCORE HEAVEN");
    EXPECT_EQ(rec.texts[2], "");
    EXPECT_EQ(rec.texts[7].Str(), game.slotResults[5].winner + " BEAT " + game.slotResults[5].loser);
}

// The same crafted event as a TV show at month 2.5 and score 10.
TEST(FinalStatistics, TvShowPaysOnlyWhoAppearedAndLeavesTheOthersAlone) {
    TempDir dir;
    Headless h(Next() + Next());
    SignedRoster(4);
    CraftEvent(false, 2.5, 10);
    game.roster[4].morale = 50;
    game.roster[1].morale = 98;
    auto r = h.Run([] { FinalStatistics(); });
    ASSERT_FALSE(r.halted);
    // The event name is drawn in 9/1 here, against 12/4 for a pay-per-view.
    EXPECT_TRUE(h.Has("DrawLargeText 323 100 9/1 CC \"HARDCORE TV\""));
    EXPECT_TRUE(h.Has("DrawSmallText 60 160 12/4 LT \"TV VIEW RATE :\""));
    // Four result lines, the main event the fourth.
    EXPECT_TRUE(h.Has("DrawSmallText 320 340 12/4 CC \"" + game.slotResults[5].winner + " BEAT "));
    // Nothing may be drawn at y 360, which proves the TV layout stops at four result lines.
    EXPECT_FALSE(h.Has("DrawSmallText 320 360 "));
    EXPECT_EQ(TextAt(h, "DrawSmallText", 180, 140), "AVERAGE");
    EXPECT_EQ(TextAt(h, "DrawSmallText", 180, 160), "1.00");  // (5.0 - 2) / 3 for ECW
    // A quarter of 1,050,000 is 262,500.
    EXPECT_EQ(DollarsAt(h, 180, 180), 262500);                  // a quarter of the PPV income
    const std::int64_t spent = DollarsAt(h, 180, 200);
    EXPECT_TRUE(spent == 30000 || spent == 830000) << spent;    // three half wages, maybe production
    // A TV show at AVERAGE adds 10 to the venue: 101 becomes 111.
    EXPECT_EQ(game.venuePopularity[2], 111);
    EXPECT_EQ(game.prospectCountdown, 5);
    // On a TV show the wrestler who stayed at home keeps his morale exactly.
    if (!StruckByTheNews(h, game.roster[4].name.Str())) { EXPECT_EQ(game.roster[4].morale, 50); }
    if (!StruckByTheNews(h, game.roster[1].name.Str())) {
        EXPECT_GE(game.roster[1].morale, 98);
        EXPECT_LE(game.roster[1].morale, 100);
    }
    const ResultRecord rec = ReadResultRecord(5);  // February's first TV show
    EXPECT_EQ(rec.texts[1], "HARDCORE TV");
    EXPECT_EQ(rec.rateWhole, 1);
    EXPECT_EQ(rec.texts[6], "");
}

TEST(FinalStatistics, PointsFromTheCardScore) {
    struct Case {
        bool ppv;
        double monthAfter;
        int score;
        int gained;
    };
    // A third of the score is kept, truncated: 25 gives 8 and -25 gives -8. After month 3.0 the
    // whole score counts (25 and -99). A score of 100 or -100 adds nothing at all.
    const Case cases[] = {
        {true, 2.25, 25, 8},   {true, 2.25, -25, -8}, {false, 2.5, 25, 8}, {false, 2.75, -25, -8},
        {false, 3.0, 25, 25},  {false, 3.0, -99, -99}, {true, 2.25, 99, 33}, {true, 2.25, 100, 0},
        {false, 3.0, -100, 0},
    };
    TempDir dir;
    // Each case rebuilds the game so that every run starts again from 1000 points.
    for (const Case& c : cases) {
        Headless h(Next() + Next());
        SignedRoster(3);
        CraftEvent(c.ppv, c.monthAfter, c.score);
        game.points = 1000;
        auto r = h.Run([] { FinalStatistics(); });
        ASSERT_FALSE(r.halted);
        EXPECT_EQ(game.points, 1000 + c.gained) << c.score << " at " << c.monthAfter;
    }
}

TEST(FinalStatistics, NoWrestlerCountedAndExtremeMoneyStayDefined) {
    TempDir dir;
    {
        // No participant counted: the show is worth what the crowd gives it.
        Headless h(Next() + Next());
        SignedRoster(3);
        CraftEvent(true, 2.25, 0);
        // With a count of zero, the average drawing power cannot be used, so the show value must
        // come from the crowd alone. The full crowd level of 420 gives 5.0.
        game.drawingPowerSum = 0;
        game.drawingPowerCount = 0;
        game.crowdLevel = 420;
        EXPECT_DOUBLE_EQ(ShowValue(), 5.0);
        ASSERT_FALSE(h.Run([] { FinalStatistics(); }).halted);
        // The income equals the crafted pay-per-view's: 5.0 × 260,000 − 250,000 = 1,050,000.
        EXPECT_EQ(DollarsAt(h, 180, 180), 1050000);
    }
    {
        // Wages far beyond 32 bits in sum, with the bank at its lowest.
        Headless h(Next() + Next());
        // Four wages of 2,000,000,000 come to 8,000,000,000, far past the int32 range.
        SignedRoster(4, 2000000000);
        CraftEvent(true, 2.25, 0);
        game.money = std::numeric_limits<std::int32_t>::min() + 5;
        game.points = std::numeric_limits<std::int32_t>::max() - 1;
        // A score of 99 adds 33 points, which pushes past the int32 maximum that is set just
        // above.
        game.cardScore = 99;
        ASSERT_FALSE(h.Run([] { FinalStatistics(); }).halted);
        // Money and points must stop at the int32 limits instead of wrapping. The spending shown
        // is capped at the int32 maximum, so the screen reports a loss.
        EXPECT_EQ(game.money, std::numeric_limits<std::int32_t>::min());
        EXPECT_EQ(game.points, std::numeric_limits<std::int32_t>::max());
        EXPECT_EQ(DollarsAt(h, 180, 200), std::numeric_limits<std::int32_t>::max());
        EXPECT_TRUE(h.Has("DrawSmallText 60 220 12/4 LT \"LOSS :\""));
    }
}

// The offer after the March pay-per-view, from the second year on, never for
// the fantasy promotion; accepting moves the promoter with his points.
TEST(FinalStatistics, RivalOfferAfterMarchFromTheSecondYear) {
    TempDir dir;
    test::MakeDataFiles();
    bool offered = false;
    // The offer depends on the random seed, so up to twelve seeds are tried until one run shows
    // it.
    for (std::uint32_t seed = 1; seed <= 12 && !offered; ++seed) {
        // The third scripted click answers Yes, which accepts the offer.
        Headless h(Next() + Next() + test::Yes(), seed);
        SignedRoster(3);
        CraftEvent(true, 3.25, 10);
        game.yearIndex = 1;
        AppendResultYear('E', 1);
        game.points = 321;
        auto r = h.Run([] { FinalStatistics(); });
        ASSERT_FALSE(r.halted);
        if (!h.Has("OFFER YOU A CONTRACT!!!")) continue;
        offered = true;
        EXPECT_TRUE(game.promotionCode == "WWF" || game.promotionCode == "WCW") << game.promotionCode.Str();
        // Accepting keeps the points plus a third of the score of 10, which is 3. The roster
        // shrinks to rosterEnd 1, while the month and year stay as they were.
        EXPECT_EQ(game.points, 321 + 3);
        EXPECT_EQ(game.rosterEnd, 1);
        EXPECT_EQ(game.month, 3.25);
        EXPECT_EQ(game.yearIndex, 1);
    }
    EXPECT_TRUE(offered);

    struct Case {
        const char* code;
        int yearIndex;
        double monthAfter;
    };
    // Each case breaks exactly one condition for the offer: the first year, the FED promotion,
    // April instead of March, or a TV show after March.
    const Case never[] = {{"ECW", 0, 3.25}, {"FED", 1, 3.25}, {"ECW", 1, 4.25}, {"ECW", 1, 3.5}};
    for (const Case& c : never) {
        for (std::uint32_t seed = 1; seed <= 6; ++seed) {
            Headless h(Next() + Next(), seed);
            SignedRoster(3);
            CraftEvent(c.monthAfter == 3.5 ? false : true, c.monthAfter, 10);
            game.promotionCode = c.code;
            game.yearIndex = static_cast<std::int16_t>(c.yearIndex);
            if (c.yearIndex == 1) AppendResultYear('E', 1);
            auto r = h.Run([] { FinalStatistics(); });
            EXPECT_FALSE(r.halted) << c.code << " " << c.yearIndex << " " << c.monthAfter;
            EXPECT_FALSE(h.Has("OFFER YOU A CONTRACT")) << c.code << " " << c.yearIndex << " " << c.monthAfter;
        }
    }
}

// ---------------------------------------------------------------------------
// News

// Runs the news on the game as it stands; returns the transcript helper.
void RunNews(Headless& h) {
    // The three clicks page through the news screens that the tests reach.
    h.SetScript(Next() + Next() + Next());
    ASSERT_FALSE(h.Run([] { NewsScreen(); }).halted);
}

TEST(NewsScreen, BouncedChequesBelow200000AfterTheCharges) {
    TempDir dir;
    std::int64_t charges = 0;
    {
        // The first run, with plenty of money, measures the charges that seed 7 produces. The loop
        // then reuses seed 7, so the same charges fall again.
        Headless h("", 7);
        SignedRoster(2);
        game.money = 50000000;
        RunNews(h);
        charges = NewsCharges(h);
    }
    for (const std::int64_t left : {200000, 199999}) {
        Headless h("", 7);
        SignedRoster(2);
        // Starting with left + charges leaves exactly `left` in the bank once the charges are
        // paid. This puts the 200,000 boundary on the balance after the charges.
        game.money = static_cast<std::int32_t>(left + charges);
        RunNews(h);
        EXPECT_EQ(game.money, left);
        // The bounced-cheque line must appear for 199,999 and not for 200,000.
        EXPECT_EQ(h.Has("DrawSmallText 25 ") && h.Has("\"* THE WRESTLERS ARE UNHAPPY THAT PAY CHEQUES HAVE BEEN BOUNCING!\""),
                  left < 200000)
            << left;
    }
}

TEST(NewsScreen, MessagesInTheirOrderAndPlaces) {
    TempDir dir;
    Headless h("", 3);
    SignedRoster(5);
    game.money = 30000000;
    game.month = 1.0;  // the year's last TV show has just finished: taxes are due
    game.cardRatingWord = "SUPERB";
    game.roster[1].contractMonths = 1;
    game.roster[2].contractMonths = 2;
    game.roster[3].contractMonths = 3;
    game.roster[4].contractMonths = 4;
    // Contracts of 1, 2 and 3 months produce messages, but those of 4 and 0 months do not.
    game.roster[5].contractMonths = 0;
    game.currentSponsor = 3;
    game.sponsorMonthsLeft = 1;
    game.injuredName = game.roster[5].name;
    game.injuryMonths = 1;
    game.onLeaveName = game.roster[4].name;
    game.leaveMonths = 1;
    RunNews(h);
    const std::string n1 = game.roster[1].name.Str(), n2 = game.roster[2].name.Str(), n3 = game.roster[3].name.Str();
    // Board, critics, arena, security, taxes, contracts, sponsor, injury and leave, in this order.
    // The taxes line appears only because the month is 1.0.
    const std::vector<std::string> expected = {
        "\"* THE BOARD CONGRATULATE YOU ON OUR FINANCIAL POSITION.\"",
        "\"* TV CRITICS HAVE APPLAUDED THE LAST TV SHOW.\"",
        "\"* HIRING THE ARENA FOR OUR LAST SHOW COST $",
        "\"* SECURITY FOR OUR LAST SHOW COST $",
        "\"* TAXES AND LEGAL FEES THIS YEAR COST $",
        "\"* " + n1 + " HAS ONE MONTH OF HIS CONTRACT LEFT.\"",
        "\"* " + n2 + "'S CONTRACT IS COMING UP FOR RENEWAL.\"",
        "\"* " + n3 + "'S CONTRACT IS COMING UP FOR RENEWAL.\"",
        "\"* OUR SPONSORSHIP CONTRACT EXPIRES SOON.\"",
        "\"* " + game.injuredName + " WILL BE FIT FOR ACTION SOON.\"",
        "\"* " + game.onLeaveName + " WILL BE BACK IN ACTION SOON.\"",
    };
    const auto lines = h.Find("DrawSmallText 25 ");
    ASSERT_GE(lines.size(), expected.size() + 1);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Message i is drawn at y = 75 + 20 × i, so the eleventh, i = 10, is at 275.
        EXPECT_NE(lines[i].find("DrawSmallText 25 " + std::to_string(75 + 20 * i) + " "), std::string::npos) << lines[i];
        EXPECT_NE(lines[i].find(expected[i]), std::string::npos) << lines[i];
    }
    EXPECT_TRUE(h.Has("\"* END OF MESSAGES.\""));
    EXPECT_EQ(h.Find("CONTRACT").size(), 4u);  // 4 and 0 months say nothing (one line is the sponsor's)
    // The first message is drawn in 12/4 and the second in 9/1.
    EXPECT_TRUE(h.Has("DrawSmallText 25 75 12/4 LT"));
    EXPECT_TRUE(h.Has("DrawSmallText 25 95 9/1 LT"));
}

TEST(NewsScreen, ReactionToTheLastShowByKind) {
    TempDir dir;
    struct Case {
        double month;
        const char* word;
        const char* line;
    };
    // Month 2.25 follows a pay-per-view and the others follow TV shows. The wording depends both
    // on the kind of event and on the rating word, and every reaction is the first message, at y
    // 75.
    const Case cases[] = {
        {2.25, "WORST CARD OF ALL TIME", "* OUR LAST PPV HAS BECOME A PUBLIC JOKE."},
        {2.25, "POOR", "* THE CRITICS SLAUGHTERED OUR LAST PAY PER VIEW."},
        {2.5, "POOR", "* THE PRESS CALLED OUT LAST SHOW 'ABYSMAL'."},
        {3.0, "AVERAGE", "* THE BOARD WANT BETTER QUALITY ON OUR TV SHOWS."},
    };
    for (const Case& c : cases) {
        Headless h;
        SignedRoster(2);
        game.money = 5000000;
        game.month = c.month;
        game.cardRatingWord = c.word;
        RunNews(h);
        EXPECT_TRUE(h.Has("DrawSmallText 25 75 9/1 LT \"" + std::string(c.line) + "\"")) << c.word;
    }
}

TEST(NewsScreen, LeaveAndInjuryNeverFallOnTheSameWrestler) {
    TempDir dir;
    int injuries = 0, leaves = 0;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        Headless h("", seed);
        SignedRoster(3);
        game.money = 5000000;
        game.primaryChampion = game.roster[2].name;
        // On even seeds the wrestler who is also champion is already on leave, so the injury has
        // to pick someone else.
        if (seed % 2 == 0) {
            // Somebody is on leave already: no new leave, and an injury must
            // fall on somebody else.
            game.onLeaveName = game.roster[2].name;
            game.leaveMonths = 3;
        }
        RunNews(h);
        if (h.Has("HAS SUSTAINED AN INJURY.")) {
            ++injuries;
            // Any injury must name someone other than the wrestler on leave, last between 2 and 12
            // months, and carry the text InjuryText gives for that length.
            EXPECT_NE(game.injuredName, game.onLeaveName);
            EXPECT_GE(game.injuryMonths, 2);
            EXPECT_LE(game.injuryMonths, 12);
            EXPECT_EQ(game.injuryText.View(), InjuryText(game.injuryMonths));
            EXPECT_TRUE(h.Has("\"* " + game.injuredName + " HAS SUSTAINED AN INJURY.\""));
        }
        if (h.Has("IS TAKING SOME TIME OFF FROM WRESTLING.")) {
            ++leaves;
            // A new leave may only start on odd seeds, when nobody is away already. It lasts 2 to
            // 5 months and has the reason that matches its length.
            EXPECT_EQ(seed % 2, 1u);
            EXPECT_GE(game.leaveMonths, 2);
            EXPECT_LE(game.leaveMonths, 5);
            EXPECT_EQ(game.leaveReason.View(), LeaveReason(game.leaveMonths));
        }
        // An injured champion loses his titles when the event closes.
        EndOfEventHousekeeping();
        if (!game.injuredName.Empty()) { EXPECT_NE(game.primaryChampion, game.injuredName); }
    }
    // Across 40 seeds, both events must happen at least once, so the checks above cannot pass
    // without running.
    EXPECT_GT(injuries, 0);
    EXPECT_GT(leaves, 0);
}

TEST(NewsScreen, NobodyLeftToPickStartsNoLeaveOrInjury) {
    TempDir dir;
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
        Headless h("", seed);
        SignedRoster(1);
        game.money = 5000000;
        // The only signed wrestler is already injured, so no wrestler is left to send on leave on
        // any of the 30 seeds.
        game.injuredName = game.roster[1].name;
        game.injuryMonths = 5;
        RunNews(h);
        EXPECT_TRUE(game.onLeaveName.Empty()) << seed;
    }
    Headless h("", 2);
    // With nobody signed, no leave, injury, attitude or officials message can appear.
    SignedRoster(0);
    game.money = 5000000;
    RunNews(h);
    EXPECT_TRUE(game.onLeaveName.Empty());
    EXPECT_TRUE(game.injuredName.Empty());
    EXPECT_FALSE(h.Has("IS UNHAPPY WITH YOUR ATTITUDE"));
    EXPECT_FALSE(h.Has("OFFICIAL."));
}

TEST(NewsScreen, ProspectSupplyStopsBackAtTheFirstSlot) {
    TempDir dir;
    Headless h;
    SignedRoster(2);
    game.money = 5000000;
    // The supply starts at slot 2 and will end once it comes back around to slot 4.
    game.firstProspectSlot = 4;
    game.prospectSlot = 2;
    game.prospectCountdown = 0;
    const int poolBefore = game.poolLast;
    RunNews(h);
    // The record read here must be the one the news just announced. It ends up at the end of the
    // pool and its owner is recorded as ECW.
    ReadRecord(70);
    EXPECT_TRUE(h.Has("\"* " + game.record.name + " IS NOW AVAILABLE TO BE SIGNED.\""));
    EXPECT_EQ(game.poolLast, poolBefore + 1);
    EXPECT_EQ(game.pool[static_cast<std::size_t>(game.poolLast)].name, game.record.name);
    EXPECT_EQ(game.prospectSlot, 3);
    EXPECT_EQ(game.prospectOwner[71], "ECW");
    // The next prospect is due 6 to 25 events later.
    EXPECT_GE(game.prospectCountdown, 6);
    EXPECT_LE(game.prospectCountdown, 25);

    // The last one: the slot comes back to the first, and the supply ends.
    game.prospectCountdown = 0;
    h.ClearTranscript();
    RunNews(h);
    EXPECT_TRUE(h.Has("IS NOW AVAILABLE TO BE SIGNED."));
    EXPECT_EQ(game.prospectSlot, 4);
    // Reaching the first slot, 4, sets the countdown to -1. From then on, no further news run adds
    // to the pool.
    EXPECT_EQ(game.prospectCountdown, -1);
    EXPECT_EQ(game.poolLast, poolBefore + 2);
    for (int i = 0; i < 3; ++i) {
        h.ClearTranscript();
        RunNews(h);
        EXPECT_FALSE(h.Has("IS NOW AVAILABLE TO BE SIGNED."));
        EXPECT_EQ(game.prospectCountdown, -1);
        EXPECT_EQ(game.poolLast, poolBefore + 2);
    }
}

TEST(NewsScreen, ABusyMonthGoesOnOverAnotherPage) {
    TempDir dir;
    Headless h("", 5);
    SignedRoster(22);
    // Money of -5, morale of 30 and 22 renewals fill more than one page of messages.
    game.money = -5;
    for (int r = 1; r <= 22; ++r) {
        game.roster[static_cast<std::size_t>(r)].contractMonths = 2;
        game.roster[static_cast<std::size_t>(r)].morale = 30;
    }
    RunNews(h);
    EXPECT_EQ(h.Find("\"COMPANY INFORMATION FOR ECW\"").size(), 2u);
    EXPECT_EQ(h.Find("'S CONTRACT IS COMING UP FOR RENEWAL.").size(), 22u);
    for (const std::string& line : h.Find("DrawSmallText 25 ")) {
        // The prefix "DrawSmallText 25 " is 17 characters long, so the text from there on begins
        // with the y coordinate. No message may go past 460.
        const int y = std::stoi(line.substr(17));
        EXPECT_LE(y, 460) << line;
    }
    // The unhappy list stops at 450.
    for (const std::string& line : h.Find("WANTS TO LEAVE")) EXPECT_LT(std::stoi(line.substr(17)), 450) << line;
    EXPECT_TRUE(h.Has("\"* END OF MESSAGES.\""));
}

// ---------------------------------------------------------------------------
// Housekeeping

TEST(Housekeeping, ContractsEndingTogetherAllLeave) {
    TempDir dir;
    Headless h;
    SignedRoster(5);
    // The names are saved before the housekeeping, because rows move when wrestlers leave.
    const std::string second = game.roster[2].name.Str(), last = game.roster[5].name.Str();
    game.roster[2].contractMonths = 0;
    game.roster[5].contractMonths = 0;  // the last row, moved into row 2 by the first departure
    game.tagTeamName = "THE PAIR";
    game.tagChampion1 = last;
    game.tagChampion2 = game.roster[1].name;
    const int poolBefore = game.poolLast;
    EndOfEventHousekeeping();
    // Two departures from five signed leave rosterEnd at 4. The last wrestler, whose row was
    // moved, must not be skipped.
    EXPECT_EQ(game.rosterEnd, 4);
    EXPECT_EQ(test::RosterRowOf(second), -1);
    EXPECT_EQ(test::RosterRowOf(last), -1);
    EXPECT_EQ(game.poolLast, poolBefore + 2);
    EXPECT_NE(test::PoolRowOf(second), -1);
    EXPECT_NE(test::PoolRowOf(last), -1);
    // A departing tag champion empties both tag slots and the team name, and the history records
    // the team as vacated.
    EXPECT_EQ(game.tagTeamName, "VACANT");
    EXPECT_EQ(game.tagChampion2, "VACANT");
    EXPECT_EQ(LastFormerHolder(kTagTeamHistory), "THE PAIR (VACATED)");
    // The roster must still hold each wrestler once and in sorted order after rows are removed.
    test::ExpectOneRowPerWrestler();
    test::ExpectRosterSorted();
}

TEST(Housekeeping, AnInjuredChampionLosesEveryTitle) {
    TempDir dir;
    Headless h;
    SignedRoster(3);
    const std::string hurt = game.roster[2].name.Str();
    game.primaryChampion = hurt;
    game.secondaryChampion = game.roster[1].name;
    game.tertiaryChampion = hurt;
    game.tagTeamName = "HURT AND CO";
    game.tagChampion1 = game.roster[3].name;
    game.tagChampion2 = hurt;
    game.injuredName = hurt;
    game.injuryMonths = 4;
    EndOfEventHousekeeping();
    EXPECT_EQ(game.primaryChampion, "VACANT");
    EXPECT_EQ(game.tertiaryChampion, "VACANT");
    EXPECT_EQ(game.tagTeamName, "VACANT");
    EXPECT_EQ(game.tagChampion1, "VACANT");
    // The secondary title stays with its holder, who is not injured. Only the titles held by the
    // injured wrestler are vacated.
    EXPECT_EQ(game.secondaryChampion, game.roster[1].name);
    EXPECT_EQ(LastFormerHolder(kPrimaryHistory), hurt + " (VACATED)");
    EXPECT_EQ(LastFormerHolder(kTertiaryHistory), hurt + " (VACATED)");
    EXPECT_EQ(LastFormerHolder(kTagTeamHistory), "HURT AND CO (VACATED)");
    // Losing the titles does not end the injury itself; the wrestler stays out.
    EXPECT_EQ(game.injuredName, hurt);  // still out
}

TEST(Housekeeping, EndsWhatHasRunOutAndClearsTheEvent) {
    TempDir dir;
    Headless h;
    SignedRoster(2);
    game.injuredName = game.roster[1].name;
    // Zero months left ends the injury, the leave and the sponsorship.
    game.injuryMonths = 0;
    game.onLeaveName = game.roster[2].name;
    game.leaveMonths = 0;
    game.currentSponsor = 4;
    game.sponsorMonthsLeft = 0;
    game.sponsorOffersStale = 0;
    // A yearIndex of 3 gives calendar year 2003.
    game.yearIndex = 3;
    game.hurtWrestler = "SOMEBODY";
    game.hurtCountdown = 2;
    game.feudHero = "HERO";
    game.feudStory = 4;
    game.drawingPowerSum = 40;
    game.drawingPowerCount = 8;
    game.slotResults[3] = {"1ON1", "A", "B", "", "", ""};
    EndOfEventHousekeeping();
    EXPECT_TRUE(game.injuredName.Empty());
    EXPECT_TRUE(game.onLeaveName.Empty());
    EXPECT_EQ(game.currentSponsor, 0);
    EXPECT_EQ(game.sponsorOffersStale, 1);
    EXPECT_EQ(game.calendarYear, 2003);
    // The hurt wrestler is reset to a single space, not an empty string.
    EXPECT_EQ(game.hurtWrestler, " ");
    EXPECT_EQ(game.hurtCountdown, 0);
    EXPECT_TRUE(game.feudHero.Empty());
    EXPECT_EQ(game.feudStory, 0);
    EXPECT_EQ(game.drawingPowerSum, 0);
    EXPECT_EQ(game.drawingPowerCount, 0);
    EXPECT_TRUE(game.slotResults[3].kind.empty());
    EXPECT_EQ(game.rosterEnd, 3);

    // Months still to run keep them out; the drift cannot touch a lone row 0.
    game.injuredName = "X";
    game.injuryMonths = 1;
    // With only pool row 0, the morale drift has no row it can change, so morale 55 survives 20
    // runs.
    game.poolLast = 0;
    game.pool[0].morale = 55;
    for (int i = 0; i < 20; ++i) EndOfEventHousekeeping();
    EXPECT_EQ(game.injuredName, "X");
    EXPECT_EQ(game.pool[0].morale, 55);
}

}  // namespace
}  // namespace bn

namespace bn {
namespace {

// A whole TV show through the event driver: the statistics list what the
// matches recorded, the money and history follow, and the housekeeping leaves
// nothing of the event behind.
TEST(AfterTheEvent, ATvShowFromItsMatchesToTheHousekeeping) {
    TempDir dir;
    std::string clicks;
    // 200 clicks are enough to get through every screen of the event.
    for (int i = 0; i < 200; ++i) clicks += Next();
    Headless h(clicks, 11);
    SignedRoster(10);
    game.month = 2.25;  // February's first TV show is next
    game.eventKind = 2;
    game.currentVenue = 1;
    game.money = 5000000;
    game.points = 40;
    game.eventName = "HARDCORE TV";
    for (int s = 0; s < 6; ++s) {
        game.card.slots[static_cast<std::size_t>(s)].words = {UNSET, UNSET, UNSET, UNSET, UNSET, UNSET, UNSET};
    }
    for (int s = 2; s <= 5; ++s) {
        // Slots 2 to 5 get rows (1,2), (3,4), (5,6) and (7,8), since a = 2s − 3 and b = 2s − 2.
        // The interviewee is row 9, so all ten signed rows have a part.
        const auto a = static_cast<std::int16_t>(2 * s - 3), b = static_cast<std::int16_t>(2 * s - 2);
        game.card.slots[static_cast<std::size_t>(s)].words = {1, a, b, NOBODY, NOBODY, NOBODY, NOBODY};
    }
    game.card.interviewee = 9;
    const std::int32_t before = game.money;
    ASSERT_FALSE(h.Run([] { RunEvent(); }).halted);

    // The driver moves the month from 2.25 to 2.5 after this show.
    EXPECT_EQ(game.month, 2.5);
    const ResultRecord rec = ReadResultRecord(5);  // February's first TV show of 2000
    EXPECT_EQ(rec.texts[1], "HARDCORE TV");
    const std::string word = rec.texts[0].Str();
    EXPECT_TRUE(h.Has("DrawSmallText 180 140 9/1 LT \"" + word + "\""));
    for (int n = 1; n <= 4; ++n) {
        // The four singles results land in texts[2..5], drawn at y 280 to 340; even-numbered lines
        // are 12/4 and odd-numbered ones 9/1.
        const std::string line = rec.texts[static_cast<std::size_t>(n + 1)].Str();
        EXPECT_FALSE(line.empty()) << n;  // every singles match has a result line
        EXPECT_TRUE(h.Has("DrawSmallText 320 " + std::to_string(260 + 20 * n) + (n % 2 == 0 ? " 12/4" : " 9/1") +
                          " CC \"" + line + "\""))
            << line;
    }
    EXPECT_EQ(rec.texts[6], "");
    // The rate on screen must match the whole and tenths parts saved in the record.
    EXPECT_EQ(TextAt(h, "DrawSmallText", 180, 160), FormatRate(RateParts{rec.rateWhole, rec.rateTenths}));
    const std::int64_t profit = DollarsAt(h, 180, 220);
    EXPECT_EQ(game.money, before + profit - NewsCharges(h));
    EXPECT_TRUE(h.Has("\"* END OF MESSAGES.\""));
    // A third of the card score went to the year's points.
    EXPECT_GE(game.points, 40 - 33);
    // The card score stays within -99..99, so a third of it moves the points by at most 33.
    EXPECT_LE(game.points, 40 + 33);

    // Every slot result, the drawing power counters and all the card words must be cleared once
    // the housekeeping ends.
    for (const SlotResult& s : game.slotResults) EXPECT_TRUE(s.kind.empty() && s.winner.empty());
    EXPECT_EQ(game.drawingPowerSum, 0);
    EXPECT_EQ(game.drawingPowerCount, 0);
    for (int w = 0; w <= 42; ++w) EXPECT_EQ(game.card.Word(w), UNSET) << w;
    EXPECT_EQ(game.hurtWrestler, " ");
}

}  // namespace
}  // namespace bn

namespace bn {
namespace {

// What runs after the statistics depends on the promotion and on which event
// of the month has just finished: the ratings war after the first two TV shows
// of WWF and WCW, the merchandise sales (with the adjusted show value, and the
// end of the advertising campaign) after the second TV show of every
// promotion.
TEST(FinalStatistics, HeadToHeadAndMerchandiseFollowTheRightEvents) {
    // Each case gives the promotion, the kind and month of the event, and whether the head-to-head
    // screen and the merchandise sales should happen.
    struct Case { const char* code; bool ppv; double monthAfter; bool headToHead; bool sales; };
    const Case cases[] = {
        {"WWF", false, 2.5, true, false},  {"WCW", false, 2.75, true, true}, {"WWF", false, 3.0, false, false},
        {"WCW", true, 2.25, false, false}, {"ECW", false, 2.5, false, false}, {"ECW", false, 2.75, false, true},
        {"FED", false, 2.75, false, true}, {"FED", false, 2.5, false, false},
    };
    for (const Case& c : cases) {
        TempDir dir;
        std::string clicks;
        for (int i = 0; i < 60; ++i) clicks += Next();
        Headless h(clicks, 5);
        SignedRoster(6);
        game.promotionCode = c.code;
        game.money = 8000000;
        CraftEvent(c.ppv, c.monthAfter, 0);  // a TV show value of 5.0, adjusted to 3.0
        game.advertCampaign = 1;
        // 12345 marks a month's sales as untouched, so a case without sales can prove nothing
        // changed them.
        for (int k = 1; k <= 18; ++k) game.merchandise[static_cast<std::size_t>(k)].lastMonth = 12345;
        const std::int32_t before = game.money;
        ASSERT_FALSE(h.Run([] { FinalStatistics(); }).halted) << c.code << " " << c.monthAfter;

        EXPECT_EQ(h.Has("DrawLargeText 320 70 12/4 CC \"HEAD TO HEAD\""), c.headToHead) << c.code << " " << c.monthAfter;
        EXPECT_EQ(game.headToHeadState, c.headToHead ? 'C' : 'N') << c.code;  // 3.0 loses to the rival's 7.8
        std::int64_t sales = 0;
        for (int k = 1; k <= 18; ++k) {
            const MerchandiseLine& m = game.merchandise[static_cast<std::size_t>(k)];
            if (!c.sales) {
                EXPECT_EQ(m.lastMonth, 12345) << k;
                continue;
            }
            sales += m.lastMonth;
            // A line not in stock must sell nothing. A stocked line either sells at least 10,000
            // or loses at least 10,000, depending on its level after the campaign's adjustment.
            if (m.inStock != 1) {
                EXPECT_EQ(m.lastMonth, 0) << k;
            } else if (m.popularityLevel - 1 <= 3) {  // the small campaign lowers each level by 1
                EXPECT_GE(m.lastMonth, 10000) << k;
            } else {
                EXPECT_LE(m.lastMonth, -10000) << k;
            }
        }
        // The advertising campaign ends only when the sales run.
        EXPECT_EQ(game.advertCampaign, c.sales ? 0 : 1) << c.code << " " << c.monthAfter;
        // The bank must account for the profit, the news charges and the sum of the sales.
        EXPECT_EQ(game.money, before + DollarsAt(h, 180, 220) - NewsCharges(h) + sales) << c.code << " " << c.monthAfter;
    }
}

}  // namespace
}  // namespace bn
