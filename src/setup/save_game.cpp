// The slot screen and the "SAVE GAME" and "LOAD GAME" entries of the game
// options.
#include "setup/save_game.h"

#include <memory>
#include <string>

#include "data/files.h"
#include "data/game_state.h"
#include "data/history.h"
#include "data/records.h"
#include "data/save_slots.h"
#include "kit/kit.h"

namespace bn {

// Turns the letter SlotList left in menuChoice into a slot index: 'A' gives 0 and 'D' gives 3. 'E'
// or any other letter gives 4, which SaveGame and LoadGame treat as no slot.
int SlotNumber() {
    switch (game.menuChoice) {
        case 'A': return 0;
        case 'B': return 1;
        case 'C': return 2;
        case 'D': return 3;
        default: return 4;
    }
}

void SlotList() {
    ClearWithBanner();
    DrawText(320, 55, kLightRed, kRed, game.messageLine.View());

    struct SlotPlace {
        Box box;
        int labelX, labelY;  // "SLOT n"
        int infoX, infoY;    // the three lines below the box
    };
    // Screen places of the four slots in reading order, slot 1 top left and slot 4 bottom right;
    // their boxes are also WaitForBox's first four choices.
    static constexpr SlotPlace kSlots[kSaveSlots] = {
        {{30, 80, 300, 120}, 50, 95, 40, 140},
        {{340, 80, 610, 120}, 360, 95, 350, 140},
        {{30, 230, 300, 270}, 50, 245, 40, 290},
        {{340, 230, 610, 270}, 360, 245, 350, 290},
    };
    for (const SlotPlace& s : kSlots) DrawButtonFrame(s.box);
    SetTextJustify(HJustify::Left, VJustify::Top);
    for (int i = 0; i < kSaveSlots; ++i) {
        DrawText(kSlots[i].labelX, kSlots[i].labelY, kLightBlue, kBlue, "SLOT " + std::to_string(i + 1));
    }

    // Each slot's record is decoded into a scratch state, never into the game.
    auto scratch = std::make_unique<GameState>();
    for (int i = 0; i < kSaveSlots; ++i) {
        SaveBytes bytes{};
        ReadRecordAt(kSaveFileName, i, bytes.data(), bytes.size());
        DecodeSaveRecord(bytes, *scratch);
        // A record whose initials read "NON" is shown as empty, with dashes for month and year.
        const bool empty = scratch->initials == "NON";
        // yearIndex counts from 2000, so an index of 3 is shown as 2003.
        const std::string values[3] = {
            scratch->initials.Str(),
            empty ? std::string("-") : MonthName(scratch->month),
            empty ? std::string("-") : std::to_string(scratch->yearIndex + 2000),
        };
        static constexpr const char* kLabels[3] = {"PROMOTION :", "MONTH     :", "YEAR      :"};
        for (int line = 0; line < 3; ++line) {
            const int x = kSlots[i].infoX;
            const int y = kSlots[i].infoY + 20 * line;
            DrawSmallText(x, y, kLightRed, kRed, kLabels[line]);
            DrawSmallText(x + 110, y, kLightBlue, kBlue, values[line]);
        }
    }

    DrawButton("BACK");
    const int choice =
        WaitForBox({kSlots[0].box, kSlots[1].box, kSlots[2].box, kSlots[3].box, kButtonBox});
    // WaitForBox returns 0..3 for the slots and 4 for BACK, so menuChoice becomes 'A'..'D' or 'E'.
    game.menuChoice = static_cast<char>('A' + choice);
}

void SaveGame() {
    game.messageLine = "SAVE GAME";
    SlotList();
    const int n = SlotNumber();
    if (n == 4) return;
    SaveSlotWithHistories(n);
}

void LoadGame() {
    game.messageLine = "LOAD GAME";
    SlotList();
    const int n = SlotNumber();
    if (n == 4) return;
    LoadSlot(n);
    // Histories are loaded by slot number 1..4, one more than the index LoadSlot takes; for the
    // third slot n is 2 and the histories are 3.
    LoadHistories(n + 1);
}

}  // namespace bn
