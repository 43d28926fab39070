// The commentary of head-to-head matches: accounts, finishes, finishing moves,
// run-ins and gimmick finishes.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/match_types.h"
#include "data/game_state.h"
#include "harness.h"
#include "match/finishers.h"
#include "match/finishes.h"
#include "match/lines.h"
#include "match/narrate.h"
#include "match/participants.h"
#include "match/result.h"
#include "match/team.h"
#include "match_test_util.h"

namespace bn {
namespace {

using test::Commentary;
using test::CraftRoster;
using test::FreshMatch;
using test::Seed;
using test::Stage;
using test::Wrestler;

// Returns whether piece occurs anywhere in line. An empty piece always matches, because find of an
// empty string returns 0.
bool Contains(const std::string& line, const std::string& piece) { return line.find(piece) != std::string::npos; }

// True when at least one line holds the piece, so an empty vector always gives false. Used
// wherever the exact line that carries a phrase may vary from seed to seed.
bool AnyContains(const std::vector<std::string>& lines, const std::string& piece) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return Contains(l, piece); });
}

// Each test gets a fresh temporary directory and headless harness. SetUp then puts the shared game
// state into a known starting point, and individual tests overwrite single fields after it.
class CommentaryTest : public ::testing::Test {
protected:
    // Runs after dir_ and headless_ are built. It fixes the promotion basis, cheat code, match
    // slot and hurt wrestler that the narration reads, so no value is left over from an earlier
    // test.
    void SetUp() override {
        game.basedOn = "WWF";
        game.cheatCode = "???";
        // Slot 2 is where the DQ and draw tests look for the recorded finish, in
        // game.slotResults[2].
        game.matchNumber = 2;
        game.hurtWrestler = " ";
    }

    // Members are built in declaration order and destroyed in reverse, so dir_ exists for the
    // whole life of headless_.
    test::TempDir dir_;
    test::Headless headless_;
};

// ---------------------------------------------------------------------------
// The tables

TEST(CommentaryTables, HaveTheShapeOfTheirTables) {
    // Every comeback cell goes into a set, so repeated texts collapse. 71 means the table holds 71
    // distinct texts, whatever its row and column count.
    std::set<std::string> comebacks;
    for (const auto& row : kComebackLines) {
        for (LineTemplate line : row) comebacks.insert(line);
    }
    // Any accidental duplicate cell would lower this count below 71.
    EXPECT_EQ(comebacks.size(), 71u);
    // Two comeback cells tell the dominant wrestler's downfall.
    int downfalls = 0;
    // Adds one for each cell that uses the {D} marker; only two cells may name the dominant
    // wrestler.
    for (const auto& row : kComebackLines) {
        for (LineTemplate line : row) downfalls += Contains(line, "{D}") ? 1 : 0;
    }
    EXPECT_EQ(downfalls, 2);
    // Each early-lines row must give exactly three distinct texts once put into a set.
    for (const auto& row : kEarlyLines) {
        EXPECT_EQ(std::set<std::string>(row.begin(), row.end()).size(), 3u);
    }

    // Every outcome of every draw column is two different lines; the
    // one-against-two and two-against-three no contests are the same.
    for (int o = 0; o < kDrawOutcomes; ++o) {
        for (int c = 0; c < kDrawColumns; ++c) {
            // A cell is indexed by outcome and then by draw column, and holds the pair of lines
            // shown one after the other.
            const auto& pair = kDrawLines.outcome[static_cast<std::size_t>(o)][static_cast<std::size_t>(c)];
            // STRNE compares C strings by content, so two pointers to identical text would still
            // fail here.
            EXPECT_STRNE(pair[0], pair[1]) << o << " " << c;
        }
    }
    // In the no-contest outcome, the first line of the one-on-two column and of the two-on-three
    // column must match by content.
    EXPECT_STREQ(kDrawLines.outcome[kNoContest][kDrawOneOnTwo][0], kDrawLines.outcome[kNoContest][kDrawTwoOnThree][0]);

    // Dissension: for each losing side one row per disposition of X, and for
    // "BOTH" one per disposition of Y.
    std::set<std::string> keys;
    // Each row becomes a key of losing side, disposition x, a slash and disposition y. For
    // example, firstLoser 3 with x "HEEL" and an empty y gives "3HEEL/".
    for (const DissensionRow& row : kDissensionLines) {
        keys.insert(std::to_string(row.firstLoser) + row.x + "/" + row.y);
    }
    // Losing sides 1 and 3 each need FACE, HEEL and BOTH rows for x, and only x "BOTH" rows carry
    // a y disposition.
    EXPECT_EQ(keys, (std::set<std::string>{"1BOTH/FACE", "1BOTH/HEEL", "1FACE/", "1HEEL/", "3BOTH/FACE", "3BOTH/HEEL",
                                           "3FACE/", "3HEEL/"}));

    // Each of the three five-entry tables must hold five distinct texts.
    for (const auto* table : {&kWeaponShotLines, &kManagerLines, &kStreetfightSpotLines}) {
        EXPECT_EQ(std::set<std::string>(table->begin(), table->end()).size(), 5u);
    }
    // Every location must begin with a space and end with '!'.
    for (LineTemplate place : kOutOfRingLocations) {
        const std::string p = place;
        EXPECT_TRUE(p.front() == ' ' && p.back() == '!') << p;
    }
    std::set<std::string> deaths;
    // Only the death texts are counted; the exclamation lines may repeat.
    for (const DeathLine& d : kDeathLines) deaths.insert(d.death);
    EXPECT_EQ(deaths.size(), 11u);

    // The gimmick tables: every cell different within its table.
    auto distinct = [](const auto& table) {
        std::set<std::string> cells;
        for (const GimmickRow& row : table) cells.insert(row.begin(), row.end());
        return cells.size();
    };
    // The ladder table gives 12 distinct cells, while the stretcher, cell and stairway tables each
    // give 9.
    EXPECT_EQ(distinct(kLadderLines), 12u);
    EXPECT_EQ(distinct(kStretcherLines), 9u);
    EXPECT_EQ(distinct(kCellLines), 9u);
    EXPECT_EQ(distinct(kStairwayLines), 9u);
    // Starting from -1, each row's lastDraw must be strictly above the previous row's, and the
    // last row must end at 79.
    int previous = -1;
    for (const FirstBloodLine& row : kFirstBloodLines) {
        EXPECT_GT(row.lastDraw, previous);
        previous = row.lastDraw;
    }
    EXPECT_EQ(previous, 79);
}

