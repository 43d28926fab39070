// The wrestler editor and the reset-character dialog.
#pragma once

namespace bn {

// Which table a row belongs to.
enum class RosterTable { Roster, Pool };

// Edits the wrestler record in the record buffer (game.record) until "EXIT";
// the caller writes the record.
void EditWrestler();

// The row's wrestler has been renamed in the roster file: the record buffer
// holds his record with the new name. Renames him in the titles, then asks
// whether his game statistics are reset to the record's or kept.
void ResetCharacter(RosterTable table, int row);

}  // namespace bn
