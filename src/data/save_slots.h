// The four save slots of "BN4400.SAV" and the game-options entries that save
// and load a game with its histories.
#pragma once

#include <string_view>

namespace bn {

constexpr std::string_view kSaveFileName = "BN4400.SAV";
constexpr int kSaveSlots = 4;

// Writes the persistent game state into slot 0..3, then SelectRosterFile.
void SaveSlot(int slot);
// Reads slot 0..3 into the game state, sets calendarYear, then SelectRosterFile.
void LoadSlot(int slot);

// At start-up, before the file check: completes a save that was stopped after
// its journal was written, or removes what is left of one stopped before.
void FinishInterruptedSave();

// The slot screen titled with messageLine; leaves 'A'..'D' (slots 1..4) or 'E'
// (back) in menuChoice.
void SlotList();
// menuChoice 'A'..'D' as slot 0..3; 4 (no slot) for anything else.
int SlotNumber();

// "SAVE GAME" and "LOAD GAME" of the game options.
void SaveGame();
void LoadGame();

}  // namespace bn
