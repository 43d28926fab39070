/*
 * Holds the steps shared by the match runners and the bookkeeping of singles and tag titles. Each
 * SinglesTitle maps through parallel switches to a holder field, a title name, a history index, a
 * slot code and a reign counter. Anything other than primary or secondary falls to the tertiary
 * entry, so callers must rule out kNoTitle first.
 */
#include "match/title_rules.h"

#include "data/history.h"
#include "match/match_screen.h"
#include "match/narrate.h"
#include "match/participants.h"
#include "match/result.h"

namespace bn {

void BeginMatch() {
    ClearCommentary();
    game.matchTime = MakeMatchTime();
    // "X" is the no-label value that the runners overwrite when they have a label.
    game.matchLabel = "X";
}

int RateDecideAndNarrate() {
    // Rating comes first and reads matchStyle, so runners set the style before calling. The side
    // is read from the scores DecideResult left, before narration, since the account functions
    // redraw those scores.
    game.matchQuality = RateMatch();
    game.matchResult = DecideResult();
    const int side = game.matchResult == "DRAW" ? 0 : game.sideScoreA > game.sideScoreB ? 1 : 2;
    NarrateMatch();
    game.crowdLevel = UpdateCrowdLevel();
    AddQualityToCardScore();
    return side;
}

SinglesTitle TitleAtStake() {
    if (game.primaryAtStake) return kPrimaryTitle;
    if (game.secondaryAtStake) return kSecondaryTitle;
    if (game.tertiaryAtStake) return kTertiaryTitle;
    return kNoTitle;
}

SinglesTitle VacantTitleCheck(int slot) {
    if (slot == 5 && game.primaryChampion == "VACANT") return kPrimaryTitle;
    if (slot == 4 && game.secondaryChampion == "VACANT") return kSecondaryTitle;
    if (slot == 3 && game.tertiaryChampion == "VACANT") return kTertiaryTitle;
    return kNoTitle;
}

// On a pay-per-view, a vacant title for the slot comes first. Otherwise titles are tried in rank
// order and the names within each, so if one name holds the secondary and another the tertiary,
// the secondary is chosen.
SinglesTitle SinglesTitleFor(bool payPerView, int slot, std::initializer_list<std::string_view> names) {
    if (payPerView) {
        const SinglesTitle vacant = VacantTitleCheck(slot);
        if (vacant != kNoTitle) return vacant;
    }
    for (const SinglesTitle t : {kPrimaryTitle, kSecondaryTitle, kTertiaryTitle}) {
        for (const std::string_view name : names) {
            if (Holder(t) == name) return t;
        }
    }
    return kNoTitle;
}

void PutAtStake(SinglesTitle t) {
    switch (t) {
        case kPrimaryTitle: game.primaryAtStake = 1; break;
        case kSecondaryTitle: game.secondaryAtStake = 1; break;
        case kTertiaryTitle: game.tertiaryAtStake = 1; break;
        case kNoTitle: break;
    }
}

Text<20>& Holder(SinglesTitle t) {
    switch (t) {
        case kPrimaryTitle: return game.primaryChampion;
        case kSecondaryTitle: return game.secondaryChampion;
        default: return game.tertiaryChampion;
    }
}

std::string FullTitleName(SinglesTitle t) {
    const int index = t == kPrimaryTitle ? 0 : t == kSecondaryTitle ? 1 : 2;
    return game.titleNames[static_cast<std::size_t>(index)].fullName.Str();
}

int HistoryIndex(SinglesTitle t) {
    return t == kPrimaryTitle ? kPrimaryHistory : t == kSecondaryTitle ? kSecondaryHistory : kTertiaryHistory;
}

const char* SlotTitleCode(SinglesTitle t) { return t == kPrimaryTitle ? "WO" : t == kSecondaryTitle ? "TV" : "EU"; }

std::int16_t& Reigns(RosterEntry& row, SinglesTitle t) {
    return t == kPrimaryTitle ? row.primaryTitles : t == kSecondaryTitle ? row.secondaryTitles : row.tertiaryTitles;
}

void CrownChampion(SinglesTitle t, std::string_view winner, RosterEntry& winnerRow) {
    Text<20>& holder = Holder(t);
    // The outgoing holder, which may be VACANT, goes to the history before it is overwritten.
    PushFormerChampion(holder, HistoryIndex(t));
    holder = winner;
    Reigns(winnerRow, t) = static_cast<std::int16_t>(Reigns(winnerRow, t) + 1);
    RecordSlotTitleChange(game.matchNumber, SlotTitleCode(t));
}

// first is the winning side's first position, 1 or 3; that position and first+1 become the new
// champions.
void CrownTagChampions(int first) {
    const MatchParticipant& a = game.matchParticipants[static_cast<std::size_t>(first)];
    const MatchParticipant& b = game.matchParticipants[static_cast<std::size_t>(first + 1)];
    PushFormerChampion(game.tagTeamName, kTagTeamHistory);
    RecordSlotTitleChange(game.matchNumber, "TA");
    game.tagTeamName = a.teamName;
    game.tagChampion1 = a.name;
    game.tagChampion2 = b.name;
    RosterEntry& rowA = RowOf(game.participants[static_cast<std::size_t>(first)]);
    rowA.tagTitles = static_cast<std::int16_t>(rowA.tagTitles + 1);
    RosterEntry& rowB = RowOf(game.participants[static_cast<std::size_t>(first + 1)]);
    rowB.tagTitles = static_cast<std::int16_t>(rowB.tagTitles + 1);
}

bool IsTagChampion(std::string_view name) { return game.tagChampion1 == name || game.tagChampion2 == name; }

}  // namespace bn
