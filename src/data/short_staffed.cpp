/*
 * Resets every slot result, then counts roster rows from 1 up to rosterEnd (never past
 * kRosterRows) whose name is neither the injured nor the on-leave wrestler.
 */
#include "data/short_staffed.h"

#include "data/game_state.h"

namespace bn {

bool ShortStaffed() {
    for (auto& slot : game.slotResults) slot = SlotResult{};
    int available = 0;
    for (int row = 1; row < game.rosterEnd && row <= kRosterRows; ++row) {
        const Text<20>& name = game.roster[static_cast<std::size_t>(row)].name;
        if (name != game.injuredName && name != game.onLeaveName) ++available;
    }
    // A whole-number month marks a pay-per-view: month 3.0 needs 12 available, 3.5 needs 8.
    const bool payPerView = game.month == static_cast<double>(static_cast<int>(game.month));
    return payPerView ? available < 12 : available < 8;
}

}  // namespace bn
