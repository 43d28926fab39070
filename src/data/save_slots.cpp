#include "data/save_slots.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "data/files.h"
#include "data/game_state.h"
#include "data/high_scores.h"
#include "data/history.h"
#include "data/money_ledger.h"
#include "data/presets.h"
#include "data/records.h"
#include "data/roster.h"

namespace bn {

namespace {

// The save file with the game state in slot 0..3.
FileContent SaveFileWithSlot(int slot) {
    const SaveBytes bytes = EncodeSaveRecord(game);
    return {std::string(kSaveFileName), ContentWithRecord(kSaveFileName, slot, bytes.data(), bytes.size(), kSaveSlots)};
}

}  // namespace

void SaveSlot(int slot) {
    if (slot < 0 || slot >= kSaveSlots) return;
    const FileContent file = SaveFileWithSlot(slot);
    ReplaceFile(file.name, file.content);
    SelectRosterFile();
}

void FinishInterruptedSave() {
    // Every data file of the game: a temporary file beside any of them is
    // what is left of a write that was stopped (a save, a single file's
    // replacement by the game or by the roster tool).
    std::vector<std::string> names{std::string(kSaveFileName), std::string(kSizeFileName),
                                   std::string(kChampionsFileName), std::string(kHighScoreFileName)};
    for (const char* code : {"ECW", "WWF", "WCW", "FED"}) names.emplace_back(RosterFileNameFor(code));
    for (char letter = 'A'; letter < 'A' + kSaveSlots; ++letter) {
        names.push_back(ResultHistoryFile(letter));
        names.push_back(TitleHistoryFile(letter));
    }
    for (int slot = 0; slot < kSaveSlots; ++slot) names.push_back(SlotLedgerFile(slot));
    names.push_back(ResultHistoryFile('E'));  // the working files
    names.push_back(TitleHistoryFile('E'));
    for (std::string_view name :
         {kAutosaveFileName, kAutosaveResultsFileName, kAutosaveTitlesFileName, kAutosaveLedgerFileName}) {
        names.emplace_back(name);
    }
    FinishReplacements(names);
}

void LoadSlot(int slot) {
    if (slot < 0 || slot >= kSaveSlots) return;
    SaveBytes bytes{};
    ReadRecordAt(kSaveFileName, slot, bytes.data(), bytes.size());
    DecodeSaveRecord(bytes, game);
    game.calendarYear = static_cast<std::int16_t>(game.yearIndex + 2000);
    LoadLedgerFile(SlotLedgerFile(slot));
    SelectRosterFile();
}

void SaveSlotWithHistories(int slot) {
    if (slot < 0 || slot >= kSaveSlots) return;
    // The slot's record, its two histories and its money ledger are replaced
    // together: a save that is stopped halfway leaves the slot wholly old or
    // wholly new.
    std::vector<FileContent> files{SaveFileWithSlot(slot)};
    for (FileContent& f : SavedHistories(slot + 1)) files.push_back(std::move(f));
    files.push_back(LedgerFileContent(SlotLedgerFile(slot)));
    ReplaceFilesTogether(files);
    SelectRosterFile();
}

void SaveAutosave() {
    const SaveBytes bytes = EncodeSaveRecord(game);
    std::vector<FileContent> files{{std::string(kAutosaveFileName), Bytes(bytes.begin(), bytes.end())}};
    for (FileContent& f :
         HistoriesSavedAs(std::string(kAutosaveResultsFileName), std::string(kAutosaveTitlesFileName))) {
        files.push_back(std::move(f));
    }
    files.push_back(LedgerFileContent(kAutosaveLedgerFileName));
    ReplaceFilesTogether(files);
}

std::string AutosaveProblem() {
    const struct {
        std::string_view name;
        std::int64_t least, most;
    } files[] = {
        {kAutosaveFileName, kSaveRecordSize, kSaveRecordSize},
        {kAutosaveResultsFileName, 0, INT64_MAX},
        {kAutosaveTitlesFileName, 4 * std::int64_t{kTitleRecordSize}, INT64_MAX},
    };
    for (const auto& f : files) {
        if (!FileExists(f.name)) return std::string(f.name) + " is missing";
        std::error_code error;
        if (!std::filesystem::is_regular_file(f.name, error)) return std::string(f.name) + " is not a plain file";
        const std::int64_t size = FileSizeOf(f.name);
        if (size < f.least || size > f.most) return std::string(f.name) + " has the wrong size";
    }
    return {};
}

void LoadAutosave() {
    SaveBytes bytes{};
    ReadRecordAt(kAutosaveFileName, 0, bytes.data(), bytes.size());
    DecodeSaveRecord(bytes, game);
    game.calendarYear = static_cast<std::int16_t>(game.yearIndex + 2000);
    LoadLedgerFile(kAutosaveLedgerFileName);
    SelectRosterFile();
    LoadHistoriesFrom(std::string(kAutosaveResultsFileName), std::string(kAutosaveTitlesFileName));
}

}  // namespace bn
