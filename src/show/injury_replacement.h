// The commissioner's announcement that changes a match in which the wrestler
// of the hurt mark is booked: a mystery opponent drawn by a fan (or the
// battered wrestler fighting on), a tag match turned into a handicap or a
// singles match, a six-man tag into two against three, a triangle into a
// singles match, and the weakened wrestler fighting on in a three-way tag
// dance or a tournament match.
#pragma once

namespace bn {

// Changes matchType, participants and matchParticipants of the match about to
// start; the card and the hurt mark stay as they are. Ends by clearing the
// screen.
void AlterMatch();
// Puts roster row `row` into the hurt wrestler's position `hurt` (1 or 2) of a
// singles match and announces him.
void DrawMysteryOpponent(int row, int hurt);

}  // namespace bn
