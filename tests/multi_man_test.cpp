// Matches of more than two sides: the triangle and triple threat, the
// three-way tag dance and the six-man tag, the battle royal and the handicap
// matches, each run through its runner.
#include <set>
#include <string>
#include <vector>

#include "data/game_state.h"
#include "data/history.h"
#include "data/match_types.h"
#include "harness.h"
#include "match/participants.h"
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

// Gathers commentary slots 1 through 7 in order and skips the empty ones, so the vector's size is
// the number of lines actually written. Slot 0 is never read, and nothing past slot 7 is gathered;
// Play's check on nextCommentaryLine covers that.
std::vector<std::string> Lines() {
    std::vector<std::string> out;
    for (int k = 1; k <= 7; ++k) {
        if (!game.commentaryLines[static_cast<std::size_t>(k)].Empty()) out.push_back(game.commentaryLines[static_cast<std::size_t>(k)].Str());
    }
    return out;
}

// Searches roster rows from 1 up to rosterEnd for an exact name match. It returns 0 when nobody
// matches, so a result of 0 means the name was not found.
int RowNamed(const std::string& name) {
    for (int r = 1; r < game.rosterEnd; ++r) {
        if (game.roster[static_cast<std::size_t>(r)].name == name) return r;
    }
    return 0;
}

// Stages and runs one slot with enough clicks for its screen.
void Play(Headless& h, int slot, int type, std::vector<int> rows) {
    // Twelve clicks are scripted before staging so that each screen wait in the runner has a click
    // to take. A run that finishes without halting is asserted below.
    h.SetScript(NextClicks(12));
    StageSlot(slot, type, rows);
    // Only the battle royal skips loading participants, and it is staged with an empty row list.
    // Every other type copies its staged rows into the participant list before the runner starts.
    if (type != BATTLE_ROYAL) LoadParticipants(game.participants);
    // The lambda captures type by value. The triangle and the triple threat share one runner. Any
    // type not named here, including both handicap kinds, goes to HandicapRunner with its type.
    const auto r = h.Run([type] {
        switch (type) {
            case SINGLES_TRIANGLE: case TRIPLE_THREAT: TripleThreatRunner(); break;
            case THREE_WAY_TAG: ThreeWayTagRunner(); break;
            case SIX_MAN_TAG: SixManRunner(); break;
            case BATTLE_ROYAL: BattleRoyalRunner(); break;
            default: HandicapRunner(type); break;
        }
    });
    ASSERT_FALSE(r.halted);
    // nextCommentaryLine is one past the last line written. Seven lines leave it at 8, so a value
    // of 9 or more means an eighth line was written.
    ASSERT_LT(game.nextCommentaryLine, 9) << "more than seven lines";
}

// All three share singles rating 6, so any of them can win depending on the seed.
const std::vector<Crafted> kThree = {{.name = "ANN A", .singles = 6}, {.name = "BEN B", .singles = 6}, {.name = "CAL C", .singles = 6}};

