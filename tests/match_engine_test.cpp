// The match engine's staging: participants and side names, style, rating and
// crowd, match time, results and records, the match screen, and the title
// rules of the singles, tag and tournament runners.
#include <set>
#include <string>
#include <vector>

#include "data/match_types.h"
#include "data/game_state.h"
#include "data/history.h"
#include "harness.h"
#include "match/match_screen.h"
#include "match/participants.h"
#include "match/result.h"
#include "match/runners.h"
#include "match_test_util.h"
#include "platform/platform.h"

namespace bn {
namespace {

using test::Crafted;
using test::Headless;
using test::NextClicks;
using test::StageSlot;
using test::TempDir;
using test::UseRoster;

// Tests read participant positions from 1 upward. The reference points into the global game, so it
// shows whatever the latest LoadParticipants call left there.
const MatchParticipant& P(int i) { return game.matchParticipants[static_cast<std::size_t>(i)]; }

// Push is added to the singles, tag and drawing ratings, and the result is clamped to 0..10. ACE's
// tag of 9 + 2 = 11 reads back as 10, and BUM's singles and drawing of 1 - 2 = -1 read back as 0.
TEST(Participants, PushIsAppliedAndClamped) {
    TempDir dir;
    Headless h;
    UseRoster({{.name = "ACE", .singles = 10, .tag = 9, .drawing = 10}, {.name = "BUM", .singles = 1, .tag = 1, .drawing = 1}});
    game.roster[1].push = 2;
    game.roster[2].push = -2;
    StageSlot(0, SINGLES, {1, 2});
    // The order is stage, then load: the load is handed game.participants as the staging of slot 0
    // leaves it.
    LoadParticipants(game.participants);
    EXPECT_EQ(P(1).singlesRating, 10);
    EXPECT_EQ(P(1).tagRating, 10);
    EXPECT_EQ(P(1).drawingPower, 10);
    EXPECT_EQ(P(2).singlesRating, 0);
    EXPECT_EQ(P(2).drawingPower, 0);
    // An unused position copies the record before it but has no name.
    EXPECT_EQ(P(3).name, "");
    EXPECT_EQ(P(3).nickname, "BUM");
}

// Skills are clamped to 0..10 and style to 1..10. Brawling 300 gives 10, technical -7 gives 0,
// speed 11 gives 10, style 99 gives 10, and style 0 is raised to 1.
TEST(Participants, DamagedSkillsAndStylesAreBroughtIntoRange) {
    TempDir dir;
    Headless h;
    UseRoster({{.name = "HUGE", .brawling = 300, .technical = -7, .speed = 11, .style = 99},
               {.name = "ZERO", .style = 0}});
    StageSlot(0, SINGLES, {1, 2});
    LoadParticipants(game.participants);
    EXPECT_EQ(P(1).brawling, 10);
    EXPECT_EQ(P(1).technical, 0);
    EXPECT_EQ(P(1).speed, 10);
    EXPECT_EQ(P(1).style, 10);
    EXPECT_EQ(P(2).style, 1);
}

TEST(Participants, SidesAreNamedByTeamStableOrNicknames) {
    struct Case {
        const char* what;
        int type;
        std::vector<Crafted> wrestlers;
        std::vector<std::string> expected;  // teamName of positions 1..n
    };
    // With nothing shared, a side is named by each partner's first word ("AL A" and "BO B" give
    // "AL & BO"). A shared team whose members sit in different stables falls back to that form,
    // while a stable shared by partners with different teams names the side. In the six-man case
    // positions 4..6 share neither team nor stable, since FU is in Q, so the side takes its first
    // member's first word with "'S TEAM".
    const std::vector<Case> cases = {
        {"no team, no stable", TAG_TEAM,
         {{.name = "AL A"}, {.name = "BO B"}, {.name = "CY C"}, {.name = "DI D"}},
         {"AL & BO", "AL & BO", "CY & DI", "CY & DI"}},
        {"a registered team", TAG_TEAM,
         {{.name = "AL A", .team = "THE ROCKETS"}, {.name = "BO B", .team = "THE ROCKETS"}, {.name = "CY C"}, {.name = "DI D"}},
         {"THE ROCKETS", "THE ROCKETS", "CY & DI", "CY & DI"}},
        {"a team split over two stables", TAG_TEAM,
         {{.name = "AL A", .team = "THE ROCKETS", .stable = "ONE"}, {.name = "BO B", .team = "THE ROCKETS", .stable = "TWO"},
          {.name = "CY C"}, {.name = "DI D"}},
         {"AL & BO", "AL & BO", "CY & DI", "CY & DI"}},
        {"a stable without a shared team", TAG_TEAM,
         {{.name = "AL A", .team = "RED", .stable = "THE CLAN"}, {.name = "BO B", .team = "BLUE", .stable = "THE CLAN"},
          {.name = "CY C", .stable = "THE CLAN"}, {.name = "DI D", .stable = "THE CLAN"}},
         {"THE CLAN", "THE CLAN", "THE CLAN", "THE CLAN"}},
        {"pair 5-6 takes the stable only when the first has no team", THREE_WAY_TAG,
         {{.name = "AL A"}, {.name = "BO B"}, {.name = "CY C"}, {.name = "DI D"},
          {.name = "EV E", .team = "RED", .stable = "THE CLAN"}, {.name = "FU F", .team = "BLUE", .stable = "THE CLAN"}},
         {"AL & BO", "AL & BO", "CY & DI", "CY & DI", "EV & FU", "EV & FU"}},
        {"six-man: shared team, shared stable, or the captain's team", SIX_MAN_TAG,
         {{.name = "AL A", .team = "T", .stable = "S"}, {.name = "BO B", .team = "T", .stable = "S"},
          {.name = "CY C", .team = "T", .stable = "Z"}, {.name = "DI D", .stable = "S"}, {.name = "EV E", .stable = "S"},
          {.name = "FU F", .stable = "Q"}},
         {"T", "T", "T", "DI'S TEAM", "DI'S TEAM", "DI'S TEAM"}},
    };
    // Each case builds its own TempDir and Headless inside the loop. Both are destroyed at the end
    // of the iteration, before the next case's roster is set.
    for (const Case& c : cases) {
        TempDir dir;
        Headless h;
        UseRoster(c.wrestlers);
        std::vector<int> rows;
        // Roster row k goes to position k, so expected[i] is checked against the wrestler listed
        // i-th in the case.
        for (std::size_t k = 1; k <= c.wrestlers.size(); ++k) rows.push_back(static_cast<int>(k));
        StageSlot(0, c.type, rows);
        LoadParticipants(game.participants);
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_EQ(P(static_cast<int>(i + 1)).teamName, c.expected[i]) << c.what << ", position " << i + 1;
        }
    }
}

TEST(Rating, BrawlersOfNineAndEightRateSevenToNineAndTenWithTheCheat) {
    TempDir dir;
    Headless h;
    UseRoster({{.name = "A", .brawling = 9}, {.name = "B", .brawling = 8}});
    StageSlot(0, SINGLES, {1, 2});
    LoadParticipants(game.participants);
    // RateMatch takes the style from game.matchStyle, so it is set by hand after the load rather
    // than decided.
    game.matchStyle = "BRAWL";
    std::set<std::string> words;
    // Across three hundred seeds every rating must stay within 7..9, and together the seeds must
    // produce exactly the three quality words below, no more and no fewer.
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        SetRandomSeed(seed);
        const std::string q = RateMatch();
        ASSERT_GE(game.matchRating, 7) << seed;
        ASSERT_LE(game.matchRating, 9) << seed;
        words.insert(q);
    }
    EXPECT_EQ(words, (std::set<std::string>{"QUITE GOOD", "FANTASTIC", "MATCH OF THE YEAR CANDIDATE"}));
    // With the cheat code set, the same pair rates 10 with the top quality word, without a new
    // seed.
    game.cheatCode = "DORIS KEMBLE";
    EXPECT_EQ(RateMatch(), "MATCH OF THE YEAR CANDIDATE");
    EXPECT_EQ(game.matchRating, 10);
}

