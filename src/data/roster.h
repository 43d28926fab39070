// Roster rows, their sorting, and the roster files behind them.
#pragma once

#include <cstdint>

#include "data/game_state.h"

namespace bn {

// Writes the empty row: name " ", disposition "BOTH", every number 0.
void ClearRow(RosterEntry& row);

// Orders the tables by name; empty rows stay at the end and equal names keep
// their order.
void SortRoster();
void SortPool();

}  // namespace bn