TEST_F(CommentaryTest, EveryTemplateFillsAllItsMarkers) {
    // Gives participants 1 to 6 nicknames N1..N6 and team names T1..T6, so every positional marker
    // has a value to put in.
    for (int i = 1; i <= 6; ++i) {
        game.matchParticipants[static_cast<std::size_t>(i)].nickname = "N" + std::to_string(i);
        game.matchParticipants[static_cast<std::size_t>(i)].teamName = "T" + std::to_string(i);
    }
    // Gathers every template of every commentary table into one list, including the single lines
    // and the optional ones.
    std::vector<LineTemplate> all;
    for (const auto& row : kEarlyLines) all.insert(all.end(), row.begin(), row.end());
    for (const auto& row : kComebackLines) all.insert(all.end(), row.begin(), row.end());
    const TeamLines& t = kTeamLines;
    for (const auto* three : {&t.tagFirst, &t.tagSecond, &t.handicapOneSingleWins, &t.handicapOnePairWins}) {
        all.insert(all.end(), three->begin(), three->end());
    }
    for (const auto* two : {&t.handicapOneSingleAhead, &t.handicapOnePairAhead, &t.handicapTwoPairAhead,
                            &t.handicapTwoTrioAhead, &t.sixManSecondSideAhead, &t.sixManFirstSideAhead}) {
        all.insert(all.end(), two->begin(), two->end());
    }
    // These templates stand alone rather than in rows, so they are appended one by one.
    all.insert(all.end(), {t.handicapTwoTrioVictimDown, t.handicapTwoTrioInControl, t.handicapTwoPairVictimInTrouble,
                           t.handicapTwoPairOnFire, kLadderFinisherLine});
    for (const auto& outcome : kDrawLines.outcome) {
        for (const auto& pair : outcome) all.insert(all.end(), pair.begin(), pair.end());
    }
    for (const DissensionRow& row : kDissensionLines) {
        all.insert(all.end(), {row.first, row.second});
        // firstWithoutDq may be null, and only rows that have it contribute a third template.
        if (row.firstWithoutDq) all.push_back(row.firstWithoutDq);
    }
    for (const auto& pair : kAccidentalChairLines) all.insert(all.end(), pair.begin(), pair.end());
    for (const auto* five : {&kWeaponShotLines, &kManagerLines, &kStreetfightSpotLines}) {
        all.insert(all.end(), five->begin(), five->end());
    }
    for (const DeathLine& d : kDeathLines) all.insert(all.end(), {d.death, d.exclamation});
    for (const auto* table : {&kStretcherLines, &kCellLines, &kStairwayLines}) {
        for (const GimmickRow& row : *table) all.insert(all.end(), row.begin(), row.end());
    }
    for (const GimmickRow& row : kLadderLines) all.insert(all.end(), row.begin(), row.end());
    for (const FirstBloodLine& row : kFirstBloodLines) all.push_back(row.line);

    // Each template is filled with participant 1 as the first named wrestler, participant 2 as the
    // second and "EXTRA" as the extra text.
    for (LineTemplate line : all) {
        const std::string said = Say(line, 1, 2, "EXTRA");
        // A brace left in the output means a marker Say did not recognise or did not replace.
        EXPECT_EQ(said.find_first_of("{}"), std::string::npos) << line;
    }
    // A worked trace: with participants 3 and 4, {D} gives N3 and {O} gives N4. {TA} comes out as
    // T3, {5} as N5, {T6} as T6, and {X} as the extra "!".
    EXPECT_EQ(Say("{D} AND {O} OF {TA}, {5} OF {T6}: {X}", 3, 4, "!"), "N3 AND N4 OF T3, N5 OF T6: !");
}

// ---------------------------------------------------------------------------
// The singles account

TEST_F(CommentaryTest, SquashOnlyWhenTheDominantWrestlerIsRatedFiveHigher) {
    // The cases set rating differences of 6 (either way round), 5 and 4. A squash is expected at 5
    // or more and never at 4.
    struct Case {
        int rating1, rating2;
        bool alwaysSquash;
    };
    // Case{4, 10, true} puts the stronger wrestler second, which checks that the squash lines
    // follow whoever is rated higher rather than position 1.
    for (const Case& c : {Case{10, 4, true}, Case{4, 10, true}, Case{9, 4, true}, Case{8, 4, false}}) {
        CraftRoster({{.name = "ALPHA ONE", .nickname = "ALPHA", .singles = c.rating1},
                     {.name = "BRAVO TWO", .nickname = "BRAVO", .singles = c.rating2}});
        Stage(SINGLES, {1, 2});
        const bool oneStronger = c.rating1 > c.rating2;
        for (std::uint32_t seed = 1; seed <= 120; ++seed) {
            Seed(seed);
            FreshMatch();
            // The result is BRAVO TWO in every case, even when ALPHA squashes. The squash lines
            // follow the ratings, while the final line follows the result.
            game.matchResult = "BRAVO TWO";
            NarrateMatch();
            const auto lines = Commentary();
            ASSERT_GE(lines.size(), 4u);
            const bool squash = Contains(lines[0], "OBLITERATED");
            EXPECT_EQ(squash, c.alwaysSquash) << c.rating1 << " v " << c.rating2 << " seed " << seed;
            if (squash) {
                // The dominant wrestler is named in the first line and the other in the second,
                // both by nickname.
                EXPECT_EQ(lines[0], std::string(oneStronger ? "ALPHA" : "BRAVO") + " OBLITERATED HIS OPPONENT EARLY ON!");
                EXPECT_EQ(lines[1], std::string(oneStronger ? "BRAVO" : "ALPHA") + " WAS DESTROYED FOR THE ENTIRE MATCH!");
                // A squash shortens the match time to 04:23; every other account keeps 12:00.
                EXPECT_EQ(game.matchTime, "04:23");
            } else {
                EXPECT_EQ(game.matchTime, "12:00");
            }
            EXPECT_EQ(lines.back(), "BRAVO TWO WINS THE MATCH!");
        }
    }
}

// Styles 6 and 2 with the default equal ratings, so the side scores decide who dominates on each
// seed.
TEST_F(CommentaryTest, EarlyLineByTheDominantStyleAndComebackByThePairOfStyles) {
    // A BIG MAN against an ALL ROUNDER of equal rating: either may dominate.
    CraftRoster({{.name = "BIG ONE", .nickname = "BIGGUN", .style = 6},
                 {.name = "ROUND ONE", .nickname = "ROUNDY", .style = 2}});
    Stage(SINGLES, {1, 2});
    std::set<int> dominant;
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        Seed(seed);
        FreshMatch();
        SinglesAccount();
        const auto lines = Commentary();
        ASSERT_EQ(lines.size(), 2u);
        // The side with the higher score dominates, and a tie counts as side 2.
        const int d = game.sideScoreA > game.sideScoreB ? 1 : 2;
        dominant.insert(d);
        std::set<std::string> early;
        // The early row is the dominant wrestler's style minus one: style 6 gives row 5 and style
        // 2 gives row 1. 3 - d names the other of positions 1 and 2.
        for (LineTemplate t : kEarlyLines[d == 1 ? 5 : 1]) early.insert(Say(t, d, 3 - d));
        EXPECT_TRUE(early.count(lines[0])) << lines[0];
        // The comeback line depends on the ordered pair of styles, and in both orders it names
        // BIGGUN.
        EXPECT_EQ(lines[1], d == 1 ? "BIGGUN FINALLY WENT DOWN AFTER HIS KNEE WAS TARGETED!"
                                   : "BIGGUN USED HIS POWER TO REGAIN SOME MOMENTUM!");
    }
    // Over 60 seeds both wrestlers must dominate at least once.
    EXPECT_EQ(dominant, (std::set<int>{1, 2}));
}

