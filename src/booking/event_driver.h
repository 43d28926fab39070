// Running a booked card: the announcement, every slot with the segments due
// before and after it, then the statistics, the year end and the housekeeping.
#pragma once

namespace bn {

void RunEvent();
// Prepares and runs the match of the current slot (matchType, participants).
void RunMatch();

// Whether a post-match segment is due after the match just run: the face
// champion's celebration after the main event, the heel team's attack after a
// tag match.
bool CelebrationDue();
bool TagAttackDue();

}  // namespace bn
