// The roster screen, the contract screen of a wrestler and his release.
#include <algorithm>
#include <string>

#include "common/contract_lines.h"
#include "common/profile.h"
#include "data/game_state.h"
#include "data/roster.h"
#include "data/titles.h"
#include "kit/kit.h"
#include "roster/contracts.h"
#include "roster/push.h"

namespace bn {

namespace {

// The heading band along the top of the contract screen. Both box lists in ContractProfile include
// it, and a click on it always becomes choice 2, which opens the push screen.
constexpr Box kHeadingBand{20, 35, 620, 71};

}  // namespace

// The wage is widened to 64 bits before the multiply, so a large wage times many months cannot
// overflow. A negative month count gives 0, not a refund. Example: wage 40000 and 12 months give
// 480000.
std::int64_t RestOfContract(std::int32_t wage, int contractMonths) {
    return std::max<std::int64_t>(0, static_cast<std::int64_t>(wage) * contractMonths);
}

// Roster rows are numbered from 1, so any r outside 1..kRosterRows is ignored.
void RenewContract(int r) {
    if (r < 1 || r > kRosterRows) return;
    RosterEntry& row = game.roster[static_cast<std::size_t>(r)];
    // The sum is capped in int before it is narrowed, so it stops at the int16 maximum instead of
    // wrapping. Example: 10 months become 46.
    row.contractMonths = static_cast<std::int16_t>(std::min(row.contractMonths + 36, 32767));
    // Example: morale 90 plus 25 is capped to 100.
    row.morale = static_cast<std::int16_t>(std::min(row.morale + 25, 100));
}

void RosterScreen() {
    ClearDevice();
    RosterGrid();
    SetTextJustify(HJustify::Left, VJustify::Centre);
    DrawText(30, 422, kLightRed, kRed, "MONEY : ");
    std::string money = "$";
    money += std::to_string(game.money);
    DrawText(170, 422, kYellow, kGreen, money);
    DrawButton("BACK");
}

// Each pass redraws the whole roster, because the profile and push screens clear the device. The
// renewal is applied here, from the 'Y' that ContractProfile leaves, not inside the profile
// screen.
void ViewRoster() {
    for (;;) {
        RosterScreen();
        const int r = PickRosterRowOrButton();
        // PickRosterRowOrButton answers 24 for the BACK box.
        if (r == 24) break;
        ContractProfile(r);
        if (game.menuChoice == 'Y') RenewContract(r);
    }
    // Puts back the left/top justification that the other screens restore when they finish.
    SetTextJustify(HJustify::Left, VJustify::Top);
}

void ContractProfile(int r) {
    // menuChoice is set before the range check. An empty or out-of-range row then still leaves
    // 'N', so ViewRoster never renews on an older 'Y'.
    game.menuChoice = 'N';
    // Rows at or past rosterEnd hold nobody.
    if (r < 1 || r > kRosterRows || r >= game.rosterEnd) return;
    RosterEntry& row = game.roster[static_cast<std::size_t>(r)];
    // Loads his file record into game.record, which the profile and the attitude line read.
    ReadRecord(row.recordNumber);
    const Box yes{426, 400, 520, 440};
    // The profile is redrawn after each visit to the push screen, so a changed push or status
    // shows at once.
    for (;;) {
        const ProfileSubject subject = ProfileOf(row, kRosterForm);
        ShowProfile(true, ProfileHeading(row), subject);
        ContractAttitudeLine(r, subject.name);
        // Re-signing is offered only above 40 morale with at most 12 months left. Example: morale
        // 50 with 12 months gets YES/NO; morale 40 gets only BACK.
        const bool resign = row.morale > 40 && row.contractMonths <= 12;
        int choice = 0;
        if (resign) {
            SetTextJustify(HJustify::Centre, VJustify::Centre);
            DrawButtonFrame(yes);
            DrawText(473, 422, kLightBlue, kBlue, "YES");
            DrawButton("NO");
            // The box order fixes the answers: 0 is YES, 1 is NO, 2 is the heading band.
            choice = WaitForBox({yes, kButtonBox, kHeadingBand});
        } else {
            DrawButton("BACK");
            // Maps the two-box answer onto the three-box codes: the heading band (0) becomes 2 and
            // BACK becomes 1. The code below then treats both screens alike.
            choice = WaitForBox({kHeadingBand, kButtonBox}) == 0 ? 2 : 1;
        }
        if (choice == 2) {
            PushScreen(r);
            continue;
        }
        // Only YES (0) gives 'Y'; NO and BACK both give 'N'.
        game.menuChoice = choice == 0 ? 'Y' : 'N';
        break;
    }
    SetTextJustify(HJustify::Left, VJustify::Top);
}

void ReleaseWrestler() {
    RosterGrid();
    DrawButton("BACK");
    SetTextJustify(HJustify::Left, VJustify::Centre);
    DrawText(40, 422, kLightBlue, kBlue, "RELEASE WHO?");
    const int r = PickRosterRowOrButton();
    SetTextJustify(HJustify::Left, VJustify::Top);
    // 24 is the BACK box; the release screen ends without a change.
    if (r == 24) return;

    ClearWithBanner();
    RosterEntry& row = game.roster[static_cast<std::size_t>(r)];
    ReadRecord(row.recordNumber);
    // The cost uses game.record.wage, so the ReadRecord above must come first.
    const std::int64_t cost = RestOfContract(game.record.wage, row.contractMonths);
    // An empty injuredName means nobody is injured; it is tested so it cannot match a row name.
    const bool injured = !game.injuredName.Empty() && row.name == game.injuredName;
    // The tests run in a fixed order. Morale 40 or less goes free, an injured wrestler goes free,
    // and anyone else is quoted the cost that is charged below.
    if (row.morale <= 40) {
        DrawText(320, 225, kLightRed, kRed, "HE WILL LEAVE FOR FREE. GO AHEAD?");
    } else if (injured) {
        DrawSmallText(320, 200, kLightRed, kRed, "HIS INJURY MEANS WE CAN FIRE HIM FOR FREE.");
        DrawText(320, 225, kLightRed, kRed, "GO AHEAD?");
    } else {
        DrawText(320, 225, kLightRed, kRed, "THIS WILL COST $" + std::to_string(cost) + ". GO AHEAD?");
    }
    const bool goAhead = PickOfTwo(250, "YES", "NO");
    SetTextJustify(HJustify::Left, VJustify::Top);
    if (!goAhead) return;
    // Every wrestler on file has one row, so the pool always has room for a
    // roster wrestler; a damaged game whose pool is full keeps him instead.
    if (game.poolLast >= kPoolRows - 1) return;

    // These branches follow the quote above. An injured but contented wrestler goes free but loses
    // 20 morale (not below 0). A contented healthy one is paid off. One at 40 or less costs
    // nothing.
    if (row.morale > 40 && injured) {
        row.morale = static_cast<std::int16_t>(std::max(row.morale - 20, 0));
    } else if (row.morale > 40) {
        AddToMoney(-cost, MoneyCause::BuyOuts);
    }
    // Champions who are let go take it badly: the penalties may leave his
    // interest in coming back below zero.
    const VacatedTitles v = VacateTitlesOf(row.name.View());
    // The penalties are summed in int, up to 150 in all. Example: morale 60 with the primary and
    // tag belts gives 60 - 50 - 40 = -30.
    int morale = row.morale;
    if (v.primary) morale -= 50;
    if (v.secondary) morale -= 40;
    if (v.tertiary) morale -= 20;
    if (v.tagTeam) morale -= 40;
    row.morale = static_cast<std::int16_t>(morale);
    // The row moves to the pool; the roster is then sorted again to restore its order.
    MoveRosterRowToPool(r);
    SortRoster();
}

}  // namespace bn
