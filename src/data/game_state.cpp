/*
 * Holds the one global game record and the helpers that map promotion codes, name calendar
 * positions and move money and the calendar on. Every money change runs through ChangeMoney, which
 * clamps the new total to 32 bits and hands the ledger the change actually made. AdvanceCalendar
 * is the per-event step that counts down monthly terms and moves month on by a quarter.
 */
#include "data/game_state.h"

#include <algorithm>
#include <limits>
#include <span>

#include "platform/platform.h"

namespace bn {

GameState game;

int PromotionIndex(std::string_view code) {
    if (code == "ECW") return 0;
    if (code == "WWF") return 1;
    if (code == "WCW") return 2;
    if (code == "FED") return 3;
    return -1;
}

std::string_view RosterFileNameFor(std::string_view code) {
    static constexpr std::string_view kNames[4] = {"BN4400.DAT", "BN440F.DAT", "BN440W.DAT", "BN440E.DAT"};
    const int index = PromotionIndex(code);
    // The names follow PromotionIndex's order, and its -1 for an unknown code gives an empty view.
    return index < 0 ? std::string_view{} : kNames[index];
}

void ResetForStartUp() {
    game.cheatCode = "???";
    game.points = 0;
    game.glareReduction = 0;
    game.promotionCode = "NON";
    game.initials = "NON";
    game.basedOn = "NON";
    game.promoterName = "UNKNOWN";
    Randomize();
}

void SelectRosterFile() {
    const std::string_view name = RosterFileNameFor(game.promotionCode);
    if (!name.empty()) game.rosterFileName = name;
}

std::string MonthName(double month, std::string_view unchanged) {
    static constexpr std::string_view kNames[12] = {
        "JANUARY ", "FEBRUARY ", "MARCH ",     "APRIL ",   "MAY ",      "JUNE ",
        "JULY ",    "AUGUST ",   "SEPTEMBER ", "OCTOBER ", "NOVEMBER ", "DECEMBER "};
    std::string_view name = unchanged;
    // The ranges overlap slightly between whole quarters; a later month wins,
    // as each range is tested in turn.
    for (int m = 1; m <= 12; ++m) {
        // With quarter steps, 1.75 lies only in January's range (0.75 < month < 1.8), while 0.5
        // lies in none and returns `unchanged`.
        if (m - 0.25 < month && month < m + 0.8) name = kNames[m - 1];
    }
    return std::string(name);
}

namespace {

std::int32_t HeldIn32Bits(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// Makes the change and books it by its parts.
void ChangeMoney(std::int64_t newMoney, std::span<const MoneyPart> parts) {
    const std::int32_t before = game.money;
    game.money = HeldIn32Bits(newMoney);
    // The change booked is the one actually made: from 2147483600, adding 100 stops at 2147483647
    // and books 47.
    BookMoneyChange(parts, static_cast<std::int64_t>(game.money) - before);
}

}  // namespace

void AddToMoney(std::int64_t amount, MoneyCause cause) { AddToMoney(amount, {MoneyPart{cause, amount}}); }

void AddToMoney(std::int64_t amount, std::initializer_list<MoneyPart> parts) {
    ChangeMoney(static_cast<std::int64_t>(game.money) + amount, {parts.begin(), parts.size()});
}

void SetMoney(std::int64_t value, MoneyCause cause) {
    const MoneyPart part{cause, value - game.money};
    ChangeMoney(value, {&part, 1});
}

void AdvanceCalendar() {
    if (game.eventKind == 1) {
        // Clamping end to 1..23 keeps the loop on rows 1..22 even when a saved rosterEnd is out of
        // range.
        const int end = std::clamp<int>(game.rosterEnd, 1, kRosterRows + 1);
        for (int r = 1; r < end; ++r) --game.roster[r].contractMonths;
        if (!game.injuredName.Empty()) --game.injuryMonths;
        if (!game.onLeaveName.Empty()) --game.leaveMonths;
        if (game.currentSponsor >= 1 && game.currentSponsor <= 15) {
            --game.sponsorMonthsLeft;
            AddToMoney(game.sponsors[game.currentSponsor].monthlyFee, MoneyCause::SponsorFee);
        }
    }
    game.month += 0.25;
    // Quarters are exact in binary, so from 12.75 the sum is exactly 13.0 and the equality test
    // marks the year's end.
    if (game.month == 13.0) {
        game.month = 1.0;
        game.yearEndDue = 1;
    }
    game.cardScore = 0;
}

}  // namespace bn
