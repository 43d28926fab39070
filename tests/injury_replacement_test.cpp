// The match of a wrestler hurt in a segment: a mystery opponent or the
// battered wrestler fighting on, tag and six-man matches turned into handicap
// or singles matches, a triangle into a singles match; and the hurt mark as
// the event driver counts it down.
#include <set>
#include <string>
#include <vector>

#include "booking/event_driver.h"
#include "data/game_state.h"
#include "data/match_types.h"
#include "harness.h"
#include "match_test_util.h"
#include "segment_test_util.h"
#include "show/injury_replacement.h"

namespace bn {
namespace {

using test::DrawnLine;
using test::Headless;
using test::ManyClicks;
using test::TempDir;

// Fills the participant words after the last participant.
constexpr std::int16_t X = NOBODY;

// Positions are used from 1; these tests leave element 0 alone.
MatchParticipant& P(int i) { return game.matchParticipants[static_cast<std::size_t>(i)]; }

// Six plain wrestlers "A".."F" on rows 1..6.
void SixWrestlers() {
    // Rows 1 to 6 hold A to F with no ratings set. The heel commissioner brings in the heel
    // commentator, BAD TALKER, as the alteration's header shows.
    test::UseRoster({{.name = "A"}, {.name = "B"}, {.name = "C"}, {.name = "D"}, {.name = "E"}, {.name = "F"}});
    game.commissioner = "MR BOSS";
    game.commissionerSide = "HEEL";
    game.faceCommentator = "GOOD TALKER";
    game.heelCommentator = "BAD TALKER";
}

// Builds the seven participant words: word 0 is the match type, the rows follow, and NOBODY fills
// the rest. Words(THREE_WAY_TAG, {1, 2, 3, 4, 5, 6}) fills every word.
std::array<std::int16_t, 7> Words(int type, std::vector<int> rows) {
    std::array<std::int16_t, 7> w{};
    w.fill(X);
    w[0] = static_cast<std::int16_t>(type);
    for (std::size_t i = 0; i < rows.size(); ++i) w[i + 1] = static_cast<std::int16_t>(rows[i]);
    return w;
}

TEST(AlterMatch, TeamMatchesAndTrianglesLoseTheHurtWrestler) {
    struct Case {
        int type;
        std::vector<int> booked;
        int hurt;                       // position
        int newType;
        std::vector<int> rows;          // the new participants 1..n
        int otherType = 0;              // the tag match's other outcome
        std::vector<int> otherRows;
    };
    // In the handicap, the hurt man's partner leads and the other pair follows, reversed when the
    // hurt man was on the second team: hurt 3 gives D, B, A. The six-man keeps the two left on the
    // hurt man's team first, then the other three in order. A triangle drops the hurt man and
    // keeps the rest in order.
    const std::vector<Case> cases = {
        {TAG_TEAM, {1, 2, 3, 4}, 1, HANDICAP_ONE_ON_TWO, {2, 3, 4}, SINGLES, {2, 3}},
        {TAG_TEAM, {1, 2, 3, 4}, 2, HANDICAP_ONE_ON_TWO, {1, 3, 4}, SINGLES, {1, 3}},
        {TAG_TEAM_STREETFIGHT, {1, 2, 3, 4}, 3, HANDICAP_ONE_ON_TWO, {4, 2, 1}, SINGLES, {1, 4}},
        {TAG_TEAM_STREETFIGHT, {1, 2, 3, 4}, 4, HANDICAP_ONE_ON_TWO, {3, 2, 1}, SINGLES, {2, 3}},
        {SIX_MAN_TAG, {1, 2, 3, 4, 5, 6}, 1, HANDICAP_TWO_ON_THREE, {2, 3, 4, 5, 6}, 0, {}},
        {SIX_MAN_TAG, {1, 2, 3, 4, 5, 6}, 2, HANDICAP_TWO_ON_THREE, {1, 3, 4, 5, 6}, 0, {}},
        {SIX_MAN_TAG, {1, 2, 3, 4, 5, 6}, 3, HANDICAP_TWO_ON_THREE, {1, 2, 4, 5, 6}, 0, {}},
        {SIX_MAN_TAG, {1, 2, 3, 4, 5, 6}, 4, HANDICAP_TWO_ON_THREE, {5, 6, 1, 2, 3}, 0, {}},
        {SIX_MAN_TAG, {1, 2, 3, 4, 5, 6}, 5, HANDICAP_TWO_ON_THREE, {4, 6, 1, 2, 3}, 0, {}},
        {SIX_MAN_TAG, {1, 2, 3, 4, 5, 6}, 6, HANDICAP_TWO_ON_THREE, {4, 5, 1, 2, 3}, 0, {}},
        {SINGLES_TRIANGLE, {1, 2, 3}, 1, SINGLES, {2, 3}, 0, {}},
        {TRIPLE_THREAT, {1, 2, 3}, 2, SINGLES, {1, 3}, 0, {}},
        {SINGLES_TRIANGLE, {1, 2, 3}, 3, SINGLES, {1, 2}, 0, {}},
    };
    TempDir dir;
    std::set<int> tagOutcomes;
    for (const Case& c : cases) {
        // A tag match gets four seeds so both of its outcomes can occur; the other types have one
        // outcome and get one seed.
        const std::uint32_t seeds = c.otherType != 0 ? 4 : 1;   // the tag match draws its outcome
        for (std::uint32_t seed = 1; seed <= seeds; ++seed) {
            Headless h(ManyClicks(), seed);
            SixWrestlers();
            test::Stage(c.type, c.booked);
            const std::string hurt = P(c.hurt).name.Str();
            game.hurtWrestler = hurt;
            ASSERT_FALSE(h.Run([] { AlterMatch(); }).halted);
            EXPECT_TRUE(h.Has("DrawSmallText 320 100 10/2 CC \"MR BOSS IS IN THE RING WITH BAD TALKER...\""));
            const std::vector<DrawnLine> body = test::BodyLinesOf(h);
            ASSERT_GE(body.size(), 3U);
            EXPECT_EQ(body[0].text, hurt + " HAS BEEN DEEMED UNFIT TO WRESTLE.....");
            EXPECT_EQ(body[1].text, "....SO TONIGHT'S MATCH MUST BE ALTERED.");
            for (std::size_t k = 0; k < body.size(); ++k) {
                // Body lines step 20 from y 170, and each waits for a click.
                EXPECT_EQ(body[k].y, 170 + 20 * static_cast<int>(k));
                EXPECT_TRUE(body[k].waits);
            }
            // A tag case is checked against whichever outcome its seed produced.
            const bool other = c.otherType != 0 && game.matchType == c.otherType;
            if (c.otherType != 0) tagOutcomes.insert(game.matchType);
            EXPECT_EQ(game.matchType, other ? c.otherType : c.newType) << c.type << "/" << c.hurt;
            const std::vector<int>& rows = other ? c.otherRows : c.rows;
            std::vector<int> w(rows);
            // Pads to six with NOBODY, matching the words after the last participant.
            w.resize(6, X);
            for (std::size_t i = 1; i <= 6; ++i) {
                EXPECT_EQ(game.participants[i], w[i - 1]) << c.type << "/" << c.hurt << " position " << i;
            }
            // The loaded wrestlers follow, and the hurt one is not among them.
            for (std::size_t i = 0; i < rows.size(); ++i) {
                // Each loaded participant carries the name of the roster row in his word, position
                // by position.
                EXPECT_EQ(P(static_cast<int>(i) + 1).name, game.roster[static_cast<std::size_t>(rows[i])].name);
                EXPECT_NE(P(static_cast<int>(i) + 1).name, hurt);
            }
            // The card keeps what was booked.
            EXPECT_TRUE(h.Has("clear"));
        }
    }
    // Across their seeds the tag cases must have produced both outcomes, or the loop would have
    // checked only one of them.
    EXPECT_EQ(tagOutcomes, (std::set<int>{SINGLES, HANDICAP_ONE_ON_TWO}));
}

TEST(AlterMatch, TheTagMatchesLinesNameWhoIsLeft) {
    TempDir dir;
    std::set<std::string> seen;
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        Headless h(ManyClicks(), seed);
        SixWrestlers();
        // C is at position 3. The handicap leaves D alone against B and A, and the singles outcome
        // sets A against D.
        test::Stage(TAG_TEAM, {1, 2, 3, 4});
        game.hurtWrestler = "C";
        ASSERT_FALSE(h.Run([] { AlterMatch(); }).halted);
        const std::vector<std::string> body = test::TextsOf(test::BodyLinesOf(h));
        seen.insert(body[2]);
        if (game.matchType == HANDICAP_ONE_ON_TWO) {
            EXPECT_EQ(body, (std::vector<std::string>{"C HAS BEEN DEEMED UNFIT TO WRESTLE.....",
                                                      "....SO TONIGHT'S MATCH MUST BE ALTERED.",
                                                      "INSTEAD OF TWO ON TWO...",
                                                      "....IT WILL NOW BE A TWO AGAINST ONE HANDICAP MATCH!",
                                                      "D WILL FACE A & B ALONE!!", "LET THE CHALLENGE COMMENCE!!!!"}));
            // Positions 2 and 3 hold B and then A, so the side's name lists them in that order.
            EXPECT_EQ(P(2).teamName, "B & A");   // the pair he faces, named as a side
        } else {
            EXPECT_EQ(body, (std::vector<std::string>{"C HAS BEEN DEEMED UNFIT TO WRESTLE.....",
                                                      "....SO TONIGHT'S MATCH MUST BE ALTERED.",
                                                      "INSTEAD OF A & B VS C & D....",
                                                      "....THE MATCH WILL NOW BE A SINGLES ENCOUNTER.",
                                                      "TONIGHT,A WILL FACE D!!", "LET THE BATTLE COMMENCE!!!!"}));
        }
    }
    // Six seeds must show both outcomes, giving two different third lines.
    EXPECT_EQ(seen.size(), 2U);
}

// The singles opponent of a hurt wrestler: one row qualifies, every other
// is ruled out by one of the rules.
void MysteryRoster(bool withQualifier, bool second = false) {
    // Rows follow the list from 1: HURT GUY is 1, OPPONENT 2, the ruled-out names 3 to 12, TAG
    // CHAMP 13 and LATE MAN 14. TOO POPULAR (drawing 7) and TOO GOOD (singles 8) fail on their
    // ratings. TAG CHAMP (4, 6) and LATE MAN (7, 4) pass, so holding the tag title does not rule a
    // man out.
    std::vector<test::Crafted> w = {
        {.name = "HURT GUY", .singles = 5, .drawing = 5}, {.name = "OPPONENT", .singles = 5, .drawing = 5, .nickname = "OPPO"},
        {.name = "WORLD CHAMP"}, {.name = "TV CHAMP"}, {.name = "THIRD CHAMP"}, {.name = "HERO"}, {.name = "VILLAIN"},
        {.name = "INJURED"}, {.name = "ON LEAVE"}, {.name = "TOO POPULAR", .drawing = 7},
        {.name = "TOO GOOD", .singles = 8}, {.name = "WRONG STATUS"},
    };
    if (withQualifier) w.push_back({.name = "TAG CHAMP", .singles = 4, .drawing = 6});
    if (second) w.push_back({.name = "LATE MAN", .singles = 7, .drawing = 4});
    test::UseRoster(w);
    // Row 12, WRONG STATUS, is the one ruled out by its status.
    game.roster[12].status = 2;
    game.primaryChampion = "WORLD CHAMP";
    game.secondaryChampion = "TV CHAMP";
    game.tertiaryChampion = "THIRD CHAMP";
    game.feudHero = "HERO";
    game.feudVillain = "VILLAIN";
    game.injuredName = "INJURED";
    game.onLeaveName = "ON LEAVE";
    game.tagChampion1 = "TAG CHAMP";
    game.commissioner = "MR BOSS";
    game.commissionerSide = "FACE";
    game.faceCommentator = "GOOD TALKER";
}

TEST(AlterMatch, AMysteryOpponentIsDrawnByAFan) {
    TempDir dir;
    for (int hurt = 1; hurt <= 2; ++hurt) {
        for (std::uint32_t seed = 1; seed <= 4; ++seed) {   // both scan directions
            for (int type : {SINGLES, SINGLES_STREETFIGHT, RANDOM_GIMMICK}) {
                Headless h(ManyClicks(), seed);
                MysteryRoster(true);
                // Rows {2, 1} put the hurt man at position 2.
                test::Stage(type, hurt == 1 ? std::vector<int>{1, 2} : std::vector<int>{2, 1});
                game.hurtWrestler = "HURT GUY";
                ASSERT_FALSE(h.Run([] { AlterMatch(); }).halted);
                EXPECT_TRUE(h.Has("\"MR BOSS IS IN THE RING WITH GOOD TALKER...\""));
                EXPECT_EQ(game.matchType, type);
                // Row 13 takes the hurt man's word and keeps his position, and the match type
                // stays as booked.
                EXPECT_EQ(game.participants[static_cast<std::size_t>(hurt)], 13);
                EXPECT_EQ(P(hurt).name, "TAG CHAMP");
                const std::vector<std::string> body = test::TextsOf(test::BodyLinesOf(h));
                // When the hurt man stands at position 2, the remaining opponent is named by his
                // nickname OPPO, and the closing line changes.
                const std::vector<std::string> expected = {
                    "HURT GUY HAS BEEN DEEMED UNFIT TO WRESTLE.....",
                    "....SO TONIGHT'S MATCH MUST BE ALTERED.",
                    "REPLACING HURT GUY WILL BE A RANDOM WRESTLER....",
                    "......TO BE DRAWN BY A FAN!!",
                    hurt == 1 ? "THE MYSTERY OPPONENT FOR OPPONENT IS..." : "THE MYSTERY OPPONENT FOR OPPO IS...",
                    ".....TAG CHAMP!!!",
                    hurt == 1 ? "LET'S ROCK!!" : "LET'S DO IT!!",
                };
                EXPECT_EQ(body, expected);
            }
        }
    }
}

TEST(AlterMatch, TheRosterIsScannedEitherWay) {
    TempDir dir;
    std::set<std::string> drawn;
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        Headless h(ManyClicks(), seed);
        MysteryRoster(true, true);
        test::Stage(SINGLES, {1, 2});
        game.hurtWrestler = "HURT GUY";
        ASSERT_FALSE(h.Run([] { AlterMatch(); }).halted);
        drawn.insert(P(1).name.Str());
    }
    // With two qualifiers the draw depends on which way the roster is scanned, so eight seeds must
    // pick each of them at least once.
    EXPECT_EQ(drawn, (std::set<std::string>{"TAG CHAMP", "LATE MAN"}));
}

