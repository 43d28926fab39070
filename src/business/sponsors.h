// The pay-per-view sponsors.
#pragma once

#include <array>
#include <string_view>

namespace bn {

// The fifteen sponsors' names, sponsor 1 first.
extern const std::array<std::string_view, 15> kSponsorNames;

// Writes the fifteen fixed names into game.sponsors[1..15].
void SetSponsorNames();

}  // namespace bn
