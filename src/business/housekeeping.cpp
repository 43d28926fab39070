#include "business/housekeeping.h"

#include <algorithm>

#include "data/game_state.h"
#include "data/roster.h"
#include "data/titles.h"
#include "platform/platform.h"

namespace bn {

namespace {

// Twice a random talent grows keener on a job, then twice one cools off.
void InterestDrift() {
    const int last = std::min<int>(game.poolLast, kPoolRows - 1);
    if (last < 1) return;  // no row to draw from
    for (int i = 0; i < 2; ++i) {
        RosterEntry& row = game.pool[static_cast<std::size_t>(Random(last) + 1)];
        row.morale = static_cast<std::int16_t>(std::min(row.morale + 10, 100));
    }
    for (int i = 0; i < 2; ++i) {
        RosterEntry& row = game.pool[static_cast<std::size_t>(Random(last) + 1)];
        row.morale = static_cast<std::int16_t>(std::max(row.morale - 10, 0));
    }
}

}  // namespace

bool ContractDeparture(int r) {
    if (r < 1 || r >= game.rosterEnd || r > kRosterRows) return false;
    if (game.poolLast >= kPoolRows - 1) return false;
    VacateTitlesOf(game.roster[static_cast<std::size_t>(r)].name.View());
    return MoveRosterRowToPool(r);
}

void EndOfEventHousekeeping() {
    // The angle state and the event's drawing power start afresh.
    game.hurtWrestler = " ";
    game.feudStory = 0;
    game.feudHero = "";
    game.drawingPowerSum = 0;
    game.drawingPowerCount = 0;

    InterestDrift();

    // An injured champion cannot defend: every title he holds is vacated.
    VacateTitlesOf(game.injuredName.View());

    game.calendarYear = static_cast<std::int16_t>(game.yearIndex + 2000);

    // Expired contracts. A departure moves the last row into the freed one,
    // which is therefore looked at again.
    game.rosterEnd = static_cast<std::int16_t>(std::clamp<int>(game.rosterEnd, 1, kRosterRows + 1));
    for (int r = 1; r < game.rosterEnd;) {
        if (game.roster[static_cast<std::size_t>(r)].contractMonths <= 0 && ContractDeparture(r)) continue;
        ++r;
    }
    SortRoster();

    if (game.injuryMonths <= 0 && !game.injuredName.Empty()) game.injuredName = "";
    if (game.leaveMonths <= 0 && !game.onLeaveName.Empty()) game.onLeaveName = "";
    if (game.sponsorMonthsLeft <= 0 && game.currentSponsor != 0) {
        game.currentSponsor = 0;
        game.sponsorOffersStale = 1;
    }

    for (SlotResult& s : game.slotResults) s = SlotResult{};
    game.hurtCountdown = 0;
}

}  // namespace bn
