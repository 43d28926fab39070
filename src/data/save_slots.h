// The four save slots of "BN4400.SAV".
#pragma once

#include <string_view>

namespace bn {

constexpr std::string_view kSaveFileName = "BN4400.SAV";
constexpr int kSaveSlots = 4;

// Writes the persistent game state into slot 0..3, then SelectRosterFile.
void SaveSlot(int slot);
// Reads slot 0..3 into the game state, sets calendarYear, reads the slot's
// money ledger (empty books from the loaded money when it has none), then
// SelectRosterFile.
void LoadSlot(int slot);

// Saves the game into slot 0..3 with the working histories and the money
// ledger, all four files replaced together.
void SaveSlotWithHistories(int slot);

// At start-up, before the file check: completes a save that was stopped after
// its journal was written, or removes what is left of one stopped before, and
// removes the temporary file of any other stopped write of a data file or of
// a slot's ledger.
void FinishInterruptedSave();

}  // namespace bn
