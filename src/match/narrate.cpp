#include "match/narrate.h"

namespace bn {

// The style narratives, finishes and finishing moves are not written yet: a
// match is shown with its title lines only.
void NarrateMatch() {}

}  // namespace bn
