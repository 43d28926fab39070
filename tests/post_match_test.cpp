// The segments after a match: when they run, the champion's celebration with
// its variants (and the heel commissioner's stripping), and the heel team's
// attack with its hurt mark.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "booking/event_driver.h"
#include "data/game_state.h"
#include "data/history.h"
#include "data/match_types.h"
#include "harness.h"
#include "match_test_util.h"
#include "segment_test_util.h"
#include "show/post_match.h"

namespace bn {
namespace {

using test::DrawnLine;
using test::Headless;
using test::ManyClicks;
using test::TempDir;

// Gives a reference into game.matchParticipants, so changes made through it stay on the game.
// These tests use slots 1 to 4 and leave slot 0 alone.
MatchParticipant& P(int i) { return game.matchParticipants[static_cast<std::size_t>(i)]; }

// Fills one participant slot. The finisher comes from the nickname: "CHAMP" gives "CHAMP BOMB".
// Both ratings are narrowed to 16 bits, and the values used here (0 to 10) fit easily.
void Cast(int i, const char* name, const char* nickname, const char* disposition, int singles = 5, int power = 5,
          const char* team = "") {
    P(i).name = name;
    P(i).nickname = nickname;
    P(i).disposition = disposition;
    P(i).singlesRating = static_cast<std::int16_t>(singles);
    P(i).drawingPower = static_cast<std::int16_t>(power);
    P(i).teamName = team;
    P(i).primaryFinisher = std::string(nickname) + " BOMB";
}

// The state after a main event that the face champion won cleanly.
void CelebrationState() {
    // The order of the slots matters. With the champion in slot 1 and the challenger in slot 2,
    // the celebration is due; the "champion booked second" case swaps them and gets false.
    Cast(1, "CHAMPION MAN", "CHAMP", "FACE");
    Cast(2, "CHALLENGER GUY", "CHALLY", "HEEL");
    // Each value here meets one condition that a case below breaks. Match 6 is the main event (5
    // is not), gimmick 0 means a plain match, and titleCannotChange 0 means no disqualification.
    game.matchNumber = 6;
    game.gimmick = 0;
    game.matchResult = "CHAMPION MAN";
    game.primaryAtStake = 1;
    game.primaryChampion = "CHAMPION MAN";
    game.titleCannotChange = 0;
    game.matchType = SINGLES;
}

// The state after a tag match the heel team won cleanly against two faces.
void TagAttackState() {
    // Slot 2 is "BOTH", yet the "all hold" case is still due. So a BOTH wrestler counts with a
    // heel partner, and the mixed cases only fail once a FACE joins the heels or a BOTH joins the
    // faces.
    Cast(1, "HEEL ONE", "H1", "HEEL", 5, 5, "THE HEELS");
    Cast(2, "HEEL TWO", "H2", "BOTH", 5, 5, "THE HEELS");
    Cast(3, "FACE ONE", "F1", "FACE", 5, 5, "THE FACES");
    Cast(4, "FACE TWO", "F2", "FACE", 5, 5, "THE FACES");
    game.matchType = TAG_TEAM;
    game.matchResult = "THE HEELS";
    // A single space stands for "nobody marked hurt". Any name here, as in "somebody marked",
    // stops the attack.
    game.hurtWrestler = " ";
    game.titleCannotChange = 0;
}

// Each case changes one thing from a state where every condition holds. This shows each condition
// on its own is needed, and also which changes still leave the segment due.
TEST(PostMatch, EveryConditionOfTheDriverMustHold) {
    struct Case {
        const char* what;
        void (*change)();
        bool due;
    };
    const std::vector<Case> celebration = {
        {"all hold", [] {}, true},
        {"a streetfight", [] { game.matchType = SINGLES_STREETFIGHT; }, true},
        {"challenger BOTH", [] { P(2).disposition = "BOTH"; }, true},
        {"not the main event", [] { game.matchNumber = 5; }, false},
        {"a gimmick match", [] { game.gimmick = 2; }, false},
        {"the challenger won", [] { game.matchResult = "CHALLENGER GUY"; }, false},
        {"a draw", [] { game.matchResult = "DRAW"; }, false},
        {"no title at stake", [] { game.primaryAtStake = 0; }, false},
        {"champion booked second", [] {
             // Swapping whole participants moves the champion to slot 2. The result still names
             // the champion, so only the booking order differs from "all hold".
             std::swap(P(1), P(2));
             game.matchResult = "CHAMPION MAN";
         }, false},
        {"heel champion", [] { P(1).disposition = "HEEL"; }, false},
        {"face challenger", [] { P(2).disposition = "FACE"; }, false},
        {"disqualification", [] { game.titleCannotChange = 1; }, false},
        {"a tournament final", [] { game.matchType = TOURNAMENT; }, false},
    };
    for (const Case& c : celebration) {
        // The game is reset before every case, so a change made by an earlier case cannot carry
        // over into a later one.
        game = GameState{};
        CelebrationState();
        c.change();
        EXPECT_EQ(CelebrationDue(), c.due) << c.what;
    }
    const std::vector<Case> attack = {
        {"all hold", [] {}, true},
        {"a tag streetfight", [] { game.matchType = TAG_TEAM_STREETFIGHT; }, true},
        {"the vacant belts", [] { game.matchType = VACANT_TAG_TITLES; }, false},
        {"the faces won", [] { game.matchResult = "THE FACES"; }, false},
        {"a mixed winning team", [] { P(2).disposition = "FACE"; }, false},
        {"a mixed beaten team", [] { P(4).disposition = "BOTH"; }, false},
        {"somebody marked", [] { game.hurtWrestler = "SOMEONE"; }, false},
        {"disqualification", [] { game.titleCannotChange = 1; }, false},
    };
    for (const Case& c : attack) {
        // This reset is needed for the same reason: the attack cases run on the game left behind
        // by the celebration loop.
        game = GameState{};
        TagAttackState();
        c.change();
        EXPECT_EQ(TagAttackDue(), c.due) << c.what;
    }
}

// Runs the main event of a pay-per-view between rows 1 and 2; true when the
// celebration was shown.
bool MainEventCelebrates(std::uint32_t seed, const std::vector<int>& rows, const char* challenger) {
    TempDir dir;
    Headless h(ManyClicks(), seed);
    // The champion (singles 10) faces a challenger rated 0, so the champion usually wins. The seed
    // still decides the match, so the celebration is not expected on every seed.
    test::UseRoster({{.name = "CHAMPION MAN", .singles = 10, .drawing = 9},
                     {.name = "CHALLENGER GUY", .singles = 0, .disposition = challenger}});
    game.primaryChampion = "CHAMPION MAN";
    game.commissioner = "MR BOSS";
    game.commissionerSide = "FACE";
    game.eventKind = 1;
    game.card.interviewee = 1;
    game.crowdLevel = 200;
    // The order of `rows` books the two wrestlers: {1, 2} puts the champion first, and {2, 1} puts
    // him second.
    test::StageSlot(5, SINGLES, rows);
    EXPECT_FALSE(h.Run([] { RunMatch(); }).halted);
    // The quoted line in the transcript shows the celebration ran. The next check makes the
    // driver's choice agree with CelebrationDue for the same finished match.
    const bool shown = h.Has("\"CHAMPION MAN IS IN THE RING CELEBRATING HIS WIN\"");
    EXPECT_EQ(shown, CelebrationDue()) << seed;
    return shown;
}

TEST(PostMatch, TheMainEventEndsInTheCelebrationOnlyForTheFaceChampionBookedFirst) {
    int shown = 0;
    // Seeds whose match the champion loses add nothing, so the test only asks for at least one
    // celebration out of four seeds.
    for (std::uint32_t seed = 1; seed <= 4; ++seed) shown += MainEventCelebrates(seed, {1, 2}, "HEEL");
    EXPECT_GT(shown, 0);
    for (std::uint32_t seed = 1; seed <= 2; ++seed) {
        EXPECT_FALSE(MainEventCelebrates(seed, {2, 1}, "HEEL"));
        EXPECT_FALSE(MainEventCelebrates(seed, {1, 2}, "FACE"));
    }
}

// This is what one celebration left behind: its body lines, plus the champion and crowd level
// afterwards. A stripped title and the crowd change show up in the last two.
struct Played {
    std::vector<DrawnLine> body;
    std::string champion;
    int crowd = 0;
};

// The celebration on its own, in a folder with a title history.
Played Celebrate(std::uint32_t seed, const char* side, int championSingles, int challengerSingles) {
    // There is no folder of its own here. The caller's TempDir holds the title history that
    // stripping writes to, which is why CelebrationVariants resets it first.
    Headless h(ManyClicks(), seed);
    game.roster[1].name = "CHAMPION MAN";
    game.roster[2].name = "CHALLENGER GUY";
    game.initials = "ECW";
    game.titleNames[0] = {"WORLD HEAVYWEIGHT", "WORLD"};
    CelebrationState();
    Cast(1, "CHAMPION MAN", "CHAMP", "FACE", championSingles, 7);
    Cast(2, "CHALLENGER GUY", "CHALLY", "HEEL", challengerSingles, 3);
    // This lists the match type and then the participant slots: the two wrestlers in slots 1 and
    // 2, and NOBODY in the rest.
    game.participants = {SINGLES, 1, 2, NOBODY, NOBODY, NOBODY, NOBODY};
    game.commissioner = "MR BOSS";
    game.commissionerSide = side;
    game.crowdLevel = 100;
    EXPECT_FALSE(h.Run([] { CelebrationSegment(); }).halted);
    EXPECT_TRUE(h.Has("DrawSmallText 140 140 9/1 LT \"EXCITED\""));
    EXPECT_TRUE(h.Has("DrawText 577 422 9/1 CC \"NEXT\""));
    Played p{test::BodyLinesOf(h), game.primaryChampion.Str(), game.crowdLevel};
    // The body: from y 170, 30 apart, every line but the last followed by a click.
    for (std::size_t k = 0; k < p.body.size(); ++k) {
        // Line k sits at y 170 + 30k, so the third line (k = 2) is at 230. Every line waits for a
        // click except the last.
        EXPECT_EQ(p.body[k].y, 170 + 30 * static_cast<int>(k));
        EXPECT_EQ(p.body[k].waits, k + 1 < p.body.size());
    }
    // Only the stripping variant changes the champion. In that case the title history's first
    // entry marks the old champion, and the reign is counted on roster row 2, not row 1.
    if (p.champion != "CHAMPION MAN") {
        // Stripped: the history names the old champion, the challenger's row
        // counts a reign.
        EXPECT_EQ(ReadTitleRecord(kPrimaryHistory).entries[0], "CHAMPION MAN (STRIPPED)");
        EXPECT_EQ(game.roster[2].primaryTitles, 1);
        EXPECT_EQ(game.roster[1].primaryTitles, 0);
    }
    return p;
}

TEST(PostMatch, CelebrationVariants) {
    TempDir dir;
    ResetTitleHistory('E');
    // The variant by its first line, with its length; the heel commissioner's
    // variants 5 to 7 differ from the face commissioner's.
    const std::map<std::string, std::size_t> common = {
        {"CHALLY LOOKS REALLY ANGRY!", 7}, {"CHALLY IS FURIOUS AT RINGSIDE!", 7}, {"CHAMP HAS LEFT THE RING....", 6}};
    const std::map<std::string, std::size_t> face = {{"MR BOSS HAS THE BELT AND ENTERS THE RING.", 7},
                                                     {"CHAMP RAISES THE BELT TO A HUGE OVATION!", 6},
                                                     {"CHALLY HAS SLID BACK INTO THE RING!", 7}};
    const std::map<std::string, std::size_t> heel = {{"COMMISSIONER MR BOSS IS COMING DOWN TO THE RING.", 7},
                                                     {"MR BOSS HAS COME DOWN. THAT SPELLS TROUBLE.", 8},
                                                     {"MR BOSS IS CLIMBING INTO THE RING...", 8}};
    for (const char* side : {"FACE", "HEEL"}) {
        std::set<std::string> seen;
        for (std::uint32_t seed = 1; seed <= 40; ++seed) {
            const Played p = Celebrate(seed, side, 8, 2);
            ASSERT_FALSE(p.body.empty());
            const std::string first = p.body[0].text;
            seen.insert(first);
            const auto& own = std::string(side) == "FACE" ? face : heel;
            // The shared variants are looked up first, and only then the ones that belong to this
            // commissioner's side.
            const auto it = common.count(first) ? common.find(first) : own.find(first);
            ASSERT_NE(it, own.end()) << side << ": " << first;
            EXPECT_EQ(p.body.size(), it->second) << first;
            // The crowd follows the champion's drawing power (7: +30).
            EXPECT_EQ(p.crowd, 130);
            // Only this heel-commissioner variant strips the title. Afterwards the challenger
            // holds it, and the commissioner's scoring lines appear at body positions 3, 4 and 6.
            const bool stripped = first == "MR BOSS HAS COME DOWN. THAT SPELLS TROUBLE.";
            EXPECT_EQ(p.champion, stripped ? "CHALLENGER GUY" : "CHAMPION MAN") << first;
            if (stripped) {
                EXPECT_EQ(p.body[3].text, "\"I WATCHED THIS MATCH, AND WITH MY EXPERT JUDGEMENT...");
                EXPECT_EQ(p.body[4].text, "..I SCORED IT 32 TO 30 IN FAVOUR OF CHALLENGER GUY!!\"");
                EXPECT_EQ(p.body[6].text, "THIS IS DISGUSTING! HE'S SCREWED CHAMPION MAN OVER!");
            }
            if (first == "MR BOSS IS CLIMBING INTO THE RING...") {
                EXPECT_EQ(p.body.back().text, "THE ECW WORLD CHAMPION HAS BEEN ARRESTED!");
            }
            if (first == "CHALLY LOOKS REALLY ANGRY!") {
                // The stronger champion wins the exchange.
                EXPECT_EQ(p.body.back().text, "CHAMP HOLDS THE BELT ALOFT TO A MASSIVE CHEER!");
            }
        }
        // Forty seeds must reach all six variants for each side: the three common ones and the
        // side's own three.
        EXPECT_EQ(seen.size(), 6U) << side;
    }
    // The stronger challenger wins it.
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        // The strengths are turned around (champion 0, challenger 10). Only seeds that pick the
        // "angry" variant are checked, since that variant is the one whose ending depends on
        // strength.
        const Played p = Celebrate(seed, "FACE", 0, 10);
        if (p.body[0].text != "CHALLY LOOKS REALLY ANGRY!") continue;
        EXPECT_EQ(p.body[2].text, "HE CLIPS THE CHAMPS KNEE FROM BEHIND!");
        EXPECT_EQ(p.body.back().text, "CHAMP IS LEFT OUT COLD UNDERNEATH HIS BELT!");
    }
}

TEST(PostMatch, TagAttackVariantsAndTheirHurtMarks) {
    std::set<std::string> seen;
    for (int strongerHeels = 0; strongerHeels <= 1; ++strongerHeels) {
        for (std::uint32_t seed = 1; seed <= 40; ++seed) {
            Headless h(ManyClicks(), seed);
            TagAttackState();
            // One pass gives the heels 10 and the faces 0, and the other pass the reverse. The
            // variants that end on strength can then be checked both ways.
            const int heel = strongerHeels ? 10 : 0;
            Cast(1, "HEEL ONE", "H1", "HEEL", heel, 9, "THE HEELS");
            Cast(2, "HEEL TWO", "H2", "BOTH", heel, 5, "THE HEELS");
            Cast(3, "FACE ONE", "F1", "FACE", 10 - heel, 5, "THE FACES");
            Cast(4, "FACE TWO", "F2", "FACE", 10 - heel, 5, "THE FACES");
            game.crowdLevel = 400;
            ASSERT_FALSE(h.Run([] { TagAttackSegment(); }).halted);
            EXPECT_TRUE(h.Has("DrawSmallText 320 100 10/2 CC \"THE TWO TEAMS ARE STILL IN THE RING.\""));
            EXPECT_TRUE(h.Has("DrawSmallText 140 140 9/1 LT \"WHITE HOT\""));
            // The crowd goes from 400 to 420, so the segment adds 20 with these wrestlers.
            EXPECT_EQ(game.crowdLevel, 420);
            const std::vector<DrawnLine> body = test::BodyLinesOf(h);
            ASSERT_GE(body.size(), 5U);
            EXPECT_FALSE(body.back().waits);
            const std::string first = body[0].text;
            seen.insert(first);
            // Two variants leave a hurt mark, each with its own countdown: the handcuffs on FACE
            // ONE for 4, and the powerbomb on FACE TWO for 2. Every other variant keeps the
            // single-space "nobody".
            if (first == "H2 HAS PULLED OUT A PAIR OF HANDCUFFS!") {
                EXPECT_EQ(game.hurtWrestler, "FACE ONE");
                EXPECT_EQ(game.hurtCountdown, 4);
                EXPECT_EQ(body.back().text, "THE HEELS LEAVE AFTER DECIMATING F1!");
            } else if (first == "F1 IS DOWN, HE MAY BE SERIOUSLY HURT.") {
                EXPECT_EQ(game.hurtWrestler, "FACE TWO");
                EXPECT_EQ(game.hurtCountdown, 2);
                EXPECT_EQ(body[2].text, "THEY HAVE F2 IN SPIKE POWERBOMB POSITION!!!");
            } else {
                EXPECT_EQ(game.hurtWrestler, " ") << first;
            }
            // Variants 1, 2 and 7 end by the strengths of the two teams.
            if (first == "THE HEELS ARE CONTINUING TO BEAT ON THEIR OPPONENTS!") {
                EXPECT_EQ(body.back().text, strongerHeels ? "THEY LEAVE BEHIND THEM TWO BATTERED OPPONENTS."
                                                          : "THE FANS GIVE AN OVATION TO THE FACES!");
            }
            if (first == "THE HEELS HAVE BROUGHT A TRASH CAN OF WEAPONS OUT!") {
                EXPECT_EQ(body.back().text, strongerHeels ? "THE FACES ARE LEFT FOR THE PARAMEDICS!"
                                                          : "THEY LEAVE AS THE FANS CHEER FOR THE FACES!");
            }
        }
    }
    // Over 80 runs (two strengths × 40 seeds), exactly six distinct first lines must appear.
    EXPECT_EQ(seen.size(), 6U);
}

// A line too long for its place at x 140 moves left so that it ends at the
// screen's right edge; the lines that fit stay where they are.
TEST(PostMatch, TheHeelTeamsLongLineEndsAtTheRightEdge) {
    bool met = false;
    // The loop stops at the first seed that shows the long "continuing to beat" line, because that
    // line is only long enough to overflow with this team name.
    for (std::uint32_t seed = 1; seed <= 40 && !met; ++seed) {
        Headless h(ManyClicks(), seed);
        TagAttackState();
        Cast(1, "HEEL ONE", "H1", "HEEL", 5, 5, "WINTERSLOW & PENDULUM");
        Cast(2, "HEEL TWO", "H2", "HEEL", 5, 5, "WINTERSLOW & PENDULUM");
        // Comparing the outside counts before and after the segment shows that it drew nothing
        // past the screen. If it did, the failure prints the last such text.
        const DrawnTextCounts before = TextCounts();
        ASSERT_FALSE(h.Run([] { TagAttackSegment(); }).halted);
        EXPECT_EQ(TextCounts().outside, before.outside) << TextCounts().lastOutside;
        met = h.Has("\"WINTERSLOW & PENDULUM ARE CONTINUING TO BEAT ON THEIR OPPONENTS!\"");
        if (!met) continue;
        // The long line is drawn at x 128 instead of 140, so that its right end meets the screen
        // edge. The next line fits, so it keeps x 140, 30 lower at y 200.
        EXPECT_TRUE(h.Has(
            "DrawSmallText 128 170 9/1 LT \"WINTERSLOW & PENDULUM ARE CONTINUING TO BEAT ON THEIR OPPONENTS!\""));
        EXPECT_TRUE(h.Has("DrawSmallText 140 200 9/1 LT \"WE NEED SOME PEOPLE OUT HERE TO HELP THE FACES!\""));
    }
    // If none of the 40 seeds picks that variant, the test fails rather than passing without
    // checking anything.
    EXPECT_TRUE(met);
}

}  // namespace
}  // namespace bn
