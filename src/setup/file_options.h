// The screens of the file options: the roster file's wrestlers and champions,
// the reset of a promotion, and the reconciliation of the game with the file.
#pragma once

#include <string_view>

#include "data/records.h"

namespace bn {

void AddWrestler();
void DeleteWrestler();
void ModifyWrestler();
void NewChampions();
// Brings roster and pool in line with the edits made to the roster file.
void ReconcileRoster();

// Asks first, then resets the promotion ("ECW", "WWF", "WCW" or "FED") with
// ResetPromotion; changes nothing on "NO". Returns whether the reset was made.
bool AskResetPromotion(std::string_view code);

// The belt screen shared by the champions view and "NEW CHAMPIONS": four belt
// boxes with the promotion's title names and the given holders, a BACK box and
// the caption at the bottom left. Waits for a click and returns the belt: 0
// primary, 1 secondary, 2 tertiary, 3 tag team, or 4 for BACK.
int BeltScreen(const ChampionsRecord& holders, std::string_view caption);

}  // namespace bn
