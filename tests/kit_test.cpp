// The screen kit: click model, text and shadows, menus, pickers, typed entry.
#include <functional>
#include <set>
#include <sstream>

#include "data/roster.h"
#include "harness.h"
#include "kit/kit.h"

namespace bn {
namespace {

using test::Headless;

// Collects each distinct colour that GetPixel reports over the rectangle, both corners included,
// so (96, 96, 120, 120) reads 25 by 25 pixels; callers ask only whether a colour appears somewhere
// in the region.
std::set<int> ColoursIn(int x1, int y1, int x2, int y2) {
    std::set<int> colours;
    for (int y = y1; y <= y2; ++y) {
        for (int x = x1; x <= x2; ++x) colours.insert(GetPixel(x, y));
    }
    return colours;
}

// The YES frame is the rectangle 216 250 310 290 (see the frame transcript below), and a click
// counts only strictly inside it, so x 216 and y 250 lie on its outline and are ignored.
TEST(ClickModel, StrictBoxesAndLeftButtonOnly) {
    // Presses on the YES frame's outline, with the right button and with both
    // buttons are no answer; the first clean left press decides.
    Headless h(
        "click 216 270\n"          // on the left outline of YES
        "click 263 250\n"          // on the top outline of YES
        "press 2 263 272\nrelease 263 272\n"
        "press 3 263 272\nrelease 263 272\n"
        "click 377 272\n");        // inside NO
    // Starts true so that the false answer can only come from AskYesNo.
    bool answer = true;
    auto r = h.Run([&] { answer = AskYesNo("QUIT?"); });
    EXPECT_FALSE(r.halted);
    EXPECT_FALSE(answer);
    // clickX and clickY keep the press that decided, not any of the ignored ones.
    EXPECT_EQ(clickX, 377);
    EXPECT_EQ(clickY, 272);
}

// For the box 10,10 to 20,20, inside means 10 < x < 20 and 10 < y < 20: 11 and 19 are in, while 10
// or 20 on any side is out.
TEST(ClickModel, ClickInsideIsStrictOnEverySide) {
    struct Case { int x, y; bool inside; };
    const Case cases[] = {{11, 11, true}, {10, 15, false}, {20, 15, false}, {15, 10, false},
                          {15, 20, false}, {19, 19, true}, {9, 9, false}};
    for (const auto& c : cases) {
        // ClickInside reads the global click position, so each case writes it directly; the casts
        // are there because the globals are 16-bit.
        clickX = static_cast<std::int16_t>(c.x);
        clickY = static_cast<std::int16_t>(c.y);
        EXPECT_EQ(ClickInside(10, 10, 20, 20), c.inside) << c.x << "," << c.y;
    }
}

// The same "W" is drawn twice, first with its shadow and then with glareReduction at 1; only the
// shadow colour may differ between the two.
TEST(Text, ShadowAndGlareReduction) {
    Headless h;
    SetTextJustify(HJustify::Left, VJustify::Top);
    DrawText(100, 100, kLightRed, kRed, "W");
    const auto withShadow = ColoursIn(96, 96, 120, 120);
    EXPECT_TRUE(withShadow.count(kLightRed));
    EXPECT_TRUE(withShadow.count(kRed));
    // The shadow stands 2 pixels up and left, so it shows above the text.
    EXPECT_TRUE(ColoursIn(96, 96, 120, 99).count(kRed));

    // A mask of the main-colour pixels, 625 entries for the 25 by 25 region, kept to compare
    // against the drawing without a shadow.
    std::vector<int> mainWithShadow;
    for (int y = 96; y <= 120; ++y)
        for (int x = 96; x <= 120; ++x) mainWithShadow.push_back(GetPixel(x, y) == kLightRed);

    // Wiped so that the second drawing's colours are not mixed with the first's.
    ClearDevice();
    game.glareReduction = 1;
    DrawText(100, 100, kLightRed, kRed, "W");
    // Only the background and the main colour remain, so no shadow was drawn.
    EXPECT_EQ(ColoursIn(96, 96, 120, 120), (std::set<int>{kBlack, kLightRed}));
    std::vector<int> mainAlone;
    for (int y = 96; y <= 120; ++y)
        for (int x = 96; x <= 120; ++x) mainAlone.push_back(GetPixel(x, y) == kLightRed);
    EXPECT_EQ(mainWithShadow, mainAlone);  // the text itself is the same

    // The transcript gives colours as main/shadow, here 12/4 for kLightRed/kRed, with "-" when no
    // shadow is drawn, and LT for left/top justification.
    EXPECT_TRUE(h.Has("DrawText 100 100 12/4 LT \"W\""));
    EXPECT_TRUE(h.Has("DrawText 100 100 12/- LT \"W\""));
}

// Traced: two glyphs of 16 pixels make 32, centred on x 320 that is 304 to 335, and 16 rows
// centred on y 240 give 232 to 247; glare reduction is on so the shadow adds no pixels.
TEST(Text, SizesAndCentring) {
    Headless h;
    // Size n glyphs are 8n pixels: a centred text of two characters at size 2
    // spans 32 pixels around x.
    SetTextJustify(HJustify::Centre, VJustify::Centre);
    game.glareReduction = 1;
    DrawText(320, 240, kWhite, kBlack, "HH");
    // The starting values lie outside the 640 by 480 screen, so the first white pixel found
    // replaces them.
    int minX = 640, maxX = -1, minY = 480, maxY = -1;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            if (GetPixel(x, y) == kWhite) {
                minX = std::min(minX, x); maxX = std::max(maxX, x);
                minY = std::min(minY, y); maxY = std::max(maxY, y);
            }
    EXPECT_GE(minX, 304);
    EXPECT_LE(maxX, 335);
    EXPECT_GE(minY, 232);
    EXPECT_LE(maxY, 247);
    // Rules out a drawing that is only a few pixels wide, which the four bounds alone would let
    // pass.
    EXPECT_GT(maxX - minX, 20);
}


// A text stays where it was asked for when it fits; one that would leave the
// screen moves just inside it, and one wider than the screen is broken at its
// words onto lines below; the transcript names where each line was drawn.
TEST(Text, EveryTextIsDrawnInsideTheScreen) {
    using Operation = void (*)(int, int, int, int, std::string_view);
    // The draw pointer lets one table cover the small, normal and large texts, and drawn holds the
    // transcript lines expected, one per line of output.
    struct Case {
        const char* what;
        Operation draw;
        bool centred;
        int x, y;
        bool glare;
        std::string text;
        std::vector<std::string> drawn;
    };
    const std::string longLine =
        "* THE BLACKJACK WINTERSLOW POWERBOMB OF AVALANCHE-WINTERSLOW LEAVES THE HEARTBREAK CREWS LYING IN THE "
        "MIDDLE OF THE RING!";
    const std::vector<Case> cases = {
        {"fits", DrawSmallText, false, 140, 170, false, "SHORT LINE", {"DrawSmallText 140 170 9/1 LT \"SHORT LINE\""}},
        {"fits to the last pixel", DrawSmallText, false, 128, 472, false, std::string(64, 'W'),
         {"DrawSmallText 128 472 9/1 LT \"" + std::string(64, 'W') + "\""}},
        {"past the right edge", DrawSmallText, false, 140, 170, false,
         "WINTERSLOW & PENDULUM ARE CONTINUING TO BEAT ON THEIR OPPONENTS!",
         {"DrawSmallText 128 170 9/1 LT \"WINTERSLOW & PENDULUM ARE CONTINUING TO BEAT ON THEIR OPPONENTS!\""}},
        {"centred past the left edge, shadow included", DrawText, true, 40, 300, false, "LEFT EDGE TEXT",
         {"DrawText 114 300 9/1 CC \"LEFT EDGE TEXT\""}},
        {"below the bottom", DrawText, true, 320, 475, false, "LOW", {"DrawText 320 472 9/1 CC \"LOW\""}},
        {"its shadow above the top", DrawSmallText, false, 10, 0, false, "TOP", {"DrawSmallText 10 1 9/1 LT \"TOP\""}},
        {"its shadow left of the screen", DrawSmallText, false, 0, 100, false, "EDGE",
         {"DrawSmallText 1 100 9/1 LT \"EDGE\""}},
        {"no shadow under glare reduction", DrawSmallText, false, 0, 100, true, "EDGE",
         {"DrawSmallText 0 100 9/- LT \"EDGE\""}},
        {"wider than the screen", DrawSmallText, false, 50, 240, false, longLine,
         {"DrawSmallText 50 240 9/1 LT \"* THE BLACKJACK WINTERSLOW POWERBOMB OF AVALANCHE-WINTERSLOW LEAVES THE\"",
          "DrawSmallText 50 250 9/1 LT \"HEARTBREAK CREWS LYING IN THE MIDDLE OF THE RING!\""}},
        {"wider than the screen, moved as a block", DrawSmallText, false, 140, 470, false, longLine,
         {"DrawSmallText 72 462 9/1 LT \"* THE BLACKJACK WINTERSLOW POWERBOMB OF AVALANCHE-WINTERSLOW LEAVES THE\"",
          "DrawSmallText 72 472 9/1 LT \"HEARTBREAK CREWS LYING IN THE MIDDLE OF THE RING!\""}},
        {"centred lines of a heading", DrawText, true, 320, 200, false,
         "FOR THE VACANT WIN HEARTBREAK GRAVESTONE CREWS TITLES!",
         {"DrawText 320 200 9/1 CC \"FOR THE VACANT WIN HEARTBREAK\"",
          "DrawText 320 220 9/1 CC \"GRAVESTONE CREWS TITLES!\""}},
        {"a word longer than a line is cut", DrawLargeText, true, 323, 50, false, "ABCDEFGHIJKLMNOPQRSTUVWXYZABCD",
         {"DrawLargeText 323 50 9/1 CC \"ABCDEFGHIJKLMNOPQRSTUVWXYZ\"", "DrawLargeText 323 80 9/1 CC \"ABCD\""}},
    };
    // Glare and justification are set in every case, so no case depends on what an earlier one
    // left behind.
    for (const Case& c : cases) {
        Headless h;
        game.glareReduction = c.glare ? 1 : 0;
        SetTextJustify(c.centred ? HJustify::Centre : HJustify::Left, c.centred ? VJustify::Centre : VJustify::Top);
        // Counters run on across draws, so each case compares against a snapshot taken before it.
        const DrawnTextCounts before = TextCounts();
        c.draw(c.x, c.y, kLightBlue, kBlue, c.text);
        std::vector<std::string> drawn;
        // Only the text lines of the transcript are compared; rectangles and other lines are
        // dropped.
        for (const std::string& line : h.Lines()) {
            if (line.starts_with("Draw")) drawn.push_back(line);
        }
        EXPECT_EQ(drawn, c.drawn) << c.what;
        EXPECT_EQ(TextCounts().outside, before.outside) << c.what << ": " << TextCounts().lastOutside;
        // Each line drawn counts twice, text and shadow, unless glare reduction leaves only the
        // text: the wrapped long line counts 2 lines by 2 = 4.
        EXPECT_EQ(TextCounts().texts - before.texts, (c.glare ? 1u : 2u) * c.drawn.size()) << c.what;
    }
    // The moved line ends at the right edge: its last glyph ("!") is drawn in
    // the screen's last eight columns.
    Headless h;
    // The 64-character line moved to x 128 ends at 128 + 512 - 1 = 639, so its last glyph fills
    // columns 632 to 639.
    SetTextJustify(HJustify::Left, VJustify::Top);
    DrawSmallText(140, 170, kLightBlue, kBlue, "WINTERSLOW & PENDULUM ARE CONTINUING TO BEAT ON THEIR OPPONENTS!");
    EXPECT_TRUE(ColoursIn(632, 170, 639, 177).count(kLightBlue));
}

// The platform counts every text drawn and those that leave the screen, in
// either direction, naming the last of them.
TEST(Text, TextsOffTheScreenAreCounted) {
    // OutTextXY is the lower-level call: each one counts as a single text, with no shadow added.
    Headless h;
    SetTextJustify(HJustify::Left, VJustify::Top);
    const DrawnTextCounts before = TextCounts();
    SetTextStyle(TextDirection::Horizontal, 1);
    // 80 glyphs of 8 pixels fill columns 0 to 639 exactly, and y 472 plus 8 rows ends on row 479,
    // so neither counts as outside.
    OutTextXY(0, 0, std::string(80, 'A'));  // exactly the width and the top-left corner
    OutTextXY(0, 472, "A");                 // the bottom row
    EXPECT_EQ(TextCounts().outside, before.outside);
    // 633 + 8 reaches column 640, one past the edge.
    OutTextXY(633, 10, "A");
    EXPECT_EQ(TextCounts().outside, before.outside + 1);
    EXPECT_EQ(TextCounts().lastOutside, "633 10 size 1 \"A\"");
    SetTextStyle(TextDirection::Vertical, 3);
    // Size 3 vertical text spans 11 glyphs of 24 pixels, 264 rows.
    OutTextXY(30, 200, "HIGH SCORES");  // upwards from y 200 + 264 - 1 = 463
    EXPECT_EQ(TextCounts().outside, before.outside + 1);
    OutTextXY(30, 300, "HIGH SCORES");  // down to 563
    EXPECT_EQ(TextCounts().outside, before.outside + 2);
    // Five OutTextXY calls were made, each counted whether inside or outside.
    EXPECT_EQ(TextCounts().texts - before.texts, 5u);
    ClearDevice();
    // Each ClearDevice counts as a new screen.
    EXPECT_EQ(TextCounts().screens - before.screens, 1u);
}
// Each button is its centred label followed by an outer frame in colour 12 and an inner frame
// inset by 4 pixels in colour 9; the YES frame spans 94 pixels around x 263, the NO frame the same
// around x 377.
TEST(Frames, BannerAndButtonFrameTranscript) {
    Headless h("click 263 272\n");
    h.Run([] { AskYesNo("ARE YOU SURE YOU WANT TO QUIT?"); });
    const auto lines = h.Lines();
    const std::vector<std::string> expected = {
        "clear",
        "DrawText 320 20 10/2 CC \"BRUISER NATION --- 4400\"",
        "DrawText 320 225 12/4 CC \"ARE YOU SURE YOU WANT TO QUIT?\"",
        "DrawText 263 272 9/1 CC \"YES\"",
        "rect 216 250 310 290 12",
        "rect 220 254 306 286 9",
        "DrawText 377 272 9/1 CC \"NO\"",
        "rect 330 250 424 290 12",
        "rect 334 254 420 286 9",
        "wait pointer",
        "input press 1 263 272",
        "input release 263 272",
    };
    // The whole transcript is compared, so any extra drawing or input line fails the test.
    EXPECT_EQ(lines, expected);
    // AskYesNo leaves the justification at left and top, whatever it used while drawing.
    EXPECT_EQ(GetHJustify(), HJustify::Left);
    EXPECT_EQ(GetVJustify(), VJustify::Top);
}

// Five boxes give A to E, the BACK box at 577,420 gives F, and the top strip up to row 39 gives O,
// at both of its corners.
TEST(Menus, ChoiceMenu5Letters) {
    struct Case { int x, y; char letter; };
    const Case cases[] = {{320, 130, 'A'}, {151, 190, 'B'}, {489, 250, 'C'}, {320, 310, 'D'},
                          {320, 370, 'E'}, {577, 420, 'F'}, {5, 5, 'O'},     {639, 39, 'O'}};
    for (const auto& c : cases) {
        Headless h("click " + std::to_string(c.x) + " " + std::to_string(c.y) + "\n");
        char got = 0;
        h.Run([&] { got = ChoiceMenu5("T", "1", "2", "3", "4", "5", "BACK"); });
        EXPECT_EQ(got, c.letter) << c.x << "," << c.y;
        // The chosen letter is also kept in game.menuChoice.
        EXPECT_EQ(game.menuChoice, c.letter);
    }
    // Between boxes, on the strip's lower edge and on an outline nothing is chosen.
    Headless h("click 320 155\nclick 320 40\nclick 150 130\nclick 320 190\n");
    char got = 0;
    h.Run([&] { got = ChoiceMenu5("T", "1", "2", "3", "4", "5", "BACK"); });
    // The first three clicks choose nothing, so the answer comes from the fourth, inside box B.
    EXPECT_EQ(got, 'B');
}

// Six boxes stepped 50 pixels down from y 120 give A to F, with BACK giving G; at x 493 the sixth
// box answers but the fifth does not.
TEST(Menus, ChoiceMenu6LettersAndNoBanner) {
    struct Case { int x, y; char letter; };
    const Case cases[] = {{320, 120, 'A'}, {320, 170, 'B'}, {320, 220, 'C'}, {320, 270, 'D'},
                          {320, 320, 'E'}, {320, 370, 'F'}, {493, 370, 'F'}, {577, 420, 'G'}};
    for (const auto& c : cases) {
        Headless h("click " + std::to_string(c.x) + " " + std::to_string(c.y) + "\n");
        char got = 0;
        h.Run([&] { got = ChoiceMenu6("T", "1", "2", "3", "4", "5", "6", "BACK"); });
        EXPECT_EQ(got, c.letter) << c.x << "," << c.y;
    }
    // The fifth box does not reach past x 490, and the banner is no choice here.
    Headless h("click 493 320\nclick 20 20\nclick 320 120\n");
    char got = 0;
    h.Run([&] { got = ChoiceMenu6("T", "1", "2", "3", "4", "5", "6", "BACK"); });
    // The first two clicks are ignored, so the answer is A from the third.
    EXPECT_EQ(got, 'A');
}

// Each decoder maps a point to a code; "no box" is 0 for the roster grid and the venues, -1 for
// the pool list, List12 and the number pickers. Traced: roster rows are 30 pixels apart, (362 -
// 62) / 30 = 10 gives code 11; pool lines are 15 apart, 23 to a column, so y 80 in column 3 is 46
// + 2 = 48; number boxes are 100 wide and 80 high, six to a row.
TEST(Pickers, Decoders) {
    struct Case { int (*decode)(int, int); int x, y, code; const char* what; };
    const Case cases[] = {
        {DecodeRosterGrid, 165, 62, 1, "first left"},
        {DecodeRosterGrid, 165, 362, 11, "last left"},
        {DecodeRosterGrid, 475, 62, 12, "first right"},
        {DecodeRosterGrid, 609, 374, 22, "last right"},
        {DecodeRosterGrid, 577, 420, 24, "button"},
        {DecodeRosterGrid, 165, 75, 0, "outline"},
        {DecodeRosterGrid, 320, 62, 0, "between columns"},
        {DecodePoolList, 100, 50, 0, "first line"},
        {DecodePoolList, 100, 385, 22, "column 1 last"},
        {DecodePoolList, 300, 50, 23, "column 2 first"},
        {DecodePoolList, 500, 80, 48, "column 3 line 2"},
        {DecodePoolList, 500, 60, -1, "line boundary"},
        {DecodePoolList, 577, 420, 100, "button"},
        {DecodePoolList, 210, 50, -1, "gap"},
        {DecodeList12, 100, 90, 0, "line 0 left"},
        {DecodeList12, 300, 420, 44, "line 11 right"},
        {DecodeList12, 160, 90, -1, "between the boxes"},
        {DecodeList12, 577, 420, 45, "button"},
        {DecodeVenue, 165, 92, 1, "venue 1"},
        {DecodeVenue, 165, 392, 11, "venue 11"},
        {DecodeVenue, 165, 430, 12, "venue 12 area"},
        {DecodeVenue, 165, 415, 0, "above venue 12 area"},
        {DecodeVenue, 475, 92, 13, "venue 13"},
        {DecodeVenue, 475, 440, 24, "venue 24"},
        {DecodeNumber10, 65, 150, 0, "zero"},
        {DecodeNumber10, 565, 150, 5, "five"},
        {DecodeNumber10, 65, 230, 6, "six"},
        {DecodeNumber10, 465, 230, 10, "ten"},
        {DecodeNumber10, 565, 230, -1, "no eleven"},
        {DecodeNumber20, 565, 230, 11, "eleven"},
        {DecodeNumber20, 65, 310, 12, "twelve"},
        {DecodeNumber20, 265, 390, 20, "twenty"},
        {DecodeNumber20, 365, 390, -1, "no twenty-one"},
    };
    // The table runs over every case rather than stopping at the first failure, each labelled by
    // its what.
    for (const auto& c : cases) EXPECT_EQ(c.decode(c.x, c.y), c.code) << c.what;

    // DecodeList13 answers with a letter: A to M for the list, N for the top strip, X for the
    // button and 0 for nothing.
    struct Case13 { int x, y; char code; };
    const Case13 cases13[] = {{100, 60, 'A'}, {300, 420, 'M'}, {320, 20, 'N'}, {577, 420, 'X'}, {510, 60, 0}};
    for (const auto& c : cases13) EXPECT_EQ(DecodeList13(c.x, c.y), c.code) << c.x << "," << c.y;
}

// Rows 1 to 3 are filled in reverse order and rosterEnd is 4; RosterGrid sorts them by name, so
// the second grid row, clicked at 165,92 after a miss at 10,10, is MAC in row 2.
TEST(Pickers, RosterGridSortsAndGreys) {
    Headless h("click 10 10\nclick 165 92\n");
    const char* names[] = {"ZED", "ABE", "MAC"};
    for (int i = 0; i < 3; ++i) game.roster[static_cast<std::size_t>(i + 1)].name = names[i];
    game.rosterEnd = 4;
    game.injuredName = "MAC";
    int row = 0;
    h.Run([&] {
        RosterGrid();
        row = PickFromRosterGrid();
    });
    EXPECT_EQ(row, 2);
    EXPECT_EQ(game.roster[1].name, "ABE");
    // Rows are drawn 30 pixels apart from y 64; the injured wrestler's name is drawn in 7/8
    // instead of 9/1.
    EXPECT_TRUE(h.Has("DrawSmallText 165 64 9/1 CC \"ABE\""));
    EXPECT_TRUE(h.Has("DrawSmallText 165 94 7/8 CC \"MAC\""));
    EXPECT_TRUE(h.Has("DrawSmallText 165 124 9/1 CC \"ZED\""));
    EXPECT_EQ(h.Find("DrawSmallText").size(), 3u);
    // Every slot gets a frame, used or not.
    EXPECT_EQ(h.Find("rect ").size(), 44u);  // 22 button frames of two rectangles
}

// The click at 465,230 is the box that DecodeNumber10 also reads as ten; labels are drawn 3 pixels
// right of and 2 below the point the decoder tests, as with 18 at 68,392, and the last box is 20.
TEST(Pickers, NumberPickersDrawAndDecode) {
    Headless h("click 465 230\n");
    int n = -1;
    h.Run([&] { n = PickNumber20("HOW MANY?"); });
    EXPECT_EQ(n, 10);
    EXPECT_TRUE(h.Has("DrawSmallText 315 67 9/1 CC \"HOW MANY?\""));
    EXPECT_TRUE(h.Has("DrawText 68 392 12/4 CC \"18\""));
    EXPECT_TRUE(h.Has("DrawText 268 312 12/4 CC \"14\""));
    EXPECT_FALSE(h.Has("\"21\""));
}

// The first answer keeps only 5 of the 10 letters typed; for the second, BACKSPACE removes Y
// before Z, giving XZ.
TEST(TypedEntry, TextIsCutAndEdited) {
    Headless h("type ABCDEFGHIJ\nkey X\nkey Y\nkey BACKSPACE\nkey Z\nkey ENTER\n");
    std::string first, second;
    h.Run([&] {
        first = AskText("NAME? (MAX 5 LETTERS)", 60, 6, 5);
        second = AskText("AGAIN?", 107, 9, 5);
    });
    EXPECT_EQ(first, "ABCDE");
    EXPECT_EQ(second, "XZ");
    EXPECT_TRUE(h.Has("DrawSmallText 50 60 12/4 LT \"NAME? (MAX 5 LETTERS)\""));
    // The echo stands in the text window from column 7 of row 6: pixel (48, 80).
    EXPECT_EQ(ColoursIn(48, 80, 55, 95).count(kLightBlue), 1u);
}

// An empty line and one of spaces are both refused, so the name is asked three times.
TEST(TypedEntry, AskNameRepeatsWhileBlank) {
    Headless h("type \ntype  \ntype JOE\n");
    std::string name;
    h.Run([&] { name = AskName("NAME?", 60, 6, 20); });
    EXPECT_EQ(name, "JOE");
    EXPECT_EQ(h.Find("wait line").size(), 3u);
}

// AskNumber refuses "12a", an empty line, 40000 (past the 16-bit range) and a lone "-" before
// taking -5; the 32-bit version takes 250000 straight away; the yes/no key refuses two lines
// before "yes".
TEST(TypedEntry, NumbersRepeatUntilValid) {
    Headless h("type 12a\ntype \ntype 40000\ntype -\ntype -5\n"
               "type 250000\n"
               "type x\ntype \ntype yes\n");
    std::int16_t small = 0;
    std::int32_t big = 0;
    char yn = 0;
    h.Run([&] {
        small = AskNumber("N?", 60, 6);
        big = AskNumber32("M?", 107, 9);
        yn = AskYesNoKey("Y/N?", 157, 12);
    });
    EXPECT_EQ(small, -5);
    EXPECT_EQ(big, 250000);
    EXPECT_EQ(yn, 'y');
}

// The limits are inclusive; a leading plus is taken, while spaces on either side, an empty text
// and a value too large to hold are refused.
TEST(TypedEntry, WholeNumberParsing) {
    struct Case { const char* text; bool ok; std::int64_t value; };
    const Case cases[] = {{"0", true, 0},          {"32767", true, 32767}, {"-32768", true, -32768},
                          {"32768", false, 0},     {"+7", true, 7},        {" 7", false, 0},
                          {"7 ", false, 0},        {"", false, 0},         {"99999999999999999999", false, 0}};
    for (const auto& c : cases) {
        std::int64_t v = 0;
        EXPECT_EQ(ParseWholeNumber(c.text, INT16_MIN, INT16_MAX, v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.text;
        }
    }
}

// The script's order differs from the game's: the typed line comes while the game waits for the
// pointer, and the click at 10,10 comes while it waits for typing.
TEST(Script, TypingAheadAndClicksWhileTyping) {
    // A line typed while the game waits for the pointer is kept for the next
    // entry; a click while the game waits for typing is dropped.
    Headless h("type EARLY\nclick 263 272\nclick 10 10\ntype LATE\n");
    bool yes = false;
    std::string first, second;
    h.Run([&] {
        yes = AskYesNo("Q?");
        first = AskText("A?", 60, 6, 20);
        second = AskText("B?", 107, 9, 20);
    });
    EXPECT_TRUE(yes);
    EXPECT_EQ(first, "EARLY");
    EXPECT_EQ(second, "LATE");
}

// Enter and Space stand for the NEXT box and for a click anywhere, Escape for
// the BACK and EXIT boxes; where a screen has no such box they are no click.
// A recording writes the click a key stood for, so its replay draws the same.
TEST(Keys, EnterSpaceAndEscapeStandForTheScreensButton) {
    // Each screen returns an int so that all fit one std::function; the menus return their letter.
    const auto next = [] { WaitForNext("NEXT"); return 0; };
    const auto back = [] { WaitForNext("BACK"); return 0; };
    const auto anywhere = [] { ClearDevice(); WaitForClick(); return 0; };
    const auto menu5 = [] { return static_cast<int>(ChoiceMenu5("T", "A", "B", "C", "D", "E", "EXIT")); };
    const auto menu6 = [] { return static_cast<int>(ChoiceMenu6("T", "A", "B", "C", "D", "E", "F", "BACK")); };
    struct Case {
        const char* what;
        std::function<int()> screen;
        std::string script;
        int result;
        std::string recorded;
    };
    // The button press a key records is the box at 577,420, the same point that gives the menus
    // their F and G.
    const std::string button = "press 1 577 420\nrelease 577 420\n";
    const Case cases[] = {
        {"enter on next", next, "key ENTER\n", 0, button},
        {"space on next", next, "key SPACE\n", 0, button},
        {"space on a click anywhere", anywhere, "key SPACE\n", 0, button},
        {"escape on back", back, "key ESCAPE\n", 0, button},
        {"escape on exit of a menu", menu5, "key ESCAPE\n", 'F', button},
        {"escape on back of a menu", menu6, "key ESCAPE\n", 'G', button},
        {"escape on next", next, "key ESCAPE\nclick 570 410\n", 0, "press 1 570 410\nrelease 570 410\n"},
        {"enter on back", back, "key ENTER\nclick 570 410\n", 0, "press 1 570 410\nrelease 570 410\n"},
        {"enter on a menu", menu5, "key SPACE\nclick 320 130\n", 'A', "press 1 320 130\nrelease 320 130\n"},
    };
    // Each case runs twice: from its script while recording, then from the recording alone, and
    // the replay must return the same result and draw the same transcript.
    for (const Case& c : cases) {
        std::ostringstream recorded;
        std::string transcript;
        {
            Headless h(c.script);
            SetRecording(&recorded);
            int result = -1;
            EXPECT_FALSE(h.Run([&] { result = c.screen(); }).halted) << c.what;
            SetRecording(nullptr);
            EXPECT_EQ(result, c.result) << c.what;
            // The transcript is copied while h still exists, for comparing with the replay later.
            transcript = h.Transcript();
        }
        EXPECT_EQ(recorded.str(), c.recorded) << c.what;
        Headless replay(recorded.str());
        int again = -1;
        EXPECT_FALSE(replay.Run([&] { again = c.screen(); }).halted) << c.what;
        EXPECT_EQ(again, c.result) << c.what;
        EXPECT_EQ(replay.Transcript(), transcript) << c.what;
    }
}

// The exit codes checked: 90 when the script runs out, the runtime error number for a file error,
// and 1 when InitGraphics finds no EGAVGA.BGI in the empty temporary folder; once the file exists
// the same call goes on.
TEST(Halts, EveryEndGivesItsCode) {
    {
        Headless h("");
        auto r = h.Run([] { WaitForClick(); });
        EXPECT_TRUE(r.halted);
        EXPECT_EQ(r.exitCode, 90);  // script used up
    }
    {
        Headless h;
        auto r = h.Run([] { IoError(kFileNotFound, "BN4400.SIZ"); });
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_TRUE(h.Has("RUNTIME ERROR 2: FILE NOT FOUND - BN4400.SIZ"));
    }
    {
        Headless h;
        auto r = h.Run([] { IoError(kDiskReadError, "TEMPO.HIS"); });
        EXPECT_EQ(r.exitCode, 100);
        EXPECT_TRUE(h.Has("RUNTIME ERROR 100"));
    }
    {
        test::TempDir dir;
        Headless h;
        auto r = h.Run([] { InitGraphics(); });  // no driver file here
        EXPECT_TRUE(r.halted);
        EXPECT_EQ(r.exitCode, 1);
        test::WriteBytes("EGAVGA.BGI", {'x'});
        EXPECT_FALSE(h.Run([] { InitGraphics(); }).halted);
    }
}

// The seed 42 passed to Headless fixes the random sequence: 50 draws cover all six values, and a
// second Headless with the same seed repeats them one for one.
TEST(Platform, RandomAndClockAreReproducible) {
    Headless h("", 42);
    std::vector<int> first;
    Randomize();
    for (int i = 0; i < 50; ++i) first.push_back(Random(6));
    for (int v : first) {
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 6);
    }
    EXPECT_EQ(std::set<int>(first.begin(), first.end()).size(), 6u);
    Headless again("", 42);
    Randomize();
    for (int i = 0; i < 50; ++i) EXPECT_EQ(Random(6), first[static_cast<std::size_t>(i)]);
    // The fixed clock moves on at every reading, so waiting on it never hangs.
    EXPECT_NE(ClockMillis(), ClockMillis());
    // A range of zero yields 0.
    EXPECT_EQ(Random(0), 0);
}

// The session starts with a right-button press, then answers YES and types ACE; the replay from
// its recording alone must give the same two answers.
TEST(Platform, RecordingReplaysTheSameSession) {
    std::ostringstream recorded;
    std::string name;
    bool yes = false;
    {
        Headless h("press 2 5 5\nrelease 5 5\nclick 263 272\ntype ACE\n");
        SetRecording(&recorded);
        h.Run([&] {
            yes = AskYesNo("Q?");
            name = AskText("NAME?", 60, 6, 20);
        });
        SetRecording(nullptr);
    }
    Headless replay(recorded.str());
    bool yes2 = false;
    std::string name2;
    auto r = replay.Run([&] {
        yes2 = AskYesNo("Q?");
        name2 = AskText("NAME?", 60, 6, 20);
    });
    EXPECT_FALSE(r.halted);
    EXPECT_EQ(yes2, yes);
    EXPECT_EQ(name2, name);
    EXPECT_TRUE(yes);
    EXPECT_EQ(name, "ACE");
}

// The light red outline spans 10 to 30 on both axes; the fill from 20,20 covers the inside, here
// down to the corner pixel 11,29, and stops at the border, leaving it and the outside unchanged.
TEST(Platform, FloodFillStopsAtTheBorder) {
    Headless h;
    SetColour(kLightRed);
    Rectangle(10, 10, 30, 30);
    SetFillStyle(FillPattern::Solid, kBlue);
    FloodFill(20, 20, kLightRed);
    EXPECT_EQ(GetPixel(20, 20), kBlue);
    EXPECT_EQ(GetPixel(11, 29), kBlue);
    EXPECT_EQ(GetPixel(10, 10), kLightRed);
    EXPECT_EQ(GetPixel(31, 20), kBlack);
    EXPECT_EQ(GetPixel(5, 5), kBlack);
}

}  // namespace
}  // namespace bn
