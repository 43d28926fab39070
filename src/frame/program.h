// The program from start-up to its end.
#pragma once

namespace bn {

// Runs the game; it ends only by a halt. With continueGame, the game goes on
// from the autosave after the start-up check, when there is one.
void RunProgram(bool continueGame = false);

// The start-up check of the data files: rebuilds the missing ones and says so.
// Halts (exit code 1) when a graphics file is missing.
void FileCheck();

// The disclaimer and the logo.
void DisclaimerScreens();

}  // namespace bn
