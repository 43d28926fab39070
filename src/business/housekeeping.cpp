#include "business/housekeeping.h"

#include "data/game_state.h"

namespace bn {

void EndOfEventHousekeeping() {
    // The angle state and the event's drawing power start afresh.
    game.hurtWrestler = " ";
    game.feudStory = 0;
    game.feudHero = "";
    game.drawingPowerSum = 0;
    game.drawingPowerCount = 0;
    // The pool's interest drift, the titles of the injured, expired contracts,
    // finished injuries and leaves and an ended sponsorship arrive with the
    // monthly news; until then only the calendar year is brought up to date.
    game.calendarYear = static_cast<std::int16_t>(game.yearIndex + 2000);
    for (SlotResult& s : game.slotResults) s = SlotResult{};
    game.hurtCountdown = 0;
}

}  // namespace bn