// ---------------------------------------------------------------------------
// Finishing moves

TEST_F(CommentaryTest, FinishingMoveBySubmissionAndTapOutFlags) {
    // mode picks the finisher. Mode 1 uses the primary and mode 2 the secondary. Mode 3 uses the
    // tag move with the partner, and mode 4 uses the primary with its own wording. The flags say
    // which moves are submissions and whether the victim taps.
    struct Case {
        int mode;
        bool primarySub, secondarySub, tagSub, victimTaps;
        const char* line;
        const char* referee;
    };
    const char* kThree = "THE REFEREE COUNTED THE THREE!";
    const char* kBell = "THE REFEREE CALLED FOR THE BELL!";
    // Submissions end with the bell and pins with the three count. A primary submission on a
    // wrestler who never taps switches to a pinning secondary. When the secondary is also a
    // submission, the victim passes out in the primary instead.
    const Case cases[] = {
        {1, false, false, false, true, "VICTIM TOOK A LOCK FROM HITTER!", kThree},
        {1, true, false, false, true, "VICTIM TAPPED OUT TO HITTER'S LOCK!", kBell},
        // A wrestler who never taps: the secondary finisher finishes him.
        {1, true, false, false, false, "VICTIM TOOK A BOMB FROM HITTER!", kThree},
        {1, true, true, false, false, "VICTIM PASSED OUT IN HITTER'S LOCK!", kBell},
        {2, false, true, false, true, "VICTIM SUBMITTED TO THE BOMB OF HITTER!", kBell},
        {2, false, true, false, false, "VICTIM PASSED OUT IN THE BOMB OF HITTER!", kBell},
        {3, false, false, false, true, "HITTER & PAL HIT THE DUO ON VICTIM!", kThree},
        {3, false, false, true, true, "VICTIM GAVE UP TO THE DUO!", kBell},
        {3, false, false, true, false, "VICTIM PASSED OUT IN THE DUO!", kBell},
        {4, false, false, false, true, "HITTER BLASTS VICTIM WITH THE LOCK!", kThree},
        {4, true, false, false, true, "VICTIM TAPPED OUT TO THE LOCK!", kBell},
        {4, true, true, false, false, "VICTIM PASSED OUT IN THE LOCK!", kBell},
    };
    // Staged as HITTER and PAL against VICTIM and MATE, so FinisherLine(mode, 1, 3) has HITTER
    // finish VICTIM, and mode 3 names PAL as the partner.
    CraftRoster({{.name = "THE HITTER", .nickname = "HITTER", .primary = "LOCK", .secondary = "BOMB", .tagMove = "DUO"},
                 {.name = "THE PAL", .nickname = "PAL"},
                 {.name = "THE VICTIM", .nickname = "VICTIM"},
                 {.name = "THE MATE", .nickname = "MATE"}});
    Stage(TAG_TEAM, {1, 2, 3, 4});
    for (const Case& c : cases) {
        // Who(n) is assigned through, so each case rewrites the flags of the already staged
        // participants without restaging.
        Who(1).primaryFinisherSubmission = c.primarySub;
        Who(1).secondaryFinisherSubmission = c.secondarySub;
        Who(1).tagFinisherSubmission = c.tagSub;
        Who(3).tapsOut = c.victimTaps;
        // This roster gives no top-rope flag, weapon or manager, and the test expects the same two
        // lines for each of the 25 seeds.
        for (std::uint32_t seed = 1; seed <= 25; ++seed) {
            Seed(seed);
            FreshMatch();
            FinisherLine(c.mode, 1, 3);
            EXPECT_EQ(Commentary(), (std::vector<std::string>{c.line, c.referee})) << c.line << " seed " << seed;
        }
    }
}

TEST_F(CommentaryTest, FinishingMoveEmbellishments) {
    CraftRoster({{.name = "THE HITTER", .nickname = "HITTER", .brawling = 7, .primary = "SUPER BOMB",
                  .primaryTopRope = true},
                 {.name = "THE VICTIM", .nickname = "VICTIM"}});
    Stage(SINGLES, {1, 2});
    // Counts how many of runs seeded runs put piece in either line. Each run must produce exactly
    // two lines.
    auto count = [](int mode, const std::string& piece, int runs) {
        int n = 0;
        for (std::uint32_t seed = 1; seed <= static_cast<std::uint32_t>(runs); ++seed) {
            Seed(seed);
            FreshMatch();
            FinisherLine(mode, 1, 2);
            const auto lines = Commentary();
            EXPECT_EQ(lines.size(), 2u);
            n += AnyContains(lines, piece) ? 1 : 0;
        }
        return n;
    };
    // About one top-rope finish in fifteen.
    const int topRope = count(1, "SUPER BOMB OFF THE TOP ROPE ON VICTIM BY HITTER!", 1500);
    EXPECT_GT(topRope, 50);
    EXPECT_LT(topRope, 160);
    // Once the top-rope flag is cleared, no run out of 300 may use the top-rope wording.
    Who(1).primaryFinisherTopRope = 0;
    EXPECT_EQ(count(1, "OFF THE TOP ROPE", 300), 0);

    // The streetfight spots need a brawler: none at 7, one in five at 8.
    EXPECT_EQ(count(4, "VICTIM TOOK", 500), 0);
    Who(1).brawling = 8;
    const int spots = count(4, "VICTIM TOOK", 1000);
    EXPECT_GT(spots, 130);
    EXPECT_LT(spots, 270);
    EXPECT_GT(count(4, "VICTIM TOOK A DDT IN", 1000), 0);

    // A weapon shot (one in seven) is always a pin, even after a submission.
    Who(1).primaryFinisherSubmission = 1;
    Who(1).weapon = "KENDO STICK";
    int shots = 0;
    for (std::uint32_t seed = 1; seed <= 700; ++seed) {
        Seed(seed);
        FreshMatch();
        FinisherLine(1, 1, 2);
        const auto lines = Commentary();
        if (Contains(lines[0], "WITH THE KENDO STICK!")) {
            ++shots;
            EXPECT_EQ(lines[1], "THE REFEREE COUNTED THE THREE!");
        } else {
            EXPECT_EQ(lines, (std::vector<std::string>{"VICTIM TAPPED OUT TO HITTER'S SUPER BOMB!",
                                                        "THE REFEREE CALLED FOR THE BELL!"}));
        }
    }
    EXPECT_GT(shots, 50);
    EXPECT_LT(shots, 160);

    // A manager interferes only against a wrestler who is not his own.
    Who(1).weapon = "NONE";
    Who(1).managerName = "PAUL E";
    Who(1).managerInterferes = 1;
    EXPECT_GT(count(1, "PAUL E", 700), 50);
    Who(2).managerName = "PAUL E";
    EXPECT_EQ(count(1, "PAUL E", 700), 0);
    Who(2).managerName = "NONE";
    Who(1).managerInterferes = 0;
    EXPECT_EQ(count(1, "PAUL E", 700), 0);
}

