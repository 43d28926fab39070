// Venues, campaigns, the event's title and sponsor line, the takeover article,
// and the whole start of an event from the main screen.
#include <set>
#include <string>
#include <vector>

#include "booking/booking.h"
#include "data/match_types.h"
#include "booking_clicks.h"
#include "business/sponsors.h"
#include "business/takeover.h"
#include "business/venues.h"
#include "data/game_state.h"
#include "data/presets.h"
#include "data/roster.h"
#include "game_test_util.h"
#include "harness.h"
#include "kit/kit.h"
#include "match/event_title.h"

namespace bn {
namespace {

using test::Click;
using test::GoOn;
using test::Headless;
using test::MatchType;
using test::Next;
using test::No;
using test::PickRow;
using test::PickVenueBox;
using test::StartPresetGame;
using test::TempDir;
using test::Yes;


// Joins one PickRow click per given row, in order, so Rows({1, 2, 3}) fills a triple threat's
// three slots.
std::string Rows(std::initializer_list<int> rows) {
    std::string s;
    for (int r : rows) s += PickRow(r);
    return s;
}

// ---------------------------------------------------------------------------
// Venue names and popularity

TEST(Venues, PopularityWords) {
    struct Case { int popularity; const char* word; };
    // Each word starts at its lower bound: 300 ULTIMATE, 225 SUPERB, 150 GOOD, 100 AVERAGE, 50
    // SUB-STANDARD, -10 POOR, and anything lower is VERY POOR. Each pair of cases sits on both
    // sides of a bound.
    const Case cases[] = {{420, "ULTIMATE"}, {300, "ULTIMATE"}, {299, "SUPERB"}, {225, "SUPERB"}, {224, "GOOD"},
                          {150, "GOOD"}, {149, "AVERAGE"}, {100, "AVERAGE"}, {99, "SUB-STANDARD"},
                          {50, "SUB-STANDARD"}, {49, "POOR"}, {0, "POOR"}, {-10, "POOR"}, {-11, "VERY POOR"}};
    for (const auto& c : cases) EXPECT_EQ(PopularityWord(c.popularity), c.word) << c.popularity;
}

// For each base preset, every venue from 1 to kVenueCount has a non-empty name of at most 32
// characters. Indices 0 and 25, outside the range, give an empty name.
TEST(Venues, ListsFollowTheBasePreset) {
    Headless h;
    game.initials = "ABC";
    for (const char* base : {"ECW", "WWF", "WCW"}) {
        game.basedOn = base;
        std::set<std::string> names;
        for (int v = 1; v <= kVenueCount; ++v) {
            const std::string name = VenueName(v);
            EXPECT_FALSE(name.empty()) << base << " " << v;
            // Fits inside the inner frame of a venue box (262 pixels).
            EXPECT_LE(name.size(), 32u) << name;
            names.insert(name);
        }
        // A set drops repeats, so 24 here means every preset's list has 24 different names.
        EXPECT_EQ(names.size(), 24u) << base;
        EXPECT_EQ(VenueName(0), "");
        EXPECT_EQ(VenueName(25), "");
    }
    // The ECW list is the one whose first venue carries the initials, turning "ABC" into "THE ABC
    // ARENA".
    game.basedOn = "ECW";
    EXPECT_EQ(VenueName(1), "THE ABC ARENA");
    EXPECT_EQ(VenueName(15), "DETROIT,MICHIGAN");
    game.basedOn = "WWF";
    EXPECT_EQ(VenueName(1), "MADISON SQUARE GARDEN");
    // WCW's venue 23 is the same place as WWF's venue 12, so the lists share names at different
    // numbers.
    const std::string wwfTwelve = VenueName(12);
    game.basedOn = "WCW";
    EXPECT_EQ(VenueName(23), wwfTwelve);
    EXPECT_EQ(VenueName(22), "THE GEORGIA DOME");
}

TEST(Venues, BookingModeRefusesUnavailableVenues) {
    // Venue 3 and venue 12 (whose box answers at 420..445) are unavailable;
    // a click between boxes is nothing; venue 13 is taken.
    Headless h(PickVenueBox(3) + PickVenueBox(12) + Click(320, 92) + PickVenueBox(13));
    game.basedOn = "WWF";
    // The list holds a zero, a repeat of 3 and the out-of-range values 40 and -2. Only venues 3
    // and 12 are marked, each exactly once, as the count of two UNAVAILABLE lines below shows.
    game.unavailableVenues = {0, 3, 12, 3, 40, -2};
    int venue = 0;
    // Argument 1 is booking mode: picks on unavailable venues and clicks between boxes are ignored
    // until a free venue is picked.
    auto r = h.Run([&] { venue = ChooseVenue(1); });
    ASSERT_FALSE(r.halted);
    EXPECT_EQ(venue, 13);
    EXPECT_TRUE(h.Has("DrawText 320 60 9/1 CC \"CHOOSE A VENUE\""));
    // Venues 3 and 12 are both in the left column at x 165, drawn at y 154 and 424, in 7/8 instead
    // of the 9/1 used for names.
    EXPECT_TRUE(h.Has("DrawSmallText 165 154 7/8 CC \"UNAVAILABLE\""));
    EXPECT_TRUE(h.Has("DrawSmallText 165 424 7/8 CC \"UNAVAILABLE\""));
    EXPECT_TRUE(h.Has("DrawSmallText 475 94 9/1 CC \"THE POND IN ANAHEIM\""));
    EXPECT_TRUE(h.Has("rect 340 410 610 435 12"));
    EXPECT_EQ(h.Find("UNAVAILABLE").size(), 2u);

    // Outside booking every venue shows its name and the first pick is taken.
    h.SetScript(PickVenueBox(3));
    h.ClearTranscript();
    r = h.Run([&] { venue = ChooseVenue(0); });
    EXPECT_EQ(venue, 3);
    EXPECT_FALSE(h.Has("UNAVAILABLE"));
    // Outside booking, venue 3 shows its name in 9/1 at the spot where UNAVAILABLE stood.
    EXPECT_TRUE(h.Has("DrawSmallText 165 154 9/1 CC \"THE MAPLELEAF GARDENS IN TORONTO\""));
}

// ---------------------------------------------------------------------------
// Booking a venue and the title screen

TEST(BookVenue, NoGoesBackToTheListAndYesShowsThePayPerViewTitle) {
    TempDir dir;
    // Venue 5 is refused with NO and the list comes back, giving two CHOOSE A VENUE headings.
    // Venue 1 is then accepted and NEXT leaves the title screen.
    Headless h(PickVenueBox(5) + No() + PickVenueBox(1) + Yes() + Next());
    StartPresetGame("WWF", 12);
    game.month = 3.0;
    game.currentSponsor = 4;
    // Popularity 40 lies in the 0..49 band and shows as POOR on the first confirmation screen.
    game.venuePopularity[5] = 40;
    auto r = h.Run([] { BookVenue(); });
    ASSERT_FALSE(r.halted);
    EXPECT_EQ(game.currentVenue, 1);
    EXPECT_EQ(h.Find("\"CHOOSE A VENUE\"").size(), 2u);
    EXPECT_TRUE(h.Has("DrawText 320 130 12/4 CC \"THE WINNIPEG ARENA\""));
    EXPECT_TRUE(h.Has("DrawText 320 170 9/1 CC \"YOUR POPULARITY HERE : POOR\""));
    EXPECT_TRUE(h.Has("DrawText 320 170 9/1 CC \"YOUR POPULARITY HERE : SUPERB\""));
    EXPECT_TRUE(h.Has("DrawText 320 225 12/4 CC \"BOOK THIS VENUE?\""));
    EXPECT_TRUE(h.Has("DrawText 320 160 12/4 CC \"MARCH 2000\""));
    EXPECT_TRUE(h.Has("DrawLargeText 320 200 9/1 CC \"WRESTLEMANIA 16\""));
    EXPECT_TRUE(h.Has("DrawSmallText 320 230 10/2 CC \"LIVE ON PAY-PER-VIEW FROM MADISON SQUARE GARDEN\""));
    // currentSponsor 4 shows kSponsorNames[3]: sponsors are numbered from 1 while the array starts
    // at 0.
    EXPECT_TRUE(h.Has("DrawSmallText 320 250 9/1 CC \"THIS EVENT IS SPONSORED BY " +
                      std::string(kSponsorNames[3]) + "\""));
    EXPECT_EQ(game.eventName, "WRESTLEMANIA 16");
    // The same shift by one holds for the last sponsor, number 15.
    EXPECT_EQ(game.sponsors[15].name, kSponsorNames[14]);
}

TEST(BookVenue, TvShowTitleScreen) {
    TempDir dir;
    Headless h(PickVenueBox(24) + Yes() + Next());
    StartPresetGame("WCW", 8);
    // A fractional month is a TV show and the whole part names the month, so 6.75 shows JUNE. The
    // title is drawn in 12/4, a COMING FROM line replaces the pay-per-view line, and no sponsor
    // line appears.
    game.month = 6.75;
    game.calendarYear = 2001;
    game.yearIndex = 1;
    game.currentSponsor = 2;  // a sponsor is named at pay-per-views only
    auto r = h.Run([] { BookVenue(); });
    ASSERT_FALSE(r.halted);
    EXPECT_EQ(game.currentVenue, 24);
    EXPECT_TRUE(h.Has("DrawText 320 160 9/1 CC \"JUNE 2001\""));
    EXPECT_TRUE(h.Has("DrawLargeText 320 200 12/4 CC \"WCW THUNDER\""));
    EXPECT_TRUE(h.Has("DrawSmallText 320 230 10/2 CC \"A WCW TV SHOW\""));
    EXPECT_TRUE(h.Has("DrawSmallText 320 250 10/2 CC \"COMING FROM " + VenueName(24) + "\""));
    EXPECT_FALSE(h.Has("SPONSORED"));
}

// ---------------------------------------------------------------------------
// Event titles

TEST(EventTitle, PresetEventsEditionsYearsAndShows) {
    struct Case { const char* code; double month; int yearIndex; const char* title; };
    // Whole months give the preset's event and fractions give shows, e.g. 8.25 and 8.5 RAW IS WAR,
    // 8.75 SMACKDOWN. yearIndex moves the edition, WRESTLEMANIA 16 at 0 and 18 at 2. SUMMERSLAM
    // takes the calendar year and ROYAL RUMBLE has no number.
    const Case cases[] = {
        {"WWF", 3.0, 0, "WRESTLEMANIA 16"},   {"WWF", 3.0, 2, "WRESTLEMANIA 18"},
        {"WCW", 1.0, 0, "SUPERBRAWL 10"},     {"WWF", 8.0, 0, "SUMMERSLAM 2000"},
        {"WWF", 8.0, 1, "SUMMERSLAM 2001"},   {"WWF", 1.0, 0, "ROYAL RUMBLE"},
        {"WWF", 8.25, 0, "RAW IS WAR"},       {"WWF", 8.5, 0, "RAW IS WAR"},
        {"WWF", 8.75, 0, "SMACKDOWN"},        {"ECW", 12.75, 0, "ECW HARDCORE TV"},
    };
    for (const auto& c : cases) {
        Headless h;
        game.promotionCode = c.code;
        ApplyPreset();
        game.month = c.month;
        game.yearIndex = static_cast<std::int16_t>(c.yearIndex);
        // calendarYear is kept in step with yearIndex, because titles like SUMMERSLAM 2000 read
        // the year from it.
        game.calendarYear = static_cast<std::int16_t>(2000 + c.yearIndex);
        EXPECT_EQ(MakeEventTitle(), c.title) << c.code << " " << c.month;
        EXPECT_EQ(game.eventName, c.title);
    }

    // An event that is both dated and numbered shows the year first.
    Headless h;
    game.monthlyEvents[4] = MonthlyEvent{"GRAND BASH", 0, 1, 5, 1};
    game.month = 4.0;
    game.yearIndex = 3;
    game.calendarYear = 2003;
    EXPECT_EQ(MakeEventTitle(), "GRAND BASH 2003 8");
}

// ---------------------------------------------------------------------------
// Sponsors

TEST(Sponsors, FifteenFixedNames) {
    Headless h;
    // A stale name and fee: SetSponsorNames must replace the name and keep the fee.
    game.sponsors[7].monthlyFee = 120000;
    game.sponsors[7].name = "OLD NAME";
    SetSponsorNames();
    std::set<std::string> names;
    for (int s = 1; s <= 15; ++s) {
        const auto& name = game.sponsors[static_cast<std::size_t>(s)].name;
        EXPECT_EQ(name, kSponsorNames[static_cast<std::size_t>(s - 1)]);
        EXPECT_FALSE(name.Blank());
        names.insert(name.Str());
    }
    for (auto n : kSponsorNames) EXPECT_LE(n.size(), 30u) << n;  // nothing is cut
    // A set of 15 means no two sponsors share a name.
    EXPECT_EQ(names.size(), 15u);
    EXPECT_EQ(game.sponsors[7].monthlyFee, 120000);  // terms are not touched
}

// ---------------------------------------------------------------------------
// Promotional campaigns

TEST(Campaigns, PromoteVenueSetsOrRaisesPopularity) {
    struct Case { int box; int before; std::int32_t cost; int after; };
    // Box centres of the huge, medium and small campaigns.
    const int boxY[3] = {100, 200, 300};
    // The huge campaign (2,000,000) sets popularity to 350, even down from 400. The medium one
    // (1,000,000) lifts 100 to 250 and leaves 300. The small one (500,000) lifts 100 to 150 and
    // leaves 200.
    const Case cases[] = {{0, 400, 2000000, 350}, {0, 200, 2000000, 350}, {1, 300, 1000000, 300},
                          {1, 100, 1000000, 250}, {2, 100, 500000, 150}, {2, 200, 500000, 200}};
    for (const auto& c : cases) {
        // Venue 3 is unavailable for booking but can still be promoted.
        Headless h(Click(150, boxY[c.box]) + Yes() + PickVenueBox(3) + Yes());
        game.basedOn = "WWF";
        game.money = 3000000;
        game.unavailableVenues[1] = 3;
        game.venuePopularity[3] = static_cast<std::int16_t>(c.before);
        auto r = h.Run([] { PromoteVenue(); });
        ASSERT_FALSE(r.halted);
        EXPECT_EQ(game.venuePopularity[3], c.after) << c.box << " " << c.before;
        // Money falls by exactly the campaign's cost and by nothing else.
        EXPECT_EQ(game.money, 3000000 - c.cost);
        EXPECT_EQ(game.currentVenue, 3);
        EXPECT_TRUE(h.Has("DrawText 320 225 12/4 CC \"PROMOTE AT THIS VENUE?\""));
    }
}

TEST(Campaigns, RefusalsChargeNothing) {
    // NO at the venue: nothing is charged.
    {
        // Medium campaign confirmed, venue 7 picked, then refused. Popularity 20 is shown as POOR,
        // and neither money nor popularity changes.
        Headless h(Click(150, 200) + Yes() + PickVenueBox(7) + No());
        game.basedOn = "ECW";
        game.money = 1000000;
        game.venuePopularity[7] = 20;
        h.Run([] { PromoteVenue(); });
        EXPECT_EQ(game.money, 1000000);
        EXPECT_EQ(game.venuePopularity[7], 20);
        EXPECT_TRUE(h.Has("DrawText 320 170 9/1 CC \"YOUR POPULARITY HERE : POOR\""));
    }
    // Too little money: the message and NEXT, no venue list.
    {
        Headless h(Click(150, 100) + Yes() + Next());
        // One dollar short of the huge campaign's 2,000,000, so the venue list is never reached.
        game.money = 1999999;
        auto r = h.Run([] { PromoteVenue(); });
        ASSERT_FALSE(r.halted);
        EXPECT_TRUE(h.Has("DrawText 320 355 12/4 LT \"NOT ENOUGH MONEY!\""));
        EXPECT_FALSE(h.Has("CHOOSE A VENUE"));
        EXPECT_EQ(game.money, 1999999);
    }
    // NO to the campaign and BACK both choose nothing.
    {
        // Two calls to the campaign screen each return 0: the first after NO to the small
        // campaign, the second after the Next click.
        Headless h(Click(150, 300) + No() + Next());
        std::int32_t first = -1, second = -1;
        auto r = h.Run([&] {
            first = PromotionalCampaignScreen();
            second = PromotionalCampaignScreen();
        });
        ASSERT_FALSE(r.halted);
        EXPECT_EQ(first, 0);
        EXPECT_EQ(second, 0);
        EXPECT_TRUE(h.Has("DrawText 320 225 12/4 CC \"START A SMALL CAMPAIGN?\""));
        EXPECT_TRUE(h.Has("DrawText 50 203 9/1 LC \"MEDIUM CAMPAIGN\""));
        EXPECT_TRUE(h.Has("DrawSmallText 40 340 12/4 LC \"HYPES UPCOMING SHOWS WITH ADVERTS IN LOCAL PRESS AND RADIO\""));
        // The huge campaign's cost is drawn at y 160 with comma grouping.
        EXPECT_TRUE(h.Has("DrawSmallText 40 160 12/4 LC \"COST : $2,000,000\""));
    }
}

// ---------------------------------------------------------------------------
// The takeover article

TEST(TakeoverArticle, PresetArticlesCarryThePromoterAndTheFirstEvent) {
    // bylineY is where the closing line is drawn: 380 for ECW's longer article, 365 for the
    // others.
    struct Case { const char* code; const char* promoterLine; const char* eventLine; int bylineY; };
    const Case cases[] = {
        {"ECW", "RUNNING OF HIS PROMOTION OVER TO AN UNKNOWN, ZED.", "EVENT IS CALLED HOLIDAY HELL.", 380},
        {"WWF", "CONTROL OF THE COMPANY OVER TO ZED.", "ENTITLED ROYAL RUMBLE. A HUGE BUY RATE IS EXPECTED.", 365},
        {"WCW", "JOB TO AN UNKNOWN LIKE ZED. THE YOUNG BOSS WILL GET TO MAKE HIS",
         "FIRST MARK TONIGHT, AT SUPERBRAWL.", 365},
    };
    for (const auto& c : cases) {
        Headless h(Next());
        game.promotionCode = c.code;
        ApplyPreset();
        game.promoterName = "ZED";
        auto r = h.Run([] { TakeoverArticle(); });
        ASSERT_FALSE(r.halted);
        EXPECT_TRUE(h.Has(std::string("DrawLargeText 320 60 9/1 CC \"") + c.code + " MAGAZINE\"")) << c.code;
        EXPECT_TRUE(h.Has("DrawSmallText 320 90 12/4 CC \"ZED TAKES OVER " + game.promotionName.Str() + "!\""));
        EXPECT_TRUE(h.Has(c.promoterLine)) << c.code;
        EXPECT_TRUE(h.Has(std::string(c.eventLine) + "\"")) << c.code;
        // Article lines run from y 110 in steps of 15 down to the byline, so ECW has
        // (380-110)/15+1 = 19 and the others 18. These are counted as the 10/2 ellipsis lines,
        // plus the 9/1 body lines, plus the one 12/4 byline.
        EXPECT_EQ(h.Find(" 10/2 LT \"...\"").size() + h.Find(" 9/1 LT ").size() + 1,
                  static_cast<std::size_t>((c.bylineY - 110) / 15 + 1)) << c.code;
        const auto byline = h.Find(" 12/4 LT ");
        ASSERT_EQ(byline.size(), 1u);
        // rfind at position 0 returning 0 is a starts-with test: the byline must be drawn at x 20
        // and y bylineY.
        EXPECT_EQ(byline[0].rfind("DrawSmallText 20 " + std::to_string(c.bylineY) + " ", 0), 0u) << byline[0];
    }
    game.promotionCode = "WCW";
    game.promoterName = "ZED";
    const auto lines = TakeoverArticleLines();
    // Without ApplyPreset, WCW's fourth line still starts with the promoter's name.
    EXPECT_EQ(lines[3].text.rfind("CALLED ZED", 0), 0u);
    game.promotionCode = "FED";
    // A code with no preset article gives no lines at all.
    EXPECT_TRUE(TakeoverArticleLines().empty());
}

// ---------------------------------------------------------------------------
// The start of an event from the main screen

TEST(StartNextEvent, ShortStaffedShowsTheErrorAndBooksNothing) {
    TempDir dir;
    Headless h(Next());
    StartPresetGame("ECW", 11);
    game.month = 2.0;
    // With this start the SHORT STAFFED screen is shown and StartNextEvent returns before both the
    // article and the venue list.
    auto r = h.Run([] { StartNextEvent(); });
    ASSERT_FALSE(r.halted);
    EXPECT_TRUE(h.Has("DrawText 40 100 12/4 LT \"ERROR : \" SHORT STAFFED \"\""));
    EXPECT_FALSE(h.Has("CHOOSE A VENUE"));
    EXPECT_FALSE(h.Has("MAGAZINE"));
}

TEST(StartNextEvent, ArticleOnlyBeforeThePresetPromotionsFirstEvent) {
    struct Case { const char* code; double month; int yearIndex; bool article; };
    // The article appears only at month 1.0 of yearIndex 0 under a preset code: FED, a later week
    // (1.25) and the second year (yearIndex 1) each go straight to the venues.
    const Case cases[] = {{"WWF", 1.0, 0, true}, {"ECW", 1.0, 0, true}, {"FED", 1.0, 0, false},
                          {"WCW", 1.25, 0, false}, {"WCW", 1.0, 1, false}};
    for (const auto& c : cases) {
        TempDir dir;
        // The run halts at the first wait, so whichever screen was drawn first, article or venue
        // list, tells which way the start went.
        Headless h;  // no input: the run stops at the first wait
        StartPresetGame(c.code, 12);
        game.month = c.month;
        game.yearIndex = static_cast<std::int16_t>(c.yearIndex);
        auto r = h.Run([] { StartNextEvent(); });
        ASSERT_TRUE(r.halted);
        EXPECT_EQ(h.Has(" MAGAZINE\""), c.article) << c.code << " " << c.month;
        EXPECT_EQ(h.Has("CHOOSE A VENUE"), !c.article) << c.code << " " << c.month;
    }
}

TEST(StartNextEvent, FirstWwfEventBooksARoyalRumbleCard) {
    TempDir dir;
    Headless h(Next() +                                   // the article
               PickVenueBox(1) + Yes() + Next() +         // the venue and the title screen
               PickRow(14) +                              // the interviewee
               GoOn() + MatchType(TRIPLE_THREAT) + Rows({1, 2, 3}) +
               GoOn() + MatchType(SINGLES) + Rows({4, 5}) +
               GoOn() + MatchType(SINGLES) + Rows({6, 7}) +
               GoOn() + MatchType(TAG_TEAM) + Rows({8, 9, 10, 11}) +
               GoOn() + MatchType(SINGLES) + Rows({12, 13}));
    StartPresetGame("WWF", 14);
    // A fresh preset game starts at month 1.0, the first event, which is why the article and the
    // Royal Rumble come up.
    ASSERT_EQ(game.month, 1.0);
    auto r = h.Run([] { StartNextEvent(); });
    // The script ends at the card's announcement: the booking is complete and
    // the event has begun.
    ASSERT_TRUE(r.halted);
    EXPECT_TRUE(h.Has("DrawSmallText 320 100 10/2 CC \"ROYAL RUMBLE FOR THE WORLD HEAVYWEIGHT TITLE!!\""));
    EXPECT_EQ(game.eventKind, 1);
    EXPECT_EQ(game.currentVenue, 1);
    EXPECT_TRUE(h.Has("DrawLargeText 320 200 9/1 CC \"ROYAL RUMBLE\""));
    EXPECT_TRUE(h.Has(" 9/1 CC \"SINGLES TRIPLE THREAT\""));
    EXPECT_FALSE(h.Has("TOURNAMENT"));
    EXPECT_FALSE(h.Has("PICK THE MAIN EVENT"));
    EXPECT_EQ(game.card.interviewee, 14);
    // Word 0 holds the triple threat picked first and word 28 the last SINGLES picked. Word 35 is
    // BATTLE_ROYAL and words 36..41 NOBODY, though no pick in the script touches them.
    EXPECT_EQ(game.card.Word(0), TRIPLE_THREAT);
    EXPECT_EQ(game.card.Word(28), SINGLES);
    EXPECT_EQ(game.card.Word(35), BATTLE_ROYAL);
    for (int w = 36; w <= 41; ++w) EXPECT_EQ(game.card.Word(w), NOBODY) << w;
    // The month moves by one quarter, from 1.0 to 1.25, once the card is announced.
    EXPECT_EQ(game.month, 1.25);  // the announcement takes the calendar step
}

}  // namespace
}  // namespace bn
