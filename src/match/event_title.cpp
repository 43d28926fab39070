#include "match/event_title.h"

#include <cmath>

#include "data/game_state.h"

namespace bn {

std::string MakeEventTitle() {
    double whole = 0.0;
    const double fraction = std::modf(game.month, &whole);
    if (fraction == 0.25 || fraction == 0.5) {
        game.eventName = game.tvShow1;
    } else if (fraction == 0.75) {
        game.eventName = game.tvShow2;
    } else if (fraction == 0.0 && whole >= 1.0 && whole <= 12.0) {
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
        game.eventName = title;
    }
    return game.eventName.Str();
}

}  // namespace bn