TEST(AlterMatch, TheBatteredWrestlerFightsOnWhenNobodyFitsAndInATournament) {
    TempDir dir;
    struct Case {
        int type;
        bool qualifier;
        int hurt;
    };
    // Without TAG CHAMP no row qualifies for a singles match, and a tournament takes no mystery
    // opponent even when one qualifies. In both cases the hurt man stays, his singles rating drops
    // to 1 and his opponent keeps 5.
    for (const Case c : {Case{SINGLES, false, 1}, Case{SINGLES, false, 2}, Case{TOURNAMENT, true, 1},
                         Case{TOURNAMENT, true, 2}}) {
        Headless h(ManyClicks());
        MysteryRoster(c.qualifier);
        test::Stage(c.type, c.hurt == 1 ? std::vector<int>{1, 2} : std::vector<int>{2, 1});
        game.hurtWrestler = "HURT GUY";
        ASSERT_FALSE(h.Run([] { AlterMatch(); }).halted);
        EXPECT_EQ(game.matchType, c.type);
        EXPECT_EQ(P(c.hurt).name, "HURT GUY");
        EXPECT_EQ(P(c.hurt).singlesRating, 1);
        EXPECT_EQ(P(3 - c.hurt).singlesRating, 5);
        const std::vector<std::string> body = test::TextsOf(test::BodyLinesOf(h));
        // The fifth line depends on the hurt man's position: MUST at position 2, MAY at position
        // 1.
        const std::vector<std::string> expected = {
            "HURT GUY HAS BEEN DEEMED UNFIT TO WRESTLE.....",
            "....SO TONIGHT'S MATCH MUST BE ALTERED.",
            "REPLACING HURT GUY WILL BE A RANDOM WRESTLER....",
            "...HANG ON! A BATTERED HURT IS LIMPING DOWN THE AISLE!",
            c.hurt == 2 ? "THAT INJURY MUST HAVE AFFECTED HIS MIND!! HE'LL BE DESTROYED!!"
                        : "THAT INJURY MAY HAVE AFFECTED HIS MIND! HE'LL BE DESTROYED!!",
            "HE'S CHALLENGING OPPO! WE'VE GOT A MATCH...",
            "...ALTHOUGH IT COULD TURN INTO A SLAUGHTER!!!",
        };
        EXPECT_EQ(body, expected) << c.type;
    }
}

