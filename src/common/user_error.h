// The user-error screens of the booking and the file options.
#pragma once

namespace bn {

// Error numbers: 1 double duty, 2 short staffed, 3 exit (no screen), 4 fully
// booked, 5 minimum. Every number sets the 43 card words to UNSET.
constexpr int kDoubleDuty = 1;
constexpr int kShortStaffed = 2;
constexpr int kBookingExit = 3;
constexpr int kFullyBooked = 4;
constexpr int kMinimumRoster = 5;

void UserError(int number);

}  // namespace bn