TEST(Rating, ZeroSkillsAndTheQualityTable) {
    TempDir dir;
    Headless h;
    UseRoster({{.name = "A", .brawling = 0, .technical = 0, .speed = 0}, {.name = "B", .brawling = 0, .technical = 0, .speed = 0}});
    StageSlot(0, SINGLES, {1, 2});
    LoadParticipants(game.participants);
    game.matchStyle = "TECHNICAL";
    // With all three skills at 0, every seed gives the lowest quality, and the rating never drops
    // below -1 however the random part falls.
    for (std::uint32_t seed = 1; seed <= 100; ++seed) {
        SetRandomSeed(seed);
        EXPECT_EQ(RateMatch(), "EXTREMELY POOR");
        EXPECT_GE(game.matchRating, -1);
    }
    // A battle royal's style adds no skill at all.
    game.matchStyle = "BATTLE ROYAL!";
    game.matchType = BATTLE_ROYAL;
    EXPECT_EQ(RateMatch(), "EXTREMELY POOR");

    // Each row gives the points and the crowd change for one quality word. The crowd column is
    // what the crowd test adds, for example +20 for QUITE GOOD.
    struct Row { const char* quality; int points; int crowd; };
    const Row table[] = {{"MATCH OF THE YEAR CANDIDATE", 15, 100}, {"FANTASTIC", 8, 40}, {"QUITE GOOD", 5, 20},
                         {"MEDIOCRE", 1, -55}, {"POOR", -10, -80}, {"EXTREMELY POOR", -30, -100}};
    for (const Row& r : table) {
        EXPECT_EQ(QualityPoints(r.quality), r.points) << r.quality;
        EXPECT_EQ(QualityCrowdChange(r.quality), r.crowd) << r.quality;
    }
}

