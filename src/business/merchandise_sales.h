// The month's merchandise sales, settled after the month's second TV show.
#pragma once

namespace bn {

// The sales for the whole part of the show value. The sales themselves are
// not written yet: for now this changes nothing.
void MonthlyMerchandiseSales(int showValue);

}  // namespace bn
