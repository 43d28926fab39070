/*
 * Builds the title of the event at a calendar position from the global game state: quarter
 * positions name a TV show, and whole months 1 to 12 name that month's event. MakeEventTitle
 * stores the title in eventName.
 */
#include "match/event_title.h"

#include <cmath>

#include "data/game_state.h"

namespace bn {

std::optional<std::string> EventTitleAt(double month) {
    double whole = 0.0;
    const double fraction = std::modf(month, &whole);
    if (fraction == 0.25 || fraction == 0.5) return game.tvShow1.Str();
    if (fraction == 0.75) return game.tvShow2.Str();
    // Example: 3.0 reads monthlyEvents[3], while 3.1 or 13.0 names nothing.
    if (fraction != 0.0 || whole < 1.0 || whole > 12.0) return std::nullopt;
    const MonthlyEvent& event = game.monthlyEvents[static_cast<std::size_t>(whole)];
    std::string title = event.name.Str();
    // A dated and numbered event shows the year before the number.
    if (event.hasYear == 1) {
        title += ' ';
        title += std::to_string(game.calendarYear);
    }
    if (event.numbered == 1) {
        title += ' ';
        title += std::to_string(event.eventNumber + game.yearIndex);
    }
    return title;
}

std::string MakeEventTitle() {
    // When the position names nothing, the eventName already stored is kept and returned.
    if (const std::optional<std::string> title = EventTitleAt(game.month)) game.eventName = *title;
    return game.eventName.Str();
}

}  // namespace bn