TEST(Rating, StyleFollowsTheSkillSumsWithTiesToBrawl) {
    TempDir dir;
    Headless h;
    UseRoster({{.name = "A", .brawling = 3, .technical = 3, .speed = 3}, {.name = "B", .brawling = 3, .technical = 3, .speed = 3}});
    StageSlot(0, SINGLES, {1, 2});
    LoadParticipants(game.participants);
    std::set<std::string> styles;
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        SetRandomSeed(seed);
        styles.insert(DecideMatchStyle());
    }
    EXPECT_EQ(styles, (std::set<std::string>{"BRAWL", "SPEED", "TECHNICAL"}));
    game.matchParticipants[1].technical = 9;
    EXPECT_EQ(DecideMatchStyle(), "TECHNICAL");
}

TEST(Crowd, StaysWithinItsRangeAndCountsTheRightDrawingPowers) {
    TempDir dir;
    Headless h;
    UseRoster({{.name = "A", .drawing = 10}, {.name = "B", .drawing = 1}, {.name = "C", .drawing = 3}, {.name = "D", .drawing = 7}});
    StageSlot(0, SINGLES, {1, 2});
    LoadParticipants(game.participants);
    // The new crowd is the old level plus the quality's change plus drawing powers, kept within
    // 0..420. Here 400 + 100 + 10 + 1 = 511 is cut to 420, and 50 - 100 + 11 = -39 is raised to 0.
    game.matchQuality = "MATCH OF THE YEAR CANDIDATE";
    game.crowdLevel = 400;
    EXPECT_EQ(UpdateCrowdLevel(), 420);
    game.matchQuality = "EXTREMELY POOR";
    game.crowdLevel = 50;
    EXPECT_EQ(UpdateCrowdLevel(), 0);
    game.matchQuality = "QUITE GOOD";
    game.crowdLevel = 100;
    // Every expected sum from here on starts from 100. So each call is checked against the level
    // set here, not against the previous call's return.
    EXPECT_EQ(UpdateCrowdLevel(), 100 + 20 + 10 + 1);
    StageSlot(0, TAG_TEAM, {1, 2, 3, 4});
    LoadParticipants(game.participants);
    // Of the drawing powers 10, 1, 3 and 7, only 10 + 3 = 13 fits the sum, so only positions 1 and
    // 3, the first of each side, add theirs.
    EXPECT_EQ(UpdateCrowdLevel(), 100 + 20 + 10 + 3);
    game.matchType = BATTLE_ROYAL;
    EXPECT_EQ(UpdateCrowdLevel(), 100 + 20 + 10 + 1 + 10 + 3);
}