TEST(AlterMatch, AThreeWayTagGoesOnWithTheHurtManWeakened) {
    TempDir dir;
    Headless h(ManyClicks());
    SixWrestlers();
    test::Stage(THREE_WAY_TAG, {1, 2, 3, 4, 5, 6});
    game.hurtWrestler = "E";
    ASSERT_FALSE(h.Run([] { AlterMatch(); }).halted);
    // The three-way tag keeps its type and all its words. Only the hurt man's tag rating falls to
    // 1, while his partner F keeps 5.
    EXPECT_EQ(game.matchType, THREE_WAY_TAG);
    EXPECT_EQ(game.participants, Words(THREE_WAY_TAG, {1, 2, 3, 4, 5, 6}));  // as booked
    EXPECT_EQ(P(5).tagRating, 1);
    EXPECT_EQ(P(6).tagRating, 5);
    const std::vector<std::string> body = test::TextsOf(test::BodyLinesOf(h));
    EXPECT_EQ(body, (std::vector<std::string>{"E HAS BEEN DEEMED UNFIT TO WRESTLE.....",
                                              "....SO TONIGHT'S MATCH MUST BE ALTERED.",
                                              "REPLACING E WILL BE A RANDOM WRESTLER....",
                                              "...HANG ON! E'S MUSIC JUST STARTED!",
                                              "E & F COME CHARGING DOWN TO RINGSIDE!",
                                              "E IS HEAVILY BANDAGED UP...",
                                              "...BUT THEY'RE GOING TO FIGHT ANYWAY!!!"}));
}