// With cheatCode "BORIS", every finishing mode ends in a death line instead. No referee line
// follows.
TEST_F(CommentaryTest, GruesomeDeathsCheatKillsInsteadOfTheFinish) {
    CraftRoster({{.name = "THE HITTER", .nickname = "HITTER", .weapon = "CHAIR"},
                 {.name = "THE VICTIM", .nickname = "VICTIM"}});
    Stage(SINGLES, {1, 2});
    game.cheatCode = "BORIS";
    std::set<std::string> deaths;
    for (std::uint32_t seed = 1; seed <= 400; ++seed) {
        Seed(seed);
        FreshMatch();
        // seed % 4 cycles the modes: seed 1 gives mode 2, seed 3 gives mode 4 and seed 4 gives
        // mode 1. All four modes are therefore used across the 400 runs.
        FinisherLine(1 + static_cast<int>(seed % 4), 1, 2);
        const auto lines = Commentary();
        ASSERT_EQ(lines.size(), 2u);
        deaths.insert(lines[0]);
        // Only the rats line uses the plural exclamation; every other death is followed by the
        // singular one.
        EXPECT_TRUE(lines[1] == "OH,MY GOD! HE KILLED VICTIM! BASTARD!" ||
                    (lines[0] == "HEY! A PLAGUE OF RATS JUST ATTACKED VICTIM!" &&
                     lines[1] == "OH,MY GOD! THEY KILLED VICTIM! BASTARDS!"))
            << lines[0] << " / " << lines[1];
        EXPECT_FALSE(AnyContains(lines, "REFEREE"));
    }
    // All eleven distinct death lines must come up within 400 seeds.
    EXPECT_EQ(deaths.size(), 11u);
}

// ---------------------------------------------------------------------------
// Streetfight and gimmick finishes

TEST_F(CommentaryTest, GimmickFinishByTheWinnersBestSkill) {
    // gimmick 1 is the ladder, whose table is null. Gimmick 3 is the stretcher. Gimmick 4 is the
    // cell under "WWF" and the stairway under "ECW". The column follows the winner's best skill,
    // and after is the line that must follow the gimmick line.
    struct Case {
        int gimmick;
        const char* basedOn;
        int speed, technical;
        bool topRope;
        const std::array<GimmickRow, 3>* table;  // null for the ladder
        SkillColumn column;
        const char* after;
    };
    const char* kThree = "THE REFEREE MADE THE THREE COUNT!";
    // A skill counts from 8 up, and speed is checked before technical. So 9/9 gives speed, 8/2
    // speed, 7/9 technical, 2/8 technical, and 7/7 or 2/2 the base column.
    const Case cases[] = {
        {1, "WWF", 9, 9, false, nullptr, kSpeedColumn, kThree},
        {1, "WWF", 7, 9, false, nullptr, kTechnicalColumn, kThree},
        {1, "WWF", 7, 7, false, nullptr, kBaseColumn, kThree},
        {1, "WWF", 7, 7, true, nullptr, kBaseColumn, kThree},
        {3, "WWF", 8, 2, false, &kStretcherLines, kSpeedColumn, "LOSER WAS STRETCHERED OUT OF THE ARENA!"},
        {4, "WWF", 2, 8, false, &kCellLines, kTechnicalColumn, kThree},
        {4, "ECW", 2, 2, false, &kStairwayLines, kBaseColumn, kThree},
    };
    for (const Case& c : cases) {
        CraftRoster({{.name = "THE LOSER", .nickname = "LOSER", .singles = 6},
                     {.name = "THE FLIER", .nickname = "FLIER", .singles = 6, .style = 9, .technical = c.technical,
                      .speed = c.speed, .primary = "450 SPLASH", .primaryTopRope = c.topRope}});
        Stage(SINGLES_STREETFIGHT, {1, 2});
        game.gimmick = static_cast<std::int16_t>(c.gimmick);
        game.basedOn = c.basedOn;
        std::set<std::string> expected;
        if (c.table) {
            // The expected set holds the chosen column of every row, with the winner (position 2)
            // filling {D} and the loser filling {O}.
            for (const GimmickRow& row : *c.table) expected.insert(Say(row[c.column], 2, 1));
        } else {
            for (std::size_t r = 0; r < kLadderLines.size(); ++r) {
                // When the winner's primary is a top-rope move, the fourth ladder row is replaced
                // by the finisher line, with the move name as the extra text.
                expected.insert(c.topRope && r == 3 ? Say(kLadderFinisherLine, 2, 1, "450 SPLASH")
                                                    : Say(kLadderLines[r][c.column], 2, 1));
            }
        }
        std::set<std::string> seen;
        for (std::uint32_t seed = 1; seed <= 60; ++seed) {
            Seed(seed);
            FreshMatch();
            game.matchResult = "THE FLIER";
            NarrateMatch();
            const auto lines = Commentary();
            // Five lines: two of account, then the gimmick line, the line after it and the winner
            // line.
            ASSERT_EQ(lines.size(), 5u);
            EXPECT_TRUE(expected.count(lines[2])) << c.gimmick << ": " << lines[2];
            seen.insert(lines[2]);
            EXPECT_EQ(lines[3], c.after);
            EXPECT_EQ(lines[4], "THE FLIER WINS THE MATCH!");
        }
        // Across 60 seeds every expected gimmick line must actually appear, not just be allowed.
        EXPECT_EQ(seen, expected) << c.gimmick;
    }
}

