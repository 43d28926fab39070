// Merchandise advertising: a campaign that makes every product easier to sell
// at the next monthly sales run.
#pragma once

#include <cstdint>
#include <string_view>

namespace bn {

// The name of the campaign of an `advertCampaign` level ("HUGE CAMPAIGN" for
// 3, ...); empty for 0 (none) and any other value.
std::string_view AdvertCampaignName(int level);

// The running campaign, or the three campaigns on offer; the cost of the
// campaign chosen (1,000,000, 750,000 or 500,000 dollars), 0 for none.
std::int32_t AdvertisingScreen();

// Buys the campaign chosen on the advertising screen, or refuses it with
// "NOT ENOUGH MONEY!" when the balance does not cover it.
void StartAdvertising();

}  // namespace bn
