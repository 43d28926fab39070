// The chapters of the evening's title feud: every storyline's chapters, the
// ones the commissioner's alignment changes, their purity, and the places
// the event driver runs them (and the interview) at.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "booking/event_driver.h"
#include "data/game_state.h"
#include "data/match_types.h"
#include "data/records.h"
#include "harness.h"
#include "match_test_util.h"
#include "segment_lines_util.h"
#include "data/roster.h"
#include "show/announce.h"
#include "show/segments.h"

namespace bn {
namespace {

using test::Headless;
using test::NextClicks;
using test::SegmentLines;
using test::TempDir;

// Sets the names a chapter prints: commissioner, the two commentators, the initials and the first
// title's names.
void Promotion() {
    game.commissioner = "MR BOSS";
    game.faceCommentator = "GOOD GUY";
    game.heelCommentator = "BAD GUY";
    game.initials = "XWF";
    game.titleNames[0] = {"WORLD HEAVYWEIGHT", "WORLD"};
}

// What a chapter may not touch: the saved game and the event's working state.
struct Snapshot {
    // The encoded save record, so any change to saved game state shows up as a difference in its
    // bytes.
    SaveBytes save;
    // Working fields of the event that the save record may not carry; each is compared on its own.
    std::int16_t crowd, countdown, story, matchType, matchNumber, cardScore, gimmick;
    std::string hurt, hero, villain, participants, cast;

