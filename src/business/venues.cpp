/*
 * Names the 24 venues of each preset list, turns a popularity value into a word, and runs the two
 * flows that act on a venue: booking the next event and buying a promotional campaign. Both flows
 * store the player's pick in game.currentVenue, and VenuePopularityScreen reads it from there, so
 * the pick must be stored before that screen is shown. BookVenue repeats pick-and-confirm until
 * the answer is yes, then draws the event's date and title. PromoteVenue prices a campaign and
 * checks the money, then lets any venue be picked; it charges and raises that venue's popularity
 * only after a yes.
 */
#include "business/venues.h"

#include <array>
#include <cmath>

#include "business/sponsors.h"
#include "data/game_state.h"
#include "data/roster.h"
#include "kit/kit.h"
#include "match/event_title.h"
#include "setup/file_options.h"

namespace bn {

namespace {

using VenueList = std::array<std::string_view, kVenueCount + 1>;  // 1..24

// Venue 1 of the "ECW" list is built from the initials; its entry is unused.
constexpr VenueList kEcwVenues = {
    "",
    "",
    "THE PITTSBURGH CIVIC CENTER",
    "THE MILO GRANTHAM ARENA",
    "THE FLORIDA ARENA",
    "THE DELBERT ASHWORTH ARENA",
    "THE PHILADELPHIA CIVIC CENTER",
    "THE SPECTRUM",
    "THE WENDELL PRICHARD DOME",
    "THE CORESTATES SPECTRUM",
    "THE SANITARIUM",
    "THE ORANGE COUNTY FAIRGROUNDS",
    "THE ELKS LODGE",
    "POUGHKEEPSIE, NEW YORK",
    "THE RUFUS OAKENSHAW STADIUM",
    "DETROIT,MICHIGAN",
    "THE BARTHOLOMEW KRANE DOME",
    "FALL RIVER,MASSACHUSETTS",
    "THE LUCIUS FENWORTH PALACE",
    "BUFFALO,NEW YORK",
    "STATEN ISLAND,NEW YORK",
    "THE JETHRO PLUMLEY STADIUM",
    "THE CLAYTON BRISKET ARENA",
    "AYSBURY PARK,NEW JERSEY",
    "OCALA,FLORIDA",
};

// One stadium name used by two lists: at index 12 in the list that follows and at index 23 in the
// one after it.
constexpr std::string_view kSharedStadium = "THE HOLLIS VANTREE STADIUM";

// Index 0 of each list is an empty filler, so venue numbers 1..24 index the array directly.
constexpr VenueList kWwfVenues = {
    "",
    "MADISON SQUARE GARDEN",
    "THE SKYDOME IN TORONTO",
    "THE MAPLELEAF GARDENS IN TORONTO",
    "THE CIVIC CENTER IN ONTARIO",
    "THE WINNIPEG ARENA",
    "THE MONTREAL FORUM",
    "THE HARTFORD CIVIC CENTER",
    "THE PITTSBURGH CIVIC CENTER",
    "THE FLORIDA ARENA",
    "THE BALTIMORE ARENA",
    "THE STADIUM OF LIGHT IN ENGLAND",
    kSharedStadium,
    "THE POND IN ANAHEIM",
    "THE MEADOWLANDS ARENA",
    "THE SEATTLE COLISEUM",
    "THE VOSSBERG CENTER, ST. LOUIS",
    "THE PORTLAND MEMORIAL COLISEUM",
    "THE RICHFIELD COLISEUM",
    "THE M.E.N. ARENA IN MANCHESTER",
    "YANKEE STADIUM",
    "THE BUFFALO MEMORIAL AUDITORIUM",
    "PHILADELPHIA CORESTATES SPECTRUM",
    "WEMBLEY STADIUM IN LONDON",
    "JUGGERNAUTIC GYM",
};

constexpr VenueList kWcwVenues = {
    "",
    "THE MGM GRAND",
    "THE UNITED CENTER IN CHICAGO",
    "THE HARTFORD CIVIC CENTER",
    "THE PITTSBURGH CIVIC CENTER",
    "THE FLORIDA ARENA",
    "THE BALTIMORE ARENA",
    "THE PHILADELPHIA CIVIC CENTER",
    "THE ELMER STROUDWICK DOME",
    "THE TACOMA DOME IN WASHINGTON",
    "THE SEATTLE COLISEUM",
    "THE FENWICK ALDOUS CONCERT HALL",
    "THE PORTLAND MEMORIAL COLISEUM",
    "THE RICHFIELD COLISEUM",
    "THE HORACE WINTERBOTTOM PLAZA",
    "THE ALBANY CIVIC CENTER",
    "THE ARROWHEAD POND",
    "THE BUFFALO MEMORIAL AUDITORIUM",
    "THE SILAS CROMARTY ARENA",
    "THE EZEKIEL DUNMORE STADIUM",
    "THE THUNDERDOME IN TAMPA BAY",
    "THE SUPERDOME IN NEW ORLEANS",
    "THE GEORGIA DOME",
    kSharedStadium,
    "THE GIDEON PARSLEY BOWL",
};

// Only slots 1..5 of unavailableVenues are compared; slot 0 plays no part.
bool IsUnavailable(int venue) {
    for (int i = 1; i <= 5; ++i) {
        if (game.unavailableVenues[static_cast<std::size_t>(i)] == venue) return true;
    }
    return false;
}

// Returns a reference, so PromoteVenue can raise the stored value in place. The index is not
// range-checked here; CurrentPopularity checks it with IsVenue first.
std::int16_t& Popularity(int venue) { return game.venuePopularity[static_cast<std::size_t>(venue)]; }

// Venue numbers always come from the picker, but a damaged save could hold
// anything in currentVenue: such a venue has no name and a popularity of 0.
bool IsVenue(int venue) { return venue >= 1 && venue <= kVenueCount; }

int CurrentPopularity() { return IsVenue(game.currentVenue) ? Popularity(game.currentVenue) : 0; }

// Whole months count as pay-per-view events and fractional ones as TV shows: month 3.0 is a
// pay-per-view, month 3.25 is not.
bool IsPayPerView() { return game.month == std::floor(game.month); }

// Layout and price of one campaign offer. box is both the frame that is drawn and the area
// WaitForBox tests, and the cost line is drawn 20 pixels below the description.
struct Campaign {
    Box box;
    int captionY;
    std::string_view caption;
    std::string_view description;
    int descriptionY;
    std::string_view cost;
    std::string_view question;
    std::int32_t price;
};

// PromoteVenue tells the campaigns apart by comparing the price charged against these, so the
// three must stay distinct.
constexpr std::int32_t kHugeCampaign = 2'000'000;
constexpr std::int32_t kMediumCampaign = 1'000'000;
constexpr std::int32_t kSmallCampaign = 500'000;

// Array order is the order of the boxes passed to WaitForBox, so a choice of 0..2 indexes this
// table directly.
constexpr Campaign kCampaigns[3] = {
    {{30, 80, 280, 120}, 103, "HUGE CAMPAIGN", "HYPES UPCOMING SHOWS WITH ADVERTS ON PRIME TIME NATIONAL TV", 140,
     "COST : $2,000,000", "START A HUGE CAMPAIGN?", kHugeCampaign},
    {{30, 180, 305, 220}, 203, "MEDIUM CAMPAIGN", "HYPES UPCOMING SHOWS WITH ADVERTS ON REGIONAL TV", 240,
     "COST : $1,000,000", "START A MEDIUM CAMPAIGN?", kMediumCampaign},
    {{30, 280, 290, 320}, 303, "SMALL CAMPAIGN", "HYPES UPCOMING SHOWS WITH ADVERTS IN LOCAL PRESS AND RADIO", 340,
     "COST : $500,000", "START A SMALL CAMPAIGN?", kSmallCampaign},
};

}  // namespace

// Numbers outside 1..24 return empty before any list is indexed. basedOn selects the list. On the
// last list venue 1 is built from the initials, so initials XYZ give THE XYZ ARENA.
std::string VenueName(int venue) {
    if (!IsVenue(venue)) return {};
    const auto index = static_cast<std::size_t>(venue);
    if (game.basedOn == "WWF") return std::string(kWwfVenues[index]);
    if (game.basedOn == "WCW") return std::string(kWcwVenues[index]);
    // "ECW", and the list any promotion falls back on.
    if (venue == 1) return "THE " + game.initials + " ARENA";
    return std::string(kEcwVenues[index]);
}

// Thresholds are tested from the top down, so each word covers the range up to the next one: 149
// reads AVERAGE, 150 GOOD, -10 POOR and -11 VERY POOR.
std::string_view PopularityWord(int popularity) {
    if (popularity >= 300) return "ULTIMATE";
    if (popularity >= 225) return "SUPERB";
    if (popularity >= 150) return "GOOD";
    if (popularity >= 100) return "AVERAGE";
    if (popularity >= 50) return "SUB-STANDARD";
    if (popularity >= -10) return "POOR";
    return "VERY POOR";
}

int ChooseVenue(int mode) {
    ClearWithBanner();
    DrawText(320, 60, kLightBlue, kBlue, "CHOOSE A VENUE");
    // Twelve rows of two frames, from y = 80 to y = 410 in steps of 30, one frame per venue.
    for (int y = 80; y <= 410; y += 30) {
        DrawButtonFrame(30, y, 300, y + 25);
        DrawButtonFrame(340, y, 610, y + 25);
    }
    SetTextJustify(HJustify::Centre, VJustify::Centre);
    for (int v = 1; v <= kVenueCount; ++v) {
        // Venues 1..12 fill the left column and 13..24 the right. Venue 14, for example, is
        // centred at x = 475, y = 80 + 30 * 1 + 14 = 124.
        const int x = v <= 12 ? 165 : 475;
        const int y = 80 + 30 * (v <= 12 ? v - 1 : v - 13) + 14;
        if (mode == 1 && IsUnavailable(v)) {
            DrawSmallText(x, y, kLightGrey, kDarkGrey, "UNAVAILABLE");
        } else {
            // Names are cut to 40 characters.
            DrawSmallText(x, y, kLightBlue, kBlue, VenueName(v).substr(0, 40));
        }
    }
    // Repeats PickVenue until the pick is acceptable. In mode 1 it must be a venue number that is
    // not listed as unavailable; in any other mode the first value PickVenue returns is passed
    // back unchecked.
    for (;;) {
        const int venue = PickVenue();
        if (mode != 1 || (IsVenue(venue) && !IsUnavailable(venue))) return venue;
    }
}

char VenuePopularityScreen(std::string_view question) {
    ClearWithBanner();
    // Reads game.currentVenue, so callers set it first. A number outside 1..24 shows an empty name
    // and the word for popularity 0, POOR.
    DrawText(320, 130, kLightRed, kRed, VenueName(game.currentVenue));
    DrawText(320, 170, kLightBlue, kBlue, "YOUR POPULARITY HERE : " + std::string(PopularityWord(CurrentPopularity())));
    DrawText(320, 225, kLightRed, kRed, question);
    return PickOfTwo(250, "YES", "NO") ? 'Y' : 'N';
}

void BookVenue() {
    SortPool();
    do {
        // Each NO at the popularity screen goes back to the full venue list; only a YES leaves the
        // loop.
        game.currentVenue = static_cast<std::int16_t>(ChooseVenue(1));
    } while (VenuePopularityScreen("BOOK THIS VENUE?") != 'Y');

    ClearWithBanner();
    SetSponsorNames();
    const bool ppv = IsPayPerView();
    // The date is drawn red for a pay-per-view and blue for a TV show.
    const int dateColour = ppv ? kLightRed : kLightBlue;
    const int dateShadow = ppv ? kRed : kBlue;
    DrawText(320, 160, dateColour, dateShadow, MonthName(game.month) + std::to_string(game.calendarYear));
    // MakeEventTitle runs before game.eventName is drawn below.
    MakeEventTitle();
    const std::string venue = VenueName(game.currentVenue);
    if (!ppv) {
        DrawLargeText(320, 200, kLightRed, kRed, game.eventName);
        DrawSmallText(320, 230, kLightGreen, kGreen, "A " + game.initials + " TV SHOW");
        DrawSmallText(320, 250, kLightGreen, kGreen, "COMING FROM " + venue);
    } else {
        DrawLargeText(320, 200, kLightBlue, kBlue, game.eventName);
        DrawSmallText(320, 230, kLightGreen, kGreen, "LIVE ON PAY-PER-VIEW FROM " + venue);
        // The sponsor line appears only for a pay-per-view whose sponsor number is 1..15; sponsor
        // 0 draws no line.
        if (game.currentSponsor >= 1 && game.currentSponsor <= 15) {
            DrawSmallText(320, 250, kLightBlue, kBlue,
                          "THIS EVENT IS SPONSORED BY " + game.sponsors[static_cast<std::size_t>(game.currentSponsor)].name);
        }
    }
    WaitForNext("NEXT");
    // ReconcileRoster runs only once the player has passed the title screen.
    ReconcileRoster();
}

std::int32_t PromotionalCampaignScreen() {
    ClearWithBanner();
    DrawText(320, 55, kLightBlue, kBlue, "PROMOTIONAL CAMPAIGN CHOICES");
    SetTextJustify(HJustify::Left, VJustify::Centre);
    for (const Campaign& c : kCampaigns) {
        DrawText(50, c.captionY, kLightBlue, kBlue, c.caption);
        DrawButtonFrame(c.box);
        DrawSmallText(40, c.descriptionY, kLightRed, kRed, c.description);
        DrawSmallText(40, c.descriptionY + 20, kLightRed, kRed, c.cost);
    }
    DrawButton("BACK");
    // Index 3 is the BACK button. Answering no to the confirmation question also returns 0, the
    // same as BACK.
    const int choice = WaitForBox({kCampaigns[0].box, kCampaigns[1].box, kCampaigns[2].box, kButtonBox});
    if (choice == 3) return 0;
    return AskYesNo(kCampaigns[choice].question) ? kCampaigns[choice].price : 0;
}

void PromoteVenue() {
    const std::int32_t cost = PromotionalCampaignScreen();
    // Zero is the campaign screen's answer for no campaign, so nothing is charged or changed.
    if (cost == 0) return;
    // The money is checked before any venue is chosen, so a player who cannot pay never reaches
    // the venue list and is not charged.
    if (game.money < cost) {
        // Drawn over the campaign's question, in the left/top justification
        // that the question leaves behind.
        DrawText(320, 355, kLightRed, kRed, "NOT ENOUGH MONEY!");
        WaitForNext("NEXT");
        return;
    }
    // Mode 0 lets unavailable venues be promoted as well.
    game.currentVenue = static_cast<std::int16_t>(ChooseVenue(0));
    if (VenuePopularityScreen("PROMOTE AT THIS VENUE?") != 'Y') return;
    // Charged only after the yes, and booked under the campaigns cause.
    AddToMoney(-static_cast<std::int64_t>(cost), MoneyCause::Campaigns);
    std::int16_t& popularity = Popularity(game.currentVenue);
    // The huge campaign sets 350 outright, whatever the venue held. The other two only lift a
    // lower value up to their floor. Starting from 200, the medium campaign gives 250 (SUPERB),
    // the small one leaves 200, and the huge one gives 350 (ULTIMATE).
    if (cost == kHugeCampaign) {
        popularity = 350;
    } else if (cost == kMediumCampaign) {
        if (popularity < 250) popularity = 250;
    } else if (popularity < 150) {
        popularity = 150;
    }
}

}  // namespace bn
