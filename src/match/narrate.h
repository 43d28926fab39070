// The commentary of a head-to-head match, written into the match screen's
// buffer towards the result already drawn: an account of how the match went,
// then its finish.
#pragma once

#include <string_view>

#include "data/game_state.h"

namespace bn {

// Tells the match held in matchParticipants, matchType and matchResult (types
// 1, 2, 4, 5, 6, 7, 9, 12 and 13; any other type adds nothing). Called after
// DecideResult, whose side scores it reads first, and before the crowd is
// updated. May overwrite matchTime, titleCannotChange and the slot's finish.
void NarrateMatch();
// The account: the singles account for types 1, 4 and 6, the team accounts
// for the others.
void NarrateAccount();
// Who dominated a singles match early, and how the other came back; a
// wrestler rated five or more above his opponent squashes him instead.
void SinglesAccount();

// The participant at position i, for any i (held to 1..6).
MatchParticipant& Who(int i);
// Which side the result names: 1 when matchResult is sideOne, 2 when it is
// sideTwo, 0 for "DRAW". When both sides are announced under the same name
// (or neither matches) the side the result was drawn for decides.
int ResultSide(std::string_view sideOne, std::string_view sideTwo);
// The winner's position of a singles match (1 or 2).
int SinglesWinner();

}  // namespace bn
