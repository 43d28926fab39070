#include "frame/program.h"

#include <iostream>
#include <string>

#include "data/files.h"
#include "data/game_state.h"
#include "data/high_scores.h"
#include "data/history.h"
#include "data/presets.h"
#include "data/roster.h"
#include "data/save_slots.h"
#include "frame/autosave.h"
#include "frame/menus.h"
#include "kit/kit.h"

namespace bn {

namespace {

// Before graphics start: a message on the text console, Enter, and the end.
// The message goes to stderr as well, for a player who started the game from
// a terminal and sees no window.
[[noreturn]] void CannotRun(const std::string& file) {
    const std::string message = "GAME CANNOT RUN AS " + file + " IS MISSING OR CORRUPTED!";
    std::cerr << message << std::endl;
    ConsoleWriteLine(message);
    ConsoleReadLine(0);
    HaltProgram(1);
}

// One line of the folder check: the file's presence, or the rebuild and its line.
struct CheckedFile {
    const char* name;
    void (*rebuild)();
    const char* resetLine;
};

void RebuildSizeFile() {
    CreateSizeAndChampionsFiles();
    ResetPromotion("ECW");
    ResetPromotion("WWF");
    ResetPromotion("WCW");
}

void RebuildSaveFile() {
    CreateEmptyFile(kSaveFileName);
    game.initials = "NON";
    for (int slot = 0; slot < kSaveSlots; ++slot) SaveSlot(slot);
}

// A missing roster file resets its promotion. The champions file comes later
// in the check: when it is missing as well, its own line rebuilds it with every
// title vacant, which is all the reset would have written into it.
template <const char* Code>
void RebuildRosterFile() {
    ResetPromotionFiles(Code, FileExists(kChampionsFileName));
}
constexpr char kEcw[] = "ECW";
constexpr char kWwf[] = "WWF";
constexpr char kWcw[] = "WCW";
constexpr char kFed[] = "FED";

template <int Slot>
void RebuildSlotResults() {
    ResetResultHistory(static_cast<char>('A' + Slot), 0);
    SaveSlot(Slot);
}

template <int Slot>
void RebuildSlotTitles() {
    ResetTitleHistory(static_cast<char>('A' + Slot));
}

const CheckedFile kCheckedFiles[] = {
    {"BN4400.SIZ", RebuildSizeFile, "ALL PROMOTIONS RESET DUE TO MISSING FILE - BN4400.SIZ!"},
    {"BN4400.SAV", RebuildSaveFile, "SAVE SLOT RESET DUE TO MISSING FILE - BN4400.SAV!"},
    {"BN4400.DAT", RebuildRosterFile<kEcw>, "ECW RESET DUE TO MISSING FILE - BN4400.DAT!"},
    {"BN440F.DAT", RebuildRosterFile<kWwf>, "WWF RESET DUE TO MISSING FILE - BN440F.DAT!"},
    {"BN440W.DAT", RebuildRosterFile<kWcw>, "WCW RESET DUE TO MISSING FILE - BN440W.DAT!"},
    {"BN440E.DAT", RebuildRosterFile<kFed>, "FANTASY FED RESET DUE TO MISSING FILE - BN440E.DAT!"},
    {"BN4400.CHA", CreateChampionsFile, "CHAMPIONS RESET DUE TO MISSING FILE - BN4400.CHA!"},
    {"HIGHSCOR.DAT", WriteDefaultHighScores, "HIGH SCORES RESET DUE TO MISSING FILE - HIGHSCOR.DAT!"},
    {"GAMEA.HIS", RebuildSlotResults<0>, "FIRST SAVE GAME RESET DUE TO MISSING FILE - GAMEA.HIS!"},
    {"GAMEB.HIS", RebuildSlotResults<1>, "SECOND SAVE GAME RESET DUE TO MISSING FILE - GAMEB.HIS!"},
    {"GAMEC.HIS", RebuildSlotResults<2>, "THIRD SAVE GAME RESET DUE TO MISSING FILE - GAMEC.HIS!"},
    {"GAMED.HIS", RebuildSlotResults<3>, "FOURTH SAVE GAME RESET DUE TO MISSING FILE - GAMED.HIS!"},
    {"GAMEA.BHI", RebuildSlotTitles<0>,
     "FIRST SAVE GAMES TITLE HISTORY RESET DUE TO MISSING FILE - GAMEA.BHI!"},
    {"GAMEB.BHI", RebuildSlotTitles<1>,
     "SECOND SAVE GAMES TITLE HISTORY RESET DUE TO MISSING FILE - GAMEB.BHI!"},
    {"GAMEC.BHI", RebuildSlotTitles<2>,
     "THIRD SAVE GAMES TITLE HISTORY RESET DUE TO MISSING FILE - GAMEC.BHI!"},
    {"GAMED.BHI", RebuildSlotTitles<3>,
     "FOURTH SAVE GAMES TITLE HISTORY RESET DUE TO MISSING FILE - GAMED.BHI!"},
};

// The first half of the file check, on the text console: halts when a
// graphics file is missing.
void CheckGraphicsFiles() {
    ConsoleWindow(1, 1, 80, 30);
    ConsoleSetColours(kLightGrey, kBlack);
    ConsoleClear();
    if (!FileExists("GRAPH.TPU")) CannotRun("GRAPH.TPU");
    if (!FileExists("EGAVGA.BGI")) CannotRun("EGAVGA.BGI");
}

// The second half: graphics start, and each data file is found or rebuilt.
void CheckDataFiles() {
    InitGraphics();
    ClearWithBanner();
    SetTextJustify(HJustify::Left, VJustify::Top);
    DrawText(20, 50, kLightRed, kRed, "CHECKING CURRENT FOLDER.....");
    int y = 90;
    for (const CheckedFile& file : kCheckedFiles) {
        if (FileExists(file.name)) {
            DrawSmallText(20, y, kLightBlue, kBlue, std::string(file.name) + " IS PRESENT");
        } else {
            file.rebuild();
            SetTextJustify(HJustify::Left, VJustify::Top);
            DrawSmallText(20, y, kLightRed, kRed, file.resetLine);
        }
        y += 20;
    }
    DrawSmallText(20, 410, kLightGreen, kGreen, "CHECK COMPLETE!");
    WaitForNext("NEXT");
}

}  // namespace

void FileCheck() {
    CheckGraphicsFiles();
    CheckDataFiles();
}

void DisclaimerScreens() {
    ClearDevice();
    SetTextJustify(HJustify::Centre, VJustify::Centre);
    DrawText(320, 20, kLightGreen, kGreen, "BRUISER NATION --- 4400");
    DrawText(320, 60, kLightBlue, kBlue, "DISCLAIMER");
    SetTextJustify(HJustify::Left, VJustify::Top);
    DrawSmallText(20, 100, kLightRed, kRed, "");
    DrawSmallText(20, 130, kLightRed, kRed, "OR THEIR BUSINESS ORGANISATIONS.");
    DrawSmallText(20, 160, kLightRed, kRed, "");
    WaitForNext("NEXT");

    // The logo: each word drawn twice at the same place, once with its odd
    // letters and once with its even ones, in two colour schemes.
    ClearDevice();
    SetTextJustify(HJustify::Centre, VJustify::Centre);
    auto letters = [](std::string word, int parity) {
        for (std::size_t i = 0; i < word.size(); ++i) {
            if (static_cast<int>(i % 2) != parity) word[i] = ' ';
        }
        return word;
    };
    const struct { const char* word; int y; } words[] = {{"BRUISER", 180}, {"NATION", 230}};
    for (const auto& w : words) {
        DrawTitleText(320, w.y, kBlue, kLightBlue, letters(w.word, 0));
        DrawTitleText(320, w.y, kRed, kLightRed, letters(w.word, 1));
    }
    DrawTitleText(320, 280, kGreen, kLightGreen, "4400");
    WaitForNext("NEXT");
}

void RunProgram(bool continueGame) {
    ConsoleWindow(1, 1, 80, 30);
    FinishInterruptedSave();
    ResetForStartUp();
    // The graphics files are looked for before the working histories are
    // reset, so that a game that cannot run leaves no working files behind.
    // The reset draws nothing: the screens are the same either way.
    CheckGraphicsFiles();
    ResetTitleHistory('E');
    ResetResultHistory('E', 0);
    const bool continuing = continueGame && AutosaveToContinue();
    CheckDataFiles();
    if (continuing) {
        // Straight from the check to the main screen of the autosaved game:
        // the disclaimer and the logo were seen when the game began.
        LoadAutosave();
        BuildRankingList();
        MainScreen();
    }
    DisclaimerScreens();
    StartMenu();
    BuildRankingList();
    MainScreenLoop();
}

}  // namespace bn
