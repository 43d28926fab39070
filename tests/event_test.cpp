// Running a booked card from the main screen's "NEXT EVENT": the announcement,
// every slot to its result, titles, the records of the wrestlers and the
// calendar step; and the event driver's own rules.
#include <string>
#include <vector>

#include "booking/booking.h"
#include "booking/event_driver.h"
#include "data/match_types.h"
#include "booking_clicks.h"
#include "data/game_state.h"
#include "data/history.h"
#include "data/presets.h"
#include "data/roster.h"
#include "game_test_util.h"
#include "harness.h"
#include "match_test_util.h"
#include "show/announce.h"

namespace bn {
namespace {

using test::Click;
using test::GoOn;
using test::Headless;
using test::MatchType;
using test::Next;
using test::NextClicks;
using test::PickRow;
using test::PickVenueBox;
using test::TempDir;
using test::StartPresetGame;
using test::Yes;

// Joins one PickRow click per row, in the order given; an empty list adds no clicks.
std::string Rows(std::initializer_list<int> rows) {
    std::string s;
    for (int r : rows) s += PickRow(r);
    return s;
}

// Narrowed to int so it compares with the int counts below. Each match run ends with one "CLICK
// MOUSE TO ADVANCE" prompt, so counting that prompt counts the matches.
int Count(const Headless& h, const std::string& piece) { return static_cast<int>(h.Find(piece).size()); }

// Sums over the whole roster. A singles match adds one result to each of its two wrestlers and a
// tag match to each of its four, so the difference between two totals counts the matches run in
// between.
struct Totals {
    int singles = 0, tag = 0, points = 0;
};
Totals RosterTotals() {
    Totals t;
    // Row 0 is skipped, and rosterEnd is one past the last row read.
    for (int r = 1; r < game.rosterEnd; ++r) {
        const RosterEntry& e = game.roster[static_cast<std::size_t>(r)];
        t.singles += e.singlesWins + e.singlesDraws + e.singlesLosses;
        t.tag += e.tagWins + e.tagDraws + e.tagLosses;
        t.points += e.yearPoints;
    }
    return t;
}

TEST(NextEvent, APayPerViewAndATvShowRunToTheirEnds) {
    TempDir dir;
    // February's pay-per-view: tournament semi-finals, a streetfight, a tag
    // match for the vacant belts and a tag streetfight; the final is slot 5.
    const std::string ppv = PickVenueBox(1) + Yes() + Next() + PickRow(14) +
                            GoOn() + MatchType(TOURNAMENT) + Rows({1, 2}) + Rows({3, 4}) +
                            GoOn() + MatchType(SINGLES_STREETFIGHT) + Rows({5, 6}) +
                            GoOn() + MatchType(TAG_TEAM) + Rows({7, 8, 9, 10}) +
                            GoOn() + MatchType(TAG_TEAM_STREETFIGHT) + Rows({11, 12, 13, 14}) +
                            NextClicks(100);
    // The script holds both the booking of the card and the clicks that advance through it.
    Headless h(ppv);
    StartPresetGame("ECW", 14, 2.0);
    // Fresh title and result histories, so what the event writes to them starts from a known
    // state.
    ResetTitleHistory('E');
    ResetResultHistory('E', 0);
    ASSERT_EQ(game.primaryChampion, "VACANT");
    auto r = h.Run([] { StartNextEvent(); });
    ASSERT_FALSE(r.halted);
    // Each event moves the calendar a quarter month: 2.0 becomes 2.25 here, and the TV show below
    // takes it to 2.5.
    EXPECT_EQ(game.month, 2.25);
    // Six matches: two semi-finals, the streetfight, two tag matches and the final.
    EXPECT_EQ(Count(h, "\"CLICK MOUSE TO ADVANCE\""), 6);
    EXPECT_TRUE(h.Has("DrawSmallText 320 100 10/2 CC \"TOURNAMENT FINAL FOR THE WORLD HEAVYWEIGHT TITLE!!!\""));
    // The final crowned a champion from the semi-final winners, and the first
    // tag match of the card was for the vacant belts.
    EXPECT_NE(game.primaryChampion, "VACANT");
    EXPECT_NE(game.tagTeamName, "VACANT");
    EXPECT_TRUE(h.Has("DrawSmallText 320 200 10/2 CC \"FOR THE VACANT ECW WORLD TAG TEAM TITLES!\""));
    EXPECT_TRUE(h.Has("DrawSmallText 320 88 10/2 CC \"ECW WORLD TAG TEAM TITLE MATCH!!!\""));
    // Kept as the baseline that the TV show's totals are measured against.
    const Totals ppvTotals = RosterTotals();
    EXPECT_EQ(ppvTotals.singles, 2 * 4);  // two semi-finals, the streetfight and the final
    // Two tag matches of four wrestlers each.
    EXPECT_EQ(ppvTotals.tag, 4 * 2);
    // Nothing of the card's working state survives the event.
    for (const SlotResult& s : game.slotResults) EXPECT_TRUE(s.kind.empty());
    // The drawing-power tally, which each match adds to, is back at zero once the event ends.
    EXPECT_EQ(game.drawingPowerCount, 0);

    // The first TV show of the month: slots 2..5, in a venue the results left
    // available.
    game.unavailableVenues = {0, 0, 0, 0, 0, 0};
    // Replaces the finished script with the TV booking: singles, tag, singles and a streetfight.
    h.SetScript(PickVenueBox(2) + Yes() + Next() + PickRow(13) +
                GoOn() + MatchType(SINGLES) + Rows({1, 2}) +
                GoOn() + MatchType(TAG_TEAM) + Rows({3, 4, 5, 6}) +
                GoOn() + MatchType(SINGLES) + Rows({7, 8}) +
                GoOn() + MatchType(SINGLES_STREETFIGHT) + Rows({9, 10}) +
                NextClicks(80));
    // Without this, Count and Has would also see the pay-per-view's lines, and the prompt count
    // would be ten.
    h.ClearTranscript();
    r = h.Run([] { StartNextEvent(); });
    ASSERT_FALSE(r.halted);
    EXPECT_EQ(game.month, 2.5);
    EXPECT_EQ(Count(h, "\"CLICK MOUSE TO ADVANCE\""), 4);
    EXPECT_TRUE(h.Has("\"A ECW TELEVISION SHOW\""));
    const Totals tvTotals = RosterTotals();
    // Three singles matches add 2 each (6), and the one tag match adds 4.
    EXPECT_EQ(tvTotals.singles - ppvTotals.singles, 2 * 3);
    EXPECT_EQ(tvTotals.tag - ppvTotals.tag, 4);
}

TEST(NextEvent, TitleChangesReachTheTitleHistory) {
    TempDir dir;
    Headless h;
    // Rows follow the list order, so row 1 is OLD CHAMP and row 2 is NEW CHAMP. A singles skill of
    // 10 against 0 settles the slot 5 main event in NEW CHAMP's favour.
    test::UseRoster({{.name = "OLD CHAMP", .singles = 0}, {.name = "NEW CHAMP", .singles = 10}, {.name = "C"}, {.name = "D"},
                     {.name = "E"}, {.name = "F"}, {.name = "G"}, {.name = "H"}});
    game.primaryChampion = "OLD CHAMP";
    // A TV show in month 3.25, so the run moves the calendar to 3.5.
    game.eventKind = 2;
    game.month = 3.25;
    game.tvShow1 = "MONDAY MAYHEM";
    game.eventName = "MONDAY MAYHEM";
    for (int s = 2; s <= 5; ++s) game.card.slots[static_cast<std::size_t>(s)].words = {SINGLES, 0, 0, NOBODY, NOBODY, NOBODY, NOBODY};
    // Slots 2 to 4 hold undercard singles among rows 3 to 8. Slot 5, the main event, is rows 1 and
    // 2: champion against challenger.
    game.card.slots[2].words = {SINGLES, 3, 4, NOBODY, NOBODY, NOBODY, NOBODY};
    game.card.slots[3].words = {SINGLES, 5, 6, NOBODY, NOBODY, NOBODY, NOBODY};
    game.card.slots[4].words = {SINGLES, 7, 8, NOBODY, NOBODY, NOBODY, NOBODY};
    game.card.slots[5].words = {SINGLES, 1, 2, NOBODY, NOBODY, NOBODY, NOBODY};
    // Row 3 is C, the name the interview announcement carries.
    game.card.interviewee = 3;
    h.SetScript(NextClicks(40));
    // RunEvent plays the card as already booked, so only advancing clicks are scripted.
    ASSERT_FALSE(h.Run([] { RunEvent(); }).halted);
    EXPECT_EQ(game.month, 3.5);
    EXPECT_EQ(game.primaryChampion, "NEW CHAMP");
    // Found by name. newChamp stays 0 if no row matches, and the ASSERT_GT stops the test before
    // that row is used.
    int newChamp = 0;
    for (int r = 1; r < game.rosterEnd; ++r) {
        if (game.roster[static_cast<std::size_t>(r)].name == "NEW CHAMP") newChamp = r;
    }
    ASSERT_GT(newChamp, 0);
    EXPECT_EQ(game.roster[static_cast<std::size_t>(newChamp)].primaryTitles, 1);
    // The history's first entry is the holder who lost, not the new champion.
    EXPECT_EQ(ReadTitleRecord(kPrimaryHistory).entries[0], "OLD CHAMP");
    // The TV card is announced from y 260 upwards, the interview at 310.
    EXPECT_TRUE(h.Has("DrawSmallText 320 260 12/4 CC \"SINGLES MATCH\""));
    EXPECT_TRUE(h.Has("DrawSmallText 320 280 9/1 CC \"C vs D\""));
    // The title match is announced apart from the undercard, with its heading at y 110 and the
    // names at y 130.
    EXPECT_TRUE(h.Has("DrawSmallText 320 110 10/2 CC \"ECW WORLD HEAVYWEIGHT TITLE MATCH!\""));
    EXPECT_TRUE(h.Has("DrawSmallText 320 130 9/1 CC \"OLD CHAMP vs NEW CHAMP\""));
    EXPECT_TRUE(h.Has("DrawSmallText 320 310 12/4 CC \"PLUS AN INTERVIEW WITH C\""));
    EXPECT_TRUE(h.Has("DrawLargeText 323 50 9/1 CC \"MONDAY MAYHEM\""));
}

TEST(NextEvent, AWwfMarchPayPerViewOpensWithTheAct) {
    TempDir dir;
    // Five singles matches and one tag match: six in all, matching the six prompts counted below.
    const std::string ppv = PickVenueBox(1) + Yes() + Next() + PickRow(14) +
                            GoOn() + MatchType(SINGLES) + Rows({1, 2}) +
                            GoOn() + MatchType(SINGLES) + Rows({3, 4}) +
                            GoOn() + MatchType(SINGLES) + Rows({5, 6}) +
                            GoOn() + MatchType(TAG_TEAM) + Rows({7, 8, 9, 10}) +
                            GoOn() + MatchType(SINGLES) + Rows({11, 12}) +
                            GoOn() + MatchType(SINGLES) + Rows({13, 14}) + NextClicks(150);
    Headless h(ppv);
    // Month 3.0, whose monthly event 3 is the show whose welcome is checked.
    StartPresetGame("WWF", 14, 3.0);
    ASSERT_EQ(game.monthlyEvents[3].name, "WRESTLEMANIA");
    ASSERT_FALSE(h.Run([] { StartNextEvent(); }).halted);
    EXPECT_EQ(game.month, 3.25);
    EXPECT_EQ(Count(h, "\"CLICK MOUSE TO ADVANCE\""), 6);
    // The act comes after the card's announcement and before the first match.
    const std::vector<std::string> lines = h.Lines();
    // Gives the index of the first transcript line holding the piece, or -1 if there is none. Both
    // returns are long so the lambda's return type deduces to one type.
    auto at = [&lines](const std::string& piece) {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].find(piece) != std::string::npos) return static_cast<long>(i);
        }
        return -1L;
    };
    const long welcome = at("LADIES AND GENTLEMEN...WELCOME TO WRESTLEMANIA!!!");
    EXPECT_GT(welcome, at("PLUS AN INTERVIEW WITH"));
    EXPECT_LT(welcome, at("CLICK MOUSE TO ADVANCE"));
    EXPECT_TRUE(h.Has("WHAT A WAY TO START OFF WRESTLEMANIA!!!!"));
}

