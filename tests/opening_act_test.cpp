// The act that opens "WRESTLEMANIA": the welcome, the act drawn, the crowd
// warm-up, the heel commissioner's confrontation with the band, and the
// events that get it.
#include <set>
#include <string>
#include <vector>

#include "booking/event_driver.h"
#include "data/game_state.h"
#include "data/match_types.h"
#include "harness.h"
#include "match_test_util.h"
#include "segment_test_util.h"
#include "show/opening_act.h"

namespace bn {
namespace {

using test::DrawnLine;
using test::Headless;
using test::ManyClicks;
using test::TempDir;

// Holds what one opening act produced: the body lines drawn, whether the confrontation took place,
// and the crowd level afterwards.
struct Act {
    std::vector<DrawnLine> body;
    bool confrontation = false;
    int crowd = 0;
};

// Runs the opening act with plenty of clicks and a fixed cast. The event name must be drawn large,
// and the first small line depends on the side. A heel commissioner is absent from it, while any
// other side has the commissioner in the ring with the commentator.
Act PlayAct(std::uint32_t seed, const char* side, int crowd) {
    Headless h(ManyClicks(), seed);
    game.eventName = "WRESTLEMANIA 16";
    game.commissioner = "MR BOSS";
    game.commissionerSide = side;
    game.faceCommentator = "GOOD TALKER";
    game.crowdLevel = static_cast<std::int16_t>(crowd);
    EXPECT_FALSE(h.Run([] { OpeningAct(); }).halted);
    // The confrontation counts as having happened when the phrase "HAS ENTERED THE RING WITH" was
    // drawn anywhere.
    Act a{test::BodyLinesOf(h), h.Has("HAS ENTERED THE RING WITH"), game.crowdLevel};
    EXPECT_TRUE(h.Has("DrawLargeText 323 50 9/1 CC \"WRESTLEMANIA 16\""));
    EXPECT_TRUE(h.Has(std::string("DrawSmallText 320 100 10/2 CC \"") +
                      (std::string(side) == "HEEL" ? "GOOD TALKER IS IN THE RING...\""
                                                   : "MR BOSS IS IN THE RING WITH GOOD TALKER...\"")));
    // No NEXT button: every line waits for its click, the last one included.
    EXPECT_FALSE(h.Has("\"NEXT\""));
    for (const DrawnLine& d : a.body) EXPECT_TRUE(d.waits) << d.text;
    return a;
}

// With a face commissioner and a crowd of 400, the act always has seven lines at y = 170, 200, …
// 350 and raises the crowd by 20 to 420. Across 40 seeds at least eight different welcome lines
// must appear.
TEST(OpeningAct, TheActWarmsUpTheCrowd) {
    std::set<std::string> acts;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        const Act a = PlayAct(seed, "FACE", 400);
        ASSERT_EQ(a.body.size(), 7U);
        EXPECT_FALSE(a.confrontation);  // never with a face commissioner
        EXPECT_EQ(a.crowd, 420);
        for (int k = 0; k < 7; ++k) EXPECT_EQ(a.body[static_cast<std::size_t>(k)].y, 170 + 30 * k);
        EXPECT_EQ(a.body[0].text, "\"LADIES AND GENTLEMEN...WELCOME TO WRESTLEMANIA!!!\"");
        EXPECT_EQ(a.body[1].text, "\"TO START OFF THE SHOW, PLEASE WELCOME....");
        const std::string& intro = a.body[2].text;
        EXPECT_TRUE(intro.starts_with("...") && intro.ends_with("!!!\"")) << intro;
        const std::string& welcome = a.body[3].text;
        ASSERT_TRUE(welcome.ends_with(" GETS A THUNDEROUS WELCOME FROM THESE FANS!")) << welcome;
        acts.insert(welcome);
        // The closing line goes with the kind of act.
        const std::string& performance = a.body[4].text;
        const std::string& closing = a.body[5].text;
        // The closing line has to match the performance line's subject: SHE, HE, or the band
        // (THEY).
        if (performance.starts_with("SHE ")) {
            EXPECT_EQ(closing, "SHE FINISHES TO A STANDING OVATION!");
        }
        if (performance.starts_with("HE ")) {
            EXPECT_EQ(closing, "HE FINISHES TO THE SOUND OF DEAFENING CHEERS!");
        }
        if (performance == "THE FANS GO CRAZY AS THEY START TO PLAY!") {
            EXPECT_EQ(closing, "THEY FINISH TO A STANDING OVATION!");
        }
        EXPECT_EQ(a.body[6].text, "WHAT A WAY TO START OFF WRESTLEMANIA!!!!");
    }
    EXPECT_GE(acts.size(), 8U);
}

// With a heel commissioner and a crowd of 300, an act other than the band ends at 350 (+50). The
// band brings the confrontation, which adds nine lines at y = 140 to 380 and ends the crowd at 400
// (+100). At least one of the 60 seeds must draw the band.
TEST(OpeningAct, TheHeelCommissionerMeetsTheBandOfTheFirstAct) {
    int confrontations = 0;
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        const Act a = PlayAct(seed, "HEEL", 300);
        const bool band = a.body[3].text == "THE RUSTY NAILS GETS A THUNDEROUS WELCOME FROM THESE FANS!";
        EXPECT_EQ(a.confrontation, band);
        if (!band) {
            EXPECT_EQ(a.crowd, 350);
            continue;
        }
        ++confrontations;
        EXPECT_EQ(a.crowd, 400);
        ASSERT_EQ(a.body.size(), 7U + 9U);
        const std::vector<DrawnLine> c(a.body.begin() + 7, a.body.end());
        for (int k = 0; k < 9; ++k) EXPECT_EQ(c[static_cast<std::size_t>(k)].y, 140 + 30 * k);
        EXPECT_EQ(c[0].text, "MR BOSS : \"THIS IS SOME SORT OF JOKE, RIGHT?\"");
        EXPECT_EQ(c[1].text, "\"SHOULDN'T YOU BE IN A RETIREMENT HOME SOMEWHERE?\"");
        EXPECT_EQ(c[2].text, "WAIT! HE TURNS AROUND...");
        EXPECT_TRUE(c[6].text.ends_with("1......2....3!!"));
        EXPECT_EQ(c[7].text, "THE FANS GO NUTS...THE RUSTY NAILS HAVE PINNED MR BOSS!!");
        EXPECT_EQ(c[8].text, "WRESTLEMANIA IS OFF TO A FLYING START!!");
    }
    EXPECT_GT(confrontations, 0);
}

