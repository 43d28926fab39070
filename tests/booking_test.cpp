// Booking a card: the slot order, the pick-match and match-type screens, the
// forced and offered special matches, the position prompts and checks, and
// the abandoned bookings.
#include <array>
#include <string>
#include <vector>

#include "booking/booking.h"
#include "data/match_types.h"
#include "booking_clicks.h"
#include "data/game_state.h"
#include "harness.h"
#include "kit/kit.h"

namespace bn {
namespace {

using test::Click;
using test::GoOn;
using test::Headless;
using test::MatchType;
using test::PickRow;

// One name per roster row, with row r taking kNames[r - 1], so the 22 names fill both halves of
// the roster grid: rows 1..11 on the left and 12..22 on the right.
constexpr std::array<const char*, 22> kNames = {
    "ALPHA", "BRAVO", "CHARLIE", "DELTA", "ECHO", "FOXTROT", "GOLF", "HOTEL", "INDIA", "JULIET", "KILO",
    "LIMA", "MIKE", "NOVEMBER", "OSCAR", "PAPA", "QUEBEC", "ROMEO", "SIERRA", "TANGO", "UNIFORM", "VICTOR"};

// A roster of n wrestlers already in name order, and an event of the given kind
// in February (no battle royal) with an empty card.
void SetUpEvent(int n, int kind) {
    // Rows are numbered from 1, so roster element 0 is left alone.
    for (int r = 1; r <= n; ++r) game.roster[r].name = kNames[r - 1];
    // rosterEnd is one past the last row. With n = 12 it is 13, which is why PickRow(13) in the
    // double-duty test is a row past the roster.
    game.rosterEnd = static_cast<std::int16_t>(n + 1);
    game.eventKind = static_cast<std::int16_t>(kind);
    // These tests use kind 1 for the pay-per-view and kind 2 for the TV show. The pay-per-view
    // sits at month 2.0 and the TV show at 2.25.
    game.month = kind == 1 ? 2.0 : 2.25;
    // Index 2 is the monthly event that the TournamentOffered test gives a battle royal and then
    // takes it away again.
    game.monthlyEvents[2].name = "NO WAY OUT";
    // Words 0..41 are six slots of seven words each, a type word followed by six participants, and
    // word 42 is the interviewee. All 43 start UNSET, so words the booking never touches show as U
    // in the expected tables.
    for (int w = 0; w < 43; ++w) game.card.Word(w) = UNSET;
}

// Concatenates the grid clicks in order. For example, Rows({3, 4}) is PickRow(3) followed by
// PickRow(4).
std::string Rows(std::initializer_list<int> rows) {
    std::string s;
    for (int r : rows) s += PickRow(r);
    return s;
}

// Copies all 43 card words, so a whole card can be compared with one EXPECT_EQ and a mismatch
// prints every word.
std::vector<int> CardWords() {
    std::vector<int> words;
    for (int w = 0; w < 43; ++w) words.push_back(game.card.Word(w));
    return words;
}

// The card exactly as SetUpEvent leaves it; an abandoned booking is expected to leave this behind.
std::vector<int> AllUnset() { return std::vector<int>(43, UNSET); }

// U marks words the booking never touched and X marks words it filled with NOBODY. The short names
// let the expected tables line up seven words per slot.
constexpr int U = UNSET;
constexpr int X = NOBODY;

// Builds the transcript line for centred small text. The defaults 170, 414 are the pick-match
// screen's left box, where the slot caption is drawn; x = 365 finds the BACK UP! box and x = 515
// the EXIT box.
std::string SmallCentred(const std::string& colours, const std::string& text, int x = 170, int y = 414) {
    return "DrawSmallText " + std::to_string(x) + " " + std::to_string(y) + " " + colours + " CC \"" + text + "\"";
}

// Index of the first transcript line holding the piece at or after `from`, or -1.
int LineOf(const std::vector<std::string>& lines, const std::string& piece, int from = 0) {
    // A plain substring scan. Passing the previous result as from makes a chain of calls check
    // that the pieces appear in order.
    for (int i = from; i < static_cast<int>(lines.size()); ++i) {
        if (lines[static_cast<std::size_t>(i)].find(piece) != std::string::npos) return i;
    }
    return -1;
}

// Books all six pay-per-view slots, each with a different match type. The six-man tag's rows
// 10..15 cross from the left half of the grid into the right half.
TEST(BookCard, FullPayPerViewCard) {
    Headless h(PickRow(1) +                                                        // interviewee
               GoOn() + MatchType(SINGLES) + Rows({1, 2}) +                        // opener
               GoOn() + MatchType(TAG_TEAM) + Rows({3, 4, 5, 6}) +                 // second match
               GoOn() + MatchType(TRIPLE_THREAT) + Rows({7, 8, 9}) +               // third match
               GoOn() + MatchType(SIX_MAN_TAG) + Rows({10, 11, 12, 13, 14, 15}) +  // fourth match
               GoOn() + MatchType(SINGLES_STREETFIGHT) + Rows({16, 17}) +          // semi-final
               GoOn() + MatchType(RANDOM_GIMMICK) + Rows({18, 22}));               // main event
    SetUpEvent(22, 1);
    bool complete = false;
    // halted is true when the script runs out while the code still waits for input, as in the
    // tests that end mid-booking. Here BookCard must return on its own.
    auto r = h.Run([&] { complete = BookCard(); });
    ASSERT_FALSE(r.halted);
    EXPECT_TRUE(complete);
    // Each slot holds seven words: the type, the wrestlers in pick order, then X up to six
    // participants. For example, the third match is TRIPLE_THREAT, 7, 8, 9, X, X, X. The last word
    // is the interviewee, row 1.
    const std::vector<int> expected = {
        SINGLES, 1, 2, X, X, X, X,                 TAG_TEAM, 3, 4, 5, 6, X, X,
        TRIPLE_THREAT, 7, 8, 9, X, X, X,
        SIX_MAN_TAG, 10, 11, 12, 13, 14, 15,       SINGLES_STREETFIGHT, 16, 17, X, X, X, X,
        RANDOM_GIMMICK, 18, 22, X, X, X, X,        1};
    EXPECT_EQ(CardWords(), expected);

    // The screens name the slots in pay-per-view order, and the prompts follow
    // the match types.
    const auto lines = h.Lines();
    // Starting the caption search at the interview prompt means every slot caption must come after
    // it.
    int at = LineOf(lines, "\"WHO WILL BE INTERVIEWED?\"");
    EXPECT_TRUE(h.Has("DrawText 40 422 9/1 LC \"WHO WILL BE INTERVIEWED?\""));
    for (const char* caption : {"PICK THE OPENER", "PICK THE SECOND MATCH", "PICK THE THIRD MATCH",
                                "PICK THE FOURTH MATCH", "PICK THE SEMI FINAL", "PICK THE MAIN EVENT"}) {
        // Each search starts at the previous caption's line, so the six captions must appear in
        // exactly this order.
        at = LineOf(lines, SmallCentred("9/1", caption), at);
        ASSERT_GE(at, 0) << caption;
    }
    // These are the prompts of the tag team and the six-man tag, so each chosen type leads to its
    // own position prompts.
    for (const char* prompt : {"WHO WILL BE THE TEAM CAPTAIN?", "WHO IS THE FIRST TAG WRESTLER?",
                               "WHO IS THE SECOND TAG WRESTLER?", "WHO WILL BE THE OTHER TEAM CAPTAIN?",
                               "WHO WILL BE THE FIRST TAG WRESTLER?", "WHO WILL BE THE SECOND TAG WRESTLER?"}) {
        EXPECT_TRUE(h.Has(std::string("DrawText 30 400 12/4 LT \"") + prompt + "\"")) << prompt;
    }
    // Every later slot may back up; the opener may not.
    EXPECT_EQ(h.Find(SmallCentred("7/8", "BACK UP!", 365)).size(), 1u);
    EXPECT_EQ(h.Find(SmallCentred("12/4", "BACK UP!", 365)).size(), 5u);
}

// A TV show books only card slots 2..5, leaving words 0..13 UNSET. It captions those slots as the
// opener, second match, semi final and main event.
TEST(BookCard, FullTvShowCard) {
    Headless h(PickRow(3) +
               GoOn() + MatchType(THREE_WAY_TAG) + Rows({1, 2, 3, 4, 5, 6}) +
               GoOn() + MatchType(TAG_TEAM_STREETFIGHT) + Rows({7, 8, 9, 10}) +
               GoOn() + MatchType(SINGLES_TRIANGLE) + Rows({11, 12, 13}) +
               GoOn() + MatchType(SINGLES) + Rows({14, 15}));
    SetUpEvent(15, 2);
    bool complete = false;
    auto r = h.Run([&] { complete = BookCard(); });
    ASSERT_FALSE(r.halted);
    EXPECT_TRUE(complete);
    const std::vector<int> expected = {
        U, U, U, U, U, U, U,  U, U, U, U, U, U, U,
        THREE_WAY_TAG, 1, 2, 3, 4, 5, 6,  TAG_TEAM_STREETFIGHT, 7, 8, 9, 10, X, X,
        SINGLES_TRIANGLE, 11, 12, 13, X, X, X,  SINGLES, 14, 15, X, X, X, X,  3};
    EXPECT_EQ(CardWords(), expected);
    const auto lines = h.Lines();
    int at = 0;
    for (const char* caption : {"PICK THE OPENER", "PICK THE SECOND MATCH", "PICK THE SEMI FINAL",
                                "PICK THE MAIN EVENT"}) {
        at = LineOf(lines, SmallCentred("9/1", caption), at);
        ASSERT_GE(at, 0) << caption;
    }
    EXPECT_TRUE(h.Has("\"WHO WILL BE IN THE THIRD TEAM?\""));
    // No TV show slot is captioned as the third match.
    EXPECT_FALSE(h.Has("PICK THE THIRD MATCH"));
}

TEST(BookCard, TvShowOpenerCannotBackUp) {
    // The grey BACK UP! is no box: the click on it is passed over and the exit
    // that follows abandons the booking.
    Headless h(PickRow(1) + test::BackUp() + test::ExitBooking());
    SetUpEvent(10, 2);
    // Starts true so that only a false return from BookCard passes the check.
    bool complete = true;
    auto r = h.Run([&] { complete = BookCard(); });
    ASSERT_FALSE(r.halted);
    EXPECT_FALSE(complete);
    EXPECT_TRUE(h.Has(SmallCentred("9/1", "PICK THE OPENER")));
    EXPECT_TRUE(h.Has(SmallCentred("7/8", "BACK UP!", 365)));
    EXPECT_TRUE(h.Has(SmallCentred("10/2", "EXIT", 515)));
    // The opener caption is drawn only once: the passed-over BACK UP! click does not redraw the
    // pick-match screen.
    EXPECT_EQ(h.Find("\"PICK THE OPENER\"").size(), 1u);
    EXPECT_FALSE(h.Has("USER ERROR"));  // leaving by EXIT shows no error screen
    // Leaving by EXIT leaves the card as SetUpEvent set it.
    EXPECT_EQ(CardWords(), AllUnset());
}

// In a battle-royal month the main event is filled with BATTLE_ROYAL and no participants, so only
// five slots are picked. The opener's shared box shows the triple threat instead of the
// tournament.
TEST(BookCard, BattleRoyalMonthForcesTheMainEventAndOffersTheTripleThreat) {
    Headless h(PickRow(1) +
               GoOn() + MatchType(TRIPLE_THREAT) + Rows({1, 2, 3}) +
               GoOn() + MatchType(SINGLES) + Rows({4, 5}) +
               GoOn() + MatchType(SINGLES) + Rows({6, 7}) +
               GoOn() + MatchType(SINGLES) + Rows({8, 9}) +
               GoOn() + MatchType(SINGLES) + Rows({10, 11}));
    SetUpEvent(12, 1);
    // Month 1.0 selects monthlyEvents[1], the event given the battle royal below.
    game.month = 1.0;
    game.monthlyEvents[1].name = "ROYAL RUMBLE";
    game.monthlyEvents[1].hasBattleRoyal = 1;
    bool complete = false;
    auto r = h.Run([&] { complete = BookCard(); });
    ASSERT_FALSE(r.halted);
    EXPECT_TRUE(complete);
    // The label at 470, 320 belongs to the box that DecodeMatchType reads as TRIPLE_THREAT when no
    // tournament is offered.
    EXPECT_TRUE(h.Has(SmallCentred("9/1", "SINGLES TRIPLE THREAT", 470, 320)));
    EXPECT_FALSE(h.Has("TOURNAMENT"));
    EXPECT_EQ(game.card.Word(0), TRIPLE_THREAT);
    EXPECT_FALSE(h.Has("PICK THE MAIN EVENT"));
    const std::vector<int> words = CardWords();
    // Words 35..41 are slot 5, the main event.
    const std::vector<int> mainEvent(words.begin() + 35, words.begin() + 42);
    EXPECT_EQ(mainEvent, (std::vector<int>{BATTLE_ROYAL, X, X, X, X, X, X}));
}

// Choosing TOURNAMENT for the opener books semi-final one in slot 0 and asks for semi-final two in
// slot 1 straight away, then moves on to the third match. The main event becomes TOURNAMENT with
// both finalists 0, still to be decided.
TEST(BookCard, TournamentBooksSemiFinalTwoDirectlyAndFillsTheFinal) {
    Headless h(PickRow(1) +
               GoOn() + MatchType(TOURNAMENT) + Rows({1, 2}) +
               Rows({3, 4}) +                                  // semi-final two, asked at once
               GoOn() + MatchType(SINGLES) + Rows({5, 6}) +
               GoOn() + MatchType(SINGLES) + Rows({7, 8}) +
               GoOn() + MatchType(SINGLES) + Rows({9, 10}));
    SetUpEvent(12, 1);
    bool complete = false;
    auto r = h.Run([&] { complete = BookCard(); });
    ASSERT_FALSE(r.halted);
    EXPECT_TRUE(complete);
    // When the tournament is offered, the shared box is labelled TOURNAMENT SEMI-FINALS in 12/4.
    EXPECT_TRUE(h.Has(SmallCentred("12/4", "TOURNAMENT SEMI-FINALS", 470, 320)));
    const std::vector<int> expected = {
        TOURNAMENT, 1, 2, X, X, X, X,  TOURNAMENT, 3, 4, X, X, X, X,
        SINGLES, 5, 6, X, X, X, X,  SINGLES, 7, 8, X, X, X, X,  SINGLES, 9, 10, X, X, X, X,
        TOURNAMENT, 0, 0, X, X, X, X,  1};
    EXPECT_EQ(CardWords(), expected);

    // Between semi-final one's last pick and semi-final two's prompt there is
    // neither a pick-match screen nor the match-type menu.
    const auto lines = h.Lines();
    const int one = LineOf(lines, "\"WHO WILL WRESTLE IN SEMI-FINAL ONE?\"");
    const int two = LineOf(lines, "\"WHO WILL WRESTLE IN SEMI-FINAL TWO?\"");
    ASSERT_GE(one, 0);
    ASSERT_GT(two, one);
    // The first PICK THE caption after semi-final one is the third match's, and it comes after
    // semi-final two's prompt.
    EXPECT_EQ(LineOf(lines, "PICK THE", one), LineOf(lines, "PICK THE THIRD MATCH", one));
    EXPECT_GT(LineOf(lines, "PICK THE", one), two);
    // The first match-type menu after semi-final one is the same line as the first one after
    // semi-final two, so no menu lies between them.
    EXPECT_EQ(LineOf(lines, "CHOOSE THE MATCH TYPE", one), LineOf(lines, "CHOOSE THE MATCH TYPE", two));
    EXPECT_FALSE(h.Has("PICK THE MAIN EVENT"));
}

// Backing up from the third match undoes the tournament. Slot 0 keeps semi-final one's wrestlers
// as a SINGLES match, and slot 1 returns to UNSET.
TEST(BookCard, BackingUpFromTheThirdMatchCancelsTheTournament) {
    Headless h(PickRow(1) +
               GoOn() + MatchType(TOURNAMENT) + Rows({1, 2}) + Rows({3, 4}) +
               test::BackUp());
    SetUpEvent(12, 1);
    // The script ends on the screen after the back-up, so BookCard never returns and its result is
    // ignored.
    auto r = h.Run([] { BookCard(); });
    // The script ends on the screen that follows the back-up.
    ASSERT_TRUE(r.halted);
    const std::vector<int> words = CardWords();
    EXPECT_EQ(std::vector<int>(words.begin(), words.begin() + 14),
              (std::vector<int>{SINGLES, 1, 2, X, X, X, X, U, U, U, U, U, U, U}));
    const auto picks = h.Find("\"PICK THE ");
    ASSERT_FALSE(picks.empty());
    // The last caption drawn is the second match's, where the back-up leads.
    EXPECT_EQ(picks.back(), SmallCentred("9/1", "PICK THE SECOND MATCH"));
}

// BACK UP! on the second match's screen clears the opener's tag team and asks for the opener
// again, so rows 1..4 are free to be booked anew.
TEST(BookCard, BackingUpClearsThePreviousSlotAndAsksForItAgain) {
    Headless h(PickRow(1) +
               GoOn() + MatchType(TAG_TEAM) + Rows({1, 2, 3, 4}) +
               test::BackUp() +                                 // from the second match to the opener
               GoOn() + MatchType(SINGLES) + Rows({3, 4}) +     // the tag team's wrestlers are free again
               GoOn() + MatchType(SINGLES) + Rows({1, 2}) +
               GoOn() + MatchType(SINGLES) + Rows({5, 6}) +
               GoOn() + MatchType(SINGLES) + Rows({7, 8}) +
               GoOn() + MatchType(SINGLES) + Rows({9, 10}) +
               GoOn() + MatchType(SINGLES) + Rows({11, 12}));
    SetUpEvent(12, 1);
    bool complete = false;
    auto r = h.Run([&] { complete = BookCard(); });
    ASSERT_FALSE(r.halted);
    EXPECT_TRUE(complete);
    // Words 0 and 1 hold the rebooked opener, SINGLES with row 3 first. Word 8 is the second
    // match's first wrestler, row 1.
    EXPECT_EQ(game.card.Word(0), SINGLES);
    EXPECT_EQ(game.card.Word(1), 3);
    EXPECT_EQ(game.card.Word(8), 1);
    EXPECT_EQ(h.Find("\"PICK THE OPENER\"").size(), 2u);
}

TEST(BookCard, DoubleDutyEndsWithTheErrorScreenAndAnEmptyCard) {
    // In the second match: a row past the roster, the injured wrestler, the
    // same wrestler twice and the NEXT box are all passed over; then a
    // wrestler of the opener is double duty.
    Headless h(PickRow(1) +
               GoOn() + MatchType(SINGLES) + Rows({1, 2}) +
               GoOn() + MatchType(SINGLES) + Rows({3, 13, 5, 3}) + test::Next() + PickRow(2) +
               test::Next());   // the error screen's NEXT
    SetUpEvent(12, 1);
    // The injured wrestler is found by name: kNames[4] is row 5, the third click of the second
    // match.
    game.injuredName = kNames[4];
    bool complete = true;
    auto r = h.Run([&] { complete = BookCard(); });
    ASSERT_FALSE(r.halted);
    EXPECT_FALSE(complete);
    // Picking row 2, already booked in the opener, leads to this error screen; its NEXT ends the
    // booking with a false result.
    EXPECT_TRUE(h.Has("DrawText 40 100 12/4 LT \"ERROR : \" DOUBLE DUTY \"\""));
    // The error wipes the whole card back to UNSET, including the opener that had been booked
    // correctly.
    EXPECT_EQ(CardWords(), AllUnset());
}

// With 11 wrestlers rosterEnd is 12, so PickRow(12) lies past the roster. Row 2 is on leave, which
// leaves row 3 as the first accepted pick.
TEST(BookCard, InterviewOnlyAcceptsAnAvailableWrestler) {
    // Past the roster, on leave, then a wrestler who is fit; the script then ends.
    Headless h(PickRow(12) + PickRow(2) + PickRow(3));
    SetUpEvent(11, 1);
    game.onLeaveName = kNames[1];
    auto r = h.Run([] { BookCard(); });
    // The script ends on the screen after the interview pick, so the run halts there.
    ASSERT_TRUE(r.halted);
    EXPECT_EQ(game.card.interviewee, 3);
}

TEST(ChooseMatchType, ClickAreasLieTenPixelsBelowTheFrames) {
    // offered is 1 when the tournament is offered; code is the expected result, with 0 meaning no
    // choice.
    struct Case { int x, y, offered, code; };
    // SINGLES answers for y 61..119, while 55 and 60 above it and 120 below give 0. The shared box
    // gives TOURNAMENT at 609, 359 when offered and TRIPLE_THREAT at 470, 330 when not. The wide
    // RANDOM_GIMMICK box answers for y 371..409 either way, and 320, 90 falls between the two
    // columns.
    const Case cases[] = {
        {170, 55, 1, 0},    {170, 60, 1, 0},    {170, 61, 1, SINGLES},  {170, 119, 1, SINGLES},
        {170, 120, 1, 0},   {170, 135, 1, 0},   {170, 141, 1, TAG_TEAM}, {300, 250, 1, SINGLES_TRIANGLE},
        {31, 330, 1, SIX_MAN_TAG}, {320, 90, 1, 0}, {470, 70, 1, SINGLES_STREETFIGHT},
        {470, 170, 1, TAG_TEAM_STREETFIGHT}, {470, 250, 1, THREE_WAY_TAG}, {609, 359, 1, TOURNAMENT},
        {470, 330, 0, TRIPLE_THREAT}, {470, 365, 0, 0}, {320, 371, 1, RANDOM_GIMMICK},
        {320, 370, 1, 0},   {320, 409, 0, RANDOM_GIMMICK}, {320, 410, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(DecodeMatchType(c.x, c.y, c.offered == 1), c.code) << c.x << "," << c.y;
    }

    // On the screen: a click in the top 10 pixels of the SINGLES frame is no
    // choice, the next one just below them is.
    Headless h(Click(170, 55) + Click(170, 61));
    SetUpEvent(4, 1);
    int code = 0;
    // ChooseMatchType keeps reading clicks until one decodes to a nonzero code, then returns that
    // code.
    auto r = h.Run([&] { code = ChooseMatchType(0); });
    ASSERT_FALSE(r.halted);
    EXPECT_EQ(code, SINGLES);
    // Both clicks were read: the first one was passed over and the second made the choice.
    EXPECT_EQ(h.Find("input press").size(), 2u);
    EXPECT_TRUE(h.Has("DrawText 320 440 12/4 CC \"CHOOSE THE MATCH TYPE\""));
}

// The tournament is offered only for slot 0 of a pay-per-view whose month has no battle royal.
TEST(ChooseMatchType, TournamentOnlyForAPayPerViewOpener) {
    Headless h;
    SetUpEvent(4, 1);
    EXPECT_TRUE(TournamentOffered(0));
    EXPECT_FALSE(TournamentOffered(1));
    EXPECT_FALSE(TournamentOffered(5));
    // monthlyEvents[2] is this month's event, so giving it a battle royal withdraws the offer.
    // Resetting it leaves the TV-show check testing the event kind alone.
    game.monthlyEvents[2].hasBattleRoyal = 1;
    EXPECT_FALSE(TournamentOffered(0));
    game.monthlyEvents[2].hasBattleRoyal = 0;
    game.eventKind = 2;
    game.month = 2.25;
    EXPECT_FALSE(TournamentOffered(0));
}

// The prompt depends on the match type and the position being picked. The slot matters only for
// the tournament, where slot 0 asks for semi-final one and slot 1 for semi-final two.
TEST(BookingRules, PositionPrompts) {
    struct Case { int type, position, slot; const char* prompt; };
    const Case cases[] = {
        {SINGLES, 1, 0, "WHO WILL COMPETE IN THIS MATCH?"},
        {SIX_MAN_TAG, 1, 3, "WHO WILL BE THE TEAM CAPTAIN?"},
        {TOURNAMENT, 1, 0, "WHO WILL WRESTLE IN SEMI-FINAL ONE?"},
        {TOURNAMENT, 1, 1, "WHO WILL WRESTLE IN SEMI-FINAL TWO?"},
        {RANDOM_GIMMICK, 2, 5, "WHO WILL FACE HIM?"},
        {SINGLES_STREETFIGHT, 2, 5, "WHO WILL FACE HIM?"},
        {THREE_WAY_TAG, 2, 2, "WHO WILL TAG WITH HIM?"},
        {TRIPLE_THREAT, 2, 2, "WHO WILL BE THE SECOND WRESTLER?"},
        {TOURNAMENT, 2, 1, "WHO WILL BE HIS OPPONENT?"},
        {SIX_MAN_TAG, 2, 2, "WHO IS THE FIRST TAG WRESTLER?"},
        {TAG_TEAM_STREETFIGHT, 3, 2, "WHO WILL BE IN THE OPPOSING TEAM?"},
        {SINGLES_TRIANGLE, 3, 2, "WHO WILL BE WRESTLER THREE?"},
        {SIX_MAN_TAG, 3, 2, "WHO IS THE SECOND TAG WRESTLER?"},
        {TAG_TEAM, 4, 2, "WHO WILL TEAM WITH HIM?"},
        {SIX_MAN_TAG, 4, 2, "WHO WILL BE THE OTHER TEAM CAPTAIN?"},
        {SIX_MAN_TAG, 5, 2, "WHO WILL BE THE FIRST TAG WRESTLER?"},
        {THREE_WAY_TAG, 5, 2, "WHO WILL BE IN THE THIRD TEAM?"},
        {SIX_MAN_TAG, 6, 2, "WHO WILL BE THE SECOND TAG WRESTLER?"},
        {THREE_WAY_TAG, 6, 2, "WHO WILL TEAM WITH HIM?"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PositionPrompt(c.type, c.position, c.slot), c.prompt) << c.type << "/" << c.position;
    }
    // A battle royal and a one-on-two handicap take no picked positions, which fits the
    // battle-royal main event holding only X.
    EXPECT_EQ(PositionsUsed(BATTLE_ROYAL), 0);
    EXPECT_EQ(PositionsUsed(HANDICAP_ONE_ON_TWO), 0);
}

// A row counts as booked only when it sits in a participant word. Here 2 is only a type word's
// value, 5 only the interviewee and 0 an undecided finalist, while 9 is a main-event participant.
TEST(BookingRules, IsBookedLooksOnlyAtParticipantWords) {
    Headless h;
    SetUpEvent(12, 1);
    game.card.Word(7) = TAG_TEAM;    // a type word holding 2
    game.card.Word(42) = 5;          // the interviewee
    game.card.Word(36) = 0;          // a tournament finalist still to be decided
    game.card.Word(41) = 9;
    EXPECT_FALSE(IsBooked(2));
    EXPECT_FALSE(IsBooked(5));
    EXPECT_TRUE(IsBooked(9));
}

// On a TV show only slots 2..5 count: word 1 is in slot 0 and word 14 is slot 2's type word, so
// rows 1 and 2 are not greyed. Rows 3 and 12 are greyed, along with row 6, which is on leave.
TEST(BookedGrid, GreysBookedAndAbsentWrestlersOfThisEventOnly) {
    Headless h;
    SetUpEvent(12, 2);
    game.card.Word(1) = 1;    // a slot a TV show does not use
    game.card.Word(14) = 2;   // a type word equal to a row
    game.card.Word(15) = 3;
    game.card.Word(41) = 12;
    game.card.Word(36) = 0;
    game.onLeaveName = kNames[5];
    h.Run([] { BookedGrid(); });
    // The greyed names are the transcript lines drawn centred in 7/8.
    const auto grey = h.Find(" 7/8 CC ");
    std::vector<std::string> names;
    // Keeps the text from the first quote onward, which is the quoted name.
    for (const auto& line : grey) names.push_back(line.substr(line.find('"')));
    // RosterGrid greys the wrestler on leave; BookedGrid then rows 3 and 12.
    EXPECT_EQ(names, (std::vector<std::string>{"\"FOXTROT\"", "\"CHARLIE\"", "\"LIMA\""}));
    // Row 3 is drawn at 165, 124 in the left half and row 12 at 475, 64 at the top of the right
    // half, each two pixels below PickRow's click points of 122 and 62.
    EXPECT_TRUE(h.Has("DrawSmallText 165 124 7/8 CC \"CHARLIE\""));
    EXPECT_TRUE(h.Has("DrawSmallText 475 64 7/8 CC \"LIMA\""));
}

}  // namespace
}  // namespace bn
