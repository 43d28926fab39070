#include "setup/new_promoter.h"

#include <string>

#include "data/game_state.h"
#include "data/presets.h"
#include "kit/kit.h"
#include "setup/cheats.h"

namespace bn {

namespace {

// Prompt positions of the entry screens: y of the prompt, first text row.
constexpr int kFirstPromptY = 60, kFirstPromptRow = 6;
// Each further prompt sits 47 to 50 px lower and three text rows down, so one entry screen fits up
// to four questions.
constexpr int kSecondPromptY = 107, kSecondPromptRow = 9;
constexpr int kThirdPromptY = 157, kThirdPromptRow = 12;
constexpr int kFourthPromptY = 207, kFourthPromptRow = 15;

bool Fantasy() { return game.promotionCode == "FED"; }

// A box of page 1 with a label above a dividing line and the value below it.
void LabelledBox(const Box& b, int divider, int labelX, int labelY, std::string_view label, int valueY,
                 std::string_view value) {
    // A light red line across the box at y divider separates the red label from the blue value.
    DrawButtonFrame(b);
    SetColour(kLightRed);
    Line(b.x1, divider, b.x2, divider);
    DrawSmallText(labelX, labelY, kLightRed, kRed, label);
    DrawSmallText(labelX, valueY, kLightBlue, kBlue, value);
}

// These boxes are also the hit-test list in Page1Choice, whose order must match its letters.
constexpr Box kInitialsBox{30, 50, 100, 80};
constexpr Box kFullNameBox{120, 50, 610, 80};
constexpr Box kYourNameBox{30, 100, 300, 160};
constexpr Box kCommissionerBox{340, 100, 610, 160};
constexpr Box kCommentatorsBox{30, 180, 610, 210};
constexpr Box kPrimaryBox{30, 230, 300, 290};
constexpr Box kSecondaryBox{340, 230, 610, 290};
constexpr Box kTertiaryBox{30, 310, 300, 370};
constexpr Box kTagTeamBox{340, 310, 610, 370};

void DrawPage1() {
    ClearWithBanner();
    // Editable boxes get button frames. For a preset, the initials and name get thin frames and
    // red values, marking them as fixed.
    if (Fantasy()) {
        DrawButtonFrame(kInitialsBox);
        DrawButtonFrame(kFullNameBox);
    } else {
        DrawThinFrame(kInitialsBox.x1, kInitialsBox.y1, kInitialsBox.x2, kInitialsBox.y2);
        DrawThinFrame(kFullNameBox.x1, kFullNameBox.y1, kFullNameBox.x2, kFullNameBox.y2);
    }
    const int valueColour = Fantasy() ? kLightBlue : kLightRed;
    const int valueShadow = Fantasy() ? kBlue : kRed;
    DrawSmallText(65, 66, valueColour, valueShadow, game.initials);
    DrawSmallText(365, 66, valueColour, valueShadow, game.promotionName);

    LabelledBox(kYourNameBox, 130, 165, 118, "YOUR NAME", 145, game.promoterName);
    LabelledBox(kCommissionerBox, 130, 475, 118, "COMMISSIONER", 145, game.commissioner);

    DrawButtonFrame(kCommentatorsBox);
    SetTextJustify(HJustify::Left, VJustify::Centre);
    DrawSmallText(40, 192, kLightRed, kRed, "COMMENTATORS :");
    DrawSmallText(160, 192, kLightBlue, kBlue, game.faceCommentator + " & " + game.heelCommentator);
    SetTextJustify(HJustify::Centre, VJustify::Centre);

    LabelledBox(kPrimaryBox, 260, 165, 248, "PRIMARY BELT", 275, game.titleNames[0].fullName);
    LabelledBox(kSecondaryBox, 260, 475, 248, "SECONDARY BELT", 275, game.titleNames[1].fullName);
    LabelledBox(kTertiaryBox, 340, 165, 328, "TERTIARY BELT", 355, game.titleNames[2].fullName);
    LabelledBox(kTagTeamBox, 340, 475, 328, "TAG TEAM BELTS", 355, game.titleNames[3].fullName);

    DrawButton("NEXT");
    SetTextJustify(HJustify::Left, VJustify::Centre);
    DrawText(30, 422, kLightBlue, kBlue, "CLICK A RED BOX TO EDIT");
}

// The letter of the page-1 box holding the click; the initials and full-name
// boxes answer only for the fantasy promotion.
char Page1Choice() {
    // Box i answers kLetters[i], so the initials box is 'A' and the NEXT button is 'X'.
    const Box boxes[] = {kInitialsBox, kFullNameBox,  kYourNameBox, kCommissionerBox, kCommentatorsBox,
                         kPrimaryBox,  kSecondaryBox, kTertiaryBox, kTagTeamBox,      kButtonBox};
    static constexpr char kLetters[] = {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'X'};
    ShowPointer();
    char choice = 0;
    do {
        WaitForPress();
        const int i = BoxOfClick(boxes, 10);
        // A negative index means the click missed every box; 0 keeps the loop waiting.
        choice = i < 0 ? 0 : kLetters[i];
        if ((choice == 'A' || choice == 'B') && !Fantasy()) choice = 0;
    } while (choice == 0);
    // The press must end before the entry screen starts.
    WaitForRelease();
    HidePointer();
    return choice;
}

// Starts an entry screen: cleared with the banner, left/top text.
void EntryScreen() {
    ClearWithBanner();
    SetTextJustify(HJustify::Left, VJustify::Top);
    ConsoleSetColours(kLightBlue, kBlack);
}

// Three choice boxes under a question; returns the index of the one clicked.
int AskBasedOn() {
    SetTextJustify(HJustify::Centre, VJustify::Centre);
    DrawText(320, 355, kLightRed, kRed, "WHO IS IT BASED ON?");
    // The answer 0, 1 or 2 indexes kPresets in RunPage1Entry, so both lists keep the order ECW,
    // WWF, WCW.
    return PickOfThree(380, DrawText, "ECW", "WWF", "WCW");
}

void AskFaceOrHeel() {
    SetTextJustify(HJustify::Centre, VJustify::Centre);
    DrawText(320, 355, kLightRed, kRed, "ARE THEY A FACE OR HEEL?");
    // PickOfTwo is true for its first box, FACE.
    game.commissionerSide = PickOfTwo(380, "FACE", "HEEL") ? "FACE" : "HEEL";
}

void AskTitle(TitleName& title, std::string_view prompt) {
    EntryScreen();
    title.fullName = AskName(prompt, kFirstPromptY, kFirstPromptRow, 25);
    title.shortName = AskName("SHORTENED VERSION? (MAX 10 LETTERS)", kSecondPromptY, kSecondPromptRow, 10);
}

void RunPage1Entry(char choice) {
    switch (choice) {
        case 'A': {
            EntryScreen();
            game.initials = AskName("COMPANY INITIALS? (MAX 3 CHARACTERS)", kFirstPromptY, kFirstPromptRow, 3);
            static constexpr const char* kPresets[] = {"ECW", "WWF", "WCW"};
            game.basedOn = kPresets[AskBasedOn()];
            break;
        }
        case 'B':
            EntryScreen();
            game.promotionName = AskName("FULL PROMOTION NAME? (MAX 35 LETTERS)", kFirstPromptY, kFirstPromptRow, 35);
            break;
        case 'C':
            EntryScreen();
            game.promoterName = AskName("WHAT IS YOUR NAME? (MAX 20 LETTERS)", kFirstPromptY, kFirstPromptRow, 20);
            break;
        case 'D':
            EntryScreen();
            game.commissioner =
                AskName("WHO IS YOUR COMMISSIONER? (MAX 20 LETTERS)", kFirstPromptY, kFirstPromptRow, 20);
            AskFaceOrHeel();
            break;
        case 'E':
            EntryScreen();
            game.faceCommentator =
                AskName("WHO IS YOUR FACE COMMENTATOR? (MAX 20 LETTERS)", kFirstPromptY, kFirstPromptRow, 20);
            game.heelCommentator =
                AskName("WHO IS YOUR HEEL COMMENTATOR? (MAX 20 LETTERS)", kSecondPromptY, kSecondPromptRow, 20);
            break;
        case 'F': AskTitle(game.titleNames[0], "NAME OF PRIMARY TITLE? (MAX 25 LETTERS)"); break;
        case 'G': AskTitle(game.titleNames[1], "NAME OF SECONDARY TITLE? (MAX 25 LETTERS)"); break;
        case 'H': AskTitle(game.titleNames[2], "NAME OF TERTIARY TITLE? (MAX 25 LETTERS)"); break;
        case 'I': AskTitle(game.titleNames[3], "NAME OF TAG TEAM TITLES? (MAX 25 LETTERS)"); break;
        default: break;
    }
}

void DrawPage2() {
    ClearWithBanner();
    // Thirteen rows 30 px apart: the TV shows, then one row per month.
    for (int k = 0; k < 13; ++k) {
        DrawButtonFrame(30, 50 + 30 * k, 150, 75 + 30 * k);
        DrawButtonFrame(170, 50 + 30 * k, 500, 75 + 30 * k);
    }
    SetTextJustify(HJustify::Left, VJustify::Centre);
    DrawSmallText(40, 64, kLightBlue, kBlue, "TV SHOWS");
    // Identical show names are printed once.
    const std::string shows = game.tvShow1 == game.tvShow2 ? game.tvShow1.Str() : game.tvShow1 + " & " + game.tvShow2;
    DrawSmallText(180, 64, kLightRed, kRed, shows);
    for (int m = 1; m <= 12; ++m) {
        // Month m sits on row m. Example: January is drawn at y 94.
        const int y = 64 + 30 * m;
        DrawSmallText(40, y, kLightBlue, kBlue, MonthName(m));
        DrawSmallText(180, y, kLightRed, kRed, game.monthlyEvents[static_cast<std::size_t>(m)].name);
    }
    DrawButton("NEXT");
}

bool IsYes(char c) { return c == 'Y' || c == 'y'; }

void AskMonthlyEvent(int m) {
    MonthlyEvent& event = game.monthlyEvents[static_cast<std::size_t>(m)];
    EntryScreen();
    event.name = AskName("NAME OF THIS MONTH'S EVENT? (MAX 20 LETTERS)", kFirstPromptY, kFirstPromptRow, 20);
    event.hasBattleRoyal =
        IsYes(AskYesNoKey("DOES IT HAVE A BATTLE ROYAL \\ ROYAL RUMBLE? (Y\\N)", kSecondPromptY, kSecondPromptRow))
            ? 1
            : 0;
    // A numbered event gets a number and never the year; an unnumbered one is asked about the year
    // instead.
    if (IsYes(AskYesNoKey("IS THIS EVENT NUMBERED (I.E. WRESTLEMANIA)? (Y\\N)", kThirdPromptY, kThirdPromptRow))) {
        event.numbered = 1;
        event.hasYear = 0;
        event.eventNumber = AskNumber("WHAT NUMBER WILL IT BE IN THE YEAR 2000?", kFourthPromptY, kFourthPromptRow);
    } else {
        event.numbered = 0;
        event.hasYear = IsYes(AskYesNoKey("DOES IT HAVE THE YEAR AFTER IT (I.E. SUMMERSLAM '92)? (Y\\N)",
                                          kFourthPromptY, kFourthPromptRow))
                            ? 1
                            : 0;
    }
}

void RunPage2Entry(char choice) {
    if (choice == 'A') {
        EntryScreen();
        game.tvShow1 =
            AskName("WHAT IS YOUR PRIMARY TV SHOW CALLED? (MAX 15 LETTERS)", kFirstPromptY, kFirstPromptRow, 20);
        game.tvShow2 =
            AskName("WHAT IS YOUR SECONDARY TV SHOW CALLED? (MAX 15 LETTERS)", kSecondPromptY, kSecondPromptRow, 20);
    } else if (choice >= 'B' && choice <= 'M') {
        // 'B'..'M' give months 1..12. Example: 'B' - 'A' is 1, January.
        AskMonthlyEvent(choice - 'A');
    } else if (choice == 'N') {
        // 'N' opens the cheat-code entry.
        EnterCheatCode();
    }
}

}  // namespace

void NewPromoterScreen() {
    if (game.cheatCode == "???") {
        // A preset is based on itself; the fantasy promotion starts from the ECW preset.
        game.basedOn = Fantasy() ? "ECW" : game.promotionCode.View();
        game.promoterName = "NEW PROMOTER";
        ApplyPreset();
    }
    for (;;) {
        DrawPage1();
        const char choice = Page1Choice();
        if (choice == 'X') break;
        RunPage1Entry(choice);
    }
    // Page 2 starts only after NEXT on page 1, and page 1 is not shown again.
    for (;;) {
        DrawPage2();
        const char choice = PickFromList13();
        if (choice == 'X') break;
        RunPage2Entry(choice);
    }
}

}  // namespace bn
