/*
 * Signs wrestlers from the pool onto the roster. HireWrestler refuses while money is zero or less;
 * otherwise it sorts and lists the pool and passes the pick to OfferContract. The 'Y' or 'N' that
 * OfferContract leaves in menuChoice decides whether PlaceNewWrestler runs. PlaceNewWrestler
 * copies the pool row into the next free roster row and fills the pool's gap with its last row. On
 * a full roster it instead asks whom to drop and swaps the two rows through ReplaceWrestler.
 * Signing fees and buy-outs go through AddToMoney under their own causes.
 */
#include "roster/hiring.h"

#include <algorithm>
#include <utility>

#include "common/contract_lines.h"
#include "common/profile.h"
#include "data/game_state.h"
#include "data/roster.h"
#include "data/titles.h"
#include "kit/kit.h"
#include "roster/contracts.h"

namespace bn {

namespace {

// A newcomer's contract: 24 to 36 months.
std::int16_t NewContractMonths() { return static_cast<std::int16_t>(Random(13) + 24); }

}  // namespace

void BoardHiringBan() {
    ClearWithBanner();
    DrawText(320, 60, kLightRed, kRed, "MESSAGE FROM THE BOARD");
    SetTextJustify(HJustify::Left, VJustify::Top);
    DrawSmallText(40, 100, kLightBlue, kBlue, "DUE TO OUR FINANCIAL PROBLEMS, WE HAVE BEEN FORCED TO BAN YOU FROM");
    DrawSmallText(40, 120, kLightBlue, kBlue, "HIRING ANY MORE WRESTLERS. THIS BAN WILL BE LIFTED IF AND WHEN YOU");
    DrawSmallText(40, 140, kLightBlue, kBlue, "SOLVE OUR CASH FLOW CRISES.");
    WaitForNext("NEXT");
}

void HireWrestler() {
    // A balance of exactly zero also triggers the ban.
    if (game.money <= 0) {
        BoardHiringBan();
        return;
    }
    SortPool();
    ListPool();
    DrawButton("BACK");
    SetTextJustify(HJustify::Left, VJustify::Centre);
    DrawText(30, 422, kLightBlue, kBlue, "SELECT WRESTLER");
    int p = 0;
    // Clicks outside 0..poolLast are ignored, so only a listed wrestler or BACK (100) ends the
    // wait.
    do {
        p = PickFromPoolList();
    } while (p != 100 && (p < 0 || p > game.poolLast));
    SetTextJustify(HJustify::Left, VJustify::Top);
    if (p == 100) return;
    OfferContract(p);
    if (game.menuChoice == 'Y') PlaceNewWrestler(p);
}

void OfferContract(int p) {
    game.menuChoice = 'N';
    // menuChoice becomes 'N' before the checks, so a bad row never leaves an older 'Y' behind.
    if (p < 0 || p > game.poolLast || p >= kPoolRows) return;
    const RosterEntry& row = game.pool[static_cast<std::size_t>(p)];
    ReadRecord(row.recordNumber);
    ClearDevice();
    ShowProfile(false, ProfileHeading(row), ProfileOf(row, kHireForm));
    SetTextJustify(HJustify::Left, VJustify::Centre);
    // The fee prompt appears at interest 30 or less. Example: morale 31 asks "SIGN THIS
    // WRESTLER?".
    DrawText(40, 422, kLightBlue, kBlue, row.morale > 30 ? "SIGN THIS WRESTLER?" : "WANTS $500,000 TO SIGN!");
    game.menuChoice = PickYesNoButtons() ? 'Y' : 'N';
    SetTextJustify(HJustify::Left, VJustify::Top);
}

void PlaceNewWrestler(int p) {
    if (p < 0 || p > game.poolLast || p >= kPoolRows) return;
    // rosterEnd is one past the last filled row, so a value above kRosterRows means every row
    // 1..kRosterRows is taken.
    if (game.rosterEnd > kRosterRows) {
        // A full roster: the newcomer takes somebody's place, or nobody signs.
        RosterGrid();
        DrawButton("BACK");
        SetTextJustify(HJustify::Left, VJustify::Centre);
        DrawText(40, 424, kLightBlue, kBlue, "WHO DO YOU WANT TO REPLACE?");
        const int r = PickRosterRowOrButton();
        SetTextJustify(HJustify::Left, VJustify::Top);
        // 24 is BACK; nobody signs and the pool stays as it was.
        if (r == 24) return;
        ReplaceWrestler(r, p);
        SortRoster();
        return;
    }

    const RosterEntry& from = game.pool[static_cast<std::size_t>(p)];
    RosterEntry& row = game.roster[static_cast<std::size_t>(game.rosterEnd)];
    row = from;
    // Morale rises by 20, capped at 100. An interest of 30 or less thus becomes 50 or less, which
    // is why the fee test below uses 50 where OfferContract used 30.
    row.morale = static_cast<std::int16_t>(std::min(from.morale + 20, 100));
    // A yearPoints of -100 is not carried over; he starts his roster year at 0.
    if (from.yearPoints == -100) row.yearPoints = 0;
    row.contractMonths = NewContractMonths();
    // His interest was 30 or less: he signs only for the fee.
    if (row.morale <= 50) AddToMoney(-kSigningFee, MoneyCause::SigningFees);

    // The pool's last row fills the gap and is then cleared, which keeps rows 0..poolLast filled.
    // When p is itself the last row, it copies onto itself and is then cleared.
    game.pool[static_cast<std::size_t>(p)] = game.pool[static_cast<std::size_t>(game.poolLast)];
    ClearRow(game.pool[static_cast<std::size_t>(game.poolLast)]);
    game.rosterEnd = static_cast<std::int16_t>(game.rosterEnd + 1);
    game.poolLast = static_cast<std::int16_t>(game.poolLast - 1);
    // The moved row breaks the pool's order, so it is sorted again.
    SortPool();
}

void ReplaceWrestler(int r, int p) {
    if (r < 1 || r > kRosterRows || r >= game.rosterEnd || p < 0 || p > game.poolLast || p >= kPoolRows) return;
    RosterEntry& leaving = game.roster[static_cast<std::size_t>(r)];
    RosterEntry& joining = game.pool[static_cast<std::size_t>(p)];
    // The fee is tested on morale before the +20 below, so the threshold here is 30.
    if (joining.morale <= 30) AddToMoney(-kSigningFee, MoneyCause::SigningFees);

    // A happy wrestler is paid the rest of his contract; an unhappy one goes for nothing.
    ReadRecord(leaving.recordNumber);
    // A wrestler above 40 morale is paid the rest of his contract at his file wage; one at 40 or
    // less leaves free.
    if (leaving.morale > 40) {
        AddToMoney(-RestOfContract(game.record.wage, leaving.contractMonths), MoneyCause::BuyOuts);
    }
    // His titles are vacated by name while he still holds roster row r.
    VacateTitlesOf(leaving.name.View());

    // After the swap the newcomer sits in roster row r and the dropped wrestler in pool row p. The
    // names below refer to the slots, not to the people.
    std::swap(leaving, joining);
    RosterEntry& signed_ = game.roster[static_cast<std::size_t>(r)];
    RosterEntry& replaced = game.pool[static_cast<std::size_t>(p)];
    // The dropped wrestler loses 30 morale, not below 0. Example: 25 becomes 0.
    replaced.morale = static_cast<std::int16_t>(std::max(replaced.morale - 30, 0));
    signed_.morale = static_cast<std::int16_t>(std::min(signed_.morale + 20, 100));
    signed_.contractMonths = NewContractMonths();
    // Reports the signing as 'Y'.
    game.menuChoice = 'Y';
}

}  // namespace bn
