// The money ledger: its file byte for byte, its reader on damaged files, its
// books across events, months, a change of job and the year end, and a whole
// scripted season in which every event's books come to its money by cause.
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "booking/booking.h"
#include "business/venues.h"
#include "data/money_ledger.h"
#include "frame/menus.h"
#include "roster/contracts.h"
#include "roster/hiring.h"
#include "roster_test_util.h"
#include "season_script.h"
#include "setup/cheats.h"

namespace bn {
namespace {

using test::Click;
using test::Headless;
using test::Next;
using test::TempDir;

MoneySums Sums(std::initializer_list<std::pair<MoneyCause, std::int64_t>> parts) {
    MoneySums s{};
    for (const auto& [cause, amount] : parts) s[static_cast<std::size_t>(cause)] += amount;
    return s;
}

// Books of the second year: two events and an open period.
MoneyLedger FixtureLedger() {
    MoneyLedger l;
    l.yearIndex = 1;
    l.opening = -1234567;
    l.openQuarter = 14;
    l.openYearIndex = 1;
    l.open = Sums({{MoneyCause::Arena, -100000}, {MoneyCause::SigningFees, -500000}});
    l.eventCount = 2;
    LedgerEvent& ppv = l.events[0];
    ppv.quarter = 12;
    ppv.yearIndex = 1;
    ppv.payPerView = 1;
    ppv.name = "WRESTLEMANIA 2001";
    ppv.rating = "GOOD";
    ppv.cardScore = 30;
    // A change the 32-bit money could not hold, and the adjustment that undid it.
    ppv.sums = Sums({{MoneyCause::PpvBuys, 3000000}, {MoneyCause::Wages, -1000000}, {MoneyCause::Cheats, 5000000000LL},
                     {MoneyCause::Adjustment, -5000000000LL}});
    ppv.moneyAfter = l.opening + 2000000;
    LedgerEvent& tv = l.events[1];
    tv.quarter = 13;
    tv.yearIndex = 1;
    tv.name = "MONDAY NIGHT";
    tv.rating = "WORST CARD OF ALL TIME";
    tv.cardScore = -45;
    tv.sums = Sums({{MoneyCause::TvIncome, 800000}, {MoneyCause::Production, -800000}, {MoneyCause::Merchandise, -20000}});
    tv.moneyAfter = ppv.moneyAfter - 20000;
    l.hasLastEvent = 1;
    l.lastEvent = tv;
    return l;
}

void ExpectEventAt(test::ExpectedBytes& b, std::size_t at, int quarter, int year, int ppv, const char* name,
                   const char* rating, int score, std::int64_t after,
                   std::initializer_list<std::pair<int, std::int64_t>> sums) {
    b.Int16(at, quarter).Int16(at + 2, year).Byte(at + 4, ppv).Text(at + 5, name).Text(at + 46, rating);
    b.Int16(at + 72, score).Int32(at + 74, after);
    for (const auto& [cause, amount] : sums) b.Int64(at + 78 + 8 * static_cast<std::size_t>(cause), amount);
}

TEST(LedgerFile, LayoutByteForByte) {
    ASSERT_EQ(kLedgerFileSize, 10635u);
    const MoneyLedger l = FixtureLedger();
    test::ExpectedBytes b(10635);
    b.Int16(0, 1).Int32(2, -1234567).Int16(6, 14).Int16(8, 1).Int16(10, 2).Byte(12, 1);
    b.Int64(13 + 8 * 5, -100000).Int64(13 + 8 * 12, -500000);  // ARENA, SIGNING FEES
    const std::int64_t afterPpv = -1234567 + 3000000 - 1000000;
    // The last event, then the year's two; the other 46 records stay zero.
    ExpectEventAt(b, 149, 13, 1, 0, "MONDAY NIGHT", "WORST CARD OF ALL TIME", -45, afterPpv - 20000,
                  {{1, 800000}, {4, -800000}, {8, -20000}});
    ExpectEventAt(b, 363, 12, 1, 1, "WRESTLEMANIA 2001", "GOOD", 30, afterPpv,
                  {{0, 3000000}, {2, -1000000}, {15, 5000000000LL}, {16, -5000000000LL}});
    ExpectEventAt(b, 577, 13, 1, 0, "MONDAY NIGHT", "WORST CARD OF ALL TIME", -45, afterPpv - 20000,
                  {{1, 800000}, {4, -800000}, {8, -20000}});
    const Bytes encoded = EncodeLedger(l);
    ASSERT_EQ(encoded, Bytes(b.bytes.begin(), b.bytes.end()));

    MoneyLedger read;
    ASSERT_TRUE(DecodeLedger(encoded, read));
    EXPECT_EQ(EncodeLedger(read), encoded);
    EXPECT_EQ(YearEvents(read).size(), 2u);
    EXPECT_EQ(read.events[0].name, "WRESTLEMANIA 2001");
    EXPECT_EQ(EventCalendarYear(read.events[0]), 2001);
    EXPECT_EQ(EventMonthValue(read.events[1]), 3.25);
    EXPECT_EQ(LedgerMoney(read), afterPpv - 20000 - 600000);
    EXPECT_TRUE(LedgerBelongsTo(read, afterPpv - 20000 - 600000, 3.5));
}

TEST(LedgerFile, ReadingBringsEveryValueIntoRange) {
    const Bytes good = EncodeLedger(FixtureLedger());
    struct Case {
        const char* what;
        std::size_t at;
        std::vector<std::uint8_t> bytes;
        std::function<bool(const MoneyLedger&)> holds;
    };
    constexpr std::size_t kFirst = 363;  // the year's first event
    const Case cases[] = {
        {"event count 60", 10, {60, 0}, [](const MoneyLedger& l) { return l.eventCount == 48; }},
        {"event count -3", 10, {0xFD, 0xFF}, [](const MoneyLedger& l) { return l.eventCount == 0; }},
        {"open period at 0", 6, {0, 0}, [](const MoneyLedger& l) { return l.openQuarter == 4; }},
        {"open period at 99", 6, {99, 0}, [](const MoneyLedger& l) { return l.openQuarter == 51; }},
        {"year -5", 0, {0xFB, 0xFF}, [](const MoneyLedger& l) { return l.yearIndex == 0; }},
        {"last-event flag 7", 12, {7}, [](const MoneyLedger& l) { return l.hasLastEvent == 1; }},
        {"no last event", 12, {0}, [](const MoneyLedger& l) { return LastEvent(l) == nullptr && l.lastEvent.name.Empty(); }},
        {"event at 200", kFirst, {200, 0}, [](const MoneyLedger& l) { return l.events[0].quarter == 51; }},
        {"event kind 9", kFirst + 4, {9}, [](const MoneyLedger& l) { return l.events[0].payPerView == 1; }},
        {"name length 200", kFirst + 5, {200}, [](const MoneyLedger& l) { return l.events[0].name.Size() == 40; }},
        {"rating length 255", kFirst + 46, {255}, [](const MoneyLedger& l) { return l.events[0].rating.Size() == 25; }},
        {"largest sum", kFirst + 78, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F},
         [](const MoneyLedger& l) { return SumOf(l.events[0].sums, MoneyCause::PpvBuys) == kLedgerAmountLimit; }},
        {"smallest sum", 13, {0, 0, 0, 0, 0, 0, 0, 0x80},
         [](const MoneyLedger& l) { return SumOf(l.open, MoneyCause::PpvBuys) == -kLedgerAmountLimit; }},
        {"an event past the count", kFirst + 2 * 214, {5, 0, 1, 0, 1},
         [](const MoneyLedger& l) { return l.events[2].quarter == 0 && l.events[2].payPerView == 0; }},
    };
    for (const Case& c : cases) {
        Bytes bytes = good;
        std::copy(c.bytes.begin(), c.bytes.end(), bytes.begin() + static_cast<std::ptrdiff_t>(c.at));
        MoneyLedger l;
        ASSERT_TRUE(DecodeLedger(bytes, l)) << c.what;
        EXPECT_TRUE(c.holds(l)) << c.what;
        // Whatever was read is written back in range and reads back the same.
        MoneyLedger again;
        ASSERT_TRUE(DecodeLedger(EncodeLedger(l), again)) << c.what;
        EXPECT_EQ(EncodeLedger(again), EncodeLedger(l)) << c.what;
    }
    for (std::size_t size : {std::size_t{0}, kLedgerFileSize - 1, kLedgerFileSize + 1}) {
        MoneyLedger l = FixtureLedger();
        EXPECT_FALSE(DecodeLedger(Bytes(size, 0), l)) << size;
        EXPECT_EQ(l.eventCount, 2) << size;  // untouched
    }
    // Books whose events do not follow from each other do not belong.
    MoneyLedger broken = FixtureLedger();
    broken.events[0].moneyAfter += 1;
    EXPECT_FALSE(LedgerBelongsTo(broken, static_cast<std::int32_t>(LedgerMoney(broken)), 3.5));
    EXPECT_FALSE(LedgerBelongsTo(FixtureLedger(), static_cast<std::int32_t>(LedgerMoney(broken)), 3.75));
    MoneyLedger strayLast = FixtureLedger();
    strayLast.lastEvent.cardScore = 1;
    EXPECT_FALSE(LedgerBelongsTo(strayLast, static_cast<std::int32_t>(LedgerMoney(strayLast)), 3.5));
}

TEST(LedgerFile, EveryCauseHasAShortLabel) {
    std::vector<std::string> labels;
    for (int c = 0; c < kMoneyCauses; ++c) {
        const std::string label(CauseLabel(static_cast<MoneyCause>(c)));
        EXPECT_FALSE(label.empty()) << c;
        EXPECT_LE(label.size(), kCauseLabelWidth) << label;
        EXPECT_EQ(std::find(labels.begin(), labels.end(), label), labels.end()) << label;
        labels.push_back(label);
    }
    EXPECT_EQ(CauseLabel(MoneyCause::PpvBuys), "PPV BUYS");
    EXPECT_EQ(CauseLabel(MoneyCause::Adjustment), "ADJUSTMENT");
}

// Closes an event run at the calendar position `month` (the calendar moved on
// as it does at an event's start).
void CloseEventAt(double month, bool ppv, const char* name) {
    game.month = month;
    game.eventKind = ppv ? 1 : 2;
    game.yearEndDue = 0;
    game.month += 0.25;
    if (game.month == 13.0) {
        game.month = 1.0;
        game.yearEndDue = 1;
    }
    game.eventName = name;
    game.cardRatingWord = "GOOD";
    game.cardScore = 27;
    CloseLedgerEvent();
}

// The books through a month and across the year end, with a change of job at
// the year-end review: the last event, the month so far, the year so far.
TEST(MoneyLedger, EventsMonthsAChangeOfJobAndTheYearEnd) {
    TempDir dir;
    Headless h;
    test::StartPresetGame("WWF", 4);
    for (const char* code : {"ECW", "WCW"}) ResetPromotion(code);
    const std::int32_t start = game.money;

    AddToMoney(-500000, MoneyCause::SigningFees);  // at the main screen
    AddToMoney(1500000 - 900000 - 80000, {{MoneyCause::PpvBuys, 1500000},
                                          {MoneyCause::PpvOverhead, -900000},
                                          {MoneyCause::Wages, -80000}});
    CloseEventAt(1.0, true, "ROYAL RUMBLE");
    AddToMoney(-300000, MoneyCause::Arena);
    CloseEventAt(1.25, false, "RAW");
    AddToMoney(-20000, MoneyCause::Merchandise);  // the open period of January's second show

    const MoneyLedger& l = Ledger();
    ASSERT_EQ(YearEvents(l).size(), 2u);
    const LedgerEvent& rumble = l.events[0];
    EXPECT_EQ(rumble.quarter, 4);
    EXPECT_EQ(rumble.payPerView, 1);
    EXPECT_EQ(rumble.name, "ROYAL RUMBLE");
    EXPECT_EQ(rumble.rating, "GOOD");
    EXPECT_EQ(rumble.cardScore, 27);
    EXPECT_EQ(rumble.sums, Sums({{MoneyCause::SigningFees, -500000}, {MoneyCause::PpvBuys, 1500000},
                                 {MoneyCause::PpvOverhead, -900000}, {MoneyCause::Wages, -80000}}));
    EXPECT_EQ(rumble.moneyAfter, start + 20000);
    ASSERT_EQ(LastEvent(l), &l.lastEvent);
    EXPECT_EQ(LastEvent(l)->name, "RAW");
    EXPECT_EQ(LastEvent(l)->sums, Sums({{MoneyCause::Arena, -300000}}));
    EXPECT_EQ(l.openQuarter, 6);
    const MoneySums january = Sums({{MoneyCause::SigningFees, -500000}, {MoneyCause::PpvBuys, 1500000},
                                    {MoneyCause::PpvOverhead, -900000}, {MoneyCause::Wages, -80000},
                                    {MoneyCause::Arena, -300000}, {MoneyCause::Merchandise, -20000}});
    EXPECT_EQ(MonthSoFar(l), january);
    EXPECT_EQ(YearSoFar(l), january);

    // February: January's books are the year's, not the month's.
    CloseEventAt(1.5, false, "RAW");
    AddToMoney(50000, MoneyCause::Merchandise);
    CloseEventAt(1.75, false, "SMACKDOWN");
    EXPECT_EQ(l.openQuarter, 8);
    AddToMoney(-1000000, MoneyCause::Advertising);
    EXPECT_EQ(MonthSoFar(l), Sums({{MoneyCause::Advertising, -1000000}}));
    EXPECT_EQ(Total(YearSoFar(l)), game.money - start);

    // December's last show wraps the calendar: the month so far is the new
    // year's January, not the old one's.
    CloseEventAt(12.75, false, "SMACKDOWN");
    EXPECT_EQ(l.openQuarter, 4);
    EXPECT_EQ(l.openYearIndex, 1);
    EXPECT_EQ(MonthSoFar(l), MoneySums{});
    const std::int32_t decemberClose = game.money;
    EXPECT_EQ(LedgerMoney(l), game.money);

    // The review offers a new job: its balance replaces the money and the
    // books go on; then the new year opens from the old year's last close.
    game.yearIndex = 1;
    game.promotionCode = "WCW";
    StartPromotion(game.month, 2001);
    EXPECT_EQ(SumOf(l.open, MoneyCause::NewJob), static_cast<std::int64_t>(game.money) - decemberClose);
    EXPECT_NE(game.money, decemberClose);
    OpenLedgerYear();
    EXPECT_EQ(l.yearIndex, 1);
    EXPECT_EQ(YearEvents(l).size(), 0u);
    EXPECT_EQ(l.opening, decemberClose);
    ASSERT_NE(LastEvent(l), nullptr);
    EXPECT_EQ(LastEvent(l)->quarter, 51);
    EXPECT_EQ(LastEvent(l)->moneyAfter, decemberClose);
    EXPECT_EQ(YearSoFar(l), Sums({{MoneyCause::NewJob, static_cast<std::int64_t>(game.money) - decemberClose}}));
    EXPECT_EQ(LedgerMoney(l), game.money);

    // A new game starts empty books from its opening balance.
    game.promotionCode = "ECW";
    test::NewGame("ECW");
    EXPECT_EQ(YearEvents(l).size(), 0u);
    EXPECT_EQ(LastEvent(l), nullptr);
    EXPECT_EQ(l.opening, game.money);
    EXPECT_EQ(YearSoFar(l), MoneySums{});
}

// ---------------------------------------------------------------------------
// A season

// The dollars of a news line "...COST $n." that starts with `head`; 0 when
// the news had no such line.
std::int64_t NewsCost(const Headless& h, const std::string& head) {
    for (const std::string& line : h.Find("\"" + head)) {
        const std::size_t at = line.find(" COST $");
        if (at != std::string::npos) return std::stoll(line.substr(at + 7));
    }
    return 0;
}

// A wrestler whose release costs the rest of his contract and nothing else:
// not injured (that would make it free), holding no title.
bool FreeToGo(const Text<20>& name) {
    for (const Text<20>* held : {&game.injuredName, &game.onLeaveName, &game.primaryChampion, &game.secondaryChampion,
                                 &game.tertiaryChampion, &game.tagChampion1, &game.tagChampion2}) {
        if (name == *held) return false;
    }
    return true;
}

std::int64_t RosterWages() {
    std::int64_t sum = 0;
    for (int r = 1; r < game.rosterEnd; ++r) {
        ReadRecord(game.roster[static_cast<std::size_t>(r)].recordNumber);
        sum += game.record.wage;
    }
    return sum;
}

// A WWF season from a new game to the February after its year end, with the
// player's purchases between events: every event's books come to its change
// of money to the dollar, and each cause holds exactly what the screens
// showed for it (the final statistics' income and expenditure, the news'
// charges, the sponsor's fee, the merchandise results, the purchases).
TEST(LedgerSeason, EveryEventsBooksComeToItsMoneyByCause) {
    TempDir dir;
    Headless h("", 2024);
    test::NewSeason("WWF");
    // Wages to pay and contracts to buy out.
    for (int k = 0; k < kRecordsPerRoster; ++k) {
        ReadRecord(k);
        game.record.wage = 20000 + 1000 * k;
        WriteRecord(k);
    }
    const std::int32_t opening = game.money;
    std::int64_t lastClose = opening;
    std::vector<LedgerEvent> year;  // the first year's events as they closed
    MoneySums seen{};               // every cause booked over the season
    int events = 0;
    while (!(game.yearIndex == 1 && game.month == 2.0)) {
        ASSERT_LT(events, 60) << "the calendar does not move";
        MoneySums expected{};
        // A purchase at the main screen: what it moved, under its cause.
        auto buy = [&](MoneyCause cause, const std::string& script, const std::function<void()>& screen) {
            const std::int32_t before = game.money;
            h.SetScript(script);
            ASSERT_FALSE(h.Run(screen).halted) << CauseLabel(cause);
            ASSERT_NE(game.money, before) << CauseLabel(cause);
            expected[static_cast<std::size_t>(cause)] += static_cast<std::int64_t>(game.money) - before;
        };
        if (events == 0) {
            game.cheatCode = kCheatMoney;
            buy(MoneyCause::Cheats, Next(), BannerCheats);
            // The office: sign the first sponsor, stock the car, a huge advertising campaign.
            buy(MoneyCause::Advertising,
                Click(320, 250) + Click(320, 130) + Click(300, 100) + test::Yes() + Click(320, 250) +
                    Click(475, 337) + Click(263, 402) + Next() + Click(320, 310) + Click(150, 100) + test::Yes() +
                    Next() + Next(),
                CompanyDetails);
            ASSERT_NE(game.currentSponsor, 0);
            buy(MoneyCause::Campaigns, Click(150, 300) + test::Yes() + test::PickVenueBox(3) + test::Yes(), PromoteVenue);
        }
        if (events == 5) {
            // A happy wrestler released for the rest of his contract, and one
            // who signs only for the fee.
            int r = 1;
            while (r < game.rosterEnd && !FreeToGo(game.roster[static_cast<std::size_t>(r)].name)) ++r;
            ASSERT_LT(r, game.rosterEnd);
            game.roster[static_cast<std::size_t>(r)].morale = 80;
            buy(MoneyCause::BuyOuts, test::ClickRosterRow(r) + test::Yes(), ReleaseWrestler);
            SortPool();
            game.pool[0].morale = 10;
            buy(MoneyCause::SigningFees, test::ClickPoolRow(0) + "click 473 422\n", HireWrestler);
            ASSERT_EQ(game.rosterEnd, 23);
            SortRoster();  // as the roster grid leaves it, so that the card's rows are the grid's
        }

        const double month = game.month;
        const bool ppv = month == std::floor(month);
        if (ppv && game.currentSponsor != 0) {
            expected[static_cast<std::size_t>(MoneyCause::SponsorFee)] =
                game.sponsors[static_cast<std::size_t>(game.currentSponsor)].monthlyFee;
        }
        const std::int64_t ppvWages = RosterWages();
        game.unavailableVenues = {0, 0, 0, 0, 0, 0};
        h.SetScript(test::BookingScript());
        h.ClearTranscript();
        ASSERT_FALSE(h.Run([] { StartNextEvent(); }).halted) << "event " << events << " at " << month;

        // What the screens showed.
        const std::int64_t income = test::DollarsAt(h, 180, 180);
        const std::int64_t expenditure = test::DollarsAt(h, 180, 200);
        expected[static_cast<std::size_t>(ppv ? MoneyCause::PpvBuys : MoneyCause::TvIncome)] = income;
        expected[static_cast<std::size_t>(MoneyCause::Arena)] = -NewsCost(h, "* HIRING THE ARENA FOR OUR LAST SHOW");
        expected[static_cast<std::size_t>(MoneyCause::Security)] = -NewsCost(h, "* SECURITY FOR OUR LAST SHOW");
        expected[static_cast<std::size_t>(MoneyCause::Taxes)] = -NewsCost(h, "* TAXES AND LEGAL FEES THIS YEAR");
        EXPECT_NE(expected[static_cast<std::size_t>(MoneyCause::Arena)], 0) << month;
        EXPECT_EQ(expected[static_cast<std::size_t>(MoneyCause::Taxes)] != 0, month == 12.75) << month;
        if (month - std::floor(month) == 0.5) {
            std::int64_t merchandise = 0;
            for (int k = 1; k <= 18; ++k) merchandise += game.merchandise[static_cast<std::size_t>(k)].lastMonth;
            expected[static_cast<std::size_t>(MoneyCause::Merchandise)] = merchandise;
        }
        ASSERT_NE(LastEvent(Ledger()), nullptr);
        const LedgerEvent e = *LastEvent(Ledger());
        if (ppv) {
            // Everyone on the roster is paid in full; the rest is the event's overhead.
            expected[static_cast<std::size_t>(MoneyCause::Wages)] = -ppvWages;
            expected[static_cast<std::size_t>(MoneyCause::PpvOverhead)] = ppvWages - expenditure;
            EXPECT_TRUE(expenditure - ppvWages == 0 || expenditure - ppvWages == 450000 ||
                        expenditure - ppvWages == 900000) << month;
        } else {
            // Half wages of those who appeared, and a production overhead of 0 or 800,000.
            const std::int64_t production = SumOf(e.sums, MoneyCause::Production);
            EXPECT_TRUE(production == 0 || production == -800000) << month;
            EXPECT_LT(SumOf(e.sums, MoneyCause::Wages), 0) << month;
            expected[static_cast<std::size_t>(MoneyCause::Production)] = production;
            expected[static_cast<std::size_t>(MoneyCause::Wages)] = -expenditure - production;
        }

        EXPECT_EQ(e.sums, expected) << "event " << events << " at " << month;
        EXPECT_EQ(Total(e.sums), game.money - lastClose) << "event " << events << " at " << month;
        EXPECT_EQ(e.moneyAfter, game.money);
        EXPECT_EQ(e.quarter, static_cast<int>(month * 4));
        EXPECT_EQ(e.payPerView, ppv ? 1 : 0);
        EXPECT_EQ(e.name.View(), test::TextAt(h, "DrawLargeText", 323, 100));
        EXPECT_EQ(e.rating.View(), test::TextAt(h, "DrawSmallText", 180, 140));
        EXPECT_EQ(LedgerMoney(Ledger()), game.money);
        for (int c = 0; c < kMoneyCauses; ++c) seen[static_cast<std::size_t>(c)] += e.sums[static_cast<std::size_t>(c)] != 0;
        lastClose = game.money;
        ++events;

        if (game.yearIndex == 0) {
            year.push_back(e);
            EXPECT_EQ(YearEvents(Ledger()).size(), year.size());
        } else if (month == 12.75) {
            // The review has opened the new year's books from December's close.
            EXPECT_EQ(Ledger().yearIndex, 1);
            EXPECT_EQ(YearEvents(Ledger()).size(), 0u);
            EXPECT_EQ(Ledger().opening, game.money);
            EXPECT_EQ(e.yearIndex, 0);
        } else {
            EXPECT_EQ(e.yearIndex, 1);
        }
    }
    EXPECT_EQ(events, 52);
    EXPECT_EQ(year.size(), 47u);  // and December's last, closed before the year end
    for (MoneyCause cause : {MoneyCause::PpvBuys, MoneyCause::TvIncome, MoneyCause::Wages, MoneyCause::PpvOverhead,
                             MoneyCause::Production, MoneyCause::Arena, MoneyCause::Security, MoneyCause::Taxes,
                             MoneyCause::Merchandise, MoneyCause::SponsorFee, MoneyCause::Advertising,
                             MoneyCause::Campaigns, MoneyCause::SigningFees, MoneyCause::BuyOuts, MoneyCause::Cheats}) {
        EXPECT_GT(seen[static_cast<std::size_t>(cause)], 0) << CauseLabel(cause) << " never booked";
    }
    EXPECT_EQ(seen[static_cast<std::size_t>(MoneyCause::Adjustment)], 0);
    EXPECT_EQ(seen[static_cast<std::size_t>(MoneyCause::NewJob)], 0);
}

}  // namespace
}  // namespace bn
