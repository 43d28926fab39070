// The panel's pages, each drawn into a band of the panel's picture.
#pragma once

#include <cstdint>

namespace bn::panel {

// A band of the picture, from its top line to the last line it may use.
struct Band {
    int top = 0;
    int bottom = 0;
};

// A table longer than its band: the rows it has, and how many a band shows.
struct TableShape {
    int rows = 0;
    int perPage = 1;
};

// Which people the people page lists.
enum class PeopleView : std::uint8_t {
    Roster,      // the wrestlers under contract
    Hiring,      // the hiring list (the pool)
    Card,        // the card of the event being booked or run
};

// The people page from table row `first` on (held to the rows there are).
// Returns the table's shape, for Page Up and Page Down.
TableShape DrawPeople(Band band, PeopleView view, int& first);
// The money: the ledger by cause for the last event, the month so far and the
// year so far, and the money after each event of the year.
void DrawMoney(Band band);
// The season: the card rating of every event of the year so far, and the
// title holders.
void DrawSeason(Band band);

}  // namespace bn::panel