TEST(MatchTime, BoundsByEventAndMatch) {
    TempDir dir;
    Headless h;
    // Going by the title tests below, eventKind 2 is a TV show and 1 a pay-per-view. The bounds of
    // the match time depend on it, on the match number and on the type.
    game.eventKind = 2;
    game.matchNumber = 2;
    game.matchType = SINGLES;
    std::set<int> minutes;
    for (std::uint32_t seed = 1; seed <= 400; ++seed) {
        // The time is drawn under a fixed clock set per seed, where the rating tests set the
        // random seed instead.
        SetFixedClock(seed);
        const std::string t = MakeMatchTime();
        // The time is always five characters as MM:SS, with seconds at most 59.
        ASSERT_EQ(t.size(), 5u);
        ASSERT_EQ(t[2], ':');
        minutes.insert(std::stoi(t.substr(0, 2)));
        ASSERT_LE(std::stoi(t.substr(3)), 59);
    }
    // 5 + 0..6 - 0..6: the one negative outcome becomes 5 minutes.
    EXPECT_EQ(*minutes.begin(), 0);
    EXPECT_EQ(*minutes.rbegin(), 11);
    // A battle royal as match 5 of a pay-per-view always lasts 29 minutes and some seconds, over
    // all 50 clocks.
    game.matchType = BATTLE_ROYAL;
    game.eventKind = 1;
    game.matchNumber = 5;
    for (std::uint32_t seed = 1; seed <= 50; ++seed) {
        SetFixedClock(seed);
        EXPECT_EQ(MakeMatchTime().substr(0, 3), "29:");
    }
}

TEST(Result, HeadToHeadRulesAndRecords) {
    TempDir dir;
    Headless h;
    UseRoster({{.name = "EVEN A"}, {.name = "EVEN B"}, {.name = "STRONG", .singles = 10, .tag = 4}, {.name = "WEAK C", .tag = 4},
               {.name = "WEAK D", .tag = 4}});
    std::set<std::string> singles, streetfight;
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        SetRandomSeed(seed);
        StageSlot(0, SINGLES, {1, 2});
        LoadParticipants(game.participants);
        singles.insert(DecideResult());
        // The type is switched on participants already loaded, so the same even pair is decided a
        // second time as a streetfight. The streetfight never gives a draw, and its only two
        // outcomes are the two names.
        game.matchType = SINGLES_STREETFIGHT;
        streetfight.insert(DecideResult());
    }
    EXPECT_TRUE(singles.count("DRAW"));
    EXPECT_FALSE(streetfight.count("DRAW"));
    EXPECT_EQ(streetfight.size(), 2u);

    // One of rating 10 against two of tag rating 4: 17..20 against 8..11.
    game.roster = {};
    UseRoster({{.name = "EVEN A"}, {.name = "EVEN B"}, {.name = "STRONG", .singles = 10, .tag = 4}, {.name = "WEAK C", .tag = 4},
               {.name = "WEAK D", .tag = 4}});
    for (std::uint32_t seed = 1; seed <= 50; ++seed) {
        SetRandomSeed(seed);
        StageSlot(0, HANDICAP_ONE_ON_TWO, {3, 4, 5});
        LoadParticipants(game.participants);
        ASSERT_EQ(DecideResult(), "STRONG");
    }
    // A handicap win counts as a tag win. Fifty wins give STRONG 50 tag wins, no singles wins and
    // 500 year points, 10 a win, while each loser drops 5 a match, 50 × -5 = -250.
    EXPECT_EQ(game.roster[3].tagWins, 50);
    EXPECT_EQ(game.roster[3].singlesWins, 0);
    EXPECT_EQ(game.roster[3].yearPoints, 500);
    EXPECT_EQ(game.roster[4].tagLosses, 50);
    EXPECT_EQ(game.roster[5].yearPoints, -250);
}

