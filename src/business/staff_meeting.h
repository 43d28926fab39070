// The staff meeting: one page of reports from the heads of finance, booking,
// training and marketing.
#pragma once

namespace bn {

// Draws the four department reports and waits for NEXT. Reads the roster file
// for the wage bill and the prospect in training; changes nothing.
void StaffMeeting();

}  // namespace bn
