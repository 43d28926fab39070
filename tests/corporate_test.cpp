// The promoter's office: sponsors, merchandise, advertising, the staff
// meeting and the television head-to-head.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "business/advertising.h"
#include "business/corporate.h"
#include "business/head_to_head.h"
#include "business/housekeeping.h"
#include "business/merchandise_sales.h"
#include "business/merchandise_screens.h"
#include "business/sponsors.h"
#include "business/staff_meeting.h"
#include "business/statistics.h"
#include "booking_clicks.h"
#include "data/merchandise.h"
#include "roster/hiring.h"
#include "roster_test_util.h"

namespace bn {
namespace {

using test::Click;
using test::Headless;
using test::Next;
using test::No;
using test::TempDir;
using test::Yes;

// The office menu's boxes, and the boxes of its screens.
std::string Office(char choice) { return choice == 'F' ? Next() : Click(320, 130 + 60 * (choice - 'A')); }
// Offers 0 to 2 sit 100 pixels apart; offer 2's name is drawn at y 303, as SigningAnOfferOnlyOnYes
// checks.
std::string Offer(int i) { return Click(300, 100 + 100 * i); }
// Products 1 to 18 fill two columns of nine. For example, k = 17 gives x 475 and y = 92 + 35 × 7 =
// 337, the click the corporate game test uses to stock the car.
std::string Product(int k) { return Click(k <= 9 ? 165 : 475, 92 + 35 * ((k - 1) % 9)); }
// These answer the STOCK or DISCONTINUE question on a product's details.
std::string StockYes() { return Click(263, 402); }
std::string StockNo() { return Click(377, 402); }
std::string Campaign(int i) { return Click(150, 100 + 100 * i); }  // 0 huge, 1 medium, 2 small

// The texts of the transcript drawn by one operation at x, in order, with
// their y, colours and text: "110 9/1 TEXT".
std::vector<std::string> TextsAtX(const Headless& h, const std::string& op, int x) {
    // Keeps the transcript lines whose operation and x match, each turned into "y colours text".
    // The text runs from the first quote to one character before the end, so quotes inside the
    // drawn text, like the staff's quoted speech, survive.
    std::vector<std::string> out;
    const std::string head = op + " " + std::to_string(x) + " ";
    for (const std::string& line : h.Lines()) {
        // rfind from position 0 is a prefix test: only lines that begin with head pass.
        if (line.rfind(head, 0) != 0) continue;
        const std::string rest = line.substr(head.size());   // y colours justification "text"
        const auto sp1 = rest.find(' ');
        const auto sp2 = rest.find(' ', sp1 + 1);
        const auto q = rest.find('"');
        // rest.substr(0, sp2) keeps y and the colours but drops the justification field that
        // follows.
        out.push_back(rest.substr(0, sp2) + " " + rest.substr(q + 1, rest.size() - q - 2));
    }
    return out;
}

// ---------------------------------------------------------------------------
// Sponsorship

TEST(Sponsorship, OffersAreThreeDifferentSponsorsOnFreshTerms) {
    Headless h("", 3);
    std::set<int> offered;
    int shortest = 99, longest = 0;
    std::int32_t lowest = 1 << 30, highest = 0;
    // 300 draws are enough for every one of the 15 sponsors to be offered and for the extremes of
    // 1 to 12 months and $10000 to $1000000 to appear.
    for (int draw = 0; draw < 300; ++draw) {
        DrawSponsorOffers();
        const auto& o = game.sponsorOffers;
        for (std::int16_t s : o) {
            ASSERT_GE(s, 1);
            ASSERT_LE(s, 15);
            offered.insert(s);
        }
        // The three offers in any draw name three different sponsors.
        ASSERT_TRUE(o[0] != o[1] && o[0] != o[2] && o[1] != o[2]) << o[0] << " " << o[1] << " " << o[2];
        for (std::size_t s = 1; s <= 15; ++s) {
            const Sponsor& sp = game.sponsors[s];
            // Each draw rewrites the terms but leaves sponsor s named by kSponsorNames[s - 1].
            EXPECT_EQ(sp.name, kSponsorNames[s - 1]);
            EXPECT_EQ(sp.monthlyFee % 10000, 0);
            shortest = std::min<int>(shortest, sp.contractMonths);
            longest = std::max<int>(longest, sp.contractMonths);
            lowest = std::min(lowest, sp.monthlyFee);
            highest = std::max(highest, sp.monthlyFee);
        }
    }
    EXPECT_EQ(offered.size(), 15u);
    EXPECT_EQ(shortest, 1);
    EXPECT_EQ(longest, 12);
    EXPECT_EQ(lowest, 10000);
    EXPECT_EQ(highest, 1000000);
}

// Two runs on one script: offer 1 answered NO, then offer 2 answered YES.
TEST(Sponsorship, SigningAnOfferOnlyOnYes) {
    Headless h(Offer(1) + No() + Offer(2) + Yes());
    DrawSponsorOffers();
    // Read before the run, since the screen signs what DrawSponsorOffers already put in the
    // offers.
    const std::int16_t chosen = game.sponsorOffers[2];
    const Sponsor& s = game.sponsors[static_cast<std::size_t>(chosen)];
    ASSERT_FALSE(h.Run([] { SponsorshipScreen(); }).halted);
    EXPECT_EQ(game.currentSponsor, 0);  // NO signs nothing
    ASSERT_FALSE(h.Run([] { SponsorshipScreen(); }).halted);
    EXPECT_EQ(game.currentSponsor, chosen);
    EXPECT_EQ(game.sponsorMonthsLeft, s.contractMonths);
    EXPECT_TRUE(h.Has("DrawText 320 55 9/1 CC \"POTENTIAL PAY PER VIEW SPONSORS\""));
    EXPECT_TRUE(h.Has("DrawText 50 303 9/1 LC \"" + s.name.Str() + "\""));
    EXPECT_TRUE(h.Has("DrawSmallText 40 340 12/4 LC \"THEY WILL PAY $" + std::to_string(s.monthlyFee) + " PER MONTH\""));
    EXPECT_TRUE(h.Has("DrawSmallText 40 360 12/4 LC \"THEY WANT A " + std::to_string(s.contractMonths) +
                      " MONTH CONTRACT WITH US\""));
    EXPECT_TRUE(h.Has("DrawText 320 225 12/4 CC \"CHOOSE " + s.name.Str() + "?\""));
    // The balance is untouched: signing pays nothing now, and the fee arrives only at
    // pay-per-views.
    EXPECT_EQ(game.money, 0);  // signing costs nothing
}

// With a contract running, the screen shows it and only BACK is offered. One month takes "MONTH",
// three take "MONTHS".
TEST(Sponsorship, ARunningContractIsShownAndCannotBeChanged) {
    struct Case { int monthsLeft; const char* line; };
    const Case cases[] = {{1, "THEY HAVE 1 MONTH LEFT ON THEIR CONTRACT WITH US"},
                          {3, "THEY HAVE 3 MONTHS LEFT ON THEIR CONTRACT WITH US"}};
    for (const Case& c : cases) {
        Headless h(Next());
        // Names are set so that sponsor 5 reads as kSponsorNames[4].
        SetSponsorNames();
        game.currentSponsor = 5;
        game.sponsors[5].monthlyFee = 370000;
        game.sponsorMonthsLeft = static_cast<std::int16_t>(c.monthsLeft);
        ASSERT_FALSE(h.Run([] { SponsorshipScreen(); }).halted);
        EXPECT_TRUE(h.Has("DrawText 10 60 9/1 LT \"OUR CURRENT PAY PER VIEW SPONSORS ARE\""));
        EXPECT_TRUE(h.Has("DrawText 10 100 10/2 LT \"" + std::string(kSponsorNames[4]) + "\""));
        EXPECT_TRUE(h.Has("DrawSmallText 10 140 12/4 LT \"THEY ARE CURRENTLY PAYING $370000 PER MONTH\""));
        EXPECT_TRUE(h.Has(std::string("DrawSmallText 10 160 9/1 LT \"") + c.line + "\""));
        EXPECT_EQ(game.currentSponsor, 5);
        EXPECT_EQ(game.sponsorMonthsLeft, c.monthsLeft);
    }
}

// The office redraws the offers only while sponsorOffersStale is set or an offer is 0. Otherwise a
// second visit sees the same offers and fees.
TEST(Sponsorship, TheOfficeDrawsOffersAfreshOnlyWhenStale) {
    Headless h;
    const std::string look = Office('A') + Next() + Office('F');
    game.sponsorOffersStale = 1;
    h.SetScript(look);
    ASSERT_FALSE(h.Run([] { CorporateBusiness(); }).halted);
    EXPECT_EQ(game.sponsorOffersStale, 0);
    // Copies kept for comparing after the second visit.
    const auto offers = game.sponsorOffers;
    const auto terms = game.sponsors;
    EXPECT_NE(offers[0], 0);

    h.SetScript(look);
    ASSERT_FALSE(h.Run([] { CorporateBusiness(); }).halted);
    EXPECT_EQ(game.sponsorOffers, offers);
    for (std::size_t s = 1; s <= 15; ++s) EXPECT_EQ(game.sponsors[s].monthlyFee, terms[s].monthlyFee) << s;

    // Offers that name no sponsor are never shown: they are drawn afresh.
    game.sponsorOffers = {0, 0, 0};
    h.SetScript(look);
    ASSERT_FALSE(h.Run([] { CorporateBusiness(); }).halted);
    // All three offers are real sponsors again.
    EXPECT_GE(*std::min_element(game.sponsorOffers.begin(), game.sponsorOffers.end()), 1);
    EXPECT_TRUE(h.Has("DrawText 320 75 12/4 CC \"CORPORATE BUSINESS\""));
    EXPECT_TRUE(h.Has("\"CALL A MEETING\""));
}

// The sponsor pays at the start of every pay-per-view; when the last month
// has been paid the housekeeping ends the contract and asks for new offers.
TEST(Sponsorship, PaysEachPayPerViewUntilTheContractRunsOut) {
    // Months advance by 0.25 per event, and the event is a pay-per-view when the month is whole.
    // Starting at 2.5: events 0 and 1 are TV shows, event 2 at 3.0 pays 120000, and event 6 at 4.0
    // pays the last 120000 and ends the contract. The money then stays at 240000.
    Headless h;
    game.currentSponsor = 4;
    game.sponsors[4].monthlyFee = 120000;
    game.sponsorMonthsLeft = 2;
    game.money = 0;
    game.month = 2.5;  // two TV shows before the first payment
    std::vector<std::int32_t> after;
    for (int event = 0; event < 12; ++event) {
        // eventKind is chosen before AdvanceCalendar, from the month the event is held in.
        game.eventKind = game.month == static_cast<int>(game.month) ? 1 : 2;
        AdvanceCalendar();
        EndOfEventHousekeeping();
        after.push_back(game.money);
        if (event == 5) {
            EXPECT_EQ(game.currentSponsor, 4);  // one month left after March's payment
        }
    }
    const std::vector<std::int32_t> expected = {0, 0, 120000, 120000, 120000, 120000,
                                                240000, 240000, 240000, 240000, 240000, 240000};
    EXPECT_EQ(after, expected);
    EXPECT_EQ(game.currentSponsor, 0);
    EXPECT_EQ(game.sponsorOffersStale, 1);
}

// ---------------------------------------------------------------------------
// Merchandise

TEST(Merchandise, InventoryDetailsAndStockChanges) {
    // The car (17) is stocked with YES, T-shirts (1) are kept with NO, and foam hands (2) are
    // discontinued with YES. ResetMerchandise leaves items 1 and 2 in stock and 17 out.
    Headless h(Product(17) + StockYes() + Product(1) + StockNo() + Product(2) + StockYes() + Next());
    // The initials appear in the car's name, "OFFICIAL ABC CAR".
    game.initials = "ABC";
    ResetMerchandise();
    // This figure is printed on the car's details as LAST MONTH.
    game.merchandise[17].lastMonth = -50000;
    game.money = 1000;
    ASSERT_FALSE(h.Run([] { MerchandiseScreen(); }).halted);
    EXPECT_EQ(game.merchandise[17].inStock, 1);
    EXPECT_EQ(game.merchandise[1].inStock, 1);
    EXPECT_EQ(game.merchandise[2].inStock, 0);
    // Stocking and discontinuing move no money.
    EXPECT_EQ(game.money, 1000);

    // The inventory, first as the defaults left it.
    EXPECT_TRUE(h.Has("DrawText 320 50 12/4 CC \"INVENTORY\""));
    EXPECT_TRUE(h.Has("DrawSmallText 40 90 9/1 LT \"T-SHIRTS\""));
    EXPECT_TRUE(h.Has("DrawSmallText 197 90 9/1 LT \"IN STOCK\""));
    // Unstocked items are drawn in 7/8 and stocked ones in 9/1: the car changes from one to the
    // other, and foam hands the other way.
    EXPECT_TRUE(h.Has("DrawSmallText 350 335 7/8 LT \"OFFICIAL ABC CAR\""));
    EXPECT_TRUE(h.Has("DrawSmallText 507 335 7/8 LT \"NOT IN STOCK\""));
    EXPECT_TRUE(h.Has("DrawSmallText 350 335 9/1 LT \"OFFICIAL ABC CAR\""));  // once stocked
    EXPECT_TRUE(h.Has("DrawSmallText 40 125 7/8 LT \"FOAM HANDS\""));          // once discontinued
    EXPECT_TRUE(h.Has("line 500 329 500 345 9"));
    EXPECT_TRUE(h.Has("DrawText 30 422 12/4 LC \"CLICK ON AN ITEM TO VIEW\""));

    // The details of the car, and of the T-shirts that have sold nothing yet.
    const std::string details[] = {
        "DrawText 40 80 12/4 LT \"OFFICIAL ABC CAR\"",
        "DrawText 40 130 9/1 LT \"MAXIMUM PROFIT :\"",
        "DrawText 40 130 12/4 LT \"                  $1500000\"",
        "DrawText 40 160 12/4 LT \"                 -$2500000\"",
        "DrawText 40 190 12/4 LT \"                  LITTLE\"",
        "DrawText 40 220 9/1 LT \"LAST MONTH     :\"",
        "DrawText 40 220 12/4 LT \"                 -$50000\"",
        "DrawText 320 355 12/4 CC \"STOCK THIS PRODUCT?\"",
        "DrawText 40 190 12/4 LT \"                  MEDIUM\"",
        "DrawText 40 220 12/4 LT \"                  $0\"",
        "DrawText 320 355 12/4 CC \"DISCONTINUE THIS PRODUCT?\"",
    };
    // Each detail label is drawn at x 40, with its value padded by spaces and drawn over the same
    // spot.
    for (const std::string& d : details) EXPECT_TRUE(h.Has(d)) << d;
}

// A line sells when value >= level - campaign. For example, {4, 2, 2} gives 2 >= 2, so it sells,
// while {4, 2, 1} gives 1 < 2, so it loses, and {3, 3, 0} sells at 0 >= 0.
TEST(Merchandise, MonthlySalesFollowTheShowValueAndTheCampaign) {
    struct Case { int level; int campaign; int value; bool sells; };
    const Case cases[] = {{4, 2, 2, true}, {4, 2, 1, false}, {3, 3, 0, true}, {6, 0, 5, false},
                          {6, 0, 6, true}, {0, 0, 0, true},  {1, 0, 0, false}, {5, 1, 4, true}};
    for (const Case& c : cases) {
        Headless h("", 7);
        ResetMerchandise();
        for (int k = 1; k <= 18; ++k) game.merchandise[static_cast<std::size_t>(k)].inStock = 0;
        MerchandiseLine& m = game.merchandise[5];
        m.inStock = 1;
        m.popularityLevel = static_cast<std::int16_t>(c.level);
        // A line out of stock has its last month reset to 0 by the sales run.
        game.merchandise[17].lastMonth = 70000;  // not in stock: back to 0
        game.advertCampaign = static_cast<std::int16_t>(c.campaign);
        game.money = 1000000;
        MonthlyMerchandiseSales(c.value);
        EXPECT_EQ(game.merchandise[17].lastMonth, 0);
        if (c.sells) {
            EXPECT_GE(m.lastMonth, 10000) << c.level << " " << c.campaign << " " << c.value;
            EXPECT_LE(m.lastMonth, 50000);  // SUN GLASSES: best profit 5
        } else {
            EXPECT_LE(m.lastMonth, -10000) << c.level << " " << c.campaign << " " << c.value;
            EXPECT_GE(m.lastMonth, -10000);  // worst loss 1
        }
        EXPECT_EQ(game.money, 1000000 + m.lastMonth);
        EXPECT_EQ(game.advertCampaign, c.campaign);  // the statistics end the campaign, not the sales
    }

    // Every result between one unit and the best profit or worst loss occurs,
    // and only those.
    Headless h("", 9);
    ResetMerchandise();
    std::set<std::int32_t> profits, losses;
    for (int run = 0; run < 400; ++run) {
        // A value of 6 always sells the T-shirts (level 3) and a value of 0 never does. Over 400
        // runs every whole number of units appears: 1 to 15 units of $10000 in profit and 1 to 5
        // in loss.
        MonthlyMerchandiseSales(run % 2 == 0 ? 6 : 0);  // T-SHIRTS: level 3, profit 15, loss 5
        (run % 2 == 0 ? profits : losses).insert(game.merchandise[1].lastMonth);
    }
    std::set<std::int32_t> wantProfits, wantLosses;
    for (int u = 1; u <= 15; ++u) wantProfits.insert(10000 * u);
    for (int u = 1; u <= 5; ++u) wantLosses.insert(-10000 * u);
    EXPECT_EQ(profits, wantProfits);
    EXPECT_EQ(losses, wantLosses);
}

// ---------------------------------------------------------------------------
// Advertising

TEST(Advertising, ACampaignIsBoughtOnlyWhenTheBalanceCoversIt) {
    // Huge costs 1000000 and sets campaign 3, medium costs 750000 and sets 2, small costs 500000
    // and sets 1. The balance must be at least the cost, so 749999 for medium and 999999 for huge
    // are refused, and the money stays as it was.
    struct Case { int box; std::int32_t money; std::int32_t after; int campaign; };
    const Case cases[] = {{0, 1000000, 0, 3},        {1, 750000, 0, 2},          {1, 749999, 749999, 0},
                          {2, 10000000, 9500000, 1}, {2, -200, -200, 0},          {0, 999999, 999999, 0}};
    for (const Case& c : cases) {
        const bool refused = c.campaign == 0;
        // A refusal shows NOT ENOUGH MONEY! and needs one more click to dismiss.
        Headless h(Campaign(c.box) + Yes() + (refused ? Next() : ""));
        game.money = c.money;
        ASSERT_FALSE(h.Run([] { StartAdvertising(); }).halted) << c.box << " " << c.money;
        EXPECT_EQ(game.money, c.after) << c.box << " " << c.money;
        EXPECT_EQ(game.advertCampaign, c.campaign) << c.box << " " << c.money;
        EXPECT_EQ(h.Has("DrawText 320 355 12/4 LT \"NOT ENOUGH MONEY!\""), refused) << c.box << " " << c.money;
    }
    // The offers on screen; NO and BACK choose nothing.
    Headless h(Campaign(1) + No() + Next());
    game.money = 0;
    ASSERT_FALSE(h.Run([] {
        StartAdvertising();
        StartAdvertising();
    }).halted);
    EXPECT_EQ(game.money, 0);
    EXPECT_EQ(game.advertCampaign, 0);
    EXPECT_FALSE(h.Has("NOT ENOUGH MONEY!"));
    const std::string offers[] = {
        "DrawText 320 55 9/1 CC \"MERCHANDISING ADVERT CHOICES\"",
        "DrawText 50 103 9/1 LC \"HUGE CAMPAIGN\"",
        "DrawText 50 303 9/1 LC \"SMALL CAMPAIGN\"",
        "DrawSmallText 40 240 12/4 LC \"HYPES MERCHANDISE WITH ADVERTS ON REGIONAL TV\"",
        "DrawSmallText 40 160 12/4 LC \"COST : $1,000,000   EFFECTIVE ONCE PER MONTH\"",
        "DrawSmallText 40 360 12/4 LC \"COST : $500,000     EFFECTIVE ONCE PER MONTH\"",
        "DrawText 320 225 12/4 CC \"START A MEDIUM CAMPAIGN?\"",
        "rect 30 180 305 220 12",
    };
    for (const std::string& o : offers) EXPECT_TRUE(h.Has(o)) << o;
}

// Choosing nothing costs 0, and a balance below 0 does not cover even that:
// NO, BACK and the running campaign's NEXT all end on the refusal then.
TEST(Advertising, ABalanceBelowZeroIsRefusedEvenWhenNothingIsChosen) {
    // Each way out is run with -1 and -2500000, which are refused, and with 0, which is not.
    // Neither the money nor the running campaign ever changes.
    struct Case { const char* way; std::string clicks; std::int16_t running; };
    const Case ways[] = {{"NO", Campaign(0) + No(), 0}, {"BACK", Next(), 0}, {"running campaign", Next(), 2}};
    for (const Case& c : ways) {
        for (const std::int32_t money : {-1, -2500000, 0}) {
            SCOPED_TRACE(std::string(c.way) + " " + std::to_string(money));
            const bool refused = money < 0;
            Headless h(c.clicks + (refused ? Next() : ""));
            game.money = money;
            game.advertCampaign = c.running;
            const auto run = h.Run([] { StartAdvertising(); });
            ASSERT_FALSE(run.halted);
            // Exactly once, so the refusal is not repeated.
            EXPECT_EQ(h.Find("NOT ENOUGH MONEY!").size(), refused ? 1u : 0u);
            // Nothing else is drawn with that prefix at 320 355, so its presence tracks the
            // refusal.
            EXPECT_EQ(h.Has("DrawText 320 355 12/4"), refused);
            EXPECT_EQ(game.money, money);
            EXPECT_EQ(game.advertCampaign, c.running);
        }
    }
}

// The level indexes names directly; 1 is small and 3 is huge.
TEST(Advertising, ARunningCampaignIsShownAndChargesNothing) {
    const char* names[] = {"", "SMALL CAMPAIGN", "MEDIUM CAMPAIGN", "HUGE CAMPAIGN"};
    for (int level = 1; level <= 3; ++level) {
        Headless h(Next());
        game.advertCampaign = static_cast<std::int16_t>(level);
        game.money = 5000000;
        ASSERT_FALSE(h.Run([] { StartAdvertising(); }).halted);
        EXPECT_TRUE(h.Has("DrawText 320 60 9/1 CC \"OUR CURRENT ADVERTISING STRATEGY IS\""));
        EXPECT_TRUE(h.Has(std::string("DrawText 320 100 10/2 CC \"") + names[level] + "\""));
        EXPECT_TRUE(h.Has("DrawSmallText 320 130 12/4 CC \"EFFECTIVE FOR ONE MONTH\""));
        EXPECT_FALSE(h.Has("MERCHANDISING ADVERT CHOICES"));
        EXPECT_EQ(game.money, 5000000);
        EXPECT_EQ(game.advertCampaign, level);
    }
}

// ---------------------------------------------------------------------------
// The staff meeting

// An ECW game on real files with `n` wrestlers signed at `wage` each.
void MeetingRoster(int n, std::int32_t wage) {
    test::NewRosterGame(wage);
    // Row numbers run from 1, as in the roster tests.
    for (int i = 0; i < n; ++i) PlaceNewWrestler(0);
    SortRoster();
}

std::string ProspectName() {
    // ReadRecord loads into game.record, so the prospect's name is read back from there.
    ReadRecord(68 + game.prospectSlot);
    return game.record.name.Str();
}

TEST(StaffMeeting, EveryReportLineInItsPlace) {
    TempDir dir;
    {
        // A WWF company in trouble.
        Headless h(Next());
        // Four wrestlers at 900000 each make the $3600000 wage line.
        MeetingRoster(4, 900000);
        game.promotionCode = "WWF";
        game.initials = "WWF";
        game.money = -250000;
        // With no best pay-per-view, the booker reports the best TV rating; 3.37 prints as 3.30.
        game.bestPpv = {};
        game.bestTv = {"WWF TV", 3.37, "MARCH 2000"};
        // C with streak 3 is the rival's streak, which a WWF promoter hears as WCW having won the
        // last three.
        game.headToHeadState = 'C';
        game.headToHeadStreak = 3;
        // Countdown 1 reads "NEXT MONTH", 5 reads "ABOUT 5 MONTHS AWAY", and -1 means no prospects
        // are left.
        game.prospectCountdown = 1;
        // Sales are summed over the lines: -1200000 + 200000 = -1000000, which is enough for the
        // "FAR TOO HIGH" advice.
        game.merchandise[1].lastMonth = -1200000;
        game.merchandise[2].lastMonth = 200000;
        game.currentSponsor = 0;
        ASSERT_FALSE(h.Run([] { StaffMeeting(); }).halted);
        EXPECT_TRUE(h.Has("DrawText 320 60 9/1 CC \"WWF STAFF MEETING\""));
        const std::vector<std::string> expected = {
            "90 10/2 HEAD OF FINANCE : CURRENT MONEY : -$250000",
            "110 9/1 * \"WE CURRENTLY SPEND $3600000 ON WAGES EVERY PAY-PER-VIEW\"",
            "130 9/1 * \"OUR WAGE BILL IS FINANCIALLY CRIPPLING US!\"",
            "150 12/4 * END OF FINANCIAL REPORT",
            "170 10/2 ASSISTANT BOOKER : NUMBER OF WRESTLERS : 4",
            "190 9/1 * \"OUR BEST TV RATING IS 3.30 IN MARCH 2000\"",
            "210 9/1 * \"WCW HAVE WON THE LAST 3 TV HEAD-TO-HEADS\"",
            "230 12/4 * END OF BOOKING REPORT",
            "250 10/2 HEAD TRAINER : DUSTY FARNSWORTH",
            "270 9/1 * \"OUR LATEST PROSPECT IS A WRESTLER NAMED " + ProspectName() + "\"",
            "290 9/1 * \"HE'LL BE READY NEXT MONTH\"",
            "310 12/4 * END OF TRAINING REPORT",
            "330 10/2 HEAD OF MARKETING : LAST MONTHS MERCHANDISE SALES WERE -$1000000",
            "350 9/1 * \"YOU SHOULD GET A SPONSOR IMMEDIATELY\"",
            "370 9/1 * \"OUR MERCHANDISING COSTS ARE FAR TOO HIGH\"",
            "390 12/4 * END OF MARKETING REPORT",
        };
        // Lines step 20 pixels down from y 90, and each report ends with its END line.
        EXPECT_EQ(TextsAtX(h, "DrawSmallText", 40), expected);
    }
    {
        // A rich fantasy promotion: the rival's streak keeps an empty line.
        Headless h(Next());
        MeetingRoster(4, 900000);
        // The head trainer named in the meeting differs between the three promotion setups.
        game.promotionCode = "FED";
        game.money = 60000000;
        game.bestPpv = {"BIG SHOW", 2.37, "MAY 2000"};
        game.bestTv = {};
        game.headToHeadState = 'C';
        // A rival streak of 2 prints no line but still uses the slot at y 190, so the booking
        // report jumps from 170 to 210.
        game.headToHeadStreak = 2;
        game.prospectCountdown = 5;
        // A loss of 10000 draws the advertising advice. With a sponsor signed, there is no sponsor
        // line.
        game.merchandise[3].lastMonth = -10000;
        game.currentSponsor = 3;
        ASSERT_FALSE(h.Run([] { StaffMeeting(); }).halted);
        const std::vector<std::string> expected = {
            "90 10/2 HEAD OF FINANCE : CURRENT MONEY : $60000000",
            "110 9/1 * \"WE CURRENTLY SPEND $3600000 ON WAGES EVERY PAY-PER-VIEW\"",
            "130 12/4 * END OF FINANCIAL REPORT",
            "150 10/2 ASSISTANT BOOKER : NUMBER OF WRESTLERS : 4",
            "170 9/1 * \"OUR BEST PAY-PER-VIEW RATING IS 2.30 WITH BIG SHOW\"",
            "210 12/4 * END OF BOOKING REPORT",
            "230 10/2 HEAD TRAINER : OSWALD KRUGER",
            "250 9/1 * \"OUR LATEST PROSPECT IS A WRESTLER NAMED " + ProspectName() + "\"",
            "270 9/1 * \"I THINK HE IS ABOUT 5 MONTHS AWAY FROM BEING READY\"",
            "290 12/4 * END OF TRAINING REPORT",
            "310 10/2 HEAD OF MARKETING : LAST MONTHS MERCHANDISE SALES WERE -$10000",
            "330 9/1 * \"ADVERTISING WOULD REALLY HELP SELL MORE MERCHANDISE\"",
            "350 12/4 * END OF MARKETING REPORT",
        };
        EXPECT_EQ(TextsAtX(h, "DrawSmallText", 40), expected);
    }
    {
        // An empty company: no wages, no streak, no prospects, no sales.
        Headless h(Next());
        // No wrestlers means no wage bill, so the finance report has only the balance.
        MeetingRoster(0, 0);
        game.money = 0;
        game.headToHeadState = 'N';
        game.prospectCountdown = -1;
        game.currentSponsor = 2;
        ASSERT_FALSE(h.Run([] { StaffMeeting(); }).halted);
        const std::vector<std::string> expected = {
            "90 10/2 HEAD OF FINANCE : CURRENT MONEY : $0",
            "110 12/4 * END OF FINANCIAL REPORT",
            "130 10/2 ASSISTANT BOOKER : NUMBER OF WRESTLERS : 0",
            "150 12/4 * END OF BOOKING REPORT",
            "170 10/2 HEAD TRAINER : MICKEY GRIMSHAW",
            "190 9/1 * \"WE DON'T HAVE ANY MORE PROSPECTS AVAILABLE\"",
            "210 12/4 * END OF TRAINING REPORT",
            "230 10/2 HEAD OF MARKETING : LAST MONTHS MERCHANDISE SALES WERE $0",
            "250 12/4 * END OF MARKETING REPORT",
        };
        EXPECT_EQ(TextsAtX(h, "DrawSmallText", 40), expected);
    }
}

// The cases sit either side of each boundary. A 3200000 bill draws "QUITE HIGH" at 49999999 but
// nothing at 50000000, and bills of exactly 3500000 or 3000000 at 10000000 draw no advice. Sales
// of -999999 draw the advertising advice, while -1000000 and below draw "FAR TOO HIGH".
TEST(StaffMeeting, WageBillAndMerchandiseAdviceAtTheirThresholds) {
    TempDir dir;
    struct Case { int wrestlers; std::int32_t wage; std::int32_t money; std::int32_t sales; const char* advice; };
    const char* kHigh = "OUR WAGE BILL IS QUITE HIGH, AND MAY BECOME A PROBLEM";
    const char* kCrippling = "OUR WAGE BILL IS FINANCIALLY CRIPPLING US!";
    const char* kAdvertise = "ADVERTISING WOULD REALLY HELP SELL MORE MERCHANDISE";
    const char* kTooHigh = "OUR MERCHANDISING COSTS ARE FAR TOO HIGH";
    const Case cases[] = {
        {4, 800000, 49999999, 0, kHigh},        {5, 700000, 10000000, 0, nullptr},  // exactly 3,500,000
        {4, 900000, 10000000, 0, kCrippling},   {4, 800000, 50000000, 0, nullptr},
        {3, 1000000, 10000000, 0, nullptr},     // exactly 3,000,000
        {1, 1000, 0, -999999, kAdvertise},      {1, 1000, 0, -1000000, kTooHigh},
        {1, 1000, 0, -1000001, kTooHigh},       {1, 1000, 0, 10000, nullptr},
    };
    const std::vector<const char*> advice = {kHigh, kCrippling, kAdvertise, kTooHigh};
    for (const Case& c : cases) {
        Headless h(Next());
        MeetingRoster(c.wrestlers, c.wage);
        game.money = c.money;
        game.merchandise[7].lastMonth = c.sales;
        ASSERT_FALSE(h.Run([] { StaffMeeting(); }).halted);
        for (const char* a : advice) {
            // Quoted speech is drawn inside the line's quotes, so the pattern ends with two
            // quotes. That matches the whole advice line and not a longer text beginning with it.
            EXPECT_EQ(h.Has(std::string("\"") + a + "\"\""), a == c.advice)
                << a << " for " << c.wrestlers << " x " << c.wage << ", " << c.money << ", " << c.sales;
        }
    }
}

// ---------------------------------------------------------------------------
// The television head-to-head

TEST(HeadToHead, RivalRatingMirrorsTheShowAboutSixPointTwo) {
    // At and below 4.6 the rival stays at 7.8. A show of 6.2 loses to 6.7, while 6.3 beats 6.1;
    // the 6.1 is compared with a tolerance because it comes out of floating arithmetic.
    EXPECT_DOUBLE_EQ(RivalRating(6.2), 6.7);  // a tie goes to the rival
    EXPECT_NEAR(RivalRating(6.3), 6.1, 1e-9);
    EXPECT_DOUBLE_EQ(RivalRating(3.0), 7.8);
    EXPECT_DOUBLE_EQ(RivalRating(4.6), 7.8);
    EXPECT_DOUBLE_EQ(RivalRating(11.0), 2.2);
    EXPECT_DOUBLE_EQ(RivalRating(-1.0), 7.8);
}

// W marks the promoter's own streak, C the rival's, and N neither. The streak goes up by one when
// the same side wins again and restarts at 1 when the other side wins. The messages always name
// the WWF and WCW, whichever of them is the promoter.
TEST(HeadToHead, TheWeeksVerdictAndTheStreak) {
    struct Case {
        const char* code; char state; int streak; double v;
        const char* rivalRate; const char* message; char newState; int newStreak;
    };
    const Case cases[] = {
        {"WWF", 'N', 0, 6.2, "6.70", "WCW WIN THE HEAD TO HEAD BATTLE!", 'C', 1},
        {"WWF", 'C', 3, 6.3, "6.10", "WWF BREAKS WCW'S 3 WEEK WINNING STREAK!", 'W', 1},
        {"WCW", 'W', 2, 3.0, "7.80", "WWF BREAKS WCW'S 2 WEEK WINNING STREAK!", 'C', 1},
        {"WCW", 'N', 0, 11.0, "2.20", "WCW WIN THE HEAD TO HEAD!", 'W', 1},
        {"WWF", 'W', 4, 7.5, "4.90", "WWF INCREASES ITS WINNING STREAK TO 5 WEEKS!", 'W', 5},
        {"WCW", 'C', 1, 5.0, "7.40", "WWF TAKE THEIR WINNING STREAK TO 2 WEEKS!", 'C', 2},
    };
    for (const Case& c : cases) {
        Headless h(Next());
        game.promotionCode = c.code;
        // The header expected below uses game.initials and game.tvShow1 as they stand after
        // ApplyPreset.
        ApplyPreset();
        game.headToHeadState = c.state;
        game.headToHeadStreak = static_cast<std::int16_t>(c.streak);
        const double v = c.v;
        // v is captured by value into the callable that Run executes.
        ASSERT_FALSE(h.Run([v] { TvHeadToHead(v); }).halted);
        const bool wwf = std::string(c.code) == "WWF";
        EXPECT_TRUE(h.Has("DrawLargeText 320 70 12/4 CC \"HEAD TO HEAD\""));
        EXPECT_TRUE(h.Has("DrawText 320 150 9/1 CC \"" + game.initials + " : " + game.tvShow1 + "\""));
        EXPECT_TRUE(h.Has("DrawText 320 180 10/2 CC \"" + FormatRate(v) + "\""));
        EXPECT_TRUE(h.Has(std::string("DrawText 320 230 9/1 CC \"") + (wwf ? "WCW : MONDAY NITRO" : "WWF : RAW IS WAR") + "\""));
        EXPECT_TRUE(h.Has(std::string("DrawText 320 260 10/2 CC \"") + c.rivalRate + "\"")) << c.v;
        EXPECT_TRUE(h.Has(std::string("DrawSmallText 320 350 12/4 CC \"") + c.message + "\"")) << c.message;
        EXPECT_EQ(game.headToHeadState, c.newState) << c.message;
        EXPECT_EQ(game.headToHeadStreak, c.newStreak) << c.message;
    }
    // Nobody else fights the ratings war.
    for (const char* code : {"ECW", "FED"}) {
        Headless h(Next());
        game.promotionCode = code;
        game.headToHeadState = 'W';
        game.headToHeadStreak = 2;
        ASSERT_FALSE(h.Run([] { TvHeadToHead(9.0); }).halted);
        EXPECT_TRUE(h.Lines().empty()) << code;
        EXPECT_EQ(game.headToHeadState, 'W');
        EXPECT_EQ(game.headToHeadStreak, 2);
    }
}

// A promoter who moves from the WWF to WCW finds his old company's streak
// facing him from the other side.
TEST(HeadToHead, TheStreakChangesSidesWithThePromoter) {
    TempDir dir;
    Headless h(Next());
    test::MakeDataFiles();
    test::NewGame("WWF");
    game.headToHeadState = 'W';
    game.headToHeadStreak = 3;
    game.promotionCode = "WCW";
    // Changing sides turns the WWF's own streak W into C for the new WCW promoter, and the count
    // of 3 is kept. A 5.0 show then loses, so the WWF's streak reaches 4.
    StartPromotion(3.25, 2001);
    EXPECT_EQ(game.headToHeadState, 'C');
    EXPECT_EQ(game.headToHeadStreak, 3);
    ASSERT_FALSE(h.Run([] { TvHeadToHead(5.0); }).halted);
    EXPECT_TRUE(h.Has("\"WWF TAKE THEIR WINNING STREAK TO 4 WEEKS!\""));
}

}  // namespace
}  // namespace bn
