// The high-score screen.
#pragma once

namespace bn {

// Shows the first nine entries of the high-score table and the current
// promoter; waits for BACK.
void HighScoreScreen();

}  // namespace bn
