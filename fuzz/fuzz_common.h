// Shared set-up of the file-reader fuzz targets.
//
// Each target runs in a private folder (on tmpfs when there is one, so the
// flushes of whole-file replacement cost nothing) that holds a complete set of
// valid data files and a saved game. Every input is written as one of those
// files and the game's own reader is called on it; a run-time I/O error is an
// expected answer to a damaged file and ends only that call.
//
// With BN_FUZZ_SEED_OUT=PATH set, a target writes a valid file of its kind to
// PATH and exits, so that scripts/fuzz.sh can start each corpus from a real file.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "data/files.h"
#include "data/game_state.h"
#include "data/high_scores.h"
#include "data/history.h"
#include "data/presets.h"
#include "data/roster.h"
#include "data/save_slots.h"
#include "kit/kit.h"
#include "platform/platform.h"
#include "records/high_score_screen.h"
#include "setup/file_options.h"
#include "setup/save_game.h"

namespace bn::fuzz {

inline std::filesystem::path& PrivateFolder() {
    static std::filesystem::path folder;
    return folder;
}

// Stops the target when a property of the data read does not hold.
inline void Check(bool holds) {
    if (!holds) __builtin_trap();
}

// Runs one call of the game; true when it ended normally, false when it ended
// the program (an I/O error, the end of the input script).
template <typename F>
bool Guard(F&& f) {
    try {
        f();
        return true;
    } catch (const Halt&) {
        return false;
    }
}

// Whether this input also probes reads that must fail. Each run-time error
// redraws the text console, which dominates a run's time, so the reads past
// the end are tried on one input in eight only.
inline bool ProbeErrors(std::size_t size) { return size % 8 == 3; }

inline void WriteInput(const char* name, const std::uint8_t* data, std::size_t size) {
    FILE* f = std::fopen(name, "wb");
    Check(f != nullptr);
    if (size > 0) Check(std::fwrite(data, 1, size, f) == size);
    Check(std::fclose(f) == 0);
}

// A headless player that answers every question the same way; when the clicks
// run out the program ends, which Guard catches.
inline void Player(const std::string& clicks, int repeat) {
    std::string script;
    for (int i = 0; i < repeat; ++i) script += clicks;
    SetBackend(MakeHeadlessBackend(script, "fuzz"));
}

// A game in progress as a fresh folder holds it: WWF in March 2000, three
// wrestlers under contract, a champion, results and title changes, saved into
// all four slots.
inline void MakeDataFiles() {
    game = GameState{};
    CreateSizeAndChampionsFiles();
    for (const char* code : {"ECW", "WWF", "WCW", "FED"}) ResetPromotion(code);
    WriteDefaultHighScores();
    for (char letter = 'A'; letter <= 'E'; ++letter) {
        ResetResultHistory(letter, 0);
        ResetTitleHistory(letter);
    }
    CreateEmptyFile(kSaveFileName);
    game.promotionCode = "WWF";
    game.cheatCode = "???";
    ApplyPreset();
    StartPromotion(1.0, 2000);
    for (int i = 0; i < 3; ++i) {
        game.roster[game.rosterEnd++] = game.pool[game.poolLast];
        ClearRow(game.pool[game.poolLast--]);
    }
    game.primaryChampion = game.roster[1].name;
    game.month = 3.25;
    WriteEventResult(3.0, 0, 2, 5, "GOOD", "WRESTLEMANIA 16", {"A BEAT B", "C BEAT D", "", "", "", ""});
    PushFormerChampion("FORMER CHAMP", kPrimaryHistory);
    for (int slot = 0; slot < kSaveSlots; ++slot) SaveSlot(slot);
    SaveHistories(1);
}

// Call once per process, from LLVMFuzzerInitialize. `prepare`, when given,
// runs after the data files are made, before the seed file is taken: for a
// file that the data files do not include.
inline void Enter(const char* fileName, void (*prepare)() = nullptr) {
    const char* base = std::filesystem::exists("/dev/shm") ? "/dev/shm" : "/tmp";
    std::string name = std::string(base) + "/bn4400-fuzz-XXXXXX";
    Check(mkdtemp(name.data()) != nullptr);
    PrivateFolder() = name;
    std::filesystem::current_path(PrivateFolder());
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::current_path("/", ignored);
        std::filesystem::remove_all(PrivateFolder(), ignored);
    });
    // The one-line messages of rejected files are expected by the thousand.
    std::cerr.rdbuf(nullptr);
    ResetPlatform();
    SetFixedClock(1);
    SetRandomSeed(1);
    MakeDataFiles();
    if (prepare != nullptr) prepare();

    if (const char* out = std::getenv("BN_FUZZ_SEED_OUT")) {
        std::filesystem::copy_file(fileName, out, std::filesystem::copy_options::overwrite_existing);
        std::exit(0);
    }
}

}  // namespace bn::fuzz
