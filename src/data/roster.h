// Roster rows, their sorting, and the roster files behind them.
#pragma once

#include <cstdint>
#include <string_view>

#include "data/game_state.h"
#include "data/records.h"

namespace bn {

constexpr std::string_view kSizeFileName = "BN4400.SIZ";

// Writes the empty row: name " ", disposition "BOTH", every number 0.
void ClearRow(RosterEntry& row);

// Orders the tables by name; empty rows stay at the end and equal names keep
// their order.
void SortRoster();
void SortPool();

// The size file: one record of four counts.
RosterSizes ReadSizeFile();
void WriteSizeFile(const RosterSizes& sizes);
// The count of the promotion in play; -1 when promotionCode names none of the four.
std::int16_t CountFor(const RosterSizes& sizes);

// Record k of the current roster file (rosterFileName) into or from the record
// buffer game.record.
void ReadRecord(int k);
void WriteRecord(int k);

// Fills pool row `row` from record k (read into the record buffer): name,
// status, disposition, record number, title counts, push 0 and a starting
// morale of 50..99; the other fields keep what the row held.
void FillPoolRow(int row, int k);

// Appends the prospect of record 68 + slot (slot 1..10) to the pool. The record
// stays in the record buffer. A full pool (79 rows) takes no more rows.
void AddProspectToPool(int slot);

// Builds the ranking list from the pool rows in use and the roster rows, best
// year points first; equal scores keep their order.
void BuildRankingList();

// Screens of the file options.
// The roster file's records 0..68 in three columns of 23 (PickFromPoolList reads them).
void ListRosterFile();
// The same layout for pool rows 0..68, with names up to poolLast.
void ListPool();
void AddWrestler();
void DeleteWrestler();
void ModifyWrestler();
void NewChampions();
// Brings roster and pool in line with the edits made to the roster file.
void ReconcileRoster();

// The belt screen shared by the champions view and "NEW CHAMPIONS": four belt
// boxes with the promotion's title names and the given holders, a BACK box and
// the caption at the bottom left. Waits for a click and returns the belt: 0
// primary, 1 secondary, 2 tertiary, 3 tag team, or 4 for BACK.
int BeltScreen(const ChampionsRecord& holders, std::string_view caption);

}  // namespace bn
