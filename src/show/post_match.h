// The segments that can follow a match in the ring: the face champion's
// celebration after the main event, and the heel team's attack after a tag
// match. The event driver decides when they run.
#pragma once

namespace bn {

// The primary champion (participant 1) celebrates his win; the challenger
// (participant 2) or the commissioner may spoil it, and a heel commissioner
// may strip him and hand the title to the challenger.
void CelebrationSegment();
void CelebrationAftermath();

// The winning heel team (participants 1 and 2) goes on attacking the beaten
// face team (participants 3 and 4); two of its variants mark one of the faces
// hurt.
void TagAttackSegment();
void TagAttackAftermath();

}  // namespace bn
