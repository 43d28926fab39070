// Finishing moves, run-ins and the streetfight and gimmick finishes.
#pragma once

#include <string>

namespace bn {

// How FinisherLine ends a match.
enum FinisherMode { kPrimaryFinisher = 1, kSecondaryFinisher = 2, kTagFinisher = 3, kStreetfightBlast = 4 };

// The attacker at position a finishes the victim at position b: the move line
// (or a weapon shot or manager's interference instead) and the referee's
// count or bell; with the gruesome-deaths cheat a killing and an exclamation
// instead. Always two lines. A mode outside 1..4 is taken as the primary
// finisher.
void FinisherLine(int mode, int a, int b);
// Where an out-of-ring spot happens (a text starting with a space and ending
// in "!").
std::string OutOfRingLocation();
// A rival of the wrestler at position v who runs in: somebody on the roster of
// the other alignment and the same standing, not in the match ('S' looks at
// positions 1 and 2, 'T' at 1 to 4) and available; now and then one of his
// stablemates instead. Empty when nobody qualifies. Reads the roster file.
std::string FindRunIn(char mode, int v);
// A singles finish: a rival's run-in costs the loser the match, or the
// winner's secondary finisher ends it.
void RunInFinish();
// The finish of a singles streetfight (type 4) and of a tournament or
// vacant-title singles match (type 6): the gimmick finish, or a finishing
// move, a run-in or a streetfight blast; then the winner's line.
void StreetfightFinish();

}  // namespace bn