// Both three-man types run over 40 seeds each. Every iteration gets a fresh TempDir and Headless,
// so records start at zero. Event kind 2 is not the pay-per-view kind, so no title is on the line.
TEST(ThreeMan, NeverADrawAndTheRecordsOfAllThree) {
    for (int type : {SINGLES_TRIANGLE, TRIPLE_THREAT}) {
        for (std::uint32_t seed = 1; seed <= 40; ++seed) {
            TempDir dir;
            Headless h("", seed);
            UseRoster(kThree);
            game.eventKind = 2;
            Play(h, 3, type, {1, 2, 3});
            const std::string winner = game.matchResult.Str();
            ASSERT_NE(winner, "DRAW");
            const std::vector<std::string> lines = Lines();
            ASSERT_FALSE(lines.empty());
            if (type == TRIPLE_THREAT) {
                EXPECT_EQ(lines.back(), winner + " WINS THE TRIPLE THREAT MATCH!") << seed;
                EXPECT_EQ(game.slotResults[3].kind, "THREAT");
            } else {
                EXPECT_EQ(lines.back(), winner + " WINS THE MATCH!") << seed;
                EXPECT_EQ(game.slotResults[3].kind, "1ON1ON1");
            }
            // Across the three rows there must be exactly one singles win and two singles losses.
            // The winner gets 15 year points and each loser gets -5. The slot result then needs
            // three distinct names in winner, loser and extra.
            int wins = 0, losses = 0;
            for (int r = 1; r <= 3; ++r) {
                const RosterEntry& e = game.roster[static_cast<std::size_t>(r)];
                wins += e.singlesWins;
                losses += e.singlesLosses;
                if (e.name == winner) {
                    EXPECT_EQ(e.singlesWins, 1);
                    EXPECT_EQ(e.yearPoints, 15);
                } else {
                    EXPECT_EQ(e.singlesLosses, 1) << e.name.Str();
                    EXPECT_EQ(e.yearPoints, -5);
                }
            }
            EXPECT_EQ(wins, 1);
            EXPECT_EQ(losses, 2);
            EXPECT_EQ(game.slotResults[3].winner, winner);
            EXPECT_NE(game.slotResults[3].loser, winner);
            EXPECT_NE(game.slotResults[3].extra, winner);
            EXPECT_NE(game.slotResults[3].extra, game.slotResults[3].loser);
        }
    }
}

// ANN A holds the secondary title. She is staged first but listed second in the header. BEN B,
// rated 10 against two zero ratings, takes the title. Her name becomes the first history entry,
// and his row gains one secondary title.
TEST(ThreeMan, TheHolderStandsInTheMiddleAndAVacantTitleIsFilled) {
    TempDir dir;
    Headless h;
    UseRoster({{.name = "ANN A", .singles = 0}, {.name = "BEN B", .singles = 10}, {.name = "CAL C", .singles = 0}});
    game.secondaryChampion = "ANN A";
    game.eventKind = 2;
    Play(h, 2, TRIPLE_THREAT, {1, 2, 3});
    EXPECT_EQ(game.matchHeader, "BEN B VS ANN A VS CAL C");
    EXPECT_EQ(game.matchLabel, "ECW TELEVISION TITLE MATCH!!!");
    EXPECT_EQ(game.secondaryChampion, "BEN B");
    EXPECT_EQ(Lines().back(), "WE HAVE A NEW ECW TELEVISION CHAMPION!!!");
    EXPECT_EQ(ReadTitleRecord(kSecondaryHistory).entries[0], "ANN A");
    EXPECT_EQ(game.roster[2].secondaryTitles, 1);

    // A vacant primary title in the pay-per-view main event goes to the winner.
    game.eventKind = 1;
    // The same harness and roster run again in slot 5 with event kind 1. The primary title was
    // never assigned, so it is vacant, and whoever wins the triangle becomes champion with title
    // code WO.
    Play(h, 5, SINGLES_TRIANGLE, {1, 2, 3});
    EXPECT_EQ(game.matchHeader, "ANN A VS CAL C VS BEN B");
    EXPECT_EQ(game.primaryChampion, game.matchResult);
    EXPECT_EQ(Lines().back(), "WE HAVE A BRAND NEW ECW WORLD HEAVYWEIGHT CHAMPION!!!");
    EXPECT_EQ(game.slotResults[5].titleCode, "WO");
}

// Three pairs with tag ratings 9 (ALPHA), 1 (BETA) and 5 (GAMMA). The gaps are wide enough that
// the elimination order is fixed for every seed.
const std::vector<Crafted> kSixTeams = {
    {.name = "A1", .tag = 9, .team = "ALPHA"}, {.name = "A2", .tag = 9, .team = "ALPHA"},
    {.name = "B1", .tag = 1, .team = "BETA"},  {.name = "B2", .tag = 1, .team = "BETA"},
    {.name = "C1", .tag = 5, .team = "GAMMA"}, {.name = "C2", .tag = 5, .team = "GAMMA"}};

