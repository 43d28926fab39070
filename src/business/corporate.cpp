#include "business/corporate.h"

#include "business/advertising.h"
#include "business/merchandise_screens.h"
#include "business/sponsors.h"
#include "business/staff_meeting.h"
#include "business/venues.h"
#include "data/game_state.h"
#include "data/merchandise.h"
#include "kit/kit.h"

namespace bn {

namespace {

// Offers that are not three different sponsors 1..15 (a game saved before any
// were drawn) are drawn afresh like stale ones.
bool OffersUsable() {
    const auto& o = game.sponsorOffers;
    for (std::int16_t s : o) {
        if (s < 1 || s > 15) return false;
    }
    return o[0] != o[1] && o[0] != o[2] && o[1] != o[2];
}

}  // namespace

void CorporateBusiness() {
    SetProductNames();
    for (;;) {
        switch (ChoiceMenu5("CORPORATE BUSINESS", "SPONSORSHIP", "PROMOTIONS", "MERCHANDISING", "ADVERTISING",
                            "CALL A MEETING", "BACK")) {
            case 'A':
                if (game.sponsorOffersStale == 1 || !OffersUsable()) {
                    DrawSponsorOffers();
                    game.sponsorOffersStale = 0;
                }
                SponsorshipScreen();
                break;
            case 'B': PromoteVenue(); break;
            case 'C': MerchandiseScreen(); break;
            case 'D': StartAdvertising(); break;
            case 'E': StaffMeeting(); break;
            case 'F': return;
            default: break;  // the banner does nothing here
        }
    }
}

}  // namespace bn
