// Taking every title away from a wrestler who leaves the promotion.
#pragma once

#include <string_view>

namespace bn {

// Which titles a departing wrestler held.
struct VacatedTitles {
    bool primary = false;
    bool secondary = false;
    bool tertiary = false;
    bool tagTeam = false;
};

// Vacates every title the named wrestler holds: the primary, secondary and
// tertiary titles when he is their champion, and the tag-team titles when he
// is either tag champion. Each vacated title's history gains the holder (for
// the tag titles the team's name) followed by " (VACATED)", and its holder
// texts become "VACANT". An empty or blank name holds nothing.
VacatedTitles VacateTitlesOf(std::string_view name);

// Vacates the tag-team titles: the team's name followed by " (VACATED)" goes
// into their history and the three tag texts become "VACANT".
void VacateTagTitles();

}  // namespace bn
