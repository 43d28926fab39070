#include "data/roster.h"

#include <utility>

namespace bn {

void ClearRow(RosterEntry& row) {
    // Only the texts' lengths and the numbers change: bytes beyond a text's
    // length keep what the row held before, as in the saved rows.
    row.name = " ";
    row.disposition = "BOTH";
    row.push = row.status = row.recordNumber = 0;
    row.primaryTitles = row.secondaryTitles = row.tagTitles = row.tertiaryTitles = 0;
    row.singlesWins = row.singlesDraws = row.singlesLosses = 0;
    row.tagWins = row.tagDraws = row.tagLosses = 0;
    row.yearPoints = row.morale = row.contractMonths = 0;
}

namespace {

// One bubble-sort pass set over rows first..last: a row moves down past its
// neighbour when its name is greater and the neighbour's name is not empty.
template <std::size_t N>
void SortRows(std::array<RosterEntry, N>& rows, int first, int last, int passes) {
    for (int pass = 0; pass < passes; ++pass) {
        for (int i = first; i < last; ++i) {
            const RosterEntry& next = rows[static_cast<std::size_t>(i) + 1];
            if (rows[static_cast<std::size_t>(i)].name.View() > next.name.View() && !next.name.Blank()) {
                std::swap(rows[static_cast<std::size_t>(i)], rows[static_cast<std::size_t>(i) + 1]);
            }
        }
    }
}

}  // namespace

void SortRoster() { SortRows(game.roster, 1, 22, 21); }

void SortPool() { SortRows(game.pool, 0, 78, 79); }

}  // namespace bn
