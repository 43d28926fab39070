// The pay-per-view sponsors: their names, the offers and the sponsorship screen.
#pragma once

#include <array>
#include <string_view>

namespace bn {

// The fifteen sponsors' names, sponsor 1 first.
extern const std::array<std::string_view, 15> kSponsorNames;

// Writes the fifteen fixed names into game.sponsors[1..15].
void SetSponsorNames();

// Reseeds the generator from the clock and draws three different sponsors
// into sponsorOffers, then fresh terms for all fifteen: 1..12 months at
// 10,000 .. 1,000,000 dollars a month.
void DrawSponsorOffers();

// The current sponsor and his terms, or the three offers, one of which can be
// signed for its drawn months.
void SponsorshipScreen();

}  // namespace bn