TEST(Result, FaceAndHeelPartnersStartFivePointsBehind) {
    TempDir dir;
    Headless h;
    UseRoster({{.name = "F1", .disposition = "FACE"}, {.name = "H1", .disposition = "HEEL"}, {.name = "B1", .disposition = "BOTH"},
               {.name = "B2", .disposition = "BOTH"}});
    StageSlot(0, TAG_TEAM, {1, 2, 3, 4});
    LoadParticipants(game.participants);
    game.sideScoreA = 10;
    game.sideScoreB = 10;
    // Only side A mixes a face and a heel, so only its score drops by 5, from 10 to 5. The two
    // BOTH partners keep their 10.
    DispositionPenalty();
    EXPECT_EQ(game.sideScoreA, 5);
    EXPECT_EQ(game.sideScoreB, 10);
    // Equal tag ratings, the mixed side penalised: a tag streetfight is never
    // drawn and the mixed side can still only win when its draw is 5 higher.
    for (std::uint32_t seed = 1; seed <= 100; ++seed) {
        SetRandomSeed(seed);
        game.matchType = TAG_TEAM_STREETFIGHT;
        const std::string r = DecideResult();
        ASSERT_NE(r, "DRAW");
        ASSERT_EQ(r, "B1 & B2");
    }
    // Each of the 100 streetfights adds a tag win to row 3 and a tag loss to row 1.
    EXPECT_EQ(game.roster[3].tagWins, 100);
    EXPECT_EQ(game.roster[1].tagLosses, 100);
}

TEST(MatchScreen, LinesAreRevealedOneClickAtATimeThenNext) {
    TempDir dir;
    // Two clicks outside NEXT reveal lines two and three; the third click
    // outside NEXT is ignored; the click inside NEXT ends the screen.
    Headless h("click 10 300\nclick 10 300\nclick 10 300\nclick 577 422\n");
    game.eventKind = 1;
    game.eventName = "HEATWAVE";
    game.crowdLevel = 420;
    // The commentary is emptied and its next line reset to 1 before three lines are added, so they
    // are lines one to three of this screen.
    ClearCommentary();
    game.nextCommentaryLine = 1;
    AddCommentaryLine("ONE");
    AddCommentaryLine("TWO");
    AddCommentaryLine("THREE");
    auto r = h.Run([] { ShowMatchScreen("A VS B", "07:05", "BRAWL", "MEDIOCRE", "X", game.commentaryLines); });
    ASSERT_FALSE(r.halted);
    const auto lines = h.Lines();
    // The lambda returns the index of the first transcript line containing the piece, or -1, so
    // the order of the reveals can be compared by index.
    auto at = [&](const std::string& piece) {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].find(piece) != std::string::npos) return static_cast<int>(i);
        }
        return -1;
    };
    const int one = at("DrawSmallText 50 240 9/1 LT \"* ONE\"");
    const int two = at("DrawSmallText 50 260 9/1 LT \"* TWO\"");
    const int three = at("DrawSmallText 50 280 9/1 LT \"* THREE\"");
    ASSERT_GE(one, 0);
    ASSERT_GT(two, one);
    ASSERT_GT(three, two);
    // At least one pointer wait must fall between drawing the first line and the second, so the
    // second line appears only after a click.
    int waits = 0;
    for (int i = one; i < two; ++i) waits += lines[static_cast<std::size_t>(i)].rfind("wait pointer", 0) == 0;
    EXPECT_GE(waits, 1);
    // On a pay-per-view the event name is drawn in colours 9/1, where the TV show in the next test
    // uses 12/4.
    EXPECT_TRUE(h.Has("DrawLargeText 323 50 9/1 CC \"HEATWAVE\""));
    EXPECT_TRUE(h.Has("DrawSmallText 320 113 12/4 CC \"A VS B\""));
    EXPECT_TRUE(h.Has("DrawSmallText 90 177 9/1 CC \"07:05\""));
    EXPECT_TRUE(h.Has("DrawSmallText 260 177 9/1 CC \"BRAWL\""));
    EXPECT_TRUE(h.Has("DrawSmallText 490 177 9/1 CC \"MEDIOCRE\""));
    // A label of "X" gets no strip, while a real label gets the rect the next test looks for.
    EXPECT_FALSE(h.Has("rect 40 78 600 95"));
    // Crowd 420, the ceiling the crowd test shows, fills the bar from x 40 to 460, which is 420
    // pixels wide.
    EXPECT_TRUE(h.Has("bar 40 423 460 439 4"));
    // The gauge's right edge is untouched by the full bar.
    EXPECT_EQ(Screen().At(461, 430), 9);
    EXPECT_EQ(Screen().At(460, 430), 4);
}

