// The high-score table "HIGHSCOR.DAT": the ten best promoter-years, best first.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "data/records.h"

namespace bn {

constexpr std::string_view kHighScoreFileName = "HIGHSCOR.DAT";
constexpr int kHighScoreEntries = 10;
using HighScoreTable = std::array<HighScoreEntry, kHighScoreEntries>;

// Reads the ten entries (a shorter file is a read past the end).
HighScoreTable ReadHighScores();
void WriteHighScores(const HighScoreTable& table);

// The default table: scores 651, 650, 650, 600, 500, 450, 400, 370, 320, 20.
HighScoreTable DefaultHighScores();
// Rewrites the file with the default table.
void WriteDefaultHighScores();

// Merges one entry into the file: the name is cut to 25 characters, scores
// rank as 16-bit numbers, an equal score ranks below the ones already there,
// and the lowest of the eleven is dropped.
void InsertHighScore(std::string_view name, std::int32_t score);

}  // namespace bn