TEST(NextEvent, ATagAttackThatHurtsABookedWrestlerChangesHisNextMatch) {
    // A TV show: the heels beat the faces in slot 2, and both faces are
    // booked in the triangle of slot 3. Seeds are tried until the attack
    // marks one of them.
    int changed = 0;
    // Up to 40 seeds. The loop stops early once two seeds have produced the attack.
    for (std::uint32_t seed = 1; seed <= 40 && changed < 2; ++seed) {
        TempDir dir;
        Headless h(NextClicks(150), seed);
        // Heels with skill 10 face faces with skill 0 in slot 2. FACE ONE and FACE TWO are rows 3
        // and 4, and both are booked again in slot 3 with OTHER on row 5.
        test::UseRoster({{.name = "HEEL ONE", .singles = 10, .tag = 10, .disposition = "HEEL"},
                         {.name = "HEEL TWO", .singles = 10, .tag = 10, .disposition = "HEEL"},
                         {.name = "FACE ONE", .singles = 0, .tag = 0},
                         {.name = "FACE TWO", .singles = 0, .tag = 0},
                         {.name = "OTHER"}, {.name = "SIXTH"}, {.name = "SEVENTH"}, {.name = "EIGHTH"}});
        game.commissioner = "MR BOSS";
        game.commissionerSide = "FACE";
        game.eventKind = 2;
        game.month = 5.25;
        game.eventName = "MONDAY MAYHEM";
        game.card.slots[2].words = {TAG_TEAM, 1, 2, 3, 4, NOBODY, NOBODY};
        game.card.slots[3].words = {SINGLES_TRIANGLE, 3, 4, 5, NOBODY, NOBODY, NOBODY};
        game.card.slots[4].words = {SINGLES, 6, 7, NOBODY, NOBODY, NOBODY, NOBODY};
        game.card.slots[5].words = {SINGLES, 8, 1, NOBODY, NOBODY, NOBODY, NOBODY};
        game.card.interviewee = 6;
        ASSERT_FALSE(h.Run([] { RunEvent(); }).halted);
        // The handcuffs line marks FACE ONE and the spike powerbomb line marks FACE TWO, as the
        // choice of the hurt man below takes it.
        const bool cuffed = h.Has("\"HEEL TWO HAS PULLED OUT A PAIR OF HANDCUFFS!\"");
        const bool spiked = h.Has("\"THEY HAVE FACE IN SPIKE POWERBOMB POSITION!!!\"");
        // A seed without either attack must leave everyone fit; the seed is printed on failure.
        if (!cuffed && !spiked) {
            EXPECT_FALSE(h.Has("DEEMED UNFIT")) << seed;
            continue;
        }
        ++changed;
        const std::string hurt = cuffed ? "FACE ONE" : "FACE TWO";
        const std::string left = cuffed ? "FACE TWO" : "FACE ONE";
        EXPECT_TRUE(h.Has("\"" + hurt + " HAS BEEN DEEMED UNFIT TO WRESTLE.....\"")) << seed;
        EXPECT_TRUE(h.Has("\"TONIGHT,FACE WILL FACE OTHER!!\"")) << seed;
        // The triangle is run as a singles match without the hurt man.
        EXPECT_TRUE(h.Has("DrawSmallText 320 113 12/4 CC \"" + left + " VS OTHER\"")) << seed;
        EXPECT_FALSE(h.Has(hurt + " VS")) << seed;
        EXPECT_FALSE(h.Has("VS " + hurt)) << seed;
        // The mark ends with the event.
        EXPECT_EQ(game.hurtWrestler, " ");
    }
    // At least one of the seeds tried must have produced an attack.
    EXPECT_GT(changed, 0);
}

