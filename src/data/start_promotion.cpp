// Setting a promotion up for play: a new game, or the promoter's move to
// another promotion in the middle of a game.
#include <algorithm>

#include "data/game_state.h"
#include "data/history.h"
#include "data/merchandise.h"
#include "data/presets.h"
#include "data/roster.h"
#include "platform/platform.h"

namespace bn {

namespace {

void ClearBestOfYear(BestOfYear& b) {
    b.description = "";
    b.value = 0.0;
    b.label = "";
}

}  // namespace

// Steps prospectSlot through 1..10, wrapping 10 to 1 after clamping stray values (0 becomes 1,
// then 2). Slot s maps to record kFirstProspectRecord - 1 + s, which is claimed with the
// promoter's initials unless the slot has come round to firstProspectSlot; then prospectCountdown
// becomes -1.
void AdvanceProspectSlot() {
    game.prospectSlot = static_cast<std::int16_t>(std::clamp<int>(game.prospectSlot, 1, 10) % 10 + 1);
    if (game.prospectSlot != game.firstProspectSlot) {
        game.prospectOwner[kFirstProspectRecord - 1 + game.prospectSlot] = game.initials;
    } else {
        game.prospectCountdown = -1;
    }
}

void StartPromotion(double month, int year) {
    // Only year 2000 with month 1.0 counts as a new game; any other start is a move to another
    // promotion mid-game.
    const bool newGame = year == 2000 && month == 1.0;

    if (game.cheatCode == "???") game.cheatCode = "??? ";
    ResetTitleHistory('E');

    if (newGame) {
        // Every prospect record is freed, then one random slot is claimed and remembered as
        // firstProspectSlot, where AdvanceProspectSlot later stops.
        for (int i = kFirstProspectRecord; i <= kLastProspectRecord; ++i) game.prospectOwner[i] = "NON";
        ResetResultHistory('E', 0);
        game.points = 0;
        game.prospectCountdown = static_cast<std::int16_t>(12 + Random(10));
        game.prospectSlot = static_cast<std::int16_t>(1 + Random(10));
        game.prospectOwner[kFirstProspectRecord - 1 + game.prospectSlot] = game.initials;
        game.firstProspectSlot = game.prospectSlot;
        game.headToHeadState = 'N';
        game.headToHeadStreak = 0;
        ClearBestOfYear(game.bestCard);
    } else {
        ApplyPreset();
        ResetTitleHistory('E');
        game.prospectCountdown = static_cast<std::int16_t>(12 + Random(10));
        AdvanceProspectSlot();
        // A move swaps 'C' and 'W'; other states stay, and ECW always ends at 'N'.
        if (game.headToHeadState == 'C') {
            game.headToHeadState = 'W';
        } else if (game.headToHeadState == 'W') {
            game.headToHeadState = 'C';
        }
        if (game.promotionCode == "ECW") game.headToHeadState = 'N';
    }

    game.sponsorOffersStale = 1;
    game.advertCampaign = 0;
    SelectRosterFile();

    // Every pool row, filled or not, is emptied with yearPoints -100.
    for (RosterEntry& row : game.pool) {
        ClearRow(row);
        row.yearPoints = -100;
    }

    game.injuredName = "";
    game.injuryText = "";
    game.injuryMonths = 0;
    game.onLeaveName = "";
    game.leaveReason = "";
    game.leaveMonths = 0;
    game.currentSponsor = 0;
    game.sponsorMonthsLeft = 0;

    game.month = month;
    for (int i = 1; i <= 5; ++i) game.unavailableVenues[i] = static_cast<std::int16_t>(2 + Random(23));

    game.wrestlerOfTheYear = "UNKNOWN";

    const int promotion = PromotionIndex(game.promotionCode);
    // An unknown promotion code keeps the champions already held.
    if (promotion >= 0) {
        const ChampionsRecord c = ReadChampionsRecord(promotion);
        game.primaryChampion = c.primaryChampion;
        game.secondaryChampion = c.secondaryChampion;
        game.tagTeamName = c.tagTeamName;
        game.tagChampion1 = c.tagChampion1;
        game.tagChampion2 = c.tagChampion2;
        game.tertiaryChampion = c.tertiaryChampion;
    }

    game.yearIndex = static_cast<std::int16_t>(year - 2000);
    game.calendarYear = static_cast<std::int16_t>(year);
    // Venue 1 starts at 250 and venues 2..24 at 101.
    game.venuePopularity[1] = 250;
    for (int i = 2; i <= 24; ++i) game.venuePopularity[i] = 101;

    game.poolLast = CountFor(ReadSizeFile());
    game.rosterEnd = 1;

    // Known bases set the opening balance, plus a random multiple of 1,000,000: WWF with Random(5)
    // giving 2 opens at 22,000,000. Other bases keep the current money.
    std::int64_t money = game.money;
    if (game.basedOn == "ECW") {
        money = 5000000;
    } else if (game.basedOn == "WWF") {
        money = 20000000;
    } else if (game.basedOn == "WCW") {
        money = 40000000;
    }
    if (game.basedOn == "ECW" || game.basedOn == "WWF" || game.basedOn == "WCW") {
        money += 1000000 * Random(5);
    }
    // A new game's books open with this balance (below); a new job's balance
    // replaces the old company's money in the books that go on.
    if (newGame) game.money = static_cast<std::int32_t>(money);
    else SetMoney(money, MoneyCause::NewJob);

    // Rows 0..poolLast are filled, then champions get morale bonuses, clamped to 0..100: a primary
    // champion at 90 reaches 120 and is cut to 100. The tertiary champion gets none.
    for (int k = 0; k <= game.poolLast; ++k) {
        FillPoolRow(k, k);
        RosterEntry& row = game.pool[static_cast<std::size_t>(k)];
        int morale = row.morale;
        if (row.name == game.primaryChampion) morale += 30;
        if (row.name == game.secondaryChampion) morale += 20;
        if (row.name == game.tagChampion1) morale += 20;
        if (row.name == game.tagChampion2) morale += 20;
        row.morale = static_cast<std::int16_t>(std::clamp(morale, 0, 100));
    }

    // After a move, prospects the promoter owns join the pool, except the one in the current slot;
    // record i becomes slot number i - kFirstProspectRecord + 1.
    if (!newGame) {
        for (int i = kFirstProspectRecord; i <= kLastProspectRecord; ++i) {
            if (game.prospectOwner[i] == game.initials && i != kFirstProspectRecord - 1 + game.prospectSlot) {
                AddProspectToPool(i - (kFirstProspectRecord - 1));
            }
        }
    }

    // Row 0 of the roster is left untouched.
    for (int r = 1; r <= kRosterRows; ++r) ClearRow(game.roster[r]);

    for (int w = 0; w < 36; ++w) game.card.Word(w) = 0;
    ClearBestOfYear(game.bestPpv);
    ClearBestOfYear(game.bestTv);

    ResetMerchandise();
    // A move keeps the books; SetMoney above recorded the new balance in them.
    if (newGame) ResetLedger();
}

}  // namespace bn