    static Snapshot Take() {
        Snapshot s;
        s.save = EncodeSaveRecord(game);
        s.crowd = game.crowdLevel;
        s.countdown = game.hurtCountdown;
        s.story = game.feudStory;
        s.matchType = game.matchType;
        s.matchNumber = game.matchNumber;
        s.cardScore = game.cardScore;
        s.gimmick = game.gimmick;
        s.hurt = game.hurtWrestler.Str();
        s.hero = game.feudHero.Str();
        s.villain = game.feudVillain.Str();
        // Flattened into comma-joined strings so the defaulted == can compare them.
        for (std::int16_t w : game.participants) s.participants += std::to_string(w) + ",";
        for (const MatchParticipant& p : game.matchParticipants) s.cast += p.name.Str() + "/" + p.disposition.Str() + ",";
        return s;
    }
    // Defaulted: two snapshots are equal only when every member matches, the save bytes included.
    bool operator==(const Snapshot&) const = default;
};

using Chapter = void (*)(int);
// Indexed by chapter - 1; each chapter takes the story number.
const Chapter kPpv[] = {FeudChapterPpv1, FeudChapterPpv2, FeudChapterPpv3};
const Chapter kTv[] = {FeudChapterTv1, FeudChapterTv2, FeudChapterTv3};

// One chapter's screen: its heading and its lines.
std::string Told(const Headless& h) {
    // Heading first and then each line, each followed by "|", so two screens compare equal only if
    // their texts match in order.
    std::string s;
    for (const std::string& heading : test::Headings(h)) s += heading + "|";
    for (const test::SegmentLine& l : SegmentLines(h)) s += l.text + "|";
    return s;
}

// Covers 2 kinds × 10 stories × 2 sides × 3 chapters, 120 runs, each in its own folder and
// harness.
TEST(FeudChapters, EveryChapterIsWellFormedNamesTheHeroAndChangesNothingButTheScreen) {
    std::map<std::string, std::string> told;   // "P s c HEEL" -> the screen
    for (int ppv = 0; ppv <= 1; ++ppv) {
        for (int story = 1; story <= 10; ++story) {
            for (const char* side : {"HEEL", "FACE"}) {
                std::string all;
                for (int chapter = 1; chapter <= 3; ++chapter) {
                    TempDir dir;
                    Headless h(NextClicks(10));
                    Promotion();
                    game.commissionerSide = side;
                    game.feudHero = "HERO MAN";
                    game.feudVillain = "VILLAIN MAN";
                    game.feudStory = static_cast<std::int16_t>(story);
                    game.crowdLevel = 200;
                    // A single space: no wrestler is marked hurt.
                    game.hurtWrestler = " ";
                    // Taken before the chapter and compared after it, so a chapter may only draw.
                    const Snapshot before = Snapshot::Take();
                    const Chapter run = (ppv ? kPpv : kTv)[chapter - 1];
                    ASSERT_FALSE(h.Run([&] { run(story); }).halted);
                    const std::string what = std::string(ppv ? "PPV" : "TV") + " story " + std::to_string(story) +
                                             " chapter " + std::to_string(chapter) + " " + side;
                    EXPECT_TRUE(Snapshot::Take() == before) << what;

                    EXPECT_EQ(test::Headings(h).size(), 1u) << what;
                    EXPECT_TRUE(h.Has("DrawSmallText 40 140 12/4 LT \"REMARKS :\"")) << what;
                    const auto body = SegmentLines(h);
                    ASSERT_FALSE(body.empty()) << what;
                    EXPECT_LE(body.size(), 8u) << what;
                    for (std::size_t k = 0; k < body.size(); ++k) {
                        // Lines step down 30 from y 140, so the eighth and last allowed line sits
                        // at 350.
                        EXPECT_EQ(body[k].y, 140 + 30 * static_cast<int>(k)) << what;
                        // Every line but the last waits before the next one is shown.
                        EXPECT_EQ(body[k].waited, k + 1 < body.size()) << what;
                    }
                    EXPECT_TRUE(h.Has("DrawText 577 422 9/1 CC \"NEXT\"")) << what;
                    const std::string screen = Told(h);
                    EXPECT_EQ(screen.find('{'), std::string::npos) << what << ": " << screen;
                    // The key is the kind letter, story, chapter and side, e.g. "T61HEEL". Story
                    // 10 gives "P101…", which cannot clash, because chapters never start with 0.
                    told[std::string(ppv ? "P" : "T") + std::to_string(story) + std::to_string(chapter) + side] = screen;
                    all += screen;
                }
                const std::string what = std::string(ppv ? "PPV" : "TV") + " story " + std::to_string(story);
                // The hero must be named somewhere across the story's three chapters, not
                // necessarily in each one.
                EXPECT_NE(all.find("HERO MAN"), std::string::npos) << what;
            }
        }
    }
    // Only these chapters change with the commissioner's alignment.
    const std::set<std::string> sided = {"T61", "T62", "T63", "P52", "P13"};
    // For each chapter, the HEEL and FACE screens differ exactly when its key is in the set.
    for (int ppv = 0; ppv <= 1; ++ppv) {
        for (int story = 1; story <= 10; ++story) {
            for (int chapter = 1; chapter <= 3; ++chapter) {
                const std::string key = std::string(ppv ? "P" : "T") + std::to_string(story) + std::to_string(chapter);
                EXPECT_EQ(told[key + "HEEL"] != told[key + "FACE"], sided.count(key) == 1) << key;
            }
        }
    }
    EXPECT_NE(told["P13HEEL"].find("...IT'S COMMISSIONER MR BOSS!"), std::string::npos);
    EXPECT_NE(told["P13FACE"].find("...IT'S VILLAIN MAN!"), std::string::npos);
    EXPECT_NE(told["T62FACE"].find("CUT TO FOOTAGE OF THE COMMISSIONER WITH HERO MAN.|"), std::string::npos);
    // The first chapter of stories 2 and 3, and of 7 and 10, is one screen.
    EXPECT_EQ(told["P21FACE"], told["P31FACE"]);
    EXPECT_EQ(told["P71HEEL"], told["P101HEEL"]);
    // Stories 2 and 7 open differently, so the shared openings above are not one screen shared by
    // every story.
    EXPECT_NE(told["P21FACE"], told["P71FACE"]);
}

// ---------------------------------------------------------------------------
// The event driver's places

// The event as a string of segments and matches: C a feud chapter, I the
// interview, M a match.
std::string Running(const Headless& h) {
    std::string s;
    for (const std::string& l : h.Lines()) {
        if (l == "DrawSmallText 40 140 12/4 LT \"REMARKS :\"") s += 'C';
        if (l.find(" IS IN THE RING WITH ") != std::string::npos && l.find("MR BOSS IS IN") == std::string::npos) {
            s += 'I';
        }
        if (l.find("\"CLICK MOUSE TO ADVANCE\"") != std::string::npos) s += 'M';
    }
    // If no M was found, rfind gives npos, npos + 1 wraps to 0, and the result is empty.
    return s.substr(0, s.rfind('M') + 1);   // what follows the main event is not ours
}

// A card of singles matches among rows 3..12, the main event between rows 1
// and 2 of the type given, the interviewee on row 13.
void Book(int kind, int mainEventType) {
    // Month 5.0 for a pay-per-view and 5.25 for a TV show.
    game.eventKind = static_cast<std::int16_t>(kind);
    game.month = kind == 1 ? 5.0 : 5.25;
    game.eventName = "THE SHOW";
    // Slot s gets rows 3+2s and 4+2s: slot 0 gets rows 3 and 4, and slot 4 gets rows 11 and 12.
    for (int s = 0; s <= 4; ++s) {
        game.card.slots[static_cast<std::size_t>(s)].words = {SINGLES, static_cast<std::int16_t>(3 + 2 * s),
                                                              static_cast<std::int16_t>(4 + 2 * s), NOBODY, NOBODY,
                                                              NOBODY, NOBODY};
    }
    game.card.slots[5].words = {static_cast<std::int16_t>(mainEventType), 1, 2, NOBODY, NOBODY, NOBODY, NOBODY};
    game.card.interviewee = 13;
}

// CHAMP is row 1, CHALLENGER row 2, and W3 to W13 are heels on rows 3 to 13, so row 13 (the
// interviewee) is W13.
std::vector<test::Crafted> Roster(const char* champion, const char* challenger) {
    std::vector<test::Crafted> r = {{.name = "CHAMP", .disposition = champion},
                                    {.name = "CHALLENGER", .disposition = challenger}};
    for (int k = 3; k <= 13; ++k) r.push_back({.name = Joined("W", std::to_string(k)), .disposition = "HEEL"});
    return r;
}

TEST(FeudChapters, RunBeforeTheirSlotsAndNeverWithoutACastOrWithARandomGimmickMainEvent) {
    struct Case {
        const char* what;
        int kind;
        const char* champion;
        int mainEvent;
        const char* running;
    };
    // Each C stands before the M of its slot. "CMIMMCMMCM" is a chapter, slot 0, the interview,
    // slots 1 and 2, a chapter, slots 3 and 4, a chapter and then slot 5.
    const std::vector<Case> cases = {
        {"pay-per-view: before slots 0, 3 and 5", 1, "HEEL", SINGLES, "CMIMMCMMCM"},
        {"TV show: before 2, 3 (after the interview) and 5", 2, "FACE", SINGLES_STREETFIGHT, "CMICMMCM"},
        {"pay-per-view, random gimmick main event", 1, "HEEL", RANDOM_GIMMICK, "MIMMMMM"},
        {"TV show, random gimmick main event", 2, "FACE", RANDOM_GIMMICK, "MIMMM"},
        {"pay-per-view, face champion: no cast", 1, "FACE", SINGLES, "MIMMMMM"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        Headless h(NextClicks(200));
        // The challenger is FACE on pay-per-views and HEEL on TV, against the champion's
        // disposition from the case.
        test::UseRoster(Roster(c.champion, c.kind == 1 ? "FACE" : "HEEL"));
        Promotion();
        game.commissionerSide = "HEEL";
        game.primaryChampion = "CHAMP";
        Book(c.kind, c.mainEvent);
        ASSERT_FALSE(h.Run([] { RunEvent(); }).halted) << c.what;
        EXPECT_EQ(Running(h), c.running) << c.what;
    }
}

TEST(FeudChapters, TheInterviewIsSkippedForTheHurtAndForTheFeud) {
    for (const char* skipped : {"HERO", "VILLAIN", "HURT", ""}) {
        TempDir dir;
        Headless h(NextClicks(20));
        test::UseRoster(Roster("HEEL", "FACE"));
        Promotion();
        game.eventKind = 1;
        game.card.interviewee = 13;
        // W13, the interviewee on row 13, is made the hero, the villain or the hurt man in turn;
        // with "" he is none of these, and only then is he interviewed.
        game.feudHero = std::string(skipped) == "HERO" ? "W13" : "CHALLENGER";
        game.feudVillain = std::string(skipped) == "VILLAIN" ? "W13" : "CHAMP";
        game.feudStory = 1;
        game.hurtWrestler = std::string(skipped) == "HURT" ? "W13" : " ";
        // A countdown above 1, so the mark cannot run out during the match.
        game.hurtCountdown = 3;
        // Slot 1 alone is run. The pay-per-view order above places the interview between slots 0
        // and 1.
        test::StageSlot(1, SINGLES, {3, 4});
        ASSERT_FALSE(h.Run([] { RunMatch(); }).halted);
        EXPECT_EQ(h.Has("W13 IS IN THE RING WITH"), std::string(skipped).empty()) << skipped;
    }
}

TEST(FeudChapters, ASilentChampionOnlyEverTellsTheFirstStorylines) {
    for (int kind = 1; kind <= 2; ++kind) {
        std::set<int> stories;
        for (std::uint32_t seed = 1; seed <= 60; ++seed) {
            TempDir dir;
            Headless h("", seed);
            std::vector<test::Crafted> roster = Roster(kind == 1 ? "HEEL" : "FACE", kind == 1 ? "FACE" : "HEEL");
            test::UseRoster(roster);
            // The champion's record says he does not speak.
            ReadRecord(0);
            game.record.speaks = 0;
            WriteRecord(0);
            game.primaryChampion = "CHAMP";
            game.eventKind = static_cast<std::int16_t>(kind);
            test::StageSlot(5, SINGLES, {1, 2});
            SetUpFeud();
            stories.insert(game.feudStory);
        }
        // Over 60 seeds, the stories drawn must reach down to 1 and up to 5 on a pay-per-view or 4
        // on TV, and never beyond.
        EXPECT_EQ(*stories.begin(), 1);
        EXPECT_EQ(*stories.rbegin(), kind == 1 ? 5 : 4) << kind;
    }
}

}  // namespace
}  // namespace bn
