// The rules that must hold between any two events of a game, checked from the
// outside: the game state, the data files in the current folder and the save
// record. A long automatic run (tools/autopilot) checks them after every
// event; tests check them after the screens they drive.
//
// Each check returns one message per broken rule, naming the item and its
// value; an empty list means every rule holds.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "data/game_state.h"

namespace bn {

// The wrestlers a game has seen, by roster-file record number: those on the
// roster or in the pool at the last check, and those gone for good (their
// record was deleted from the roster file).
struct Census {
    std::set<int> known;
    std::set<int> gone;
};

// Every wrestler is in exactly one of roster, pool or gone (none lost since
// the last check, none listed twice); the census is brought up to date.
std::vector<std::string> CheckWrestlers(const GameState& g, Census& census);
// rosterEnd, poolLast, the rows in use and the blank rows behind them, record
// numbers, the calendar, card words and the other indices within their ranges.
std::vector<std::string> CheckRanges(const GameState& g);
// Every title holder is "VACANT" or a wrestler of the promotion (roster or pool).
std::vector<std::string> CheckTitleHolders(const GameState& g);
// Money and points within their 32-bit widths and short of the limit at which
// an addition is held instead of wrapping round.
std::vector<std::string> CheckMoneyAndPoints(const GameState& g);
// Every data file of the current folder has its exact size: a whole number of
// records of its size, and the number of records its layout calls for.
std::vector<std::string> CheckFileSizes(const GameState& g);
// The save record of the state, decoded into a copy and encoded again, gives
// back the same bytes.
std::vector<std::string> CheckSaveRoundTrip(const GameState& g);
// The money ledger adds up to the money, each of its events' money after it
// follows from the one before, its events stand in calendar order within its
// year, its open period at the calendar position, and its file comes back
// byte for byte.
std::vector<std::string> CheckLedger(const GameState& g, const MoneyLedger& l);

// All of the above (the ledger: the game's own, Ledger()).
std::vector<std::string> CheckInvariants(const GameState& g, Census& census);

}  // namespace bn
