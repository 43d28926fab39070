#include "business/housekeeping.h"

#include "data/game_state.h"

namespace bn {

void EndOfEventHousekeeping() {
    // The closing of an event (titles of the injured, expired contracts,
    // injuries, leaves and sponsorships) arrives with the monthly news; until
    // then only the calendar year is brought up to date.
    game.calendarYear = static_cast<std::int16_t>(game.yearIndex + 2000);
}

}  // namespace bn
