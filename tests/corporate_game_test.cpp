// A WWF game run through the office and two months of events: a sponsor, a
// stocked product and an advertising campaign, and the money each brings.
#include <cmath>
#include <string>
#include <vector>

#include "booking/booking.h"
#include "booking_clicks.h"
#include "data/match_types.h"
#include "frame/menus.h"
#include "game_test_util.h"
#include "match_test_util.h"

namespace bn {
namespace {

using test::Click;
using test::GoOn;
using test::Headless;
using test::MatchType;
using test::Next;
using test::NextClicks;
using test::PickRow;
using test::PickVenueBox;
using test::TempDir;
using test::Yes;

// The booking of the next event with singles matches only, from the wrestlers
// who are neither injured nor on leave; the venue is 24, which is never barred.
std::string BookSinglesCard() {
    std::vector<int> rows;
    for (int r = 1; r < game.rosterEnd; ++r) {
        const Text<20>& name = game.roster[static_cast<std::size_t>(r)].name;
        if (name != game.injuredName && name != game.onLeaveName) rows.push_back(r);
    }
    const bool ppv = game.month == std::floor(game.month);
    const int matches = ppv ? 6 : 4;
    std::string s = PickVenueBox(24) + Yes() + Next() + PickRow(rows.at(2 * matches));
    for (int m = 0; m < matches; ++m) {
        s += GoOn() + MatchType(SINGLES) + PickRow(rows.at(2 * m)) + PickRow(rows.at(2 * m + 1));
    }
    return s + NextClicks(200);
}

TEST(CorporateGame, SponsorStockAndAdvertisingOverTwoMonths) {
    TempDir dir;
    Headless h("", 21);
    test::StartPresetGame("WWF", 20, 2.0);
    game.money = 20000000;

    // From the company details: sign the first offer, stock the car, buy a
    // huge advertising campaign and hear the staff.
    h.SetScript(Click(320, 250) +                                    // CORPORATE BUSINESS
                Click(320, 130) + Click(300, 100) + Yes() +          // SPONSORSHIP, the first offer
                Click(320, 250) + Click(475, 337) + Click(263, 402) + Next() +  // MERCHANDISING, stock the car
                Click(320, 310) + Click(150, 100) + Yes() +          // ADVERTISING, huge campaign
                Click(320, 370) + Next() +                           // CALL A MEETING
                Next() + Next());                                    // BACK, BACK
    ASSERT_FALSE(h.Run([] { CompanyDetails(); }).halted);
    ASSERT_EQ(game.currentSponsor, game.sponsorOffers[0]);
    const Sponsor sponsor = game.sponsors[static_cast<std::size_t>(game.currentSponsor)];
    EXPECT_EQ(game.sponsorMonthsLeft, sponsor.contractMonths);
    EXPECT_EQ(game.merchandise[17].inStock, 1);
    EXPECT_EQ(game.advertCampaign, 3);
    EXPECT_EQ(game.money, 19000000);
    EXPECT_TRUE(h.Has("DrawText 320 60 9/1 CC \"WWF STAFF MEETING\""));
    EXPECT_FALSE(h.Has("YOU SHOULD GET A SPONSOR IMMEDIATELY"));

    int feesPaid = 0, salesRuns = 0, headToHeads = 0;
    for (int event = 0; event < 8; ++event) {
        const double month = game.month;
        const double fraction = month - std::floor(month);
        const bool ppv = fraction == 0.0;
        const bool sponsored = game.currentSponsor != 0;
        const int campaign = game.advertCampaign;
        const std::int32_t before = game.money;
        h.SetScript(BookSinglesCard());
        h.ClearTranscript();
        ASSERT_FALSE(h.Run([] { StartNextEvent(); }).halted) << month;
        ASSERT_EQ(game.month, month + 0.25) << month;

        // The sponsor pays at every pay-per-view of the contract and is named
        // on its title screen.
        const bool paid = ppv && sponsored;
        feesPaid += paid ? 1 : 0;
        EXPECT_EQ(h.Has("\"THIS EVENT IS SPONSORED BY " + sponsor.name.Str() + "\""), paid) << month;

        // The merchandise trades after the second TV show of the month, on the
        // whole part of the view rate (the adjusted show value), with the
        // campaign's help in the first month only.
        const bool sales = fraction == 0.5;
        std::int64_t merchandise = 0;
        if (sales) {
            ++salesRuns;
            const int v = static_cast<int>(std::trunc(std::stod(test::TextAt(h, "DrawSmallText", 180, 160))));
            EXPECT_EQ(campaign, salesRuns == 1 ? 3 : 0);
            for (int k = 1; k <= 18; ++k) {
                const MerchandiseLine& m = game.merchandise[static_cast<std::size_t>(k)];
                merchandise += m.lastMonth;
                if (m.inStock != 1) EXPECT_EQ(m.lastMonth, 0) << k;
                else if (v >= m.popularityLevel - campaign) EXPECT_GE(m.lastMonth, 10000) << k << " at " << v;
                else EXPECT_LE(m.lastMonth, -10000) << k << " at " << v;
            }
            EXPECT_NE(game.merchandise[17].lastMonth, 0);  // the car traded
            EXPECT_EQ(game.advertCampaign, 0);
        }

        // The ratings war after the first two TV shows of the month only.
        const bool war = fraction == 0.25 || fraction == 0.5;
        headToHeads += war ? 1 : 0;
        EXPECT_EQ(h.Has("DrawLargeText 320 70 12/4 CC \"HEAD TO HEAD\""), war) << month;

        const std::int64_t expected = before + (paid ? sponsor.monthlyFee : 0) + test::DollarsAt(h, 180, 220) -
                                      test::NewsCharges(h) + merchandise;
        EXPECT_EQ(game.money, expected) << month;
    }
    EXPECT_EQ(game.month, 4.0);
    EXPECT_EQ(feesPaid, std::min<int>(2, sponsor.contractMonths));
    EXPECT_EQ(salesRuns, 2);
    EXPECT_EQ(headToHeads, 4);
    EXPECT_NE(game.headToHeadState, 'N');
    EXPECT_EQ(game.currentSponsor != 0, sponsor.contractMonths > 2);
}

}  // namespace
}  // namespace bn