// Over 30 seeds the match always produces seven lines. ALPHA rows 1 and 2 each get one tag win and
// +10 year points. The other four rows each get one tag loss and -5, whether their side went out
// first or finished second.
TEST(ThreeWayTag, SevenLinesAndEveryWrestlersRecord) {
    std::set<std::string> firstOut;
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
        TempDir dir;
        Headless h("", seed);
        UseRoster(kSixTeams);
        game.eventKind = 2;
        Play(h, 4, THREE_WAY_TAG, {1, 2, 3, 4, 5, 6});
        EXPECT_EQ(Lines().size(), 7u) << seed;
        // The weakest side always goes first here; the strongest always wins.
        EXPECT_EQ(game.slotResults[4].extra, "BETA") << seed;
        EXPECT_EQ(game.matchResult, "ALPHA") << seed;
        EXPECT_EQ(game.runnerUp, "GAMMA");
        EXPECT_EQ(Lines().back(), "ALPHA WIN THE MATCH!");
        for (int r : {1, 2}) {
            EXPECT_EQ(game.roster[static_cast<std::size_t>(r)].tagWins, 1);
            EXPECT_EQ(game.roster[static_cast<std::size_t>(r)].yearPoints, 10);
        }
        for (int r : {3, 4, 5, 6}) {
            EXPECT_EQ(game.roster[static_cast<std::size_t>(r)].tagLosses, 1);
            EXPECT_EQ(game.roster[static_cast<std::size_t>(r)].yearPoints, -5);
        }
        firstOut.insert(game.slotResults[4].extra);
    }
}

// GAMMA holds the tag titles and is listed in the middle of the header. ALPHA wins and takes over
// both the team name and the first champion slot. GAMMA is written as the first tag team history
// entry, and the slot gets title code TA.
TEST(ThreeWayTag, ChampionsInTheMiddleAndNewChampions) {
    TempDir dir;
    Headless h;
    UseRoster(kSixTeams);
    game.tagTeamName = "GAMMA";
    game.tagChampion1 = "C1";
    game.tagChampion2 = "C2";
    game.eventKind = 2;
    Play(h, 4, THREE_WAY_TAG, {1, 2, 3, 4, 5, 6});
    EXPECT_EQ(game.matchHeader, "ALPHA VS GAMMA VS BETA");
    EXPECT_EQ(game.matchLabel, "ECW TAG TEAM TITLE MATCH!");
    EXPECT_EQ(Lines().size(), 7u);
    EXPECT_EQ(Lines().back(), "ALPHA ARE THE NEW ECW TAG TEAM CHAMPIONS!!!");
    EXPECT_EQ(game.tagTeamName, "ALPHA");
    EXPECT_EQ(game.tagChampion1, "A1");
    EXPECT_EQ(ReadTitleRecord(kTagTeamHistory).entries[0], "GAMMA");
    EXPECT_EQ(game.slotResults[4].titleCode, "TA");
}

// Six wrestlers share tag rating 5 and have no team names, so each side is named after its first
// member plus "'S TEAM". Across 60 seeds a win for each side and a draw must all occur. A draw
// keeps side A as winner and side B as loser, with DRAW in extra, and gives all six a tag draw.
TEST(SixMan, TeamsAndADrawRecordedWithBothSides) {
    std::set<std::string> results;
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        TempDir dir;
        Headless h("", seed);
        UseRoster({{.name = "A1", .tag = 5}, {.name = "A2", .tag = 5}, {.name = "A3", .tag = 5},
                   {.name = "B1", .tag = 5}, {.name = "B2", .tag = 5}, {.name = "B3", .tag = 5}});
        game.eventKind = 2;
        Play(h, 2, SIX_MAN_TAG, {1, 2, 3, 4, 5, 6});
        EXPECT_EQ(game.matchHeader, "A1'S TEAM VS B1'S TEAM");
        EXPECT_EQ(game.slotResults[2].kind, "3ON3");
        results.insert(game.matchResult.Str());
        if (game.matchResult == "DRAW") {
            EXPECT_EQ(game.slotResults[2].winner, "A1'S TEAM");
            EXPECT_EQ(game.slotResults[2].loser, "B1'S TEAM");
            EXPECT_EQ(game.slotResults[2].extra, "DRAW");
            for (int r = 1; r <= 6; ++r) EXPECT_EQ(game.roster[static_cast<std::size_t>(r)].tagDraws, 1);
        }
    }
    EXPECT_EQ(results, (std::set<std::string>{"A1'S TEAM", "B1'S TEAM", "DRAW"}));
}

