// The built-in values every promotion starts from, and the resets that write
// them into the roster, size and champions files.
#pragma once

#include <string_view>

#include "data/files.h"
#include "data/game_state.h"
#include "data/records.h"

namespace bn {

constexpr std::string_view kChampionsFileName = "BN4400.CHA";
constexpr int kChampionsRecords = 4;  // one per promotion

// Champions-file record `index` (0 ECW, 1 WWF, 2 WCW, 3 FED).
ChampionsRecord ReadChampionsRecord(int index);
void WriteChampionsRecord(int index, const ChampionsRecord& record);
// A record whose six holders are all "VACANT".
ChampionsRecord VacantChampions();

// Sets the preset identity, titles, shows and monthly events of promotionCode,
// after clearing the flags of all twelve events.
void ApplyPreset();

// The records of a freshly reset roster file: test dummy n (0..22), a spare
// record, and the prospect of record 69..78.
WrestlerRecord DummyRecord(int n);
WrestlerRecord SpareRecord();
WrestlerRecord ProspectRecord(int record);
// The whole content of a freshly reset roster file: 79 records.
Bytes ResetRosterFileContent();

// Rebuilds the roster file of a promotion ("ECW", "WWF", "WCW" or "FED"), sets
// its count in the size file to 22 and its champions to "VACANT"; sets
// promotionCode to it. Returns whether the code names a promotion (and so the
// reset was made).
bool ResetPromotion(std::string_view code);
// The files of that reset; the champions record only with `champions`.
void ResetPromotionFiles(std::string_view code, bool champions);

// Creates the champions file with four all-"VACANT" records, one per promotion.
void CreateChampionsFile();

// Creates the size file with four counts of 22 and the champions file with four
// all-"VACANT" records.
void CreateSizeAndChampionsFiles();

}  // namespace bn
