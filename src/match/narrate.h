// The commentary of a head-to-head match, written into the match screen's
// buffer towards the result already drawn.
#pragma once

namespace bn {

// Tells the match held in matchParticipants, matchType, matchStyle and
// matchResult.
void NarrateMatch();

}  // namespace bn