// Gimmick 2 is first blood. The result names THE LOSER, and the gimmick line starts with his
// nickname and always ends with the bell. Four distinct first-blood lines must show up in 60
// seeds.
TEST_F(CommentaryTest, FirstBloodEndsWithTheBell) {
    CraftRoster({{.name = "THE LOSER", .nickname = "LOSER"}, {.name = "THE WINNER", .nickname = "WINNER"}});
    Stage(SINGLES_STREETFIGHT, {1, 2});
    game.gimmick = 2;
    std::set<std::string> seen;
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        Seed(seed);
        FreshMatch();
        game.matchResult = "THE LOSER";
        NarrateMatch();
        const auto lines = Commentary();
        ASSERT_EQ(lines.size(), 5u);
        EXPECT_EQ(lines[2].rfind("LOSER HIT A ", 0), 0u) << lines[2];
        seen.insert(lines[2]);
        EXPECT_EQ(lines[3], "THE REFEREE CALLED FOR THE BELL!");
    }
    EXPECT_EQ(seen.size(), 4u);
}

// ---------------------------------------------------------------------------
// Run-ins

// The loser (position 2) is a FACE opener-to-midcarder of status 1, drawing
// power 5 and singles rating 5 in the stable "HORSEMEN". Only THE RIVAL
// qualifies to run in against him; each decoy fails one rule.
std::vector<Wrestler> RunInRoster() {
    // Each decoy differs from THE RIVAL in one field. SAME shares the loser's disposition,
    // STABLEMATE his stable, DRAWS has more drawing power, RATED a higher rating and push, and
    // STAR a higher status. LEAVE, HURT and TONIGHT are the names the tests put into onLeaveName,
    // injuredName and hurtWrestler.
    return {
        {.name = "THE WINNER", .nickname = "WINNER", .disposition = "HEEL", .secondary = "CUTTER"},
        {.name = "THE LOSER", .nickname = "LOSER", .stable = "HORSEMEN"},
        {.name = "THE RIVAL", .nickname = "RIVAL", .disposition = "HEEL", .singles = 4, .drawingPower = 6},
        {.name = "SAME SIDE", .nickname = "SAME", .disposition = "FACE"},
        {.name = "STABLEMATE", .nickname = "STABLE", .disposition = "HEEL", .stable = "HORSEMEN"},
        {.name = "DRAWS MORE", .nickname = "DRAWS", .disposition = "HEEL", .drawingPower = 7},
        {.name = "RATED HIGHER", .nickname = "RATED", .disposition = "HEEL", .singles = 5, .push = 2},
        {.name = "A SUPERSTAR", .nickname = "STAR", .disposition = "HEEL", .status = 2},
        {.name = "ON LEAVE", .nickname = "LEAVE", .disposition = "HEEL"},
        {.name = "INJURED ONE", .nickname = "HURT", .disposition = "HEEL"},
        {.name = "HURT TONIGHT", .nickname = "TONIGHT", .disposition = "HEEL"},
    };
}

// With the exclusions set, both the 'S' and 'T' searches against position 2 must return THE RIVAL
// on every seed.
TEST_F(CommentaryTest, RunInComesFromTheOneQualifyingRival) {
    CraftRoster(RunInRoster());
    game.onLeaveName = "ON LEAVE";
    game.injuredName = "INJURED ONE";
    game.hurtWrestler = "HURT TONIGHT";
    Stage(SINGLES, {1, 2});
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        Seed(seed);
        EXPECT_EQ(FindRunIn('S', 2), "THE RIVAL") << seed;
        EXPECT_EQ(FindRunIn('T', 2), "THE RIVAL") << seed;
    }

    // Nobody qualifies once no one else on the roster shares the standing of
    // the two: the finishes fall back to their own lines.
    for (int row = 3; row < game.rosterEnd; ++row) game.roster[static_cast<std::size_t>(row)].status = 0;
    // Every roster row from 3 onward is set to status 0, so neither position finds anyone to run
    // in. RunInFinish falls back to the winner's secondary and a pin, while SinglesFinish falls
    // back to finishes without a run-in.
    game.matchResult = "THE WINNER";
    std::map<std::string, int> finishes;
    for (std::uint32_t seed = 1; seed <= 400; ++seed) {
        Seed(seed);
        EXPECT_EQ(FindRunIn('S', 2), "");
        EXPECT_EQ(FindRunIn('S', 1), "");
        FreshMatch();
        RunInFinish();
        EXPECT_EQ(Commentary(), (std::vector<std::string>{"WINNER USED THE CUTTER ON LOSER!",
                                                          "THE REFEREE MADE THE THREE COUNT!"}));
        FreshMatch();
        SinglesFinish();
        const auto lines = Commentary();
        // None of the run-in verbs may appear in the fallback lines.
        for (const char* runIn : {"RAN IN", "SLID IN", "WENT AFTER", "BRAWLED WITH"}) {
            EXPECT_FALSE(AnyContains(lines, runIn)) << lines[0];
        }
        // Both the count-out and the DQ fallbacks have fixed first lines, and each must occur at
        // least once in 400 seeds.
        if (AnyContains(lines, "ON THE OUTSIDE!")) {
            // The count-out fallback names the loser in full.
            EXPECT_EQ(lines[0], "THE LOSER GOT INJURED ON THE OUTSIDE!");
            ++finishes["count-out"];
        }
        if (AnyContains(lines, "WE HAVE A DQ!")) {
            EXPECT_EQ(lines[0], "LOSER SLAMMED THE REF IN ANGER!");
            ++finishes["dq"];
        }
    }
    EXPECT_GT(finishes["count-out"], 0);
    EXPECT_GT(finishes["dq"], 0);
}

// The rival joins stable NWO with a FACE member of status 0, who could not qualify alone. That
// member turns up in more than 50 of 400 runs as the rival's companion, THE RIVAL in more than
// 200. Size 2 shows the search never comes back empty.
TEST_F(CommentaryTest, RunInRivalSometimesBringsAStablemate) {
    auto roster = RunInRoster();
    roster[2].stable = "NWO";
    roster.push_back({.name = "NWO MEMBER", .nickname = "NWO", .disposition = "FACE", .status = 0, .stable = "NWO"});
    CraftRoster(roster);
    Stage(SINGLES, {1, 2});
    game.onLeaveName = "ON LEAVE";
    game.injuredName = "INJURED ONE";
    game.hurtWrestler = "HURT TONIGHT";
    std::map<std::string, int> seen;
    for (std::uint32_t seed = 1; seed <= 400; ++seed) {
        Seed(seed);
        ++seen[FindRunIn('S', 2)];
    }
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_GT(seen["NWO MEMBER"], 50);
    EXPECT_GT(seen["THE RIVAL"], 200);
}

