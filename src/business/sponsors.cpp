#include "business/sponsors.h"

#include "data/game_state.h"

namespace bn {

// Fictional businesses: a guitar shop, a convenience store, a record label,
// financial services, a snack brand, a video store, a security firm, a software
// house, a music shop, cosmetics, a pizza chain, snacks, insurance, a car
// dealer and a whisky. Each fits the 30 characters of a sponsor's name.
const std::array<std::string_view, 15> kSponsorNames = {
    "BARNABY QUILL GUITARS",
    "NEDDY PLOVER'S CORNER STORE",
    "MORTIMER GLASS RECORDS",
    "FAIRWEATHER FINANCIAL SERVICES",
    "GRANNY TUMBLE'S CRISPS",
    "OTTO BRAMBLE VIDEO",
    "HARGREAVE & DUNN SECURITY",
    "PENROSE WIMBLE SOFTWARE",
    "TOBIAS FIDDLER MUSIC",
    "DELPHINE ROUX COSMETICS",
    "MAMMA FORTUNA PIZZA",
    "CHIP MCCRUNCH SNACKS",
    "ABERNATHY LIFE INSURANCE",
    "HONEST HANK HOLLOWAY MOTORS",
    "ANGUS DRUMLOCH WHISKY",
};

void SetSponsorNames() {
    for (std::size_t i = 0; i < kSponsorNames.size(); ++i) game.sponsors[i + 1].name = kSponsorNames[i];
}

}  // namespace bn
