// What closes every event (and every abandoned booking) before the main screen.
#pragma once

namespace bn {

// Settles what the news announced and clears the event's working state: the
// angle state, the drawing power, the pool's interest drift, the titles of the
// injured wrestler, the calendar year, expired contracts, finished injuries
// and leaves, an ended sponsorship and the slot results.
void EndOfEventHousekeeping();

// Roster row r's contract has run out: he gives up every title he holds, goes
// back to the pool (so that he can be hired again) and the last roster row
// takes his place. A pool with no room left (a damaged game) keeps him on the
// roster; returns whether he left.
bool ContractDeparture(int r);

}  // namespace bn