TEST(EventDriver, DrawingPowerCountsTheWrestlersOfEachMatch) {
    struct Case {
        int type;
        std::vector<int> rows;
        int count;
    };
    // A battle royal staged with no rows counts nobody, so both the count and the sum stay 0.
    const std::vector<Case> cases = {{SINGLES, {1, 2}, 2}, {SIX_MAN_TAG, {1, 2, 3, 4, 5, 6}, 6}, {BATTLE_ROYAL, {}, 0},
                                     {TAG_TEAM, {1, 2, 3, 4}, 4}};
    for (const Case& c : cases) {
        TempDir dir;
        Headless h(NextClicks());
        // Drawing powers 1 to 6 sit on rows 1 to 6, so a match of rows 1..n sums to 1+…+n; a tag
        // match of rows 1 to 4 gives 10.
        test::UseRoster({{.name = "A", .drawing = 1}, {.name = "B", .drawing = 2}, {.name = "C", .drawing = 3},
                         {.name = "D", .drawing = 4}, {.name = "E", .drawing = 5}, {.name = "F", .drawing = 6}});
        game.eventKind = 2;
        test::StageSlot(2, c.type, c.rows);
        game.card.interviewee = 1;
        ASSERT_FALSE(h.Run([] { RunMatch(); }).halted);
        EXPECT_EQ(game.drawingPowerCount, c.count) << c.type;
        int sum = 0;
        for (int k = 1; k <= c.count; ++k) sum += k;
        EXPECT_EQ(game.drawingPowerSum, sum) << c.type;
        // Running slot 2 leaves the match number one past it, at 3.
        EXPECT_EQ(game.matchNumber, 3) << c.type;
    }
}

