// The season page: the card ratings of the year and the title holders.
#include <span>
#include <string>
#include <vector>

#include "data/game_state.h"
#include "data/money_ledger.h"
#include "kit/kit.h"
#include "panel/canvas.h"
#include "panel/chart.h"
#include "panel/pages.h"

namespace bn::panel {

namespace {

constexpr int kLine = 10;

// The card score of every event of the year so far, pay-per-views in red,
// from y on; returns the line after it.
int Ratings(int y) {
    const MoneyLedger& books = Ledger();
    const std::span<const LedgerEvent> events = YearEvents(books);
    Write(kLeft, y, kLightGreen, kGreen, "CARD RATINGS, " + std::to_string(books.yearIndex + 2000));
    WriteRight(kRight, y, kLightGrey, kDarkGrey, "PPV RED, TV BLUE");
    y += kLine + 2;
    std::vector<Column> columns;
    for (const LedgerEvent& e : events) columns.push_back({e.cardScore, e.payPerView == 1});
    Chart(columns, kLedgerEvents, kLeft, y, kRight, y + 60, kLightBlue, kLightRed);
    y += 64;
    if (const LedgerEvent* last = LastEvent(books)) {
        Write(kLeft, y, kLightGrey, kDarkGrey,
              "LAST: " + last->rating.Str() + " (" + std::to_string(last->cardScore) + ")");
    } else {
        Write(kLeft, y, kLightGrey, kDarkGrey, "NO EVENT YET");
    }
    return y + kLine + 8;
}

// The holders of the four titles, from y on.
void Holders(int y) {
    Write(kLeft, y, kLightGreen, kGreen, "TITLE HOLDERS");
    y += kLine + 4;
    const Text<20>* singles[3] = {&game.primaryChampion, &game.secondaryChampion, &game.tertiaryChampion};
    for (int t = 0; t < 4; ++t) {
        Write(kLeft, y, kLightRed, kRed, game.titleNames[static_cast<std::size_t>(t)].fullName.View());
        y += kLine;
        if (t < 3) {
            Write(kLeft + 8, y, kYellow, kBrown, singles[t]->View());
        } else {
            Write(kLeft + 8, y, kYellow, kBrown, game.tagTeamName.View());
            if (game.tagTeamName != "VACANT") {
                y += kLine;
                Write(kLeft + 8, y, kYellow, kBrown, game.tagChampion1 + " & " + game.tagChampion2);
            }
        }
        y += kLine + 4;
    }
}

}  // namespace

void DrawSeason(Band band) { Holders(Ratings(band.top)); }

}  // namespace bn::panel
