// What every match runner shares: the start of a match, the rating and
// result of a head-to-head match, and the singles titles as one table of
// holder, names, history and slot code.
#pragma once

#include <string>

#include "data/game_state.h"

namespace bn {

// Empties the commentary, draws the match time and clears the label.
void BeginMatch();

// After the style of a head-to-head match: the rating, the result, the
// commentary, the crowd and the card score. Returns the side the result fell
// to (1 the side of position 1, 2 the other, 0 a draw), taken from the scores
// before the commentary reuses them, so the outcome never depends on the two
// sides being announced under different names.
int RateDecideAndNarrate();

enum SinglesTitle { kPrimaryTitle, kSecondaryTitle, kTertiaryTitle, kNoTitle };

// The singles title at stake (the primary first), or kNoTitle.
SinglesTitle TitleAtStake();
Text<20>& Holder(SinglesTitle t);
std::string FullTitleName(SinglesTitle t);
int HistoryIndex(SinglesTitle t);
const char* SlotTitleCode(SinglesTitle t);
// The reign counter of the title in a roster row.
std::int16_t& Reigns(RosterEntry& row, SinglesTitle t);
// A new singles champion: the old holder to the history, the new holder, his
// reign counter and the slot's title code.
void CrownChampion(SinglesTitle t, std::string_view winner, RosterEntry& winnerRow);
// New tag champions from the side whose first position is `first` (first + 1
// is the partner): history, holders, counters and the slot's title code.
void CrownTagChampions(int first);

bool IsTagChampion(std::string_view name);

}  // namespace bn
