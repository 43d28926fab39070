// A whole season played from a new game through the booking screens: every
// event of a year, the year-end review and on into the next year, with the
// files the year leaves behind checked against their layouts.
#include "booking/booking.h"
#include "data/game_state.h"
#include "data/history.h"
#include "data/records.h"
#include "harness.h"
#include "season_script.h"

namespace bn {
namespace {

using test::BookingScript;
using test::Headless;
using test::NewSeason;
using test::TempDir;

TEST(Season, AYearOfEventsThenTheYearEndAndOnIntoFebruary) {
    TempDir dir;
    Headless h("", 2024);
    NewSeason();
    // Each event starts in a folder where every venue can be booked, as a
    // player would simply choose another one.
    int events = 0;
    while (!(game.yearIndex == 1 && game.month == 2.0)) {
        ASSERT_LT(events, 60) << "the calendar does not move";
        game.unavailableVenues = {0, 0, 0, 0, 0, 0};
        const double before = game.month;
        h.SetScript(BookingScript());
        h.ClearTranscript();
        const auto r = h.Run([] { StartNextEvent(); });
        ASSERT_FALSE(r.halted) << "event " << events << " at month " << before << " halted with " << r.exitCode;
        ASSERT_EQ(game.month, before == 12.75 ? 1.0 : before + 0.25) << "event " << events;
        // The board's message follows the last TV show of December only.
        EXPECT_EQ(h.Has("\"MESSAGE FROM SAL GRIMALDI\""), before == 12.75) << "event " << events;
        ++events;
    }
    EXPECT_EQ(events, 52);  // January 2000 to January 2001, both whole
    EXPECT_EQ(game.yearIndex, 1);
    EXPECT_EQ(game.calendarYear, 2001);

    // Two years of 48 result records, the first one filled in.
    const auto results = test::ReadBytes("TEMPO.HIS");
    ASSERT_EQ(results.size(), 2 * 48 * kResultRecordSize);
    for (int k = 0; k < 48; ++k) {
        const ResultRecord rec = ReadResultRecord(k);
        EXPECT_FALSE(rec.texts[1].Empty()) << "event record " << k;
        EXPECT_NE(rec.texts[0], "UNKNOWN") << "event record " << k;
        EXPECT_EQ(rec.year, 2000);
    }
    EXPECT_EQ(test::ReadBytes("HIGHSCOR.DAT").size(), 10 * kHighScoreRecordSize);
    EXPECT_EQ(test::ReadBytes("TEMPO.BHI").size(), 4 * kTitleRecordSize);
}

// The first "WWF" pay-per-view forces a royal rumble into the main event; the
// rest of the card holds a triple threat, a three-way tag dance and more.
TEST(Season, AWwfJanuaryPayPerViewWithItsRoyalRumble) {
    TempDir dir;
    Headless h("", 7);
    test::StartPresetGame("WWF", 22);
    WriteDefaultHighScores();
    ResetTitleHistory('E');
    ResetResultHistory('E', 0);
    for (int r = 1; r < game.rosterEnd; ++r) game.roster[static_cast<std::size_t>(r)].contractMonths = 40;
    h.SetScript(BookingScript());
    ASSERT_FALSE(h.Run([] { StartNextEvent(); }).halted);
    EXPECT_EQ(game.month, 1.25);
    EXPECT_TRUE(h.Has("DrawSmallText 320 88 10/2 CC \"WWF WORLD HEAVYWEIGHT TITLE MATCH!!!\""));
    EXPECT_TRUE(h.Has("DrawSmallText 320 113 12/4 CC \"WWF ROYAL RUMBLE\""));
    EXPECT_TRUE(h.Has(" WINS THE TRIPLE THREAT MATCH!\""));
    EXPECT_TRUE(h.Has(" HAVE ELIMINATED "));
    EXPECT_NE(game.primaryChampion, "VACANT");
    EXPECT_EQ(h.Find("\"CLICK MOUSE TO ADVANCE\"").size(), 6u);
}

}  // namespace
}  // namespace bn
