// The check the main screen and the booking make before each event.
#pragma once

namespace bn {

// True when too few wrestlers are fit to stage the next event: fewer than 12
// before a pay-per-view, fewer than 8 before a TV show. Also empties the
// event's slot results.
bool ShortStaffed();

}  // namespace bn
