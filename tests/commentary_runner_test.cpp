// Whole matches told through their runners: the commentary fits the match
// screen's seven lines and is shown on every match screen of a card.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "data/match_types.h"
#include "data/game_state.h"
#include "data/history.h"
#include "harness.h"
#include "match/match_screen.h"
#include "match/narrate.h"
#include "match/participants.h"
#include "match/result.h"
#include "match/runners.h"
#include "match_test_util.h"

namespace bn {
namespace {

using test::CraftRoster;
using test::Stage;

// Eight wrestlers of one standing and both alignments, so that rivals can run
// in, with submission moves, weapons and an interfering manager.
void CraftCardRoster() {
    CraftRoster({
        {.name = "ACE FACE", .nickname = "ACE", .singles = 6, .tag = 6, .style = 10, .primarySubmission = true,
         .tapsOut = false},
        {.name = "BIG HEEL", .nickname = "BIG", .disposition = "HEEL", .style = 6, .weapon = "CHAIR"},
        {.name = "CAT FACE", .nickname = "CAT", .style = 9, .speed = 9, .primary = "SHOOTING STAR",
         .primaryTopRope = true},
        {.name = "DOG HEEL", .nickname = "DOG", .disposition = "HEEL", .singles = 6, .style = 5,
         .manager = "THE BOSS", .managerInterferes = true},
        {.name = "EEL FACE", .nickname = "EEL", .style = 7, .technical = 9, .secondarySubmission = true},
        {.name = "FOX HEEL", .nickname = "FOX", .disposition = "HEEL", .style = 8, .brawling = 9},
        {.name = "GNU BOTH", .nickname = "GNU", .disposition = "BOTH", .team = "HORNS", .stable = "ZOO"},
        {.name = "HOG BOTH", .nickname = "HOG", .disposition = "BOTH", .team = "HORNS", .stable = "ZOO"},
    });
}

void SetUpPromotion() {
    game.eventKind = 1;
    game.basedOn = "WWF";
    game.initials = "BNW";
    game.cheatCode = "???";
    game.hurtWrestler = " ";
    game.eventName = "TEST MANIA";
    game.titleNames[0] = {"WORLD HEAVYWEIGHT", "WORLD"};
    game.titleNames[1] = {"TELEVISION", "TV"};
    game.titleNames[2] = {"EUROPEAN", "EURO"};
    game.titleNames[3] = {"WORLD TAG TEAM", "TAG"};
    game.primaryChampion = "ACE FACE";
    game.secondaryChampion = "VACANT";
    game.tertiaryChampion = "CAT FACE";
    game.tagTeamName = "VACANT";
    game.tagChampion1 = "VACANT";
    game.tagChampion2 = "VACANT";
}

// Stages one match as the event driver does and runs it: through its runner
// for the types that have one, else by result and narration alone.
void RunCovered(int type, const std::vector<int>& rows, int slot, int gimmick = 0) {
    game.matchNumber = static_cast<std::int16_t>(slot);
    Stage(type, rows);
    game.gimmick = static_cast<std::int16_t>(gimmick);
    game.primaryAtStake = game.secondaryAtStake = game.tertiaryAtStake = game.tagAtStake = 0;
    game.titleCannotChange = 0;
    game.nextCommentaryLine = 1;
    switch (type) {
        case SINGLES: case SINGLES_STREETFIGHT: SinglesRunner(); break;
        case TOURNAMENT: TournamentRunner(); break;
        case TAG_TEAM: case TAG_TEAM_STREETFIGHT: TagRunner(); break;
        default:
            ClearCommentary();
            game.matchResult = DecideResult();
            NarrateMatch();
            break;
    }
}

std::string Clicks(int n) {
    std::string script;
    for (int i = 0; i < n; ++i) script += "click 577 422\n";
    return script;
}

TEST(CommentaryRunners, NoMatchPutsMoreThanSevenLines) {
    test::TempDir dir;
    test::Headless headless(Clicks(8000));
    CraftCardRoster();
    ResetTitleHistory('E');
    struct Variant {
        int type;
        std::vector<int> rows;
        int slot;
        int gimmick;
        bool vacantTitles;
    };
    const Variant variants[] = {
        {SINGLES, {1, 2}, 2, 0, false},             // the primary title at stake
        {SINGLES, {3, 4}, 1, 0, false},             // the tertiary title at stake
        {SINGLES, {5, 6}, 5, 0, true},              // main event for the vacant primary title
        {SINGLES, {2, 6}, 4, 0, false},             // no title
        {SINGLES_STREETFIGHT, {1, 4}, 2, 0, false},
        {SINGLES_STREETFIGHT, {3, 6}, 2, 1, false},
        {SINGLES_STREETFIGHT, {5, 2}, 2, 2, false},
        {SINGLES_STREETFIGHT, {1, 6}, 2, 3, false},
        {SINGLES_STREETFIGHT, {3, 4}, 2, 4, false},
        {TOURNAMENT, {1, 2}, 0, 0, false},
        {TOURNAMENT, {3, 4}, 5, 0, true},           // the final for the vacant primary title
        {TAG_TEAM, {1, 3, 2, 4}, 2, 0, true},       // for the vacant belts
        {TAG_TEAM, {7, 8, 5, 6}, 3, 0, false},      // the champions defend
        {TAG_TEAM, {1, 2, 3, 4}, 3, 0, false},
        {TAG_TEAM_STREETFIGHT, {5, 6, 7, 8}, 2, 0, false},
        {SIX_MAN_TAG, {1, 3, 5, 2, 4, 6}, 2, 0, false},
        {HANDICAP_ONE_ON_TWO, {1, 2, 4}, 2, 0, false},
        {HANDICAP_TWO_ON_THREE, {1, 3, 2, 4, 6}, 2, 0, false},
    };
    int longest = 0;
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        for (const Variant& v : variants) {
            test::Seed(seed);
            SetUpPromotion();
            game.basedOn = seed % 3 == 0 ? "ECW" : "WWF";
            game.feudHero = seed % 5 == 0 ? "SOMEBODY" : "";
            game.cheatCode = seed % 7 == 0 ? "BORIS" : "???";
            if (v.vacantTitles) {
                game.primaryChampion = "VACANT";
            } else {
                game.tagTeamName = "HORNS";
                game.tagChampion1 = "GNU BOTH";
                game.tagChampion2 = "HOG BOTH";
            }
            const auto run = headless.Run([&] { RunCovered(v.type, v.rows, v.slot, v.gimmick); });
            ASSERT_FALSE(run.halted) << "type " << v.type;
            const int lines = game.nextCommentaryLine - 1;
            EXPECT_GE(lines, 5) << "type " << v.type << " seed " << seed;
            EXPECT_LE(lines, 7) << "type " << v.type << " seed " << seed;
            for (int k = 1; k <= std::min(lines, 7); ++k) {
                EXPECT_FALSE(game.commentaryLines[static_cast<std::size_t>(k)].Empty());
            }
            longest = std::max(longest, lines);
        }
    }
    // The longest commentaries (a run-in in a title match) fill the buffer.
    EXPECT_EQ(longest, 7);
}

TEST(CommentaryRunners, PayPerViewShowsCommentaryOnEveryMatchScreen) {
    test::TempDir dir;
    // On every screen: six clicks outside NEXT reveal the lines, a shot, NEXT.
    std::string script;
    for (int slot = 0; slot < 6; ++slot) {
        for (int i = 0; i < 6; ++i) script += "click 300 300\n";
        script += "shot slot" + std::to_string(slot) + ".png\nclick 577 422\n";
    }
    test::Headless headless(script, 4);
    CraftCardRoster();
    ResetTitleHistory('E');
    SetUpPromotion();
    game.primaryChampion = "VACANT";
    const auto run = headless.Run([] {
        RunCovered(SINGLES, {1, 2}, 0);
        RunCovered(TAG_TEAM, {1, 3, 2, 4}, 1);
        RunCovered(SINGLES_STREETFIGHT, {5, 6}, 2, 1);
        RunCovered(TAG_TEAM_STREETFIGHT, {5, 6, 7, 8}, 3);
        RunCovered(SINGLES_STREETFIGHT, {3, 4}, 4);
        RunCovered(SINGLES, {2, 5}, 5);
    });
    ASSERT_FALSE(run.halted);

    // Split the transcript into match screens and count the lines drawn on each.
    std::vector<std::vector<std::string>> screens;
    for (const std::string& line : headless.Lines()) {
        if (line.find("\"CLICK MOUSE TO ADVANCE\"") != std::string::npos) screens.emplace_back();
        if (!screens.empty() && line.find("DrawSmallText 50 ") != std::string::npos &&
            line.find("\"* ") != std::string::npos) {
            screens.back().push_back(line);
        }
    }
    ASSERT_EQ(screens.size(), 6u);
    for (std::size_t s = 0; s < screens.size(); ++s) {
        EXPECT_GE(screens[s].size(), 5u) << "slot " << s;
        EXPECT_LE(screens[s].size(), 7u) << "slot " << s;
        EXPECT_TRUE(std::filesystem::exists("slot" + std::to_string(s) + ".png"));
    }
    // The main event filled the vacant primary title; the ladder match was recorded as a gimmick.
    EXPECT_NE(screens[5].back().find("CHAMPION!!!"), std::string::npos) << screens[5].back();
    EXPECT_EQ(game.slotResults[2].finishCode, "GIMMICK");
    EXPECT_EQ(game.slotResults[2].extra, "LADDE");
}

}  // namespace
}  // namespace bn
