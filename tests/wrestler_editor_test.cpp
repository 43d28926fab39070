// The wrestler editor: its screen, every field's entry and the limits.
#include "harness.h"
#include "kit/kit.h"
#include "setup/wrestler_editor.h"

namespace bn {
namespace {

using test::Headless;
using test::RunResult;

// The record a new wrestler starts from in the file options.
void DefaultRecord() {
    // DefaultRecord resets the shared game.record that EditWrestler edits, so every field not
    // named below takes whatever WrestlerRecord{} gives. Each test calls it after building its
    // Headless and before running the editor.
    WrestlerRecord& r = game.record;
    r = WrestlerRecord{};
    r.name = "DEFAULT NAME";
    r.nickname = "DEFAULT";
    // The chained assignment gives all four ratings 5. That is why the screen test expects a "5"
    // under the tag rating too.
    r.brawling = r.technical = r.speed = r.drawingPower = 5;
    r.disposition = "BOTH";
    r.teamName = "X";
    r.stableName = "X";
    r.singlesRating = r.tagRating = 5;
    r.managerName = "X";
    r.managerCategory = 'M';
    r.weapon = "X";
    // With takesBumps cleared by the screen test, speaks and tapsOut at 1 produce the habit line
    // "SPEAKS,NO BUMPS & TAPS OUT".
    r.speaks = 1;
    r.tapsOut = 1;
    r.primaryFinisher = "POWERBOMB";
    r.secondaryFinisher = "SUPER KICK";
    r.tagFinisher = "SLEEPER HOLD";
    r.tagFinisherSubmission = 1;
    // Style 2 is what the screen test shows as "ALL ROUNDER". The style test clicks its way to 1
    // and the end-to-end test to 10.
    r.style = 2;
    r.wage = 100000;
    r.category = 1;
}

// Every script ends with this click, which lands where the screen draws "EXIT", so the editor
// returns normally. The tests then assert that the run did not halt.
const char* const kExit = "click 577 422\n";

// Runs EditWrestler inside the harness. The RunResult tells whether the program halted, and h
// keeps the drawn transcript that Has and Find search.
RunResult Edit(Headless& h) {
    return h.Run([] { EditWrestler(); });
}

TEST(WrestlerEditor, ScreenShowsEveryField) {
    // Exactly one "clear" in the transcript proves the stray click caused no redraw.
    Headless h("click 620 300\n" + std::string(kExit));  // a click in no box is ignored
    DefaultRecord();
    game.record.stableName = "ECW ORIGINALS";
    game.record.takesBumps = 0;
    auto r = Edit(h);
    ASSERT_FALSE(r.halted);
    // Each entry is a whole transcript line: command, position, colour/shadow, justification and
    // quoted text. Has must match it exactly.
    const char* expected[] = {
        "rect 30 50 610 80 12",
        "DrawSmallText 320 66 12/4 CC \"DEFAULT NAME\"",
        "rect 130 90 210 150 12",
        "line 134 120 206 120 9",
        "DrawSmallText 70 108 9/1 CC \"BRAWL\"",
        "DrawSmallText 570 108 9/1 CC \"TAG\"",
        "DrawSmallText 470 135 12/4 CC \"5\"",
        "DrawSmallText 40 173 9/1 LC \"PRIMARY FINISHER :\"",
        "DrawSmallText 210 173 12/4 LC \"POWERBOMB\"",
        "DrawSmallText 40 213 9/1 LC \"SECONDARY FINISHER :\"",
        "DrawSmallText 210 253 12/4 LC \"SLEEPER HOLD\"",
        "DrawSmallText 70 298 9/1 CC \"DISPO.\"",
        "DrawSmallText 70 325 12/4 CC \"BOTH\"",
        "DrawSmallText 170 325 12/4 CC \"$100000\"",
        "DrawSmallText 470 298 9/1 CC \"THIRD\"",
        "DrawSmallText 95 363 12/4 LC \"NONE\"",
        "DrawSmallText 410 363 12/4 LC \"ECW ORIGINALS\"",
        "DrawSmallText 120 403 12/4 LC \"NONE\"",
        "DrawSmallText 420 406 12/4 CC \"NO WEAPON\"",
        "DrawSmallText 170 447 12/4 CC \"SPEAKS,NO BUMPS & TAPS OUT\"",
        "DrawSmallText 420 447 12/4 CC \"ALL ROUNDER\"",
        "DrawSmallText 577 422 9/1 CC \"EXIT\"",
    };
    for (const char* line : expected) EXPECT_TRUE(h.Has(line)) << line;
    EXPECT_EQ(h.Find("clear").size(), 1u);  // the stray click redrew nothing
}

TEST(WrestlerEditor, WageIsAskedAgainUntilWithinLimits) {
    struct Case {
        std::string typed;
        std::int32_t wage;
        std::size_t answers;
    };
    // Case one rejects 250001 and -1 as out of range, "12A" as not a number, and a bare ENTER, so
    // five prompts are answered before 250000 is kept. Zero is kept at once. 99999999999, too big
    // for the int32 wage, is rejected and 15000 then kept.
    const Case cases[] = {
        {"type 250001\ntype -1\ntype 12A\nkey ENTER\ntype 250000\n", 250000, 5},
        {"type 0\n", 0, 1},
        {"type 99999999999\ntype 15000\n", 15000, 2},
    };
    for (const Case& c : cases) {
        Headless h("click 170 310\n" + c.typed + kExit);
        DefaultRecord();
        auto r = Edit(h);
        ASSERT_FALSE(r.halted) << c.typed;
        EXPECT_EQ(game.record.wage, c.wage) << c.typed;
        // One "input line" is logged per prompt answered, whether by a typed line or a key ENTER.
        EXPECT_EQ(h.Find("input line").size(), c.answers) << c.typed;
    }
    // A separate run with an accepted wage checks the help text drawn on the wage prompt.
    Headless h("click 170 310\ntype 1000\n" + std::string(kExit));
    DefaultRecord();
    Edit(h);
    EXPECT_TRUE(h.Has("DrawSmallText 50 60 12/4 LT \"PAY. PLEASE ENTER WITHOUT COMMA'S, MAXIMUM OF 250000.\""));
    EXPECT_TRUE(h.Has("DrawSmallText 50 200 9/1 LT \"ARE ONLY PAID IF THEY MAKE SOME SORT OF APPEARANCE.\""));
    EXPECT_TRUE(h.Has("DrawSmallText 50 240 9/1 LT \"GUIDE TO PAY\""));
    EXPECT_TRUE(h.Has("DrawSmallText 50 380 12/4 LT \"LESS THE $10,000 : JOB BOYS\""));
}

TEST(WrestlerEditor, FinishersAndTheirSubmissionAndTopRopeFlags) {
    struct Case {
        std::string script;
        int primarySub, primaryTop, secondarySub, tagSub;
        bool topRopeAsked;
    };
    // The clicks at x 263 and x 377 answer yes and no, as AskHabits below confirms. In case two,
    // 377 272 says the primary is not a submission, so the top-rope question follows and 263 402
    // sets the flag. In case four, only the secondary and tag finishers are edited: the secondary
    // is a submission, the tag one is not, and the primary's preset top-rope flag survives.
    const Case cases[] = {
        // A submission primary finisher clears the top-rope flag without asking.
        {"click 320 175\ntype ANKLE LOCK\nclick 263 272\n", 1, 0, 0, 1, false},
        {"click 320 175\ntype ELBOW DROP\nclick 377 272\nclick 263 402\n", 0, 1, 0, 1, true},
        {"click 320 175\ntype PILEDRIVER\nclick 377 272\nclick 377 402\n", 0, 0, 0, 1, true},
        {"click 320 215\ntype CROSSFACE\nclick 263 402\nclick 320 255\ntype DOOMSDAY\nclick 377 402\n", 0, 1, 1, 0,
         false},
    };
    for (const Case& c : cases) {
        Headless h(c.script + kExit);
        DefaultRecord();
        // The top-rope flag starts at 1, so case one proves that a submission finisher clears it
        // and case four proves that other finishers leave it alone.
        game.record.primaryFinisherTopRope = 1;
        auto r = Edit(h);
        ASSERT_FALSE(r.halted) << c.script;
        EXPECT_EQ(game.record.primaryFinisherSubmission, c.primarySub) << c.script;
        EXPECT_EQ(game.record.primaryFinisherTopRope, c.primaryTop) << c.script;
        EXPECT_EQ(game.record.secondaryFinisherSubmission, c.secondarySub) << c.script;
        EXPECT_EQ(game.record.tagFinisherSubmission, c.tagSub) << c.script;
        EXPECT_EQ(h.Has("CAN IT BE BOOSTED OFF TOP ROPE?"), c.topRopeAsked) << c.script;
    }
    // The finisher is asked once: an empty answer is kept.
    Headless h("click 320 215\nkey ENTER\nclick 377 402\n" + std::string(kExit));
    DefaultRecord();
    Edit(h);
    // The default "SUPER KICK" is replaced by the empty answer, yet the submission question for it
    // is still asked.
    EXPECT_EQ(game.record.secondaryFinisher, "");
    EXPECT_TRUE(h.Has("DrawText 320 355 12/4 CC \"IS IT A SUBMISSION MOVE?\""));
}

TEST(WrestlerEditor, ManagerNamedXGetsNoFurtherQuestions) {
    // Lower-case "x" and the empty line are both rejected. Upper-case "X" means no manager: the
    // name is stored, the category falls back to 'M', interference is cleared, and neither
    // follow-up question appears.
    Headless h("click 170 405\ntype x\nkey ENTER\ntype X\n" + std::string(kExit));
    DefaultRecord();
    game.record.managerName = "PAUL E";
    game.record.managerCategory = 'T';
    game.record.managerInterferes = 1;
    auto r = Edit(h);
    ASSERT_FALSE(r.halted);
    EXPECT_EQ(game.record.managerName, "X");
    EXPECT_EQ(game.record.managerCategory, 'M');
    EXPECT_EQ(game.record.managerInterferes, 0);
    EXPECT_EQ(h.Find("input line").size(), 3u);  // "x" and the empty line were asked again
    EXPECT_FALSE(h.Has("INTERFERE"));
    EXPECT_FALSE(h.Has("WHAT CATEGORY ARE THEY?"));

    // A real name brings both questions: 263 272 answers yes to interfering, and the click at 320
    // 400 on the category screen stores 'F'.
    Headless named("click 170 405\ntype SUNNY\nclick 263 272\nclick 320 400\n" + std::string(kExit));
    DefaultRecord();
    r = Edit(named);
    ASSERT_FALSE(r.halted);
    EXPECT_EQ(game.record.managerName, "SUNNY");
    EXPECT_EQ(game.record.managerInterferes, 1);
    EXPECT_EQ(game.record.managerCategory, 'F');
    EXPECT_TRUE(named.Has("DrawText 320 225 12/4 CC \"DO THEY INTERFERE IN MATCHES?\""));
    EXPECT_TRUE(named.Has("DrawSmallText 520 402 9/1 CC \"MANAGEMENT TEAM\""));
}

TEST(WrestlerEditor, EveryOtherFieldEndToEnd) {
    const std::string script =
        // A: the name is asked again while empty or a single space
        "click 320 65\nkey ENTER\nkey SPACE\nkey ENTER\ntype THE NIGHTSTALKER\ntype STALKER\nclick 520 400\n"
        // B..G: brawling 7, technical 3, speed 0, drawing power 10, singles 6, tag 9
        "click 70 100\nclick 165 230\n"
        "click 170 100\nclick 365 150\n"
        "click 270 100\nclick 65 150\n"
        "click 370 100\nclick 465 230\n"
        "click 470 100\nclick 65 230\n"
        "click 570 100\nclick 365 230\n"
        // K: HEEL
        "click 70 300\nclick 520 140\n"
        // M, N, O, P: 5, 1, 12, 20
        "click 270 300\nclick 565 150\n"
        "click 370 300\nclick 165 150\n"
        "click 470 300\nclick 65 310\n"
        "click 570 300\nclick 265 390\n"
        // Q: "x" is asked again, "X" is none; R: a stable
        "click 170 365\ntype x\ntype X\n"
        "click 470 365\ntype ECW ORIGINALS\n"
        // T: a weapon of at most 15 characters
        "click 420 405\ntype KENDO STICK OF DOOM\n"
        // V: talks, no bumps, taps out; W: show stopper
        "click 170 445\nclick 263 140\nclick 377 270\nclick 263 400\n"
        "click 420 445\nclick 470 410\n";
    // A single editor run applies the whole script. Each field is a click on its box followed by a
    // click on a value or a typed line.
    Headless h(script + kExit);
    DefaultRecord();
    auto r = Edit(h);
    ASSERT_FALSE(r.halted);
    const WrestlerRecord& w = game.record;
    EXPECT_EQ(w.name, "THE NIGHTSTALKER");
    EXPECT_EQ(w.nickname, "STALKER");
    // Category 2 comes from the click at 520 400 that ends the name screen in section A.
    EXPECT_EQ(w.category, 2);
    EXPECT_EQ(w.brawling, 7);
    EXPECT_EQ(w.technical, 3);
    EXPECT_EQ(w.speed, 0);
    EXPECT_EQ(w.drawingPower, 10);
    EXPECT_EQ(w.singlesRating, 6);
    EXPECT_EQ(w.tagRating, 9);
    EXPECT_EQ(w.disposition, "HEEL");
    EXPECT_EQ(w.primaryTitles, 5);
    EXPECT_EQ(w.secondaryTitles, 1);
    EXPECT_EQ(w.tertiaryTitles, 12);
    EXPECT_EQ(w.tagTitles, 20);
    // The team name stays "X" because section Q's lower-case "x" was rejected before "X" was
    // typed.
    EXPECT_EQ(w.teamName, "X");
    EXPECT_EQ(w.stableName, "ECW ORIGINALS");
    // The weapon keeps only its first 15 characters: "KENDO STICK OF DOOM" becomes "KENDO STICK OF
    // ", trailing space included.
    EXPECT_EQ(w.weapon, "KENDO STICK OF ");
    EXPECT_EQ(w.speaks, 1);
    EXPECT_EQ(w.takesBumps, 0);
    EXPECT_EQ(w.tapsOut, 1);
    EXPECT_EQ(w.style, 10);
    EXPECT_TRUE(h.Has("DrawSmallText 50 107 12/4 LT \"SHORTENED NAME\\NICKNAME (MAX 10 CHARACTERS)\""));
    EXPECT_TRUE(h.Has("DrawSmallText 420 447 12/4 CC \"SHOW STOPPER\""));
    EXPECT_TRUE(h.Has("DrawSmallText 170 447 12/4 CC \"SPEAKS,NO BUMPS & TAPS OUT\""));
}

TEST(WrestlerEditor, TitlePromptsNameThePromotionsTitles) {
    // Two title prompts are opened (clicks at 270 300 and 570 300), each answered at 65 150. The
    // first names the promotion's initials with its title's full name, the last the tag team
    // title.
    Headless h("click 270 300\nclick 65 150\nclick 570 300\nclick 65 150\n" + std::string(kExit));
    DefaultRecord();
    game.initials = "ECW";
    game.titleNames[0].fullName = "WORLD HEAVYWEIGHT";
    auto r = Edit(h);
    ASSERT_FALSE(r.halted);
    EXPECT_TRUE(h.Has("DrawSmallText 315 67 9/1 CC \"HOW MANY TIMES A ECW WORLD HEAVYWEIGHT CHAMPION?\""));
    EXPECT_TRUE(h.Has("DrawSmallText 315 67 9/1 CC \"HOW MANY TIMES A ECW TAG TEAM CHAMPION?\""));
}

TEST(WrestlerEditor, StyleAndHabitScreens) {
    // PickStyle is run on its own, without the editor; clicking 170 90 stores style 1.
    Headless h("click 170 90\n");
    DefaultRecord();
    auto r = h.Run([] { PickStyle(); });
    ASSERT_FALSE(r.halted);
    EXPECT_EQ(game.record.style, 1);
    EXPECT_TRUE(h.Has("DrawSmallText 170 410 9/1 CC \"U.S. STYLE HIGH FLIER\""));
    EXPECT_TRUE(h.Has("DrawSmallText 470 250 9/1 CC \"LIMITED BIG MAN\""));
    EXPECT_TRUE(h.Has("rect 330 380 610 440 12"));

    // Answers no to talking, yes to bumps and no to tapping out, which turns each default in
    // DefaultRecord the other way.
    Headless habits("click 377 140\nclick 263 270\nclick 377 400\n");
    DefaultRecord();
    r = habits.Run([] { AskHabits(); });
    ASSERT_FALSE(r.halted);
    EXPECT_EQ(game.record.speaks, 0);
    EXPECT_EQ(game.record.takesBumps, 1);
    EXPECT_EQ(game.record.tapsOut, 0);
    EXPECT_TRUE(habits.Has("DrawText 320 95 12/4 CC \"DOES HE TALK?\""));
    EXPECT_TRUE(habits.Has("DrawText 320 225 12/4 CC \"DOES HE TAKE INSANE BUMPS?\""));
    EXPECT_TRUE(habits.Has("DrawText 320 355 12/4 CC \"DOES HE EVER TAP OUT?\""));
    EXPECT_TRUE(habits.Has("rect 330 380 424 420 12"));
}

}  // namespace
}  // namespace bn
