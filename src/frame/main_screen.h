// The main screen and the checks it makes before each event.
#pragma once

namespace bn {

// True when too few wrestlers are fit to stage the next event: fewer than 12
// before a pay-per-view, fewer than 8 before a TV show. Also empties the
// event's slot results.
bool ShortStaffed();

}  // namespace bn
