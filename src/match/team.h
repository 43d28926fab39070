// The accounts of matches between sides of several wrestlers, and the finishes
// of the six-man tag and the two handicap matches. Each account adds two
// lines telling which side controlled the match, drawn independently of the
// result.
#pragma once

namespace bn {

// Tag team (types 2, 5, 7): positions 1 and 2 against 3 and 4.
void TagAccount();
// Six-man tag (type 9): positions 1 to 3 against 4 to 6.
void SixManAccount();
// Handicap, one against two (type 12): position 1 against 2 and 3.
void HandicapOneAccount();
// Handicap, two against three (type 13): positions 1 and 2 against 3, 4 and 5.
void HandicapTwoAccount();

// The finishes of types 9, 12 and 13: a draw finish for "DRAW", otherwise a
// finishing move by the winning side on the losing side and the winner's line.
void SixManFinish();
void HandicapOneFinish();
void HandicapTwoFinish();

}  // namespace bn