TEST(AlterMatch, TheMarkCoversItsCountOfMatchStarts) {
    // A mark of 2 set after a match covers the next match only; one of 1 none.
    TempDir dir;
    Headless h(ManyClicks(200));
    SixWrestlers();
    game.eventKind = 2;
    game.card.interviewee = 6;
    game.hurtWrestler = "B";
    // Trace: with a count of 2, the six-man in slot 2 is altered to a handicap, and B is still
    // marked after it. At the next match the mark has become " ", so B, booked at row 2 of the
    // triangle, wrestles it unaltered. A count of 1 is gone at the very next match.
    game.hurtCountdown = 2;
    test::StageSlot(2, SIX_MAN_TAG, {1, 2, 3, 4, 5, 6});
    ASSERT_FALSE(h.Run([] { RunMatch(); }).halted);
    EXPECT_TRUE(h.Has("B HAS BEEN DEEMED UNFIT TO WRESTLE....."));
    EXPECT_EQ(game.slotResults[2].kind, "3ON2");
    // B's name opens neither side of the result.
    for (const std::string& s : {game.slotResults[2].winner, game.slotResults[2].loser}) {
        EXPECT_EQ(s.find("B &"), std::string::npos) << s;
    }
    // Only the match in play changes; the booked slot keeps SIX_MAN_TAG.
    EXPECT_EQ(game.card.slots[2].words[0], SIX_MAN_TAG);
    EXPECT_EQ(game.hurtWrestler, "B");

    // Clearing the transcript confines the checks below to the next match.
    h.ClearTranscript();
    test::StageSlot(3, SINGLES_TRIANGLE, {1, 2, 3});
    ASSERT_FALSE(h.Run([] { RunMatch(); }).halted);
    EXPECT_EQ(game.hurtWrestler, " ");
    EXPECT_FALSE(h.Has("DEEMED UNFIT"));
    EXPECT_EQ(game.slotResults[3].kind, "1ON1ON1");

    h.ClearTranscript();
    game.hurtWrestler = "C";
    game.hurtCountdown = 1;
    test::StageSlot(4, SINGLES, {3, 4});
    ASSERT_FALSE(h.Run([] { RunMatch(); }).halted);
    EXPECT_FALSE(h.Has("DEEMED UNFIT"));
    EXPECT_EQ(game.hurtWrestler, " ");
}

}  // namespace
}  // namespace bn
