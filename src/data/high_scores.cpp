/*
 * Keeps the high-score file as ten fixed-size encoded entries. ReadHighScores decodes them record
 * by record, and WriteHighScores encodes a whole table and replaces the file with it. The default
 * table and InsertHighScore both build a full table and pass it to WriteHighScores;
 * InsertHighScore reads the file first.
 */
#include "data/high_scores.h"

#include <string>
#include <utility>

#include "data/files.h"
#include "data/game_state.h"

namespace bn {

namespace {

// The low 16 bits of a score, as the merge ranks it.
std::int16_t Low16(std::int32_t score) {
    // Only the low 16 bits of the two's-complement value are kept, read back as signed: 70000
    // becomes 4464, and 40000 becomes -25536.
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(static_cast<std::uint32_t>(score) & 0xFFFFu));
}

}  // namespace

HighScoreTable ReadHighScores() {
    HighScoreTable table;
    for (int i = 0; i < kHighScoreEntries; ++i) {
        HighScoreBytes bytes{};
        ReadRecordAt(kHighScoreFileName, i, bytes.data(), bytes.size());
        table[static_cast<std::size_t>(i)] = DecodeHighScore(bytes);
    }
    return table;
}

void WriteHighScores(const HighScoreTable& table) {
    Bytes content;
    for (const HighScoreEntry& e : table) {
        const HighScoreBytes bytes = EncodeHighScore(e);
        content.insert(content.end(), bytes.begin(), bytes.end());
    }
    // The ten encoded entries, laid end to end, are the file's whole new content.
    ReplaceFile(kHighScoreFileName, content);
}

HighScoreTable DefaultHighScores() {
    // The first names are our own inventions.
    static constexpr std::pair<const char*, std::int32_t> kDefaults[kHighScoreEntries] = {
        {"WCW'S BERNARD", 651}, {"WWF'S CLIFFORD", 650}, {"ECW'S DESMOND", 650}, {"WCW'S GILBERT", 600},
        {"WWF'S HORACE", 500},  {"ECW'S LEONARD", 450},  {"WCW'S MORTIMER", 400}, {"WWF'S OSWALD", 370},
        {"ECW'S PERCIVAL", 320}, {"WCW'S WALLACE", 20},
    };
    HighScoreTable table;
    for (int i = 0; i < kHighScoreEntries; ++i) {
        table[static_cast<std::size_t>(i)].name = kDefaults[i].first;
        table[static_cast<std::size_t>(i)].score = kDefaults[i].second;
    }
    return table;
}

void WriteDefaultHighScores() { WriteHighScores(DefaultHighScores()); }

void InsertHighScore(std::string_view name, std::int32_t score) {
    struct Ranked {
        Text<25> name;
        std::int16_t score;
    };
    // The existing entries are also ranked by their low 16 bits and pass through the 25-character
    // name field; the new entry goes in the eleventh place.
    const HighScoreTable table = ReadHighScores();
    Ranked list[kHighScoreEntries + 1];
    for (int i = 0; i < kHighScoreEntries; ++i) {
        list[i] = {table[static_cast<std::size_t>(i)].name, Low16(table[static_cast<std::size_t>(i)].score)};
    }
    list[kHighScoreEntries].name = name;
    list[kHighScoreEntries].score = Low16(score);

    // A bubble sort, best first, makes eleven passes over the eleven places. The strict comparison
    // never swaps equal scores, so a new score equal to an old one stays below it.
    for (int pass = 0; pass < kHighScoreEntries + 1; ++pass) {
        for (int i = 0; i < kHighScoreEntries; ++i) {
            if (list[i].score < list[i + 1].score) std::swap(list[i], list[i + 1]);
        }
    }

    // The eleventh, lowest, entry is dropped, and the scores written are the 16-bit values.
    HighScoreTable merged;
    for (int i = 0; i < kHighScoreEntries; ++i) {
        merged[static_cast<std::size_t>(i)].name = list[i].name;
        merged[static_cast<std::size_t>(i)].score = list[i].score;
    }
    WriteHighScores(merged);
}

}  // namespace bn
