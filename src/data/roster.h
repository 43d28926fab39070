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

// The record work of the file options.
// The record of a wrestler added to the roster file: default name, skills,
// finishers and wage; the manager's kind and interference keep what the record
// held.
void SetNewWrestlerRecord(WrestlerRecord& r);
// Empties the name of the record buffer and writes it as record k; the other
// bytes stay (a deleted record).
void EraseRecordName(int k);
// Read the row's record into the record buffer. Renamed: it holds another
// name, not blank. Deleted: its name is blank.
bool RecordRenamed(const RosterEntry& row);
bool RecordDeleted(const RosterEntry& row);
// A row whose record was deleted: his titles are vacated with a history entry,
// his injury or leave ends, and the row is marked for removal.
void MarkRowDeleted(RosterEntry& row);
// Sorts the table and clears its marked rows, which go behind all others;
// rosterEnd and poolLast shrink by their number.
void DropMarkedRosterRows();
void DropMarkedPoolRows();
// The first record of the roster file that neither the roster nor the pool
// lists: the records past it were added to the file since.
int FirstUnlistedRecord();
// Appends record k to the pool as a new row (see FillPoolRow) with a morale of
// at most 100; a full pool takes no more rows.
void AppendPoolRow(int k);
// A wrestler leaving the roster: roster row r (1..rosterEnd-1) is appended to
// the pool, the last roster row takes its place and rosterEnd shrinks. False,
// and nothing moved, when r is no roster row in use or the pool is full.
bool MoveRosterRowToPool(int r);

}  // namespace bn