// The act runs only for event kind 1 when the month's event name matches exactly. A suffix, a
// trailing space, another name, or event kind 2 all leave it out. Months 7 and 8 both carry the
// case name, and every other month is set to OTHER.
TEST(OpeningAct, OnlyAPayPerViewNamedExactlyWrestlemania) {
    struct Case {
        int eventKind;
        const char* name;
        bool act;
    };
    const std::vector<Case> cases = {
        {1, "WRESTLEMANIA", true}, {1, "WRESTLEMANIA 2", false}, {1, "WRESTLEMANIA ", false},
        {1, "SUMMERSLAM", false},  {2, "WRESTLEMANIA", false},
    };
    for (const Case& c : cases) {
        TempDir dir;
        Headless h(ManyClicks(150));
        test::UseRoster({{.name = "A"}, {.name = "B"}, {.name = "C"}, {.name = "D"}});
        game.eventKind = static_cast<std::int16_t>(c.eventKind);
        game.month = c.eventKind == 1 ? 7.0 : 7.25;
        game.eventName = "BIG SHOW";
        game.tvShow1 = "BIG SHOW";
        for (int m = 1; m <= 12; ++m) game.monthlyEvents[static_cast<std::size_t>(m)].name = "OTHER";
        game.monthlyEvents[7].name = c.name;
        game.monthlyEvents[8].name = c.name;
        // Every slot is a singles match between rows 1 and 2, except slot 5, which uses rows 3 and
        // 4. This gives RunEvent a complete card to play through on 150 clicks.
        for (auto& slot : game.card.slots) slot.words = {SINGLES, 1, 2, NOBODY, NOBODY, NOBODY, NOBODY};
        game.card.slots[5].words = {SINGLES, 3, 4, NOBODY, NOBODY, NOBODY, NOBODY};
        game.card.interviewee = 1;
        ASSERT_FALSE(h.Run([] { RunEvent(); }).halted) << c.name;
        EXPECT_EQ(h.Has("WELCOME TO WRESTLEMANIA!!!"), c.act) << c.eventKind << " " << c.name;
    }
}

}  // namespace
}  // namespace bn
