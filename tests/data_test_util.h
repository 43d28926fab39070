// Helpers for the tests of the game's data files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/files.h"
#include "data/game_state.h"
#include "data/high_scores.h"
#include "data/history.h"
#include "data/presets.h"
#include "data/roster.h"
#include "data/save_slots.h"
#include "harness.h"
#include "records/high_score_screen.h"
#include "setup/file_options.h"
#include "setup/save_game.h"

namespace bn::test {

using Piece = std::vector<std::uint8_t>;

// Builds expected bytes by offset, independently of the record encoders.
struct ExpectedBytes {
    Piece bytes;
    explicit ExpectedBytes(std::size_t size) : bytes(size, 0) {}
    ExpectedBytes& Text(std::size_t at, const std::string& s) {
        bytes[at] = static_cast<std::uint8_t>(s.size());
        for (std::size_t i = 0; i < s.size(); ++i) bytes[at + 1 + i] = static_cast<std::uint8_t>(s[i]);
        return *this;
    }
    ExpectedBytes& Int16(std::size_t at, int v) {
        bytes[at] = static_cast<std::uint8_t>(v & 0xFF);
        bytes[at + 1] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
        return *this;
    }
    ExpectedBytes& Int32(std::size_t at, std::int64_t v) {
        const auto u = static_cast<std::uint32_t>(v);
        for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(u >> (8 * i));
        return *this;
    }
    ExpectedBytes& Int64(std::size_t at, std::int64_t v) {
        const auto u = static_cast<std::uint64_t>(v);
        for (int i = 0; i < 8; ++i) bytes[at + i] = static_cast<std::uint8_t>(u >> (8 * i));
        return *this;
    }
    ExpectedBytes& Byte(std::size_t at, int v) {
        bytes[at] = static_cast<std::uint8_t>(v);
        return *this;
    }
};

inline Piece Slice(const std::vector<unsigned char>& file, std::size_t at, std::size_t size) {
    if (at + size > file.size()) return {};
    return Piece(file.begin() + static_cast<std::ptrdiff_t>(at), file.begin() + static_cast<std::ptrdiff_t>(at + size));
}

// Every data file the start-up check would build in an empty folder, with the
// four save slots holding the empty state.
inline void MakeDataFiles() {
    CreateSizeAndChampionsFiles();
    for (const char* code : {"ECW", "WWF", "WCW", "FED"}) ResetPromotion(code);
    WriteDefaultHighScores();
    ResetTitleHistory('E');
    ResetResultHistory('E', 0);
    for (char letter = 'A'; letter <= 'D'; ++letter) {
        ResetResultHistory(letter, 0);
        ResetTitleHistory(letter);
    }
    CreateEmptyFile(kSaveFileName);
    const Text<3> code = game.promotionCode;
    game.initials = "NON";
    for (int slot = 0; slot < kSaveSlots; ++slot) SaveSlot(slot);
    game.promotionCode = code;
}

// A new game of a promotion, set up as the new-promoter screen leaves it.
inline void NewGame(const char* code) {
    game.promotionCode = code;
    game.cheatCode = "???";
    ApplyPreset();
    StartPromotion(1.0, 2000);
}

}  // namespace bn::test