// Without a feud, each of 40 RunInFinish runs shows THE RIVAL running in. Once feudVillain is set,
// every run falls back to the plain cutter and three count.
TEST_F(CommentaryTest, TitleFeudKeepsRunInsOutOfRunInAndRefereeBumpFinishes) {
    CraftRoster(RunInRoster());
    game.onLeaveName = "ON LEAVE";
    game.injuredName = "INJURED ONE";
    game.hurtWrestler = "HURT TONIGHT";
    Stage(SINGLES, {1, 2});
    game.matchResult = "THE WINNER";
    int runIns = 0;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        Seed(seed);
        FreshMatch();
        RunInFinish();
        runIns += AnyContains(Commentary(), "THE RIVAL RAN IN") ? 1 : 0;
    }
    EXPECT_EQ(runIns, 40);

    game.feudVillain = "SOMEBODY";
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        Seed(seed);
        FreshMatch();
        RunInFinish();
        EXPECT_EQ(Commentary(), (std::vector<std::string>{"WINNER USED THE CUTTER ON LOSER!",
                                                          "THE REFEREE MADE THE THREE COUNT!"}));
    }
    // A disqualification run-in still happens.
    int dqRunIns = 0;
    // The feud does not stop SinglesFinish's DQ run-in, which must still occur at least once in
    // 600 seeds.
    for (std::uint32_t seed = 1; seed <= 600; ++seed) {
        Seed(seed);
        FreshMatch();
        SinglesFinish();
        dqRunIns += AnyContains(Commentary(), "SLID IN AND ATTACKED") ? 1 : 0;
    }
    EXPECT_GT(dqRunIns, 0);

    // Tag: the referee bump ends with the winners' second member's secondary finisher.
    Stage(TAG_TEAM, {1, 4, 2, 6});
    game.matchResult = Who(1).teamName;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        Seed(seed);
        FreshMatch();
        RefereeBumpFinish();
        const auto lines = Commentary();
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_TRUE(Contains(lines[0], " TOOK A DDT FROM SAME!")) << lines[0];
    }
}

// ---------------------------------------------------------------------------
// Disqualification and count-out

TEST_F(CommentaryTest, EcwPromotionsNeverDisqualifyOrCountOutWhereTheyMayNot) {
    // Whether any of 500 seeds gives a DQ or a count-out. ECW bans both in singles and tag, WCW
    // tag allows DQs only, a WWF tag streetfight allows neither, and WWF singles allows both.
    struct Case {
        int type;
        const char* basedOn;
        bool disqualifies, countsOut;
    };
    CraftRoster(RunInRoster());
    game.onLeaveName = "ON LEAVE";
    for (const Case& c : {Case{SINGLES, "ECW", false, false}, Case{SINGLES, "WWF", true, true},
                          Case{TAG_TEAM, "ECW", false, false}, Case{TAG_TEAM, "WCW", true, false},
                          Case{TAG_TEAM_STREETFIGHT, "WWF", false, false}}) {
        game.basedOn = c.basedOn;
        if (c.type == SINGLES) Stage(SINGLES, {1, 2});
        else Stage(c.type, {1, 3, 2, 4});
        // Tag cases let side A win. Singles overwrites this with THE LOSER, who is participant 2
        // in RunInRoster.
        game.matchResult = Who(1).teamName;
        if (c.type == SINGLES) game.matchResult = "THE LOSER";
        int dq = 0, co = 0;
        for (std::uint32_t seed = 1; seed <= 500; ++seed) {
            Seed(seed);
            FreshMatch();
            NarrateMatch();
            const std::string& code = game.slotResults[2].finishCode;
            dq += code == "DQ" ? 1 : 0;
            co += code == "CO" ? 1 : 0;
            // The title lock is set exactly when a finish code was recorded for slot 2.
            EXPECT_EQ(game.titleCannotChange, code.empty() ? 0 : 1) << code;
            // The commentary mentions a DQ or disqualification only when the recorded code is
            // "DQ", and always when it is.
            EXPECT_EQ(AnyContains(Commentary(), "DQ") || AnyContains(Commentary(), "DISQUALIFICATION"), code == "DQ");
        }
        EXPECT_EQ(dq > 0, c.disqualifies) << c.type << " " << c.basedOn;
        EXPECT_EQ(co > 0, c.countsOut) << c.type << " " << c.basedOn;
    }
}

// ---------------------------------------------------------------------------
// Tag finishes

TEST_F(CommentaryTest, FaceAndHeelPartnersEndInDissensionOrARefereeBump) {
    // Rows 1 to 6 are F1, H1, H2, B1, B2 and F2. The dispositions of the losers decide which
    // dissension line is told.
    CraftRoster({{.name = "FACE ONE", .nickname = "F1", .disposition = "FACE"},
                 {.name = "HEEL ONE", .nickname = "H1", .disposition = "HEEL", .secondary = "SLAM"},
                 {.name = "HEEL TWO", .nickname = "H2", .disposition = "HEEL"},
                 {.name = "BOTH ONE", .nickname = "B1", .disposition = "BOTH"},
                 {.name = "BOTH TWO", .nickname = "B2", .disposition = "BOTH"},
                 {.name = "FACE TWO", .nickname = "F2", .disposition = "FACE"}});
    // A title feud keeps run-ins out of the referee bump.
    game.feudHero = "SOMEBODY";
    // The first case has losers H1 and F1 in positions 3 and 4, which selects the "3HEEL/" row: H1
    // chairs F1. The second has losers B1 and F2 on side A, which selects "1BOTH/FACE". The third
    // has the same pair on side B, which selects "3BOTH/FACE" and walks B1 off.
    struct Case {
        std::array<int, 4> rows;
        bool sideAWins;
        bool withDq;
        std::set<std::vector<std::string>> finishes;
    };
    const char* kThree = "THE REFEREE COUNTED THE THREE!";
    const Case cases[] = {
        // A face teaming with a heel: split losers always fall apart.
        {{4, 5, 2, 1}, true, true,
         {{"H1 BELTED HIS OWN PARTNER WITH A CHAIR!", "F1 WAS KNOCKED OUT AND QUICKLY PINNED!"}}},
        {{4, 6, 2, 1}, false, true,
         {{"F2 GAVE B1 A PILEDRIVER!!", "B1 WAS LEFT DOWN AND OUT WHERE HE WAS PINNED!"}}},
        {{1, 2, 4, 6}, true, true,
         {{"B1 REFUSED TO TAG IN, AND SIMPLY WALKED OFF!", "F2 WAS OUTNUMBERED AND DESTROYED!"}}},
        {{1, 2, 4, 6}, true, false,
         {{"B1 REFUSED TO TAG IN AND SIMPLY WALKED OFF!", "F2 WAS OUTNUMBERED AND DESTROYED!"}}},
        // Split winners and agreeing losers: the referee goes down and the
        // winners' second member finishes one of the losers.
        {{1, 2, 4, 5}, true, true,
         {{"B1 TOOK A SLAM FROM H1!", kThree}, {"B2 TOOK A SLAM FROM H1!", kThree}}},
    };
    for (const Case& c : cases) {
        Stage(TAG_TEAM, {c.rows[0], c.rows[1], c.rows[2], c.rows[3]});
        game.matchResult = Who(c.sideAWins ? 1 : 3).teamName;
        std::set<std::vector<std::string>> seen;
        for (std::uint32_t seed = 1; seed <= 60; ++seed) {
            Seed(seed);
            FreshMatch();
            // TagFinishNoDq uses the firstWithoutDq wording, which differs from TagFinish only by
            // the comma.
            if (c.withDq) TagFinish();
            else TagFinishNoDq();
            auto lines = Commentary();
            ASSERT_EQ(lines.size(), 3u);
            // The third line always names the winning team. It is popped so the remaining pair can
            // be matched against the case's allowed finishes.
            EXPECT_EQ(lines[2], game.matchResult + " WIN THE MATCH!");
            lines.pop_back();
            EXPECT_TRUE(c.finishes.count(lines)) << c.rows[0] << ": " << lines[0];
            seen.insert(lines);
        }
        // Every allowed pair must appear within 60 seeds, which checks that the referee bump picks
        // either loser.
        EXPECT_EQ(seen, c.finishes) << c.rows[0];
    }
}

