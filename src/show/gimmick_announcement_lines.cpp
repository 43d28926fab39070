/*
 * Holds the commissioner's announcements of tonight's gimmick match, one entry per telling, each
 * pairing three lines with one flag per line.
 */
#include "show/segment_lines.h"

namespace bn {

// Five entries but four gimmicks: the cage comes in two tellings. Only the last telling has a
// false flag, on its middle line.
const std::array<GimmickAnnouncement, 5> kGimmickAnnouncements = {{
    // 1: ladder
    {{"THAT LITTLE SOMETHING EXTRA HAS TWELVE RUNGS...", "...I'M SACTIONING A LADDER MATCH TONIGHT......",
      "...LET'S GET IT ON!!"},
     {true, true, true}},
    // 2: first blood
    {{"THAT SOMETHING EXTRA WILL BE A BRUTAL...", "...'FIRST BLOOD' MATCH-UP......", "...LET'S ROCK THIS HOUSE!!"},
     {true, true, true}},
    // 3: stretcher
    {{"THAT EXTRA THING WILL BE A STRETCHER MATCH!!", "TONIGHT, SOMEONE WILL LEAVE THE ARENA ON A STRETCHER!",
      "LET'S GET THIS PARTY STARTED!!"},
     {true, true, true}},
    // 4: the cage, based on "WWF"
    {{"THAT EXTRA THING WILL BE A HELL IN A CELL MATCH!!", "LOWER THE CELL!", "NOW LET'S GET THIS PARTY STARTED!!"},
     {true, true, true}},
    // 4: the cage, based on "ECW"
    {{"THAT EXTRA THING WILL BE A STAIRWAY TO HELL MATCH!!", "THE FANS EXPLODE WITH CHEERS!",
      "LET'S ROCK THIS HOUSE!!"},
     {true, false, true}},
}};

}  // namespace bn
