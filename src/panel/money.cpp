// The money page: the ledger's books by cause for the last event, the month
// so far and the year so far, and a small chart of the money after each event
// of the year.
#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "data/money_ledger.h"
#include "data/text.h"
#include "kit/kit.h"
#include "panel/canvas.h"
#include "panel/chart.h"
#include "panel/format.h"
#include "panel/pages.h"

namespace bn::panel {

namespace {

constexpr int kLine = 10;
// The right edges of the columns of the last event, the month and the year.
constexpr int kColumns[3] = {174, 244, kRight};

void Amount(int right, int y, std::int64_t amount) {
    if (amount == 0) {
        WriteRight(right, y, kDarkGrey, kBlack, "-");
    } else {
        WriteRight(right, y, amount > 0 ? kLightGreen : kLightRed, amount > 0 ? kGreen : kRed, Compact(amount));
    }
}

}  // namespace

void DrawMoney(Band band) {
    const MoneyLedger& books = Ledger();
    const LedgerEvent* last = LastEvent(books);
    const MoneySums periods[3] = {last != nullptr ? last->sums : MoneySums{}, MonthSoFar(books), YearSoFar(books)};

    int y = band.top;
    Write(kLeft, y, kLightGreen, kGreen, "BY CAUSE");
    static constexpr std::string_view kHeads[3] = {"EVENT", "MONTH", "YEAR"};
    for (int c = 0; c < 3; ++c) WriteRight(kColumns[c], y, kLightGreen, kGreen, kHeads[c]);
    y += kLine + 2;
    for (int k = 0; k < kMoneyCauses; ++k) {
        const auto cause = static_cast<MoneyCause>(k);
        if (std::all_of(std::begin(periods), std::end(periods), [&](const MoneySums& p) { return SumOf(p, cause) == 0; })) {
            continue;
        }
        Write(kLeft, y, kLightBlue, kBlue, CauseLabel(cause));
        for (int c = 0; c < 3; ++c) Amount(kColumns[c], y, SumOf(periods[c], cause));
        y += kLine;
    }
    HorizontalLine(kLeft, kRight, y, kBlue);
    y += 3;
    Write(kLeft, y, kWhite, kLightGrey, "TOTAL");
    for (int c = 0; c < 3; ++c) Amount(kColumns[c], y, Total(periods[c]));
    y += kLine + 4;

    // The last event to the dollar: what it made or lost, and the money after it.
    Write(kLeft, y, kLightGrey, kDarkGrey, "EVENT: " + (last != nullptr ? last->name.Str() : std::string("NONE YET")));
    y += kLine;
    if (last != nullptr) {
        const std::int64_t net = Total(last->sums);
        Write(kLeft + 8, y, net < 0 ? kLightRed : kLightGreen, net < 0 ? kRed : kGreen,
              Joined(net < 0 ? "" : "+", Dollars(net)) + ", THEN " + Dollars(last->moneyAfter));
        y += kLine;
    }
    y += 4;

    // The money after each event of the year, pay-per-views in yellow.
    const std::span<const LedgerEvent> events = YearEvents(books);
    Write(kLeft, y, kLightGreen, kGreen, "MONEY AFTER EACH EVENT, " + std::to_string(books.yearIndex + 2000));
    y += kLine + 2;
    // At most 100 pixels high, and only with room for 20.
    const int bottom = std::min(band.bottom - kLine - 2, y + 100);
    if (events.empty() || bottom - y < 20) return;
    std::vector<Column> columns;
    std::int64_t least = events.front().moneyAfter, most = least;
    for (const LedgerEvent& e : events) {
        columns.push_back({e.moneyAfter, e.payPerView == 1});
        least = std::min<std::int64_t>(least, e.moneyAfter);
        most = std::max<std::int64_t>(most, e.moneyAfter);
    }
    Chart(columns, kLedgerEvents, kLeft, y, kRight, bottom, kLightGreen, kYellow);
    Write(kLeft, bottom + 4, kLightGrey, kDarkGrey, "LEAST " + Compact(least) + ", MOST " + Compact(most));
}

}  // namespace bn::panel
