// The byte layout of every record in our files, as encode/decode pairs between
// the in-memory struct and a buffer of exactly the record's size.
//
// Decoding never yields a value that could index outside an array: counts,
// row numbers, slot numbers, venue numbers, styles and the like are limited to
// their valid range, and a text's length byte above its capacity is cut.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "data/game_state.h"
#include "data/text.h"

namespace bn {

constexpr std::size_t kWrestlerRecordSize = 246;
constexpr std::size_t kRosterEntrySize = 58;
constexpr std::size_t kSizeFileSize = 8;
constexpr std::size_t kChampionsRecordSize = 130;
constexpr std::size_t kSaveRecordSize = 8903;
constexpr std::size_t kResultRecordSize = 2054;
constexpr std::size_t kTitleRecordSize = 2560;
constexpr std::size_t kHighScoreRecordSize = 30;

using WrestlerBytes = std::array<std::uint8_t, kWrestlerRecordSize>;
using RosterEntryBytes = std::array<std::uint8_t, kRosterEntrySize>;
using SizeFileBytes = std::array<std::uint8_t, kSizeFileSize>;
using ChampionsBytes = std::array<std::uint8_t, kChampionsRecordSize>;
using SaveBytes = std::array<std::uint8_t, kSaveRecordSize>;
using ResultBytes = std::array<std::uint8_t, kResultRecordSize>;
using TitleBytes = std::array<std::uint8_t, kTitleRecordSize>;
using HighScoreBytes = std::array<std::uint8_t, kHighScoreRecordSize>;

// The counts of the size file "BN4400.SIZ", in the order ECW, WWF, WCW, FED:
// each the index of the promotion's last regular record (22..68).
constexpr std::int16_t kMinRosterCount = 22;
constexpr std::int16_t kMaxRosterCount = 68;
struct RosterSizes {
    std::array<std::int16_t, 4> counts{};
};

// One record of the champions file "BN4400.CHA".
struct ChampionsRecord {
    Text<20> primaryChampion;
    Text<20> secondaryChampion;
    Text<24> tagTeamName;
    Text<20> tagChampion1;
    Text<20> tagChampion2;
    Text<20> tertiaryChampion;
};

// One record of a result-history file: an event's rating word (text 0), its
// name (text 1) and the result lines of its matches (texts 2..7).
struct ResultRecord {
    std::int16_t year = 0;
    std::int16_t rateWhole = 0;
    std::int16_t rateTenths = 0;
    std::array<Text<255>, 8> texts{};
};

// One record of a title-history file: ten former holders, most recent first.
struct TitleRecord {
    std::array<Text<255>, 10> entries{};
};

// One entry of the high-score table.
struct HighScoreEntry {
    Text<25> name;
    std::int32_t score = 0;
};

WrestlerBytes EncodeWrestlerRecord(const WrestlerRecord& r);
WrestlerRecord DecodeWrestlerRecord(const WrestlerBytes& b);

RosterEntryBytes EncodeRosterEntry(const RosterEntry& e);
RosterEntry DecodeRosterEntry(const RosterEntryBytes& b);

SizeFileBytes EncodeRosterSizes(const RosterSizes& s);
RosterSizes DecodeRosterSizes(const SizeFileBytes& b);

ChampionsBytes EncodeChampionsRecord(const ChampionsRecord& c);
ChampionsRecord DecodeChampionsRecord(const ChampionsBytes& b);

// The persistent part of the game state. Decoding writes exactly the saved
// items into the given state and leaves every other item as it was.
SaveBytes EncodeSaveRecord(const GameState& g);
void DecodeSaveRecord(const SaveBytes& b, GameState& g);

ResultBytes EncodeResultRecord(const ResultRecord& r);
ResultRecord DecodeResultRecord(const ResultBytes& b);

TitleBytes EncodeTitleRecord(const TitleRecord& t);
TitleRecord DecodeTitleRecord(const TitleBytes& b);

HighScoreBytes EncodeHighScore(const HighScoreEntry& e);
HighScoreEntry DecodeHighScore(const HighScoreBytes& b);

// The calendar position as the game can use it: a multiple of 0.25 from 1.0 to
// 12.75. Anything else (a damaged save) is brought to the nearest quarter
// below, within that range.
double ValidMonth(double month);

}  // namespace bn
