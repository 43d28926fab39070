/*
 * Settles the eighteen products' monthly sales: each last-month figure is reset, a stocked product
 * gains or loses by the show value against its campaign-lowered popularity, and every figure,
 * zeros included, is booked.
 */
#include "business/merchandise_sales.h"

#include <cstdint>

#include "data/game_state.h"
#include "platform/platform.h"

namespace bn {

void MonthlyMerchandiseSales(int showValue) {
    for (int k = 1; k <= 18; ++k) {
        MerchandiseLine& m = game.merchandise[static_cast<std::size_t>(k)];
        m.lastMonth = 0;
        if (m.inStock == 1) {
            // For example, popularity 8 with a campaign of 2 sells from a show value of 6.
            const int threshold = m.popularityLevel - game.advertCampaign;
            const std::int64_t result = showValue >= threshold ? (Random(m.maxProfit) + 1) * std::int64_t{10000}
                                                               : -(Random(m.maxLoss) + 1) * std::int64_t{10000};
            m.lastMonth = static_cast<std::int32_t>(result);
        }
        AddToMoney(m.lastMonth, MoneyCause::Merchandise);
    }
}

}  // namespace bn
