#include "business/head_to_head.h"

namespace bn {

void TvHeadToHead(double /*showValue*/) {}

}  // namespace bn