TEST(MatchScreen, EmptyCrowdDrawsNoBarAndALabelGetsItsStrip) {
    TempDir dir;
    Headless h("click 577 422\n");
    game.eventKind = 2;
    game.eventName = "MONDAY";
    game.crowdLevel = 0;
    ClearCommentary();
    auto r = h.Run([] { ShowMatchScreen("A VS B", "05:00", "SPEED", "POOR", "ECW TV TITLE MATCH!", game.commentaryLines); });
    ASSERT_FALSE(r.halted);
    // At crowd 0 no bar is drawn at all, not even a zero-width one.
    EXPECT_FALSE(h.Has("bar 40 423"));
    EXPECT_TRUE(h.Has("DrawLargeText 323 50 12/4 CC \"MONDAY\""));
    EXPECT_TRUE(h.Has("rect 40 78 600 95"));
    EXPECT_TRUE(h.Has("DrawSmallText 320 88 10/2 CC \"ECW TV TITLE MATCH!\""));
}

// Runs one slot through its runner with enough clicks for its screen.
test::RunResult RunSlot(Headless& h, int slot, int type, std::vector<int> rows) {
    // The script is set before staging, so the runner's screen finds enough clicks to reach its
    // end.
    h.SetScript(NextClicks());
    StageSlot(slot, type, rows);
    LoadParticipants(game.participants);
    return h.Run([] {
        // The switch reads the global match type as the staging left it. Tag streetfights share
        // the tag runner, and every other type goes to the singles runner.
        switch (game.matchType) {
            case TOURNAMENT: TournamentRunner(); break;
            case TAG_TEAM: case TAG_TEAM_STREETFIGHT: TagRunner(); break;
            default: SinglesRunner(); break;
        }
    });
}

TEST(Titles, VacantPrimaryInThePayPerViewMainEventCrownsAWinner) {
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        TempDir dir;
        Headless h("", seed);
        UseRoster({{.name = "EVEN A"}, {.name = "EVEN B"}});
        game.eventKind = 1;
        // Slot 5 is the main event. On a pay-per-view the vacant primary title is put on it, and
        // either even wrestler may win it across the 20 seeds.
        ASSERT_FALSE(RunSlot(h, 5, SINGLES, {1, 2}).halted);
        ASSERT_TRUE(game.matchResult == "EVEN A" || game.matchResult == "EVEN B") << seed;
        EXPECT_EQ(game.primaryChampion, game.matchResult);
        EXPECT_EQ(game.matchLabel, "ECW WORLD HEAVYWEIGHT TITLE MATCH!");
        EXPECT_TRUE(h.Has("HE IS THE NEW ECW WORLD HEAVYWEIGHT CHAMPION!!!"));
        EXPECT_EQ(game.slotResults[5].titleCode, "WO");
        // Nobody held it before: the history is untouched.
        EXPECT_EQ(ReadTitleRecord(kPrimaryHistory).entries[0], "RECORDS NOT AVAILABLE");
        // After slot 5 has run, the match number reads 6.
        EXPECT_EQ(game.matchNumber, 6);
    }
}

TEST(Titles, OnATvShowAVacantTitleIsNotContested) {
    TempDir dir;
    Headless h;
    UseRoster({{.name = "EVEN A"}, {.name = "EVEN B"}});
    game.eventKind = 2;
    // The same main event on a TV show leaves the title vacant and the label "X".
    ASSERT_FALSE(RunSlot(h, 5, SINGLES, {1, 2}).halted);
    EXPECT_EQ(game.primaryChampion, "VACANT");
    EXPECT_EQ(game.matchLabel, "X");
}

