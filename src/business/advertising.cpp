/*
 * Sells one merchandise advertising campaign at a time from a fixed table of three.
 * AdvertisingScreen shows either the running campaign or the offer, and returns the price of the
 * campaign confirmed. StartAdvertising checks the balance, charges the price and stores the
 * campaign's level in game.advertCampaign by matching that price back to the table.
 */
#include "business/advertising.h"

#include <array>
#include <string_view>

#include "data/game_state.h"
#include "kit/kit.h"

namespace bn {

namespace {

// level is the value stored in advertCampaign; captionY places the caption, with the description
// and cost drawn 37 and 57 pixels below it.
struct Campaign {
    std::int16_t level;
    std::int32_t price;
    std::string_view caption;
    Box box;
    int captionY;
    std::string_view description;
    std::string_view cost;
    std::string_view question;
};

// In the order they are offered, biggest first.
constexpr std::array<Campaign, 3> kCampaigns = {{
    {3, 1000000, "HUGE CAMPAIGN", {30, 80, 280, 120}, 103,
     "HYPES MERCHANDISE WITH ADVERTS ON PRIME TIME NATIONAL TV",
     "COST : $1,000,000   EFFECTIVE ONCE PER MONTH", "START A HUGE CAMPAIGN?"},
    {2, 750000, "MEDIUM CAMPAIGN", {30, 180, 305, 220}, 203,
     "HYPES MERCHANDISE WITH ADVERTS ON REGIONAL TV",
     "COST : $750,000     EFFECTIVE ONCE PER MONTH", "START A MEDIUM CAMPAIGN?"},
    {1, 500000, "SMALL CAMPAIGN", {30, 280, 290, 320}, 303,
     "HYPES MERCHANDISE WITH ADVERTS IN LOCAL PRESS AND RADIO",
     "COST : $500,000     EFFECTIVE ONCE PER MONTH", "START A SMALL CAMPAIGN?"},
}};

void RunningCampaignScreen() {
    ClearWithBanner();
    DrawText(320, 60, kLightBlue, kBlue, "OUR CURRENT ADVERTISING STRATEGY IS");
    DrawText(320, 100, kLightGreen, kGreen, AdvertCampaignName(game.advertCampaign));
    DrawSmallText(320, 130, kLightRed, kRed, "EFFECTIVE FOR ONE MONTH");
    WaitForNext("NEXT");
}

}  // namespace

std::string_view AdvertCampaignName(int level) {
    for (const Campaign& c : kCampaigns) {
        if (c.level == level) return c.caption;
    }
    return {};
}

std::int32_t AdvertisingScreen() {
    // While a campaign runs, nothing more can be bought: the screen only reports it and returns 0.
    if (game.advertCampaign != 0) {
        RunningCampaignScreen();
        return 0;
    }
    ClearWithBanner();
    DrawText(320, 55, kLightBlue, kBlue, "MERCHANDISING ADVERT CHOICES");
    SetTextJustify(HJustify::Left, VJustify::Centre);
    for (const Campaign& c : kCampaigns) {
        DrawText(50, c.captionY, kLightBlue, kBlue, c.caption);
        DrawButtonFrame(c.box);
        DrawSmallText(40, c.captionY + 37, kLightRed, kRed, c.description);
        DrawSmallText(40, c.captionY + 57, kLightRed, kRed, c.cost);
    }
    DrawButton("BACK");
    // Indices 0 to 2 are the campaign boxes in table order, and 3 is BACK.
    const int choice = WaitForBox({kCampaigns[0].box, kCampaigns[1].box, kCampaigns[2].box, kButtonBox});
    if (choice == 3) return 0;
    // Answering no also returns 0.
    return AskYesNo(kCampaigns[static_cast<std::size_t>(choice)].question) ? kCampaigns[static_cast<std::size_t>(choice)].price
                                                                           : 0;
}

void StartAdvertising() {
    const std::int32_t cost = AdvertisingScreen();
    // The balance is checked against every choice, nothing chosen included:
    // a company in debt hears it even on its way out.
    if (game.money < cost) {
        // Drawn over the screen left behind, in the justification it leaves.
        DrawText(320, 355, kLightRed, kRed, "NOT ENOUGH MONEY!");
        WaitForNext("NEXT");
        return;
    }
    // A cost of 0 gets past the balance check unless money is negative, and then nothing is
    // charged.
    if (cost == 0) return;
    AddToMoney(-static_cast<std::int64_t>(cost), MoneyCause::Advertising);
    for (const Campaign& c : kCampaigns) {
        // The three prices differ, so exactly one level matches: 750,000 gives level 2.
        if (c.price == cost) game.advertCampaign = c.level;
    }
}

}  // namespace bn