// Ratings 9 and 8 are within a point of each other, and the four others are at 2. Whichever big
// entrant is ranked first wins. Because BIG TWO holds the title it is not at stake, and the label
// is X. The card score stays at 5, and the winner gets one singles win and 20 year points.
TEST(BattleRoyal, HighestRatingWinsUnlessWithinAPoint) {
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        TempDir dir;
        Headless h("", seed);
        // Two of rating 9 and 8 can beat each other; everybody else is far below.
        std::vector<Crafted> roster = {{.name = "BIG ONE", .singles = 9}, {.name = "BIG TWO", .singles = 8}};
        for (int k = 3; k <= 6; ++k) roster.push_back({.name = "SMALL " + std::to_string(k), .singles = 2});
        UseRoster(roster);
        game.primaryChampion = "BIG TWO";
        game.eventKind = 1;
        game.basedOn = "WWF";
        game.initials = "WWF";
        // The chained assignment sets the card score to 5 and keeps that value to compare with
        // after the match.
        const std::int16_t scoreBefore = game.cardScore = 5;
        Play(h, 5, BATTLE_ROYAL, {});
        EXPECT_TRUE(game.matchParticipants[1].name == "BIG ONE" || game.matchParticipants[1].name == "BIG TWO");
        EXPECT_EQ(game.slotResults[5].winner, game.matchParticipants[1].name.Str());
        EXPECT_EQ(game.matchHeader, "WWF ROYAL RUMBLE");
        EXPECT_EQ(game.matchLabel, "X");  // the title is held: not at stake
        EXPECT_EQ(game.primaryChampion, "BIG TWO");
        EXPECT_EQ(game.matchQuality, "EXTREMELY POOR");
        EXPECT_EQ(game.matchTime.View().substr(0, 3), "29:");
        EXPECT_EQ(game.cardScore, scoreBefore);
        EXPECT_EQ(game.slotResults[5].kind, "RUMBLE");
        const int winner = RowNamed(game.matchParticipants[1].name.Str());
        ASSERT_GT(winner, 0);
        EXPECT_EQ(game.roster[static_cast<std::size_t>(winner)].singlesWins, 1);
        EXPECT_EQ(game.roster[static_cast<std::size_t>(winner)].yearPoints, 20);
        EXPECT_EQ(Lines().size(), 6u);
    }
}

// All six are rated 5. The seed is fixed at 3, and the drawn rows are copied before ranking. Every
// rating is then reset to 5, so all are equal, and RankEntrants must keep ratings non-increasing
// while leaving tied entrants in their drawn order.
TEST(BattleRoyal, EqualRatingsGoToTheFirstDrawnAndAVacantTitleIsFilled) {
    TempDir dir;
    Headless h;
    std::vector<Crafted> roster;
    for (int k = 1; k <= 6; ++k) roster.push_back({.name = "EQUAL " + std::to_string(k), .singles = 5});
    UseRoster(roster);
    game.eventKind = 1;
    // Every entrant gets the same bonus when the draws agree; whatever they
    // are, the ranking keeps the drawn order among equals.
    SetRandomSeed(3);
    DrawEntrants();
    const auto drawn = game.entrantRows;
    for (int i = 1; i <= 6; ++i) game.matchParticipants[static_cast<std::size_t>(i)].singlesRating = 5;
    RankEntrants();
    for (int i = 1; i < 6; ++i) {
        const auto& a = game.matchParticipants[static_cast<std::size_t>(i)];
        const auto& b = game.matchParticipants[static_cast<std::size_t>(i + 1)];
        ASSERT_GE(a.singlesRating, b.singlesRating);
        if (a.singlesRating == b.singlesRating) {
            // Among equals the one drawn earlier stays ahead.
            int pa = 0, pb = 0;
            for (int k = 1; k <= 6; ++k) {
                if (drawn[static_cast<std::size_t>(k)] == game.entrantRows[static_cast<std::size_t>(i)]) pa = k;
                if (drawn[static_cast<std::size_t>(k)] == game.entrantRows[static_cast<std::size_t>(i + 1)]) pb = k;
            }
            EXPECT_LT(pa, pb);
        }
    }
    // Index 0 of entrantRows is skipped. The six drawn rows must be distinct.
    std::set<int> rows(drawn.begin() + 1, drawn.end());
    EXPECT_EQ(rows.size(), 6u);

    // With event kind 1 and no primary champion set, the title is at stake. The first-ranked
    // participant becomes champion, the match gets a seventh line announcing it, and the slot gets
    // title code WO.
    Play(h, 5, BATTLE_ROYAL, {});
    EXPECT_EQ(game.matchLabel, "ECW WORLD HEAVYWEIGHT TITLE MATCH!!!");
    EXPECT_EQ(game.primaryChampion, game.matchParticipants[1].name);
    EXPECT_EQ(Lines().size(), 7u);
    EXPECT_EQ(Lines().back(), "HE BECAME THE NEW ECW WORLD HEAVYWEIGHT CHAMPION!");
    EXPECT_EQ(game.slotResults[5].titleCode, "WO");
}