TEST(Titles, ChampionAgainstChampionIsForThePrimaryOnly) {
    TempDir dir;
    Headless h;
    UseRoster({{.name = "TOP", .singles = 10}, {.name = "MID", .singles = 0}});
    game.primaryChampion = "TOP";
    game.secondaryChampion = "MID";
    game.eventKind = 1;
    // MID is staged first, yet the header names the holder TOP first. Only the primary title is at
    // stake, not the secondary that MID holds.
    ASSERT_FALSE(RunSlot(h, 2, SINGLES, {2, 1}).halted);
    EXPECT_EQ(game.primaryAtStake, 1);
    EXPECT_EQ(game.secondaryAtStake, 0);
    EXPECT_EQ(game.matchHeader, "TOP VS MID");  // the holder first
    EXPECT_TRUE(h.Has("TOP MAKES A SUCCESSFUL DEFENCE!"));
}

TEST(Titles, AWinThatCannotChangeTheTitleLeavesItAndItsHistory) {
    for (std::uint32_t seed = 1; seed <= 10; ++seed) {
        TempDir dir;
        Headless h("", seed);
        UseRoster({{.name = "CHAMP", .singles = 0}, {.name = "CHALLENGER", .singles = 10}});
        game.secondaryChampion = "CHAMP";
        game.eventKind = 2;
        h.SetScript(NextClicks());
        StageSlot(3, SINGLES, {1, 2});
        LoadParticipants(game.participants);
        // A win by disqualification or count-out, as the finishes mark it.
        game.titleCannotChange = 1;
        ASSERT_FALSE(h.Run([] { SinglesRunner(); }).halted);
        ASSERT_EQ(game.matchResult, "CHALLENGER");
        EXPECT_EQ(game.secondaryChampion, "CHAMP");
        EXPECT_TRUE(h.Has("HOWEVER, TITLES ONLY CHANGE HANDS ON A PIN OR SUBMISSION!"));
        // No title code is written for the slot, and the secondary history keeps its empty marker.
        EXPECT_EQ(game.slotResults[3].titleCode, "");
        EXPECT_EQ(ReadTitleRecord(kSecondaryHistory).entries[0], "RECORDS NOT AVAILABLE");
    }
}

TEST(Titles, ANewChampionPushesTheOldOneIntoTheHistory) {
    TempDir dir;
    Headless h;
    UseRoster({{.name = "OLD CHAMP", .singles = 0}, {.name = "NEW CHAMP", .singles = 10}});
    game.tertiaryChampion = "OLD CHAMP";
    game.eventKind = 2;
    // The streetfight sets the style to STREETFIGHT. The win moves the tertiary title, adds one to
    // the new holder's title count and puts the old holder at the head of the history.
    ASSERT_FALSE(RunSlot(h, 4, SINGLES_STREETFIGHT, {1, 2}).halted);
    EXPECT_EQ(game.tertiaryChampion, "NEW CHAMP");
    EXPECT_EQ(game.roster[2].tertiaryTitles, 1);
    EXPECT_EQ(game.matchStyle, "STREETFIGHT");
    EXPECT_EQ(game.matchHeader, "OLD CHAMP VS NEW CHAMP");
    EXPECT_TRUE(h.Has("WE HAVE A NEW ECW TERTIARY CHAMPION!!!"));
    EXPECT_EQ(ReadTitleRecord(kTertiaryHistory).entries[0], "OLD CHAMP");
    EXPECT_EQ(game.slotResults[4].kind, "1ON1");
    EXPECT_EQ(game.slotResults[4].winner, "NEW CHAMP");
    EXPECT_EQ(game.slotResults[4].loser, "OLD CHAMP");
    EXPECT_EQ(game.slotResults[4].titleCode, "EU");
    EXPECT_EQ(game.roster[2].singlesWins, 1);
    EXPECT_EQ(game.roster[1].singlesLosses, 1);
}

