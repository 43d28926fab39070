// Venues: the venue lists, booking a venue before every event with the
// event's title screen, and the promotional campaigns that lift a venue's
// popularity.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace bn {

constexpr int kVenueCount = 24;

// The name of venue 1..24 in the list of the preset the promotion is based
// on; empty for a number outside the list.
std::string VenueName(int venue);

// The word describing a popularity value ("ULTIMATE" .. "VERY POOR").
std::string_view PopularityWord(int popularity);

// The venue list. In booking mode (1) the unavailable venues read
// "UNAVAILABLE" and cannot be chosen; in mode 0 the first pick is taken.
int ChooseVenue(int mode);

// The popularity report of currentVenue with a yes/no question; 'Y' or 'N'.
char VenuePopularityScreen(std::string_view question);

// The venue of the next event, then its date and title screen.
void BookVenue();

// The campaign offers; the cost of the campaign chosen, 0 for none.
std::int32_t PromotionalCampaignScreen();

// Buys a campaign and applies it to a venue of the player's choice.
void PromoteVenue();

}  // namespace bn
