// The start menu, the main screen and the menus that hang off it.
#pragma once

namespace bn {

// Repeats the start menu until a game has been set up.
void StartMenu();
// The main screen after the end-of-event housekeeping; never returns (the
// program ends by a halt).
[[noreturn]] void MainScreenLoop();
// The main screen as it is, without the housekeeping: a game that goes on from
// the autosave, which was taken after it.
[[noreturn]] void MainScreen();

void GameOptions();
void FileOptions();
void CompanyDetails();
// The reset options, once. With inGame, a reset restarts the promotion.
void ResetOptions(bool inGame);
// "ARE YOU SURE YOU WANT TO QUIT?": yes ends the program with exit code 1.
void QuitConfirmation();
void ChampionsView();
void TitleVacatedScreen();
void GlareReductionScreen();

}  // namespace bn
