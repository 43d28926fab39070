// The weekly television ratings war of the two big promotions.
#pragma once

namespace bn {

// The head-to-head of a WWF or WCW TV show of the given show value against the
// rival's flagship show. Not written yet: for now this changes nothing.
void TvHeadToHead(double showValue);

}  // namespace bn
