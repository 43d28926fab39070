// The result of a head-to-head match, drawn before any commentary, and the
// win, draw and loss records it changes.
#pragma once

#include <string>

namespace bn {

// Draws the result of the match being run (types 1, 2, 4, 5, 6, 7, 9, 12 and
// 13): a participant's name, a side's team name or "DRAW"; updates the
// participants' records. Any other type gives "DRAW" and changes nothing.
std::string DecideResult();
// Lowers each side's score by 5 when its two partners are a face and a heel.
void DispositionPenalty();
// Tag win of the winner row over the loser row.
void RecordTagWin(int winnerRow, int loserRow);

}  // namespace bn