// ---------------------------------------------------------------------------
// Draws

TEST_F(CommentaryTest, DrawFinishesByMatchKind) {
    // Six plain wrestlers. The same six rows are passed to Stage for every match type.
    CraftRoster({{.name = "ONE", .nickname = "N1"}, {.name = "TWO", .nickname = "N2"},
                 {.name = "THREE", .nickname = "N3"}, {.name = "FOUR", .nickname = "N4"},
                 {.name = "FIVE", .nickname = "N5"}, {.name = "SIX", .nickname = "N6"}});
    struct Case {
        int type;
        DrawColumn column;
    };
    for (const Case& c : {Case{SINGLES, kDrawSingles}, Case{TAG_TEAM, kDrawTag}, Case{SIX_MAN_TAG, kDrawSixMan},
                          Case{HANDICAP_ONE_ON_TWO, kDrawOneOnTwo}, Case{HANDICAP_TWO_ON_THREE, kDrawTwoOnThree}}) {
        Stage(c.type, {1, 2, 3, 4, 5, 6});
        std::map<int, int> outcomes;
        for (std::uint32_t seed = 1; seed <= 300; ++seed) {
            Seed(seed);
            FreshMatch();
            game.matchResult = "DRAW";
            NarrateMatch();
            const auto lines = Commentary();
            ASSERT_EQ(lines.size(), 5u);
            int outcome = -1;
            // The outcome is found by matching the second and third commentary lines against each
            // outcome's pair in this type's column.
            for (int o = 0; o < kDrawOutcomes; ++o) {
                const auto& pair = kDrawLines.outcome[static_cast<std::size_t>(o)][c.column];
                if (lines[2] == Say(pair[0]) && lines[3] == Say(pair[1])) outcome = o;
            }
            ASSERT_NE(outcome, -1) << c.type << ": " << lines[2];
            ++outcomes[outcome];
            // Only the time-limit outcome runs the clock to 30:00; the others keep 12:00.
            EXPECT_EQ(game.matchTime, outcome == kTimeLimit ? "30:00" : "12:00");
            // Singles ends with "THIS MATCH", and team types with "THE MATCH".
            EXPECT_EQ(lines[4], c.type == SINGLES ? "THIS MATCH IS A DRAW!" : "THE MATCH IS A DRAW!");
            // A draw never locks the title and records no finish code.
            EXPECT_EQ(game.titleCannotChange, 0);
            EXPECT_EQ(game.slotResults[2].finishCode, "");
        }
        // All four distinct draw outcomes must show up within 300 seeds for each type.
        EXPECT_EQ(outcomes.size(), 4u) << c.type;
    }
}

// ---------------------------------------------------------------------------
// Team accounts and finishes

TEST_F(CommentaryTest, SixManFinishingMoveByTheWinnersOnTheLosers) {
    std::vector<Wrestler> roster;
    for (int i = 1; i <= 6; ++i) {
        const std::string n = std::to_string(i);
        // The tag ratings are 3 + i % 3, which gives 4, 5, 3, 4, 5, 3. Each trio totals 12, so
        // either side can win.
        roster.push_back({.name = "MAN " + n, .nickname = "NICK" + n, .tag = 3 + i % 3, .primary = "PRIMARY" + n,
                          .secondary = "SECONDARY" + n, .tagMove = "TAGMOVE" + n});
    }
    CraftRoster(roster);
    Stage(SIX_MAN_TAG, {1, 2, 3, 4, 5, 6});
    std::set<int> winners;
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        Seed(seed);
        FreshMatch();
        game.matchResult = DecideResult();
        NarrateMatch();
        const auto lines = Commentary();
        // Draws are skipped, since the finishing-move check needs a winner.
        if (game.matchResult == "DRAW") continue;
        ASSERT_EQ(lines.size(), 5u);
        // The winning trio is found from the team name: side A's name means positions 1 to 3,
        // otherwise 4 to 6.
        const int first = game.matchResult == Who(1).teamName ? 1 : 4;
        winners.insert(first);
        const int lose = first == 1 ? 4 : 1;
        // The move is one of a winner's, on a loser.
        bool winnersMove = false, onLoser = false;
        // The line must use some winner's move and name a loser as victim. No loser's move may
        // appear.
        for (int i = 0; i < 3; ++i) {
            const std::string w = std::to_string(first + i);
            const std::string l = std::to_string(lose + i);
            for (const char* move : {"PRIMARY", "SECONDARY", "TAGMOVE"}) {
                winnersMove |= Contains(lines[2], move + w);
                EXPECT_FALSE(Contains(lines[2], move + l)) << lines[2];
            }
            onLoser |= Contains(lines[2], "NICK" + l + " TOOK A ") || Contains(lines[2], "ON NICK" + l + "!");
        }
        EXPECT_TRUE(winnersMove && onLoser) << lines[2];
        EXPECT_EQ(lines[4], Who(first).teamName + " WIN THE MATCH!");
    }
    // Both trios must win at least once in 300 seeds.
    EXPECT_EQ(winners, (std::set<int>{1, 4}));

    // Two trios of one stable are both announced under its name: the side the
    // result was drawn for still makes the finishing move.
    for (Wrestler& w : roster) w.stable = "ZOO";
    CraftRoster(roster);
    Stage(SIX_MAN_TAG, {1, 2, 3, 4, 5, 6});
    ASSERT_EQ(Who(1).teamName, Who(4).teamName);
    std::set<bool> sides;
    for (std::uint32_t seed = 1; seed <= 100; ++seed) {
        Seed(seed);
        FreshMatch();
        game.matchResult = DecideResult();
        if (game.matchResult == "DRAW") continue;
        // With both trios under the name ZOO, the result string cannot tell the sides apart. The
        // side scores from DecideResult show which trio won before narration runs.
        const bool firstWon = game.sideScoreA > game.sideScoreB;
        sides.insert(firstWon);
        NarrateMatch();
        const std::string line = Commentary()[2];
        bool byFirst = false;
        for (const char* move : {"PRIMARY", "SECONDARY", "TAGMOVE"}) {
            for (int i = 1; i <= 3; ++i) byFirst |= Contains(line, move + std::to_string(i));
        }
        // The finishing move comes from positions 1 to 3 exactly when side A scored higher.
        EXPECT_EQ(byFirst, firstWon) << line;
    }
    EXPECT_EQ(sides.size(), 2u);
}

