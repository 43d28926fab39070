// The wrestler editor (every field of the record buffer on one screen of
// boxes) and the reset-character dialog that follows a renaming.
#pragma once

#include <string_view>

namespace bn {

// Edits the record buffer game.record field by field until EXIT; the caller
// writes the record.
void EditWrestler();

// Which table a row belongs to.
enum class RosterTable { Roster, Pool };

// The row's wrestler has been renamed in the roster file: the record buffer
// holds his record with the new name. Renames him in the titles, then asks
// whether his game statistics are reset to the record's or kept.
void ResetCharacter(RosterTable table, int row);

// The style screen: sets game.record.style from the box clicked.
void PickStyle();
// The talk, bumps and tap-out questions: set speaks, takesBumps and tapsOut.
void AskHabits();

// The name of a wrestling style 1..10 as the editor shows it ("" otherwise).
std::string_view StyleName(int style);

}  // namespace bn
