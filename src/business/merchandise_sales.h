// The month's merchandise sales, settled after the month's second TV show.
#pragma once

namespace bn {

// Every stocked product sells when the show value reaches its popularity level
// (lowered by the running advertising campaign) and earns 10,000 dollars times
// 1..its best profit; below that it loses 10,000 times 1..its worst loss. The
// result of each product is kept as its last month's (0 when not stocked) and
// added to the money. Nothing is shown.
void MonthlyMerchandiseSales(int showValue);

}  // namespace bn
