/*
 * Keeps the fifteen pay-per-view sponsors in game.sponsors[1..15]. SetSponsorNames fills in their
 * fixed names, and DrawSponsorOffers draws three distinct candidates into sponsorOffers along with
 * fresh terms for all fifteen. SponsorshipScreen either shows the signed sponsor or lets the
 * player sign one of the three offers. currentSponsor holds the signed sponsor's number, and any
 * value outside 1..15 is treated as none.
 */
#include "business/sponsors.h"

#include <string>

#include "data/game_state.h"
#include "kit/kit.h"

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
    // kSponsorNames[0] goes to sponsors[1], and sponsors[0] is left as it is.
    for (std::size_t i = 0; i < kSponsorNames.size(); ++i) game.sponsors[i + 1].name = kSponsorNames[i];
}

void DrawSponsorOffers() {
    Randomize();
    auto draw = [] { return static_cast<std::int16_t>(Random(15) + 1); };
    std::array<std::int16_t, 3>& offers = game.sponsorOffers;
    offers[0] = draw();
    // Redrawing until the number differs keeps the three offers distinct; with fifteen sponsors, a
    // different one always exists.
    do offers[1] = draw(); while (offers[1] == offers[0]);
    do offers[2] = draw(); while (offers[2] == offers[0] || offers[2] == offers[1]);
    SetSponsorNames();
    for (std::size_t s = 1; s <= 15; ++s) {
        // Every sponsor gets new terms, not only the three offered: 1..12 months and a fee of
        // 10,000..1,000,000 dollars in steps of 10,000.
        game.sponsors[s].contractMonths = static_cast<std::int16_t>(Random(12) + 1);
        game.sponsors[s].monthlyFee = (Random(100) + 1) * 10000;
    }
}

namespace {

void CurrentSponsorScreen(const Sponsor& sponsor) {
    ClearWithBanner();
    SetTextJustify(HJustify::Left, VJustify::Top);
    DrawText(10, 60, kLightBlue, kBlue, "OUR CURRENT PAY PER VIEW SPONSORS ARE");
    DrawText(10, 100, kLightGreen, kGreen, sponsor.name);
    DrawSmallText(10, 140, kLightRed, kRed, "THEY ARE CURRENTLY PAYING $" + std::to_string(sponsor.monthlyFee) + " PER MONTH");
    // A single month takes the singular wording.
    DrawSmallText(10, 160, kLightBlue, kBlue,
                  "THEY HAVE " + std::to_string(game.sponsorMonthsLeft) +
                      (game.sponsorMonthsLeft == 1 ? " MONTH LEFT ON THEIR CONTRACT WITH US"
                                                   : " MONTHS LEFT ON THEIR CONTRACT WITH US"));
    WaitForNext("NEXT");
}

}  // namespace

void SponsorshipScreen() {
    // Only a sponsor number in 1..15 counts as signed; 0 or any other value leads to the offers.
    if (game.currentSponsor >= 1 && game.currentSponsor <= 15) {
        CurrentSponsorScreen(game.sponsors[static_cast<std::size_t>(game.currentSponsor)]);
        return;
    }
    ClearWithBanner();
    DrawText(320, 55, kLightBlue, kBlue, "POTENTIAL PAY PER VIEW SPONSORS");
    Box boxes[4];
    for (int i = 0; i < 3; ++i) {
        // Each offer holds a sponsor number, which is read from sponsors[] for its box; box i's
        // text sits 100 pixels below box i - 1's.
        const Sponsor& s = game.sponsors[static_cast<std::size_t>(game.sponsorOffers[static_cast<std::size_t>(i)])];
        boxes[i] = Box{30, 80 + 100 * i, 550, 120 + 100 * i};
        DrawButtonFrame(boxes[i]);
        SetTextJustify(HJustify::Left, VJustify::Centre);
        DrawText(50, 103 + 100 * i, kLightBlue, kBlue, s.name);
        DrawSmallText(40, 140 + 100 * i, kLightRed, kRed, "THEY WILL PAY $" + std::to_string(s.monthlyFee) + " PER MONTH");
        DrawSmallText(40, 160 + 100 * i, kLightRed, kRed,
                      "THEY WANT A " + std::to_string(s.contractMonths) + " MONTH CONTRACT WITH US");
    }
    boxes[3] = kButtonBox;
    DrawButton("BACK");
    // Boxes 0..2 are the offers in sponsorOffers order, and 3 is BACK.
    const int choice = WaitForBox(boxes, 4);
    if (choice == 3) return;
    const std::int16_t offer = game.sponsorOffers[static_cast<std::size_t>(choice)];
    const Sponsor& s = game.sponsors[static_cast<std::size_t>(offer)];
    // Declining leaves no sponsor signed and the offers unchanged for the next visit.
    if (AskYesNo("CHOOSE " + s.name + "?")) {
        game.currentSponsor = offer;
        // The contract length is the one DrawSponsorOffers drew for that sponsor.
        game.sponsorMonthsLeft = s.contractMonths;
    }
}

}  // namespace bn