// Eight unrated wrestlers, with W3 injured and W7 on leave. Taking rows 3 and 7 out leaves exactly
// six, so for every seed the six distinct drawn rows must be exactly rows 1, 2, 4, 5, 6 and 8.
TEST(BattleRoyal, NeverDrawsTheInjuredOrTheWrestlerOnLeave) {
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
        TempDir dir;
        Headless h("", seed);
        std::vector<Crafted> roster;
        for (int k = 1; k <= 8; ++k) roster.push_back({.name = Joined("W", std::to_string(k))});
        UseRoster(roster);
        game.injuredName = "W3";
        game.onLeaveName = "W7";
        DrawEntrants();
        std::set<int> rows;
        for (int i = 1; i <= 6; ++i) {
            const int row = game.participants[static_cast<std::size_t>(i)];
            EXPECT_NE(row, 3);
            EXPECT_NE(row, 7);
            rows.insert(row);
        }
        EXPECT_EQ(rows.size(), 6u);
    }
}

// One harness and roster run twenty handicap matches. Each one is reseeded, and LONER must win all
// of them. His row then shows 20 tag wins and no singles wins, so a handicap result counts as a
// tag record. Each partner appears in the header by the first word of their name.
TEST(Handicap, OneAgainstTwoAndTwoAgainstThree) {
    TempDir dir;
    Headless h;
    UseRoster({{.name = "LONER", .singles = 10, .tag = 4}, {.name = "P1 X", .tag = 4}, {.name = "P2 Y", .tag = 4},
               {.name = "Q1", .tag = 5}, {.name = "Q2", .tag = 5}});
    game.eventKind = 2;
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        SetRandomSeed(seed);
        Play(h, 3, HANDICAP_ONE_ON_TWO, {1, 2, 3});
        ASSERT_EQ(game.matchResult, "LONER");
    }
    EXPECT_EQ(game.matchLabel, "HANDICAP MATCH!");
    EXPECT_EQ(game.matchHeader, "LONER VS P1 & P2");
    EXPECT_EQ(game.slotResults[3].kind, "2ON1");
    EXPECT_EQ(game.slotResults[3].loser, "P1 & P2");
    EXPECT_EQ(game.roster[1].tagWins, 20);
    EXPECT_EQ(game.roster[1].singlesWins, 0);

    // Rows 4 and 5 form the pair, and rows 1 to 3 form the team named after its first member,
    // LONER. Only a non-empty result is required here.
    Play(h, 4, HANDICAP_TWO_ON_THREE, {4, 5, 1, 2, 3});
    EXPECT_EQ(game.matchHeader, "Q1 & Q2 VS LONER'S TEAM");
    EXPECT_EQ(game.slotResults[4].kind, "3ON2");
    EXPECT_FALSE(game.matchResult.Empty());
}

}  // namespace
}  // namespace bn
