// The program from start-up to its end.
#pragma once

namespace bn {

// Runs the game; it ends only by a halt.
void RunProgram();

}  // namespace bn
