// The embellishments of a finishing move and the out-of-ring spots of a
// streetfight. {B} is the victim.
#include "match/lines.h"

namespace bn {

// The attacker's weapon ({X}) replaces the move.
const std::array<LineTemplate, 5> kWeaponShotLines = {
    "{B} WAS WHACKED WITH THE {X}!",
    "{B} GOT SMACKED WITH THE {X}!",
    "{B} WAS WALLOPED WITH THE {X}!",
    "{B} GOT BRAINED WITH THE {X}!",
    "{B} WAS KNOCKED COLD WITH THE {X}!",
};

// The attacker's manager ({X}) interferes.
const std::array<LineTemplate, 5> kManagerLines = {
    "{B} GOT DISTRACTED BY {X}!",
    "{B} WAS TRIPPED BY {X}!",
    "{B} GOT SIDE-TRACKED WITH {X}!",
    "{B} WAS PUT OFF BY {X}!",
    "{X} INTERFERED AGAINST {B}!",
};

// A brawler's streetfight spot, r = 1..5; {X} is where the last one happens
// (a location that ends in "!").
const std::array<LineTemplate, 5> kStreetfightSpotLines = {
    "{B} TOOK A POWERBOMB THROUGH A TABLE!",
    "{B} TOOK A PILEDRIVER THROUGH A TABLE!",
    "{B} TOOK AN ELBOW DROP OFF THE SOUND STAGE!",
    "{B} TOOK A PILEDRIVER IN THE AISLE!",
    "{B} TOOK A DDT{X}!",
};

const std::array<LineTemplate, 7> kOutOfRingLocations = {
    " IN THE CAR PARK!",
    " IN THE LOCKER ROOMS!",
    " IN THE WOMENS TOILETS!",
    " IN THE CROWD!",
    " IN A NEARBY HOTEL!",
    " IN THE MEN'S TOILETS!",
    " OUTSIDE IN THE STREET!",
};

}  // namespace bn