TEST(Titles, TagChampionsAreNamedFirstAndNewChampionsTakeTheBelts) {
    TempDir dir;
    Headless h;
    UseRoster({{.name = "AL A", .tag = 10}, {.name = "BO B", .tag = 10}, {.name = "CY C", .tag = 0, .team = "THE CHAMPS"},
               {.name = "DI D", .tag = 0, .team = "THE CHAMPS"}});
    game.tagTeamName = "THE CHAMPS";
    game.tagChampion1 = "CY C";
    game.tagChampion2 = "DI D";
    game.eventKind = 2;
    // The champions are staged as the second side, yet the header names them first. The new
    // champions share no team, so their team name is formed from their first words, AL & BO.
    ASSERT_FALSE(RunSlot(h, 2, TAG_TEAM, {1, 2, 3, 4}).halted);
    EXPECT_EQ(game.matchHeader, "THE CHAMPS VS AL & BO");
    EXPECT_EQ(game.matchLabel, "ECW TAG TEAM TITLE MATCH!!!");
    EXPECT_EQ(game.matchResult, "AL & BO");
    EXPECT_EQ(game.tagTeamName, "AL & BO");
    EXPECT_EQ(game.tagChampion1, "AL A");
    EXPECT_EQ(game.tagChampion2, "BO B");
    EXPECT_EQ(game.roster[1].tagTitles, 1);
    EXPECT_EQ(ReadTitleRecord(kTagTeamHistory).entries[0], "THE CHAMPS");
    EXPECT_EQ(game.slotResults[2].kind, "2ON2");
    EXPECT_EQ(game.slotResults[2].titleCode, "TA");
}

TEST(Titles, OnlyOneTagChampionInTheMatchIsNoTitleMatch) {
    TempDir dir;
    Headless h;
    UseRoster({{.name = "AL A"}, {.name = "BO B"}, {.name = "CY C"}, {.name = "DI D"}});
    game.tagTeamName = "SOMEBODY";
    game.tagChampion1 = "AL A";
    game.tagChampion2 = "ZED Z";
    game.eventKind = 1;
    // ZED Z is not in the match, so with only AL A holding a belt nothing is at stake and the
    // label stays "X".
    ASSERT_FALSE(RunSlot(h, 1, TAG_TEAM, {1, 2, 3, 4}).halted);
    EXPECT_EQ(game.tagAtStake, 0);
    EXPECT_EQ(game.matchLabel, "X");
}

TEST(Tournament, SemiFinalWinnersMeetInTheFinalForTheVacantTitle) {
    TempDir dir;
    Headless h;
    UseRoster({{.name = "S1 WIN", .singles = 10}, {.name = "S1 LOSE", .singles = 0}, {.name = "S2 LOSE", .singles = 0},
               {.name = "S2 WIN", .singles = 10}});
    game.eventKind = 1;
    // Slot 5's words start as the tournament type, two zero winner rows and four NOBODY rows, for
    // the semi-finals to fill.
    game.card.slots[5].words = {TOURNAMENT, 0, 0, NOBODY, NOBODY, NOBODY, NOBODY};
    ASSERT_FALSE(RunSlot(h, 0, TOURNAMENT, {1, 2}).halted);
    ASSERT_FALSE(RunSlot(h, 1, TOURNAMENT, {3, 4}).halted);
    // The semi-final winners, rows 1 and 4, are written into words 1 and 2 of slot 5.
    EXPECT_EQ(game.card.slots[5].words[1], 1);
    EXPECT_EQ(game.card.slots[5].words[2], 4);
    EXPECT_EQ(game.slotResults[0].finishCode, "S1");
    EXPECT_EQ(game.slotResults[1].finishCode, "S2");
    EXPECT_EQ(game.slotResults[1].kind, "1ON1T");
    // The reference is into slot 5's words, but the row list is built before RunSlot stages slot
    // 5. So staging the final cannot change the rows it receives.
    const auto& words = game.card.slots[5].words;
    ASSERT_FALSE(RunSlot(h, 5, TOURNAMENT, {words[1], words[2]}).halted);
    EXPECT_EQ(game.matchLabel, "TOURNAMENT FINAL FOR THE WORLD TITLE!!!");
    EXPECT_NE(game.matchResult, "DRAW");
    // The final is never drawn, and its winner becomes the primary champion with code WO, as in
    // the vacant main event above.
    EXPECT_EQ(game.primaryChampion, game.matchResult);
    EXPECT_EQ(game.slotResults[5].finishCode, "FI");
    EXPECT_EQ(game.slotResults[5].titleCode, "WO");
    EXPECT_TRUE(h.Has("HE IS NOW THE NEW ECW WORLD HEAVYWEIGHT CHAMPION!!!"));
}

}  // namespace
}  // namespace bn
