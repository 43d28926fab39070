// The program from start-up to its end.
#pragma once

namespace bn {

// Runs the game; it ends only by a halt.
void RunProgram();

// The start-up check of the data files: rebuilds the missing ones and says so.
// Halts (exit code 1) when a graphics file is missing.
void FileCheck();

// The disclaimer and the logo.
void DisclaimerScreens();

}  // namespace bn
