/*
 * Runs the menu flow from start-up to the end of the program. StartMenu loops until a promotion is
 * picked and a new game set up, and MainScreen then loops forever. Each main-screen choice runs
 * inside its own ActivityScope, nested in the main screen's, so the activity follows the player.
 * The sub-menus loop on their own menu until its back letter. ChoiceMenu5 and ChoiceMenu6 return
 * box letters and also store them in game.menuChoice, which ResetOptions overwrites and
 * ChampionsView reads.
 */
#include "frame/menus.h"

#include <string>

#include "booking/booking.h"
#include "business/corporate.h"
#include "business/housekeeping.h"
#include "data/game_state.h"
#include "data/high_scores.h"
#include "data/history.h"
#include "data/presets.h"
#include "data/records.h"
#include "data/roster.h"
#include "data/save_slots.h"
#include "data/short_staffed.h"
#include "frame/activity.h"
#include "frame/autosave.h"
#include "kit/kit.h"
#include "records/high_score_screen.h"
#include "records/history_screens.h"
#include "records/rankings.h"
#include "roster/contracts.h"
#include "roster/hiring.h"
#include "setup/cheats.h"
#include "setup/file_options.h"
#include "setup/new_promoter.h"
#include "setup/save_game.h"

namespace bn {

namespace {

// The start menu's choices 'A'..'D': the promotion of a new game.
bool ChoosePromotion(char choice) {
    // Only 'A'..'D' set a promotion code and return true, and the fantasy choice also sets the
    // initials. Any other letter changes nothing and returns false, so the caller can handle it.
    switch (choice) {
        case 'A': game.promotionCode = "ECW"; return true;
        case 'B': game.promotionCode = "WWF"; return true;
        case 'C': game.promotionCode = "WCW"; return true;
        case 'D':
            game.promotionCode = "FED";
            game.initials = "NON";
            return true;
        default: return false;
    }
}

// Sets up a new game of the chosen promotion.
void NewGame() {
    // The cheat code is reset before the promoter screen. The promotion then starts in month 1.0
    // of 2000, and the working result history 'E' is reset for the year index that start leaves.
    game.cheatCode = "???";
    NewPromoterScreen();
    StartPromotion(1.0, 2000);
    ResetResultHistory('E', game.yearIndex);
}

char ShowStartMenu() {
    // The back caption reads EXIT while the promotion code is "NON" and BACK otherwise; either way
    // it comes back as 'G'.
    return ChoiceMenu6("NEW GAME", "ECW", "WWF", "WCW", "FANTASY FED", "HIGH SCORES", "RESET OPTIONS",
                       game.promotionCode == "NON" ? "EXIT" : "BACK");
}

}  // namespace

void StartMenu() {
    for (;;) {
        const char choice = ShowStartMenu();
        if (ChoosePromotion(choice)) {
            NewGame();
            return;
        }
        // After the high scores, the reset options (outside a game) or a declined quit, the loop
        // shows the start menu again.
        if (choice == 'E') HighScoreScreen();
        else if (choice == 'F') ResetOptions(false);
        else if (choice == 'G') QuitConfirmation();
    }
}

void MainScreenLoop() {
    EndOfEventHousekeeping();
    MainScreen();
}

void MainScreen() {
    // Held for the life of the loop; each choice's scope below nests inside it and puts MainScreen
    // back when its branch returns.
    const ActivityScope atMainScreen(Activity::MainScreen);
    for (;;) {
        // ShortStaffed runs on every pass and empties the event's slot results. The game is over
        // only when the company also has no money left, and then 'A' does nothing.
        const bool gameOver = ShortStaffed() && game.money <= 0;
        game.messageLine = gameOver ? "GAME OVER" : "NEXT EVENT";
        const std::string first = game.messageLine.Str();
        const char choice = ChoiceMenu5("MAIN SCREEN", first, "COMPANY DETAILS", "HIRE A WRESTLER", "GAME OPTIONS",
                                        "FILE OPTIONS", "EXIT");
        // Built for every letter; quit and the banner's 'O' count as MainScreen through the
        // default of ActivityOfMainChoice.
        const ActivityScope doing(ActivityOfMainChoice(choice));
        switch (choice) {
            case 'A':
                if (!gameOver) {
                    // The mark lets AutosaveAfterEvent save only when the calendar moved.
                    const EventMark before = MarkBeforeEvent();
                    StartNextEvent();
                    AutosaveAfterEvent(before);
                }
                break;
            case 'B': CompanyDetails(); break;
            case 'C': HireWrestler(); break;
            case 'D': GameOptions(); break;
            case 'E': FileOptions(); break;
            case 'F': QuitConfirmation(); break;
            case 'O': BannerCheats(); break;
            default: break;
        }
    }
}

void GameOptions() {
    for (;;) {
        const char choice = ChoiceMenu6("GAME OPTIONS", "NEW GAME", "EDIT DETAILS", "LOAD GAME", "SAVE GAME",
                                        game.initials + " CHAMPIONS", "GLARE REDUCTION", "BACK");
        switch (choice) {
            case 'A': {
                // The start menu once, in its in-game form.
                const char start = ShowStartMenu();
                // Unlike StartMenu, back here (or any unhandled letter) just returns to the game
                // options, and a reset runs with inGame true.
                if (ChoosePromotion(start)) {
                    NewGame();
                } else if (start == 'E') {
                    HighScoreScreen();
                } else if (start == 'F') {
                    ResetOptions(true);
                }
                break;
            }
            case 'B': NewPromoterScreen(); break;
            case 'C': LoadGame(); break;
            case 'D': SaveGame(); break;
            case 'E': ChampionsView(); break;
            case 'F': GlareReductionScreen(); break;
            default: return;
        }
    }
}

void FileOptions() {
    for (;;) {
        const char choice = ChoiceMenu5("FILE OPTIONS", "LIST WRESTLERS", "ADD WRESTLER", "DELETE WRESTLER",
                                        "MODIFY WRESTLER", "NEW CHAMPIONS", "BACK");
        // Leaves by break rather than return, so ReconcileRoster runs once after whatever edits
        // the loop made.
        if (choice == 'F') break;
        switch (choice) {
            case 'A':
                ListRosterFile();
                // The listing has no wait of its own, so the BACK button holds it on screen.
                WaitForNext("BACK");
                break;
            case 'B': AddWrestler(); break;
            case 'C': DeleteWrestler(); break;
            case 'D': ModifyWrestler(); break;
            case 'E': NewChampions(); break;
            default: break;  // the banner does nothing here
        }
    }
    ReconcileRoster();
}

void CompanyDetails() {
    for (;;) {
        const char choice = ChoiceMenu5("COMPANY DETAILS", "VIEW ROSTER", "RELEASE A WRESTLER", "CORPORATE BUSINESS",
                                        "CALENDAR", game.initials + " RANKINGS", "BACK");
        switch (choice) {
            case 'A': ViewRoster(); break;
            case 'B': ReleaseWrestler(); break;
            case 'C': CorporateBusiness(); break;
            case 'D': CalendarScreen(); break;
            case 'E': RankingsScreen(); break;
            case 'F': return;
            default: break;  // the banner does nothing here
        }
    }
}

void ResetOptions(bool inGame) {
    const char choice = ChoiceMenu6("RESET OPTIONS", "RESET ECW", "RESET WWF", "RESET WCW", "RESET FANTASY FED",
                                    "RESET ALL", "RESET HIGH SCORES", "BACK");
    // Set when any promotion reset is accepted; a high-score reset leaves it false, so that reset
    // alone never restarts a game.
    bool reset = false;
    switch (choice) {
        case 'A': reset = AskResetPromotion("ECW"); break;
        case 'B': reset = AskResetPromotion("WWF"); break;
        case 'C': reset = AskResetPromotion("WCW"); break;
        case 'D': reset = AskResetPromotion("FED"); break;
        case 'E':
            // All four are asked in turn even after one is accepted; a single acceptance is
            // enough.
            for (const char* code : {"ECW", "WWF", "WCW", "FED"}) {
                if (AskResetPromotion(code)) reset = true;
            }
            break;
        case 'F': WriteDefaultHighScores(); break;
        default: break;
    }
    // A game in progress restarts in January 2000 with the promotion reset
    // last; when every reset was declined the game goes on untouched.
    if (inGame && reset) StartPromotion(1.0, 2000);
    game.menuChoice = 'F';
}

void QuitConfirmation() {
    if (AskYesNo("ARE YOU SURE YOU WANT TO QUIT?")) {
        ClearDevice();
        HaltProgram(1);
    }
}

void ChampionsView() {
    for (;;) {
        // Rebuilt on each pass from the game's holders, so a belt vacated on the last pass shows
        // as VACANT.
        ChampionsRecord holders;
        holders.primaryChampion = game.primaryChampion;
        holders.secondaryChampion = game.secondaryChampion;
        holders.tertiaryChampion = game.tertiaryChampion;
        holders.tagTeamName = game.tagTeamName;
        holders.tagChampion1 = game.tagChampion1;
        holders.tagChampion2 = game.tagChampion2;
        const int belt = BeltScreen(holders, "SELECT A BELT TO VIEW");
        // 4 is back; 0..3 pick the belt, which the holder screen receives as 'A'..'D'.
        if (belt == 4) return;
        static constexpr char kLetters[4] = {'A', 'B', 'C', 'D'};
        CurrentHolderScreen(kLetters[belt]);
        // Only a 'Y' left in game.menuChoice by the holder screen vacates the belt; anything else
        // goes back to the belt screen.
        if (game.menuChoice != 'Y') continue;
        switch (belt) {
            case 0: game.primaryChampion = "VACANT"; break;
            case 1: game.secondaryChampion = "VACANT"; break;
            case 2: game.tertiaryChampion = "VACANT"; break;
            default:
                game.tagTeamName = "VACANT";
                game.tagChampion1 = "VACANT";
                game.tagChampion2 = "VACANT";
                break;
        }
        TitleVacatedScreen();
    }
}

void TitleVacatedScreen() {
    ClearWithBanner();
    DrawLargeText(320, 80, kLightRed, kRed, "TITLE VACATED");
    DrawSmallText(320, 130, kLightBlue, kBlue, "VACANT TITLES WILL BE AVAILABLE IN THE FOLLOWING MATCHES");
    SetTextJustify(HJustify::Left, VJustify::Top);
    // Each match name is drawn at the same x as its title, after 43 spaces. At size 1 a character
    // is 8 pixels, so the name starts 344 pixels further right, at x 364. Title names 3 and 2 are
    // listed third and fourth.
    const std::string gap(43, ' ');
    const struct { int y; std::string title; const char* match; } lines[] = {
        {180, game.titleNames[0].fullName + " TITLE", "NEXT SUPERCARD MAIN EVENT"},
        {220, game.titleNames[1].fullName + " TITLE", "NEXT SUPERCARD SEMI-FINAL"},
        {260, game.titleNames[3].fullName + " TITLES", "NEXT SUPERCARD TAG TEAM MATCH"},
        {300, game.titleNames[2].fullName + " TITLE", "NEXT SUPERCARD FOURTH MATCH"},
    };
    for (const auto& line : lines) {
        DrawSmallText(20, line.y, kLightGreen, kGreen, line.title);
        DrawSmallText(20, line.y, kLightRed, kRed, gap + line.match);
    }
    WaitForNext("NEXT");
}

void GlareReductionScreen() {
    ClearWithBanner();
    DrawText(320, 225, kLightRed, kRed, "GLARE REDUCTION");
    // ON stores 1, the value DrawShadowed tests to skip shadows; OFF stores 0.
    game.glareReduction = PickOfTwo(250, "ON", "OFF") ? 1 : 0;
}

}  // namespace bn
