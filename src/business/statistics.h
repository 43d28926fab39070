// What an event earns, costs and is worth, shown after its last match.
#pragma once

namespace bn {

void FinalStatistics();

}  // namespace bn
