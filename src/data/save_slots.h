// The four save slots of "BN4400.SAV".
#pragma once

#include <string>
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

// At start-up, before the file check: completes a save (of a slot or of the
// autosave) that was stopped after its journal was written, or removes what is
// left of one stopped before, and removes the temporary file of any other
// stopped write of a data file or of a ledger.
void FinishInterruptedSave();

// The autosave: the game kept after every event in four files of its own,
// beside the save slots and never touching them. "AUTOSAVE.SAV" holds one save
// record, laid out as a slot of "BN4400.SAV"; the two history files are copies
// of the working ones, as a slot's are, and "AUTOSAVE.LED" is the money ledger.
constexpr std::string_view kAutosaveFileName = "AUTOSAVE.SAV";
constexpr std::string_view kAutosaveResultsFileName = "AUTOSAVE.HIS";
constexpr std::string_view kAutosaveTitlesFileName = "AUTOSAVE.BHI";
constexpr std::string_view kAutosaveLedgerFileName = "AUTOSAVE.LED";

// Saves the game into the autosave, its four files replaced together.
void SaveAutosave();
// Why the autosave cannot be continued (a file missing or of the wrong
// size); empty when it can.
std::string AutosaveProblem();
// Loads the autosave into the game and its histories into the working files,
// as a slot is loaded, with its ledger (which, as a slot's, may be missing).
// Only when AutosaveProblem() is empty.
void LoadAutosave();

}  // namespace bn
