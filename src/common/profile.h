// The wrestler profile that the hiring and contract screens show.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/game_state.h"

namespace bn {

// What the profile shows besides the skills of the record buffer.
struct ProfileSubject {
    std::string name;            // the record's name
    int form = 1;                // kRosterForm (under contract) or kHireForm
    int contractMonths = 0;      // 0 for a wrestler not under contract
    std::int32_t wage = 0;
    int push = 0;
    int primaryTitles = 0, secondaryTitles = 0, tagTitles = 0, tertiaryTitles = 0;
    int singlesWins = 0, singlesDraws = 0, singlesLosses = 0;
    int tagWins = 0, tagDraws = 0, tagLosses = 0;
    std::string loyalTo;         // stable, else team, else "NONE"
};

// The stable he is loyal to, else his tag team, else "NONE".
std::string LoyaltyText(const WrestlerRecord& record);
// The profile subject of a roster or pool row whose record is in the record
// buffer; the contract months are the row's in the roster form and 0 in the
// hire form.
ProfileSubject ProfileOf(const RosterEntry& row, int form);
// The heading of that profile: the record's name and the row's disposition.
std::string ProfileHeading(const RosterEntry& row);

// Draws the profile of the wrestler in the record buffer. The skill bars grow
// in eleven steps 350 ms apart.
void ShowProfile(bool nameBarIsButton, std::string_view heading, const ProfileSubject& subject);

// Half a wage, rounded to the nearest dollar (a TV appearance's pay).
std::int64_t HalfWage(std::int32_t wage);

}  // namespace bn
