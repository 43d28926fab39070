// The battle royal, whose six entrants are drawn from the roster and ranked,
// and the two handicap matches.
#include <string>
#include <utility>

#include "data/game_state.h"
#include "data/match_types.h"
#include "match/match_screen.h"
#include "match/participants.h"
#include "match/runners.h"
#include "match/title_rules.h"
#include "platform/platform.h"

namespace bn {

namespace {

// Participant slot i, returned by reference, so the swaps in RankEntrants reorder the slots
// themselves.
MatchParticipant& P(int i) { return game.matchParticipants[static_cast<std::size_t>(i)]; }
std::string Nick(int i) { return P(i).nickname.Str(); }

// True when the row's wrestler carries the injured name or the on-leave name, so the draw passes
// over him.
bool Away(int row) {
    const auto& name = RowOf(row).name;
    return name == game.injuredName || name == game.onLeaveName;
}

}  // namespace

void DrawEntrants() {
    // Rows in use run 1..rosterEnd-1, so this counts them.
    const int available = game.rosterEnd - 1;
    for (int i = 1; i <= 6; ++i) {
        int row = 0;
        // A roster too small to give six different fit wrestlers is never
        // staged (the staffing check asks for twelve); the bound on tries keeps
        // a damaged game from looping forever all the same.
        for (int tries = 0; tries < 10000; ++tries) {
            row = 1 + Random(available);
            // A row is taken when its wrestler is away or an earlier entrant holds it; for i = 3,
            // slots 1 and 2 are compared.
            bool taken = Away(row);
            for (int j = 1; j < i && !taken; ++j) taken = game.participants[static_cast<std::size_t>(j)] == row;
            if (!taken) break;
        }
        game.participants[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(row);
    }
    // The participant slots are filled from the rows drawn, and entrantRows keeps a copy of those
    // rows that RankEntrants reorders along with the slots.
    LoadParticipants(game.participants);
    for (int i = 1; i <= 6; ++i) game.entrantRows[static_cast<std::size_t>(i)] = game.participants[static_cast<std::size_t>(i)];
}

void RankEntrants() {
    // Each rating gets a random bump first, so close ratings can come out in a different order
    // from show to show.
    for (int i = 1; i <= 6; ++i) P(i).singlesRating = static_cast<std::int16_t>(P(i).singlesRating + 1 + Random(2));
    // A bubble sort, highest rating first: six passes over the five neighbouring pairs. Ratings
    // 50, 70, 60 in slots 1..3 end as 70, 60, 50. Only name, nickname, rating and entrant row
    // move; any other field stays with its slot.
    for (int pass = 0; pass < 6; ++pass) {
        for (int i = 1; i <= 5; ++i) {
            if (P(i).singlesRating < P(i + 1).singlesRating) {
                std::swap(P(i).name, P(i + 1).name);
                std::swap(P(i).nickname, P(i + 1).nickname);
                std::swap(P(i).singlesRating, P(i + 1).singlesRating);
                std::swap(game.entrantRows[static_cast<std::size_t>(i)], game.entrantRows[static_cast<std::size_t>(i + 1)]);
            }
        }
    }
}

void BattleRoyalRunner() {
    ClearCommentary();
    game.matchTime = MakeMatchTime();
    game.matchLabel = "X";
    game.primaryAtStake = 0;
    game.matchHeader = game.basedOn == "WWF" ? game.initials + " ROYAL RUMBLE" : std::string("BATTLE ROYAL");
    // Only a vacant primary title is put up; the label then names the title match, and the winner
    // is crowned below.
    if (game.primaryChampion == "VACANT") {
        game.primaryAtStake = 1;
        game.matchLabel = game.initials + " " + FullTitleName(kPrimaryTitle) + " TITLE MATCH!!!";
    }
    DrawEntrants();
    RankEntrants();
    game.matchStyle = "BATTLE ROYAL!";
    game.matchQuality = RateMatch();
    game.crowdLevel = UpdateCrowdLevel();

    // Four different slots for the last-four line, listed in random order: each draw is repeated
    // until it differs from every earlier one. Index 0 is unused.
    int drawn[5] = {0, 0, 0, 0, 0};
    for (int k = 1; k <= 4; ++k) {
        bool repeated = true;
        while (repeated) {
            drawn[k] = 1 + Random(4);
            repeated = false;
            for (int j = 1; j < k; ++j) repeated = repeated || drawn[j] == drawn[k];
        }
    }
    AddCommentaryLine(Nick(drawn[1]) + ", " + Nick(drawn[2]) + ", " + Nick(drawn[3]) + " AND " + Nick(drawn[4]) +
                      " WERE THE LAST FOUR!");
    // The eliminations follow the ranking: slot 4 goes first, then 3, then 2, and slot 1 wins, so
    // the highest bumped rating always takes the match.
    AddCommentaryLine(P(4).name + " WAS ELIMINTATED BY " + Nick(1 + Random(3)) + "!");
    AddCommentaryLine(P(3).name + " WAS NEXT TO GO, COURTESY OF " + Nick(1 + Random(2)) + "!");
    switch (Random(3)) {
        case 0: AddCommentaryLine("THE FINAL TWO MET IN A FLURRY OF PUNCHES!"); break;
        case 1: AddCommentaryLine(Nick(1 + Random(2)) + " ALMOST WENT, BUT MANAGED TO GET BACK IN!"); break;
        default: AddCommentaryLine(Nick(1 + Random(2)) + " WENT OVER, BUT LANDED ON THE APRON!"); break;
    }
    AddCommentaryLine(P(2).name + " WAS FINALLY ELIMINATED BY " + Nick(1) + "!");
    AddCommentaryLine(P(1).name + " WON THE MATCH!");
    // After the sort, entrantRows[1] is the roster row of slot 1, so the crown, the win and the 20
    // points go to that wrestler.
    RosterEntry& winner = RowOf(game.entrantRows[1]);
    if (game.primaryAtStake) {
        AddCommentaryLine("HE BECAME THE NEW " + game.initials + " " + FullTitleName(kPrimaryTitle) + " CHAMPION!");
        CrownChampion(kPrimaryTitle, P(1).name, winner);
    }
    ShowCurrentMatchScreen();
    winner.singlesWins = static_cast<std::int16_t>(winner.singlesWins + 1);
    winner.yearPoints = static_cast<std::int16_t>(winner.yearPoints + 20);
    // The result is written under the current match number, which is then advanced so the next
    // match fills the next slot.
    RecordSlotKind(game.matchNumber, "RUMBLE");
    RecordSlotResult(game.matchNumber, P(1).name, "", "", 'Z');
    ++game.matchNumber;
}

void HandicapRunner(int kind) {
    ClearCommentary();
    game.matchTime = MakeMatchTime();
    game.matchLabel = "HANDICAP MATCH!";
    game.matchType = static_cast<std::int16_t>(kind);
    game.matchStyle = DecideMatchStyle();
    const int side = RateDecideAndNarrate();
    // One-on-two sets P(1) by name against P(2)'s team; the other kind sets P(1)'s team against
    // P(3)'s team.
    const std::string a = kind == HANDICAP_ONE_ON_TWO ? P(1).name.Str() : P(1).teamName.Str();
    const std::string b = kind == HANDICAP_ONE_ON_TWO ? P(2).teamName.Str() : P(3).teamName.Str();
    RecordSlotKind(game.matchNumber, kind == HANDICAP_ONE_ON_TWO ? "2ON1" : "3ON2");
    game.matchHeader = a + " VS " + b;
    // Side 0 is recorded with 'D' and the names in a, b order; any other side puts the winner
    // first and records 'Z'.
    if (side == 0) {
        RecordSlotResult(game.matchNumber, a, b, "", 'D');
    } else {
        RecordSlotResult(game.matchNumber, side == 1 ? a : b, side == 1 ? b : a, "", 'Z');
    }
    ShowCurrentMatchScreen();
    ++game.matchNumber;
}

}  // namespace bn
