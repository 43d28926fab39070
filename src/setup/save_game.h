// The game-options entries that save and load a game with its histories.
#pragma once

namespace bn {

// The slot screen titled with messageLine; leaves 'A'..'D' (slots 1..4) or 'E'
// (back) in menuChoice.
void SlotList();
// menuChoice 'A'..'D' as slot 0..3; 4 (no slot) for anything else.
int SlotNumber();

// "SAVE GAME" and "LOAD GAME" of the game options.
void SaveGame();
void LoadGame();

}  // namespace bn
