// The finishes of singles and tag-team matches: clean finishes, run-ins,
// referee bumps, partners turning on each other, disqualification and
// count-out, and the draw finishes of every head-to-head match. A finish never
// changes the result; a disqualification or count-out keeps the title where it
// is (titleCannotChange) and is recorded as the slot's finish.
#pragma once

namespace bn {

// Singles with a winner (type 1).
void SinglesFinish();
// A drawn singles match (type 1).
void SinglesDrawFinish();
// Tag team with a winner (type 2), disqualifications possible.
void TagFinish();
// Tag team streetfight and tag match for the vacant belts (types 5 and 7):
// no disqualification.
void TagFinishNoDq();
// A drawn tag match (type 2).
void TagDrawFinish();
// A tag finish in which a rival may hit the ring while the referee is down;
// otherwise the winning side's second member finishes one of the losers.
void RefereeBumpFinish();
// The draw of a match of matchType: a double count-out, a double
// disqualification, a time-limit draw ("30:00") or a no contest, then the
// closing line. Types 1, 4 and 6 are told as singles, 2, 5 and 7 as tag,
// 9, 12 and 13 by their own lines.
void DrawFinish();

}  // namespace bn
