// What closes every event (and every abandoned booking) before the main screen.
#pragma once

namespace bn {

void EndOfEventHousekeeping();

}  // namespace bn