TEST_F(CommentaryTest, TeamAccountsTellWhoControlledTheMatch) {
    CraftRoster({{.name = "LONE WOLF", .nickname = "WOLF", .singles = 10},
                 {.name = "PUP ONE", .nickname = "PUP1", .tag = 3},
                 {.name = "PUP TWO", .nickname = "PUP2", .tag = 3},
                 {.name = "MAN FOUR", .nickname = "FOUR"},
                 {.name = "MAN FIVE", .nickname = "FIVE"},
                 {.name = "MAN SIX", .nickname = "SIX"}});
    // WOLF's singles rating of 10 against PUP1 and PUP2's tag rating of 3 gives the same two
    // account lines on each of 30 seeds.
    Stage(HANDICAP_ONE_ON_TWO, {1, 2, 3});
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
        Seed(seed);
        FreshMatch();
        HandicapOneAccount();
        EXPECT_EQ(Commentary(), (std::vector<std::string>{"WOLF MANAGED TO DOMINATE EARLY ON, DESPITE THE HANDICAP!",
                                                          "PUP1 & PUP2 MANAGED TO OVERPOWER HIM AND TAKE CONTROL!"}));
    }

    // Six-man: the side that built the lead has one of its own isolated.
    Stage(SIX_MAN_TAG, {1, 2, 4, 3, 5, 6});
    std::set<bool> firstAhead;
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        Seed(seed);
        FreshMatch();
        SixManAccount();
        const auto lines = Commentary();
        ASSERT_EQ(lines.size(), 2u);
        const bool aAhead = game.sideScoreA > game.sideScoreB;
        firstAhead.insert(aAhead);
        const std::set<std::string> own =
            aAhead ? std::set<std::string>{"WOLF", "PUP1", "FOUR"} : std::set<std::string>{"PUP2", "FIVE", "SIX"};
        bool isolatedOwn = false;
        for (const std::string& n : own) {
            isolatedOwn |= Contains(lines[1], " " + n + (aAhead ? "!" : " GOT ISOLATED!"));
        }
        EXPECT_TRUE(isolatedOwn) << lines[1];
    }
    // Both sides must lead at least once in 60 seeds.
    EXPECT_EQ(firstAhead.size(), 2u);

    // Tag: with equal ratings the aggressor still belongs to the side in control.
    Stage(TAG_TEAM, {4, 5, 6, 1});
    std::set<bool> sides;
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        Seed(seed);
        FreshMatch();
        TagAccount();
        const auto lines = Commentary();
        ASSERT_EQ(lines.size(), 2u);
        const bool aAhead = game.sideScoreA > game.sideScoreB;
        sides.insert(aAhead);
        const bool aggressorOfA = lines[1].rfind("FOUR ", 0) == 0 || lines[1].rfind("FIVE ", 0) == 0;
        EXPECT_EQ(aggressorOfA, aAhead) << lines[1];
    }
    EXPECT_EQ(sides.size(), 2u);
}

TEST_F(CommentaryTest, HandicapFinishesNameTheWinningSide) {
    CraftRoster({{.name = "LONE WOLF", .nickname = "WOLF", .secondary = "WOLFBITE"},
                 {.name = "PUP ONE", .nickname = "PUP1", .secondary = "PUPBITE"},
                 {.name = "PUP TWO", .nickname = "PUP2", .tagMove = "PUPPILE"},
                 {.name = "MAN FOUR", .nickname = "FOUR"},
                 {.name = "MAN FIVE", .nickname = "FIVE"}});
    Stage(HANDICAP_ONE_ON_TWO, {1, 2, 3});
    // The result is set directly. The last line uses "WINS" for the lone wrestler and "WIN" for
    // the pair, and WOLF's moves appear only when he is the winner.
    for (const std::string result : {"LONE WOLF", "PUP1 & PUP2"}) {
        for (std::uint32_t seed = 1; seed <= 80; ++seed) {
            Seed(seed);
            FreshMatch();
            game.matchResult = result;
            HandicapOneFinish();
            const auto lines = Commentary();
            // The finish gives three or four lines.
            ASSERT_TRUE(lines.size() == 3u || lines.size() == 4u);
            EXPECT_EQ(lines.back(), result == "LONE WOLF" ? "LONE WOLF WINS THE MATCH!" : "PUP1 & PUP2 WIN THE MATCH!");
            // The single wrestler's moves when he wins, the pair's otherwise.
            const bool wolfMove = AnyContains(lines, "FROM WOLF!");
            EXPECT_EQ(wolfMove, result == "LONE WOLF") << lines[lines.size() - 3];
        }
    }

    // WOLF and PUP1 form the pair, and PUP2, FOUR and FIVE the trio. The result strings are set
    // directly, and the pair's moves are expected exactly when the result is "WOLF & PUP1".
    Stage(HANDICAP_TWO_ON_THREE, {1, 2, 3, 4, 5});
    for (const std::string result : {"WOLF & PUP1", "PUP2'S TEAM"}) {
        for (std::uint32_t seed = 1; seed <= 80; ++seed) {
            Seed(seed);
            FreshMatch();
            game.matchResult = result;
            HandicapTwoFinish();
            const auto lines = Commentary();
            ASSERT_EQ(lines.size(), 4u);
            EXPECT_EQ(lines.back(), result + " WIN THE MATCH!");
            const bool pairAttacks = AnyContains(lines, "FROM WOLF!") || AnyContains(lines, "FROM PUP1!") ||
                                     AnyContains(lines, "WOLF & PUP1 HIT THE");
            EXPECT_EQ(pairAttacks, result == "WOLF & PUP1") << lines[1];
        }
    }
}

}  // namespace
}  // namespace bn
