#include "business/merchandise_sales.h"

namespace bn {

void MonthlyMerchandiseSales(int /*showValue*/) {}

}  // namespace bn
