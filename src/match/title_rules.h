// What every match runner shares: the start of a match, the rating and
// result of a head-to-head match, and the singles titles as one table of
// holder, names, history and slot code.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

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

// On a pay-per-view a vacant singles title is contested in its own slot,
// whoever is booked there: the primary in the main event (slot 5), the
// secondary in slot 4, the tertiary in slot 3. The vacant title of the slot,
// or kNoTitle.
SinglesTitle VacantTitleCheck(int slot);
// The singles title a singles or three-man match of these wrestlers is fought
// for: on a pay-per-view the vacant title of its slot; otherwise the highest
// title one of them holds; kNoTitle when neither applies. The runners put it
// at stake and the card's announcement names it, so the two always agree.
SinglesTitle SinglesTitleFor(bool payPerView, int slot, std::initializer_list<std::string_view> names);
// Raises the at-stake flag of the title (nothing for kNoTitle).
void PutAtStake(SinglesTitle t);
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
