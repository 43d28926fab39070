// The frame shared by the storyline segments: layouts, pacing, crowd words and
// shifts, and the random gimmick match's announcement.
#include <set>
#include <string>
#include <vector>

#include "booking/event_driver.h"
#include "data/game_state.h"
#include "data/match_types.h"
#include "harness.h"
#include "kit/kit.h"
#include "match_test_util.h"
#include "segment_test_util.h"
#include "show/angle_frame.h"

namespace bn {
namespace {

using test::DrawnLine;
using test::Headless;
using test::ManyClicks;
using test::TempDir;

// The table checks each power against both functions, and their bands differ. Power 6 already
// reads EXCITED but still lowers the crowd by 30. The raise starts only at 7, and 9 and 10 share
// the largest raise of 50.
TEST(AngleFrame, CrowdWordAndShiftUseTheirOwnBands) {
    struct Case {
        int power;
        const char* word;
        int shift;
    };
    const std::vector<Case> cases = {
        {0, "ASLEEP, MAYBE COMATOSE", -30}, {3, "ASLEEP, MAYBE COMATOSE", -30}, {4, "BORED", -30},
        {5, "BORED", -30},  {6, "EXCITED", -30}, {7, "EXCITED", 30}, {8, "RED HOT", 30},
        {9, "WHITE HOT", 50}, {10, "WHITE HOT", 50},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CrowdWord(c.power), c.word) << c.power;
        // Each case resets the level to 200, so the expected value is simply 200 plus the shift. A
        // shift of at most 50 either way leaves it well inside the clamp.
        game.crowdLevel = 200;
        ShiftCrowd(c.power);
        EXPECT_EQ(game.crowdLevel, 200 + c.shift) << c.power;
    }
    // The level stays within 0..420.
    game.crowdLevel = 400;
    // 400 + 50 would be 450, which is clamped to the top of 420.
    ShiftCrowd(9);
    EXPECT_EQ(game.crowdLevel, 420);
    game.crowdLevel = 10;
    // 10 - 30 would be -20, which is clamped to 0.
    ShiftCrowd(6);
    EXPECT_EQ(game.crowdLevel, 0);
    game.crowdLevel = 390;
    // RaiseCrowd clamps in the same way: 390 + 50 gives 420, not 440.
    RaiseCrowd(50);
    EXPECT_EQ(game.crowdLevel, 420);
}

// For each frame, the test checks the labels drawn after the heading, and the y of the first body
// line and the spacing of the next ones.
TEST(AngleFrame, LayoutsAndPacing) {
    struct Case {
        const char* name;
        SegmentBody (*frame)();
        std::vector<std::string> labels;   // "x y colours text"
        int firstY, step;
    };
    const std::vector<Case> cases = {
        {"storyline", [] { return StorylineFrame(); }, {"40 140 12/4 REMARKS :"}, 140, 30},
        {"ring", [] { return RingFrame(8); }, {"40 140 12/4 CROWD :", "40 170 12/4 REMARKS :", "140 140 9/1 RED HOT"},
         170, 30},
        {"announcement", [] { return AnnouncementFrame(); },
         {"40 140 12/4 PURPOSE :", "40 170 12/4 REMARKS :", "140 140 10/2 PUBLIC ANNOUNCEMENT"}, 170, 20},
        {"opening act", [] { return AnnouncementFrame(30); },
         {"40 140 12/4 PURPOSE :", "40 170 12/4 REMARKS :", "140 140 10/2 PUBLIC ANNOUNCEMENT"}, 170, 30},
    };
    for (const Case& c : cases) {
        // The lambda given to Run captures nothing, so it reaches the case's frame function
        // through this function-local static, which is set before each run.
        static SegmentBody (*frame)() = nullptr;
        frame = c.frame;
        Headless h(ManyClicks(3));
        ASSERT_FALSE(h.Run([] {
                         ClearWithBanner();
                         SegmentHeading("SOMEONE IS IN THE RING");
                         SegmentBody body = frame();
                         BodyLines(body, {"ONE", Spoken("TWO"), "THREE"});
                         EndSegment();
                     }).halted)
            << c.name;
        const std::vector<DrawnLine> drawn = test::SmallTexts(h);
        // The heading is the first small text, at 320,100 in 10/2. The case's labels follow from
        // index 1, in the order listed.
        ASSERT_EQ(drawn.size(), c.labels.size() + 4) << c.name;
        EXPECT_EQ(drawn[0].x, 320);
        EXPECT_EQ(drawn[0].y, 100);
        EXPECT_EQ(drawn[0].colours, "10/2");
        for (std::size_t k = 0; k < c.labels.size(); ++k) {
            const DrawnLine& d = drawn[k + 1];
            EXPECT_EQ(std::to_string(d.x) + " " + std::to_string(d.y) + " " + d.colours + " " + d.text, c.labels[k])
                << c.name;
        }
        // Every line but the last waits for a click; then the NEXT button.
        const std::vector<DrawnLine> body = test::BodyLinesOf(h);
        // The three lines written by BodyLines are taken from the end of the body lines the
        // harness recorded.
        std::vector<DrawnLine> lines(body.end() - 3, body.end());
        // Spoken wraps its text in double quotes when drawn.
        EXPECT_EQ(test::TextsOf(lines), (std::vector<std::string>{"ONE", "\"TWO\"", "THREE"})) << c.name;
        for (int k = 0; k < 3; ++k) {
            // For example, the ring frame puts its lines at 170, 200 and 230, and the announcement
            // at 170, 190 and 210.
            EXPECT_EQ(lines[static_cast<std::size_t>(k)].y, c.firstY + k * c.step) << c.name;
            EXPECT_EQ(lines[static_cast<std::size_t>(k)].waits, k < 2) << c.name;
        }
        EXPECT_TRUE(h.Has("DrawText 577 422 9/1 CC \"NEXT\"")) << c.name;
    }
}

// The announcement's lines for each gimmick: ladder, first blood, stretcher,
// and the cage of "WWF" and of "ECW".
std::vector<std::string> GimmickLines(int gimmick, const std::string& basedOn) {
    // Gimmicks 1 to 3 have fixed lines. Any other value falls to the cage, whose lines depend only
    // on whether basedOn is "WWF".
    switch (gimmick) {
        case 1: return {"\"THAT LITTLE SOMETHING EXTRA HAS TWELVE RUNGS...\"",
                        "\"...I'M SACTIONING A LADDER MATCH TONIGHT......\"", "\"...LET'S GET IT ON!!\""};
        case 2: return {"\"THAT SOMETHING EXTRA WILL BE A BRUTAL...\"", "\"...'FIRST BLOOD' MATCH-UP......\"",
                        "\"...LET'S ROCK THIS HOUSE!!\""};
        case 3: return {"\"THAT EXTRA THING WILL BE A STRETCHER MATCH!!\"",
                        "\"TONIGHT, SOMEONE WILL LEAVE THE ARENA ON A STRETCHER!\"", "\"LET'S GET THIS PARTY STARTED!!\""};
        default:
            if (basedOn == "WWF") {
                return {"\"THAT EXTRA THING WILL BE A HELL IN A CELL MATCH!!\"", "\"LOWER THE CELL!\"",
                        "\"NOW LET'S GET THIS PARTY STARTED!!\""};
            }
            return {"\"THAT EXTRA THING WILL BE A STAIRWAY TO HELL MATCH!!\"", "THE FANS EXPLODE WITH CHEERS!",
                    "\"LET'S ROCK THIS HOUSE!!\""};
    }
}

// Sixty seeds per promotion base check that the announcement always sets a streetfight and a
// gimmick in 1..4. They also check that it raises the crowd by 50, clamped at 420.
TEST(GimmickAnnouncement, PicksOneOfTheGimmicksAndMakesAStreetfight) {
    for (const std::string basedOn : {"WWF", "ECW", "WCW"}) {
        std::set<int> seen;
        for (std::uint32_t seed = 1; seed <= 60; ++seed) {
            Headless h(ManyClicks(6), seed);
            game.roster[1].name = "ALPHA";
            game.roster[2].name = "BRAVO";
            game.basedOn = basedOn;
            game.commissioner = "MR BOSS";
            game.faceCommentator = "GOOD TALKER";
            // The rows are staged as 2 then 1, so the announcement names BRAVO before ALPHA.
            test::StageSlot(5, RANDOM_GIMMICK, {2, 1});
            game.gimmick = 0;
            // Even seeds start the crowd at 100, to see the plain raise to 150. Odd seeds start it
            // at 390, to see the raise clamped at 420.
            game.crowdLevel = seed % 2 == 0 ? 100 : 390;
            ASSERT_FALSE(h.Run([] { AnnounceGimmick(); }).halted);
            ASSERT_GE(game.gimmick, 1);
            ASSERT_LE(game.gimmick, 4);
            seen.insert(game.gimmick);
            EXPECT_EQ(game.matchType, SINGLES_STREETFIGHT);
            EXPECT_EQ(game.crowdLevel, seed % 2 == 0 ? 150 : 420);
            EXPECT_TRUE(h.Has("DrawSmallText 320 100 10/2 CC \"MR BOSS IS IN THE RING WITH GOOD TALKER...\""));
            const std::vector<DrawnLine> body = test::BodyLinesOf(h);
            // Three fixed lines, then the three lines of the chosen gimmick.
            ASSERT_EQ(body.size(), 6U);
            EXPECT_EQ(body[0].text, "\"BRAVO VS ALPHA WILL BE A WAR!\"");
            EXPECT_EQ(body[1].text, "\"BUT...I THINK THAT TO TURN IT INTO A CLASSIC..\"");
            EXPECT_EQ(body[2].text, "\"..IT NEEDS A LITTLE SOMETHING EXTRA.\"");
            const std::vector<DrawnLine> picked(body.begin() + 3, body.end());
            EXPECT_EQ(test::TextsOf(picked), GimmickLines(game.gimmick, basedOn)) << basedOn << " " << game.gimmick;
            for (int k = 0; k < 6; ++k) {
                // The lines run at 170, 190 and on to 270, and only the sixth does not wait for a
                // click.
                EXPECT_EQ(body[static_cast<std::size_t>(k)].y, 170 + 20 * k);
                EXPECT_EQ(body[static_cast<std::size_t>(k)].waits, k < 5);
            }
        }
        // A promotion based on "WCW" never gets the cage; the others get all four.
        EXPECT_EQ(seen, (basedOn == "WCW" ? std::set<int>{1, 2, 3} : std::set<int>{1, 2, 3, 4})) << basedOn;
    }
}

// A random gimmick match staged in slot 4 and run through RunMatch must record the chosen gimmick
// in its slot result and end with that gimmick's finish.
TEST(GimmickAnnouncement, TheMatchRunsWithTheGimmicksFinish) {
    // Index 0 is empty so that both arrays are indexed directly by the gimmick number, 1 to 4.
    const char* codes[] = {"", "LADDE", "BLOOD", "STRET", "HELLI"};
    const char* closing[] = {"", "THE REFEREE MADE THE THREE COUNT!", "THE REFEREE CALLED FOR THE BELL!",
                             "WAS STRETCHERED OUT OF THE ARENA!", "THE REFEREE MADE THE THREE COUNT!"};
    std::set<int> seen;
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        TempDir dir;
        Headless h(ManyClicks(), seed);
        test::UseRoster({{.name = "ALPHA", .singles = 10}, {.name = "BRAVO", .singles = 0}});
        game.basedOn = "WWF";
        game.eventKind = 1;
        test::StageSlot(4, RANDOM_GIMMICK, {1, 2});
        game.card.interviewee = 1;
        ASSERT_FALSE(h.Run([] { RunMatch(); }).halted);
        ASSERT_GE(game.gimmick, 1);
        seen.insert(game.gimmick);
        const SlotResult& r = game.slotResults[4];
        EXPECT_EQ(r.kind, "1ON1");
        EXPECT_EQ(r.finishCode, "GIMMICK");
        EXPECT_EQ(r.extra, codes[game.gimmick]);
        bool finish = false;
        // The finish counts as shown if any commentary line contains the closing phrase of the
        // chosen gimmick.
        for (const auto& line : game.commentaryLines) finish = finish || line.View().find(closing[game.gimmick]) != std::string_view::npos;
        EXPECT_TRUE(finish) << "gimmick " << game.gimmick;
        // The card keeps its random gimmick match.
        EXPECT_EQ(game.card.slots[4].words[0], RANDOM_GIMMICK);
    }
    // Across 12 seeds at least two different gimmicks must come up.
    EXPECT_GE(seen.size(), 2U);
}

}  // namespace
}  // namespace bn
