// The card announcement that opens every event: layout, title headers and
// their precedence, the vacant tag titles, the sponsor line and the crowd.
#include <string>
#include <vector>

#include "data/match_types.h"
#include "data/game_state.h"
#include "harness.h"
#include "match/runners.h"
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

// A singles or three-man match is announced for the title its runner puts at
// stake: on a pay-per-view the vacant title of the slot comes before a
// champion in the match, as in the match itself.
TEST_F(Announce, ASinglesTypeMatchIsAnnouncedForTheTitleItIsFoughtFor) {
    struct Case {
        const char* what;
        int eventKind, slot, type;
        std::vector<int> rows;
        const char *primary, *secondary, *tertiary;
        std::string header, names;  // an empty header: no title
        std::string title;            // the full name of the title, as in the header
    };
    const Case cases[] = {
        {"champion in slot 4, the secondary title vacant", 1, 4, SINGLES, {1, 2}, "P1", "VACANT", "P9",
         "FOR THE VACANT ECW TELEVISION TITLE!", "P2 vs P1", "TELEVISION"},
        {"streetfight of champions in slot 3, the tertiary title vacant", 1, 3, SINGLES_STREETFIGHT, {2, 1}, "P2",
         "P1", "VACANT", "FOR THE VACANT ECW TERTIARY TITLE!", "P1 vs P2", "TERTIARY"},
        {"champion in slot 4, the secondary title held", 1, 4, SINGLES, {1, 2}, "P1", "P9", "P10",
         "ECW WORLD HEAVYWEIGHT TITLE MATCH!", "P1 vs P2", "WORLD HEAVYWEIGHT"},
        {"champion in slot 4 of a TV show, the secondary title vacant", 2, 4, SINGLES, {1, 2}, "P2", "VACANT", "P9",
         "ECW WORLD HEAVYWEIGHT TITLE MATCH!", "P2 vs P1", "WORLD HEAVYWEIGHT"},
        {"secondary champion in the main event, the primary title vacant", 1, 5, SINGLES, {1, 2}, "VACANT", "P1",
         "P9", "FOR THE VACANT ECW WORLD HEAVYWEIGHT TITLE!", "P2 vs P1", "WORLD HEAVYWEIGHT"},
        {"secondary and tertiary champions, no vacant title in the slot", 1, 2, SINGLES, {2, 1}, "VACANT", "P1",
         "P2", "ECW TELEVISION TITLE MATCH!", "P1 vs P2", "TELEVISION"},
        {"no champion", 1, 4, SINGLES, {1, 2}, "P9", "P10", "P11", "", "P1 vs P2", ""},
        {"triangle with the primary champion in slot 4, the secondary title vacant", 1, 4, SINGLES_TRIANGLE,
         {3, 1, 2}, "P1", "VACANT", "P9", "FOR THE VACANT ECW TELEVISION TITLE!", "P3 vs P1 vs P2", "TELEVISION"},
        {"triple threat with the tertiary champion", 2, 3, TRIPLE_THREAT, {1, 2, 3}, "P9", "P10", "P3",
         "ECW TERTIARY TITLE MATCH!", "P3 vs P2 vs P1", "TERTIARY"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game.eventKind = static_cast<std::int16_t>(c.eventKind);
        game.primaryChampion = c.primary;
        game.secondaryChampion = c.secondary;
        game.tertiaryChampion = c.tertiary;
        game.card = {};
        game.card.interviewee = 12;
        std::array<std::int16_t, 7> words{};
        words.fill(X);
        words[0] = static_cast<std::int16_t>(c.type);
        for (std::size_t i = 0; i < c.rows.size(); ++i) words[i + 1] = static_cast<std::int16_t>(c.rows[i]);
        game.card.slots[static_cast<std::size_t>(c.slot)].words = words;
        h_.ClearTranscript();
        h_.SetScript("click 577 422\n");
        ASSERT_FALSE(h_.Run([] { AnnounceCard(); }).halted);
        // The only match on the card: its intro takes the first place.
        const int y = c.eventKind == 1 ? 350 : 260;
        if (c.header.empty()) {
            EXPECT_TRUE(h_.Has(Small(y, "12/4", "SINGLES MATCH")));
        } else {
            EXPECT_TRUE(h_.Has(Small(y, "10/2", c.header))) << h_.Transcript();
        }
        EXPECT_TRUE(h_.Has(Small(y + 20, "9/1", c.names)));

        // The match itself is fought for the title announced.
        h_.SetScript(test::NextClicks());
        test::StageSlot(c.slot, c.type, c.rows);
        LoadParticipants(game.participants);
        ASSERT_FALSE(h_.Run([&c] { c.rows.size() == 2 ? SinglesRunner() : TripleThreatRunner(); }).halted);
        if (c.title.empty()) {
            EXPECT_EQ(game.matchLabel, "X");
        } else {
            EXPECT_EQ(game.matchLabel.View().substr(0, c.title.size() + 10), "ECW " + c.title + " TITLE");
        }
    }
}

}  // namespace
}  // namespace bn
