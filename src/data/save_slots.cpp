#include "data/save_slots.h"

#include "data/files.h"
#include "data/game_state.h"
#include "data/records.h"

namespace bn {

void SaveSlot(int slot) {
    if (slot < 0 || slot >= kSaveSlots) return;
    const SaveBytes bytes = EncodeSaveRecord(game);
    WriteRecordAt(kSaveFileName, slot, bytes.data(), bytes.size());
    SelectRosterFile();
}

void LoadSlot(int slot) {
    if (slot < 0 || slot >= kSaveSlots) return;
    SaveBytes bytes{};
    ReadRecordAt(kSaveFileName, slot, bytes.data(), bytes.size());
    DecodeSaveRecord(bytes, game);
    game.calendarYear = static_cast<std::int16_t>(game.yearIndex + 2000);
    SelectRosterFile();
}

}  // namespace bn
