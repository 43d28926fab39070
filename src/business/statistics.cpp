/*
 * Closes an event: FinalStatistics draws the final-statistics page, then applies its results in a
 * fixed order. The card score sets the rating word, the venue's popularity, the year's points and
 * the best card. ShowValue drives the income and the view or buy rate, while PayAndMoveMorale pays
 * the roster and moves morale. The rate then updates the best of year and, after the month's
 * second TV show, the merchandise sales; the result lines go to the history and the profit to the
 * money. Only after NEXT come the head-to-head, the card reset, the news and a possible rival
 * offer.
 */
#include "business/statistics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "business/head_to_head.h"
#include "business/merchandise_sales.h"
#include "business/news.h"
#include "data/history.h"
#include "data/merchandise.h"
#include "data/roster.h"
#include "kit/kit.h"
#include "roster/push.h"

namespace bn {

namespace {

std::int32_t ClampToInt32(std::int64_t v) {
    // Values beyond the 32-bit range are held at its ends rather than wrapping when cast.
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// Whole dollars, halves away from zero, held within the 32-bit range.
std::int64_t RoundDollars(double value) {
    // NaN is caught first because a clamp cannot order it; the clamp that follows keeps llround's
    // result inside the range of long long.
    if (std::isnan(value)) return 0;
    constexpr double kLimit = 4.0e18;
    return std::llround(std::clamp(value, -kLimit, kLimit));
}

std::string Dollars(std::int64_t amount) { return Joined("$", std::to_string(amount)); }

// The title's short name for a single title's code, empty for any other code.
std::string SingleTitle(const std::string& code) {
    // Title names 0..2 are the three single titles, and name 3 is the tag titles, which TagTitle
    // reads.
    if (code == "WO") return game.titleNames[0].shortName.Str();
    if (code == "TV") return game.titleNames[1].shortName.Str();
    if (code == "EU") return game.titleNames[2].shortName.Str();
    return {};
}
bool IsSingleTitle(const std::string& code) { return code == "WO" || code == "TV" || code == "EU"; }
std::string TagTitle() { return game.titleNames[3].shortName.Str(); }

std::string HowItEnded(const std::string& finish) {
    if (finish == "DQ") return " BY DQ";
    if (finish == "CO") return " BY COUNT OUT";
    return {};
}

std::string GimmickSuffix(const std::string& extra) {
    if (extra == "BLOOD") return " IN A FIRST BLOOD MATCH";
    if (extra == "STRET") return " IN A STRETCHER MATCH";
    if (extra == "LADDE") return " IN A LADDER MATCH";
    if (extra == "HELLI") return " IN A HELL IN A CELL";
    if (extra == "STAIR") return " IN A STAIRWAY MATCH";
    return {};
}

// Whether roster row r stands in the card slots the event used, or was
// interviewed.
bool Appeared(int r, int firstSlot) {
    if (game.card.interviewee == r) return true;
    // Pay-per-views start at slot 0 and TV shows at slot 2; words 1..6 of a slot are compared with
    // roster row numbers.
    for (int slot = firstSlot; slot <= 5; ++slot) {
        const MatchSlot& s = game.card.slots[static_cast<std::size_t>(slot)];
        for (int i = 1; i <= 6; ++i) {
            if (s.words[static_cast<std::size_t>(i)] == r) return true;
        }
    }
    return false;
}

void LowerMorale(RosterEntry& row, int amount) { row.morale = static_cast<std::int16_t>(std::max(row.morale - amount, 0)); }

// Pays the roster for the event and moves their morale; returns the wages.
std::int64_t PayAndMoveMorale(bool ppv) {
    // Every wage is compared with the balance as it stood before this event's pay, not with a
    // running total.
    const std::int64_t balance = game.money;
    std::int64_t wages = 0;
    const int end = std::clamp<int>(game.rosterEnd, 1, kRosterRows + 1);
    for (int r = 1; r < end; ++r) {
        RosterEntry& row = game.roster[static_cast<std::size_t>(r)];
        const bool appeared = Appeared(r, ppv ? 0 : 2);
        if (ppv) {
            // A wrestler who appeared gains 0..9 morale, anyone left off loses 0..14, and the
            // result is held within 0..100.
            const int morale = appeared ? row.morale + Random(10) : row.morale - Random(15);
            row.morale = static_cast<std::int16_t>(std::clamp(morale, 0, 100));
            // A pay-per-view pays every wrestler his full wage.
            ReadRecord(row.recordNumber);
            const std::int64_t wage = game.record.wage;
            wages += wage;
            if (wage > balance) LowerMorale(row, Random(20));
        } else if (appeared) {
            // A TV show pays only those who appeared, half a wage each, rounded: a wage of 1,001
            // yields 501.
            row.morale = static_cast<std::int16_t>(std::min(row.morale + Random(5), 100));
            ReadRecord(row.recordNumber);
            const double half = game.record.wage / 2.0;
            wages += RoundDollars(half);
            if (half > static_cast<double>(balance)) LowerMorale(row, Random(20));
        }
    }
    return wages;
}

// The date of the event that has just finished (the calendar is already one
// step on), December's last TV show when the year has wrapped.
double DateOfEvent() { return game.month == 1.0 ? 12.75 : game.month - 0.25; }

double Fraction() { return game.month - std::floor(game.month); }

}  // namespace

RateParts SplitRate(double rate) {
    if (std::isnan(rate)) return {};
    // Held so that ten times the rate fits in an int.
    rate = std::clamp(rate, -32767.0, 32767.0);
    // Counted in whole tenths, with a hair's breadth toward the larger
    // magnitude: a rate such as 7.8, which a binary double holds as
    // 7.79999..., still reads 7.80 rather than 7.70.
    const double scaled = 10.0 * rate;
    const int tenths = static_cast<int>(std::trunc(scaled + std::copysign(1e-7, scaled)));
    // -2.35 gives -23 tenths, so the parts are {-2, -3}; both parts carry the sign.
    return {tenths / 10, tenths % 10};
}

std::string FormatRate(RateParts p) {
    // -0.3 splits into {0, -3}, so the sign has to be read from the tenths as well, and the minus
    // is still shown.
    const bool negative = p.whole < 0 || p.tenths < 0;
    // The trailing 0 gives two decimal places: 7.8 reads 7.80.
    return Joined(negative ? "-" : "", std::to_string(std::abs(p.whole))) + "." + std::to_string(std::abs(p.tenths)) + "0";
}

std::string FormatRate(double rate) { return FormatRate(SplitRate(rate)); }

// Pay-per-views are judged on a wider scale: a score of 50 is SUPERB there but ULTIMATE for a TV
// show, and a TV show never falls below POOR.
std::string_view CardRatingWord(int s, bool ppv) {
    if (ppv) {
        if (s > 60) return "ULTIMATE";
        if (s >= 48) return "SUPERB";
        if (s >= 26) return "GOOD";
        if (s >= 13) return "AVERAGE";
        if (s >= -11) return "SUB-STANDARD";
        if (s >= -19) return "POOR";
        if (s >= -39) return "VERY POOR";
        return "WORST CARD OF ALL TIME";
    }
    if (s >= 30) return "ULTIMATE";
    if (s >= 23) return "SUPERB";
    if (s >= 15) return "GOOD";
    if (s >= -9) return "AVERAGE";
    if (s >= -19) return "SUB-STANDARD";
    return "POOR";
}

std::int16_t VenuePopularityAfter(int popularity, std::string_view word, bool ppv) {
    int p = popularity;
    // AVERAGE costs a pay-per-view 50 points but gains a TV show 10. A popularity of 400 after an
    // ULTIMATE card would reach 500 and is held to 420.
    if (word == "ULTIMATE") p += 100;
    else if (word == "SUPERB") p += 75;
    else if (word == "GOOD") p += 50;
    else if (word == "AVERAGE") p += ppv ? -50 : 10;
    else if (word == "SUB-STANDARD") p -= 75;
    else if (word == "POOR") p -= 100;
    else p = 0;  // "VERY POOR" and the worst card empty the hall
    return static_cast<std::int16_t>(std::clamp(p, 0, 420));
}

std::string ResultLine(const SlotResult& s) {
    const std::string& k = s.kind;
    const std::string& w = s.winner;
    const std::string& l = s.loser;
    // The kind selects the sentence, and an unknown kind gives an empty line.
    if (k == "1ON1") {
        if (s.extra == "DRAW") return w + " DREW WITH " + l;
        // A GIMMICK finish takes its stipulation from extra; any other finish adds the DQ or
        // count-out words.
        if (s.finishCode != "GIMMICK") {
            std::string line = w + " BEAT " + l + HowItEnded(s.finishCode);
            if (IsSingleTitle(s.titleCode)) line += " FOR THE " + SingleTitle(s.titleCode) + " TITLE";
            return line;
        }
        std::string line = IsSingleTitle(s.titleCode) ? w + " WON THE " + SingleTitle(s.titleCode) + " TITLE"
                                                      : w + " BEAT " + l;
        return line + GimmickSuffix(s.extra);
    }
    if (k == "1ON1T") {
        std::string line = w + " BEAT " + l;
        if (s.titleCode == "WO") line += " FOR THE " + SingleTitle("WO") + " TITLE";
        if (s.finishCode == "S1") line += " IN THE FIRST SEMI-FINAL";
        else if (s.finishCode == "S2") line += " IN THE SECOND SEMI-FINAL";
        else if (s.finishCode == "FI") line += " IN THE FINAL";
        return line;
    }
    if (k == "1ON1ON1" || k == "THREAT") {
        const std::string m = k == "1ON1ON1" ? "TRIANGLE" : "TRIPLE THREAT";
        if (IsSingleTitle(s.titleCode)) return w + " WON THE " + SingleTitle(s.titleCode) + " TITLE IN A " + m + " MATCH";
        // Here extra supplies the name of the third participant.
        return w + " BEAT " + l + " AND " + s.extra;
    }
    if (k == "2ON2ON2") {
        if (s.titleCode == "TA") return w + " WON THE " + TagTitle() + " TITLES IN A THREE WAY DANCE";
        return w + " BEAT " + l + " AND " + s.extra;
    }
    if (k == "3ON3" || k == "2ON1" || k == "3ON2" || k == "2ON2") {
        if (s.extra == "DRAW") return w + " DREW WITH " + l;
        std::string line = w + " BEAT " + l + HowItEnded(s.finishCode);
        if (s.titleCode == "TA") line += " FOR THE " + TagTitle() + " TITLES";
        if (k == "2ON1" || k == "3ON2") line += " IN A HANDICAP MATCH";
        return line;
    }
    if (k == "RUMBLE") {
        // WWF calls it a royal rumble, and every other promotion calls it a battle royal.
        std::string line = w + (game.promotionCode == "WWF" ? " WON A ROYAL RUMBLE" : " WON A BATTLE ROYAL");
        if (s.titleCode == "WO") line += " FOR THE " + SingleTitle("WO") + " TITLE";
        return line;
    }
    return {};
}

double ShowValue() {
    const double average =
        game.drawingPowerCount > 0 ? static_cast<double>(game.drawingPowerSum) / game.drawingPowerCount : 0.0;
    // Half the average drawing power, plus up to 5 for a crowd level of 420: a sum of 120 over 12
    // with a crowd of 210 gives 5.0 + 2.5 = 7.5. With no drawing power counted, the average is 0
    // rather than a division by zero.
    return average * 5.0 / 10.0 + 5.0 * game.crowdLevel / 420.0;
}

void FinalStatistics() {
    // eventKind 1 is a pay-per-view, and any other value is treated as a TV show.
    const bool ppv = game.eventKind == 1;
    double fraction = Fraction();
    double showValue = ShowValue();

    ClearWithBanner();
    if (ppv) DrawLargeText(323, 100, kLightRed, kRed, game.eventName);
    else DrawLargeText(323, 100, kLightBlue, kBlue, game.eventName);
    DrawText(320, 60, kLightGreen, kGreen, "FINAL STATISTICS");
    SetTextJustify(HJustify::Left, VJustify::Top);
    DrawSmallText(60, 140, kLightRed, kRed, "CARD RATING :");
    DrawSmallText(60, 160, kLightRed, kRed, ppv ? "PPV BUY RATE :" : "TV VIEW RATE :");
    DrawSmallText(60, 180, kLightRed, kRed, "INCOME : ");
    DrawSmallText(60, 200, kLightRed, kRed, "EXPENDITURE :");
    SetTextJustify(HJustify::Centre, VJustify::Centre);
    DrawSmallText(320, 260, kLightGreen, kGreen, "RESULTS FROM " + game.eventName);

    // The result lines: six for a pay-per-view, four for a TV show.
    std::array<std::string, 6> resultLines{};
    const int firstSlot = ppv ? 0 : 2;
    for (int slot = firstSlot, n = 1; slot <= 5; ++slot, ++n) {
        const std::string line = ResultLine(game.slotResults[static_cast<std::size_t>(slot)]);
        if (n % 2 == 0) DrawSmallText(320, 280 + 20 * (n - 1), kLightRed, kRed, line);
        else DrawSmallText(320, 280 + 20 * (n - 1), kLightBlue, kBlue, line);
        resultLines[static_cast<std::size_t>(n - 1)] = line;
    }

    // The card's word and what it does to the venue.
    const int score = game.cardScore;
    // Only pay-per-views compete for the best card, and a tie keeps the older one.
    if (ppv && score > game.bestCard.value) {
        game.bestCard.description = game.eventName;
        game.bestCard.value = score;
    }
    game.cardRatingWord = CardRatingWord(score, ppv);
    // A venue number outside 1..24 leaves every popularity untouched.
    if (game.currentVenue >= 1 && game.currentVenue <= 24) {
        std::int16_t& popularity = game.venuePopularity[static_cast<std::size_t>(game.currentVenue)];
        popularity = VenuePopularityAfter(popularity, game.cardRatingWord.View(), ppv);
    }

    // The year's points: a third of the score, all of it after the month's
    // last TV show; nothing for a score out of the normal range.
    if (score > -100 && score < 100) {
        // A score of 20 adds 6, or all 20 when the fraction is 0.0; -20 adds -6, because the
        // division truncates toward zero.
        const std::int64_t gained = fraction == 0.0 ? score : score / 3;
        game.points = ClampToInt32(static_cast<std::int64_t>(game.points) + gained);
    }

    // Income on the scale of the preset the promotion follows.
    std::int64_t income = 0;
    // With a show value of 7.5, an ECW-based promotion earns 1,700,000 and a WWF- or WCW-based one
    // earns 3,950,000; any other preset earns nothing.
    if (game.basedOn == "ECW") income = RoundDollars(showValue * 260000.0) - 250000;
    else if (game.basedOn == "WWF" || game.basedOn == "WCW") income = RoundDollars(showValue * 460000.0) + 500000;
    // A TV show earns a quarter, so 3,950,000 becomes 987,500.
    if (!ppv) income /= 4;

    // Pay-per-view overhead is 0, 450,000 or 900,000, with none for an ECW-based promotion; TV
    // production below is 0 or 800,000.
    const std::int64_t overhead = ppv && game.basedOn != "ECW" ? 450000 * Random(3) : 0;
    // Called only here because it also moves morale; the wages it returns go into the expenditure.
    const std::int64_t wages = PayAndMoveMorale(ppv);
    const std::int64_t production = ppv ? 0 : 800000 * Random(2);
    income = ClampToInt32(income);
    const std::int64_t expenditure = ClampToInt32(overhead + wages + production);
    // Profit is taken from the clamped figures, so the page and the money agree.
    const std::int64_t profit = income - expenditure;

    SetTextJustify(HJustify::Left, VJustify::Top);
    DrawSmallText(180, 140, kLightBlue, kBlue, game.cardRatingWord);

    // The rate.
    double rate = 0.0;
    if (ppv) {
        showValue /= 2.0;
        // The prospect's countdown falls by one per pay-per-view, and only then.
        if (game.prospectCountdown > 0) --game.prospectCountdown;
        // A show value of 7.5 halves to 3.75 and gives a buy rate of 1.875, shown as 1.80; ECW's
        // 0.2 gives 0.75, shown as 0.70.
        rate = showValue * (game.promotionCode == "ECW" ? 0.2 : 0.5);
    } else {
        // A TV show's 7.5 becomes 5.5, and ECW's third of that is 1.833, shown as 1.80.
        showValue -= 2.0;
        rate = game.promotionCode == "ECW" ? showValue / 3.0 : showValue;
    }
    DrawSmallText(180, 160, kLightGreen, kGreen, FormatRate(rate));

    // A pay-per-view's month is still the one the calendar stands in.
    const double date = DateOfEvent();
    // The label joins MonthName's text for the event's date with yearIndex + 2000.
    const std::string label = MonthName(ppv ? game.month : date) + std::to_string(game.yearIndex + 2000);
    BestOfYear& best = ppv ? game.bestPpv : game.bestTv;
    // The test is strictly greater, so an equal rate keeps the earlier record.
    if (rate > best.value) {
        best.description = game.eventName;
        best.label = label;
        best.value = rate;
    }

    if (!ppv && fraction == 0.75) {
        // Sales use the TV value after its 2-point drop, truncated, so 5.5 sells as 5. The
        // campaign is then cleared, so it helps only one month's sales.
        MonthlyMerchandiseSales(static_cast<int>(std::trunc(showValue)));
        game.advertCampaign = 0;
    }

    const RateParts parts = SplitRate(rate);
    // The history receives the rate as the same whole and tenths that the page shows.
    WriteEventResult(date, game.yearIndex, parts.whole, parts.tenths, game.cardRatingWord.View(),
                     game.eventName.View(), resultLines);

    SetTextJustify(HJustify::Left, VJustify::Top);
    DrawSmallText(180, 180, kLightBlue, kBlue, Dollars(income));
    DrawSmallText(180, 200, kLightBlue, kBlue, Dollars(expenditure));
    DrawSmallText(60, 220, kLightRed, kRed, income >= expenditure ? "PROFIT :" : "LOSS :");
    DrawSmallText(180, 220, kYellow, kGreen, Dollars(profit));
    // The profit is booked together with its parts: the income, and the overhead, wages and
    // production as negatives.
    AddToMoney(profit, {{ppv ? MoneyCause::PpvBuys : MoneyCause::TvIncome, income},
                        {MoneyCause::PpvOverhead, -overhead},
                        {MoneyCause::Wages, -wages},
                        {MoneyCause::Production, -production}});
    WaitForNext("NEXT");

    fraction = Fraction();
    if ((game.promotionCode == "WWF" || game.promotionCode == "WCW") && (fraction == 0.5 || fraction == 0.75)) {
        // TvHeadToHead receives the value already lowered by 2 for a TV show, not the ShowValue()
        // result.
        TvHeadToHead(showValue);
    }

    // The card is spent: the next one starts from nothing.
    game.gimmick = 0;
    ++game.matchNumber;
    for (int w = 0; w <= 42; ++w) game.card.Word(w) = UNSET;
    // Five venues, numbered 1..23, are drawn as unavailable for the next booking, and the same
    // venue can be drawn twice.
    for (int i = 1; i <= 5; ++i) game.unavailableVenues[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(Random(23) + 1);
    // The news follows the card reset and the money settlement, so its money checks already see
    // this event's result.
    NewsScreen();

    // A rival promotion may come calling after the March pay-per-view.
    const int r = Random(game.promotionCode == "ECW" ? 2 : 4);
    // Never in the first year (yearIndex 0) and never for FED; a RivalOffer result of 1 starts a
    // promotion at the current month and year.
    if (game.month == 3.25 && r == 0 && game.promotionCode != "FED" && game.yearIndex != 0) {
        if (RivalOffer() == 1) StartPromotion(game.month, game.yearIndex + 2000);
    }
}

}  // namespace bn