TEST(EventDriver, HurtMarkRunsOutAndTheCastIsFound) {
    TempDir dir;
    Headless h(NextClicks());
    test::UseRoster({{.name = "CHAMP", .disposition = "HEEL"}, {.name = "HERO", .disposition = "BOTH"}});
    game.primaryChampion = "CHAMP";
    game.hurtWrestler = "HERO";
    // A countdown of 1 runs out within this one match, and the mark is cleared to a single space.
    game.hurtCountdown = 1;
    game.eventKind = 2;
    test::StageSlot(2, SINGLES, {1, 2});
    ASSERT_FALSE(h.Run([] { RunMatch(); }).halted);
    EXPECT_EQ(game.hurtWrestler, " ");

    // A heel champion against a challenger of another disposition on a
    // pay-per-view gives the cast; a silent challenger gives none.
    game.eventKind = 1;
    test::StageSlot(5, SINGLES, {1, 2});
    SetUpFeud();
    EXPECT_EQ(game.feudHero, "HERO");
    EXPECT_EQ(game.feudVillain, "CHAMP");
    EXPECT_GE(game.feudStory, 1);
    EXPECT_LE(game.feudStory, 10);
    // Cleared before each call, so a hero left from the previous call cannot pass for a new one,
    // and the no-feud case can show an empty hero.
    game.feudHero = "";
    // The champion turns face and the show becomes TV, while HERO stays BOTH.
    game.roster[1].disposition = "FACE";
    game.eventKind = 2;
    SetUpFeud();
    EXPECT_EQ(game.feudHero, "CHAMP");   // a face champion on TV is the hero
    EXPECT_EQ(game.feudVillain, "HERO");
    game.feudHero = "";
    game.roster[2].disposition = "FACE";
    SetUpFeud();
    EXPECT_EQ(game.feudHero, "");       // face against face: no feud
}

}  // namespace
}  // namespace bn
