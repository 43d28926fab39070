// Fixed words of the office screens: how popular a product is, and who runs
// each promotion's training school.
#pragma once

#include <string_view>

namespace bn {

// The word for a product's popularity level 0..6 ("IMMENSE" .. "LITTLE");
// empty for a level outside that range.
std::string_view ProductPopularityWord(int level);

// The head trainer of a promotion code ("WWF", "WCW", "ECW", "FED"); empty for
// any other code.
std::string_view HeadTrainer(std::string_view promotionCode);

}  // namespace bn
