// The card announcement that opens every event: layout, title headers and
// their precedence, the vacant tag titles, the sponsor line and the crowd.
#include <string>
#include <vector>

#include "data/match_types.h"
#include "data/game_state.h"
#include "harness.h"
#include "match_test_util.h"
#include "show/announce.h"

namespace bn {
namespace {

using test::Headless;
using test::TempDir;

constexpr std::int16_t X = NOBODY;

void Card(std::initializer_list<std::array<std::int16_t, 7>> slots, int first) {
    int s = first;
    for (const auto& words : slots) game.card.slots[static_cast<std::size_t>(s++)].words = words;
}

std::string Small(int y, const char* colours, const std::string& text) {
    return "DrawSmallText 320 " + std::to_string(y) + " " + colours + " CC \"" + text + "\"";
}

class Announce : public ::testing::Test {
protected:
    void SetUp() override {
        test::UseRoster({{.name = "P1"}, {.name = "P2"}, {.name = "P3"}, {.name = "P4"}, {.name = "P5"}, {.name = "P6"},
                         {.name = "P7"}, {.name = "P8"}, {.name = "P9"}, {.name = "P10"}, {.name = "P11"}, {.name = "P12"}});
        game.eventKind = 1;
        game.month = 4.0;
        game.eventName = "SPRING BRAWL";
        game.card.interviewee = 12;
        game.currentVenue = 3;
        game.venuePopularity[3] = 77;
    }
    TempDir dir_;
    Headless h_{"click 577 422\n"};
};

TEST_F(Announce, PayPerViewLayoutAndTitlePrecedence) {
    game.primaryChampion = "P4";
    game.tertiaryChampion = "P9";
    game.currentSponsor = 2;
    game.sponsors[2].name = "ACME SODA";
    Card({{SINGLES, 1, 2, X, X, X, X},
          {TAG_TEAM, 5, 6, 7, 8, X, X},
          {BATTLE_ROYAL, X, X, X, X, X, X},
          {SINGLES, 9, 10, X, X, X, X},
          {SINGLES_TRIANGLE, 4, 3, 11, X, X, X},
          {SINGLES, 1, 2, X, X, X, X}},
         0);
    ASSERT_FALSE(h_.Run([] { AnnounceCard(); }).halted);
    EXPECT_EQ(game.month, 4.25);
    EXPECT_EQ(game.crowdLevel, 77);
    EXPECT_TRUE(h_.Has("DrawLargeText 323 50 12/4 CC \"SPRING BRAWL\""));
    EXPECT_TRUE(h_.Has("DrawSmallText 320 75 9/1 CC \"THIS EVENT IS SPONSORED BY ACME SODA\""));
    EXPECT_TRUE(h_.Has(Small(400, "12/4", "PLUS AN INTERVIEW WITH P12")));
    EXPECT_TRUE(h_.Has(Small(350, "12/4", "SINGLES MATCH")));
    EXPECT_TRUE(h_.Has(Small(370, "9/1", "P1 vs P2")));
    // The tag belts are vacant: the first tag match is for them.
    EXPECT_TRUE(h_.Has(Small(300, "10/2", "FOR THE VACANT ECW TAG TEAM TITLES!")));
    EXPECT_TRUE(h_.Has(Small(320, "9/1", "P7 & P8 vs P5 & P6")));
    EXPECT_TRUE(h_.Has(Small(250, "10/2", "BATTLE ROYAL!")));
    // The tertiary champion in slot 3 is announced with the holder first.
    EXPECT_TRUE(h_.Has(Small(200, "10/2", "ECW TERTIARY TITLE MATCH!")));
    EXPECT_TRUE(h_.Has(Small(220, "9/1", "P9 vs P10")));
    // In slot 4 a triangle takes the vacant secondary title over the primary
    // champion in it.
    EXPECT_TRUE(h_.Has(Small(150, "10/2", "FOR THE VACANT ECW TELEVISION TITLE!")));
    EXPECT_TRUE(h_.Has(Small(170, "9/1", "P4 vs P3 vs P11")));
    // A held primary title is not at stake in a main event without its holder.
    EXPECT_TRUE(h_.Has(Small(100, "12/4", "SINGLES MATCH")));
    EXPECT_TRUE(game.feudHero.Empty());
}

TEST_F(Announce, TvShowStartsLowerAndShowsNoSponsor) {
    game.eventKind = 2;
    game.month = 4.25;
    game.currentSponsor = 2;
    game.primaryChampion = "VACANT";
    game.tagTeamName = "VACANT";
    Card({{THREE_WAY_TAG, 1, 2, 3, 4, 5, 6}, {SIX_MAN_TAG, 7, 8, 9, 10, 11, 12}, {SINGLES_STREETFIGHT, 1, 2, X, X, X, X},
          {TOURNAMENT, 3, 4, X, X, X, X}},
         2);
    ASSERT_FALSE(h_.Run([] { AnnounceCard(); }).halted);
    EXPECT_EQ(game.month, 4.5);
    EXPECT_TRUE(h_.Has("DrawSmallText 320 75 12/4 CC \"A ECW TELEVISION SHOW\""));
    EXPECT_FALSE(h_.Has("SPONSORED"));
    EXPECT_TRUE(h_.Has(Small(310, "12/4", "PLUS AN INTERVIEW WITH P12")));
    // Vacant belts are only contested on a pay-per-view.
    EXPECT_TRUE(h_.Has(Small(260, "12/4", "THREE WAY DANCE")));
    EXPECT_TRUE(h_.Has(Small(280, "9/1", "P1 & P2 vs P3 & P4 vs P5 & P6")));
    EXPECT_TRUE(h_.Has(Small(210, "12/4", "SIX MAN TAG TEAM MATCH")));
    EXPECT_TRUE(h_.Has(Small(230, "9/1", "P7'S TEAM vs P10'S TEAM")));
    EXPECT_TRUE(h_.Has(Small(160, "12/4", "SINGLES MATCH")));
    EXPECT_TRUE(h_.Has(Small(110, "10/2", "TOURNAMENT FINAL FOR THE WORLD HEAVYWEIGHT TITLE!!!")));
    EXPECT_TRUE(h_.Has(Small(130, "9/1", "? vs ?")));
}

}  // namespace
}  // namespace bn
