// What an event earns, costs and is worth, shown after its last match.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/game_state.h"

namespace bn {

// A rate as the two whole numbers it is written with: the whole part and the
// tenths digit, each cut toward zero (so both carry the sign of a negative rate).
struct RateParts {
    int whole = 0;
    int tenths = 0;
};
RateParts SplitRate(double rate);
// "2.30" for 2.37, "0.00" for 0.05, "11.90" for 11.9; a negative rate is
// written with one minus sign in front ("-1.30" for -1.37, "-0.50" for -0.5).
std::string FormatRate(double rate);
std::string FormatRate(RateParts parts);

// The word for a card score: pay-per-view bands when ppv, TV bands otherwise.
std::string_view CardRatingWord(int cardScore, bool ppv);
// What a card of that word does to its venue's popularity, held to 0..420.
std::int16_t VenuePopularityAfter(int popularity, std::string_view word, bool ppv);

// The result line of one card slot ("" when its kind matches no rule).
std::string ResultLine(const SlotResult& slot);

// The card's commercial value: half the average drawing power of its wrestlers
// plus up to 5 for a full crowd. A card that counted no wrestler at all has an
// average of 0, so only the crowd counts.
double ShowValue();

// The screen after every event: results, rating, rate, income and
// expenditure; settles the money, points, morale, venue popularity and
// records of the year, writes the result history, then runs what follows every
// event (merchandise, head-to-head, news, a rival's offer in March).
void FinalStatistics();

}  // namespace bn
