/*
 * Stages the singles, tournament and tag team matches of the card in one shared order. Each starts
 * with BeginMatch and title checks that may raise the at-stake flags, then builds a label and a
 * header with the champions named first. It sets the match style, then calls RateDecideAndNarrate
 * for the winning side. Title outcomes are settled from that side, the match screen is shown and
 * the slot records are written under game.matchNumber. That number is incremented last because
 * CrownChampion and the slot records file under its current value.
 */
#include "match/runners.h"

#include <string>

#include "data/game_state.h"
#include "data/match_types.h"
#include "match/match_screen.h"
#include "match/participants.h"
#include "match/title_rules.h"

namespace bn {

namespace {

MatchParticipant& P(int i) { return game.matchParticipants[static_cast<std::size_t>(i)]; }
RosterEntry& Row(int i) { return RowOf(game.participants[static_cast<std::size_t>(i)]); }
bool Ppv() { return game.eventKind == 1; }
std::string TagFullName() { return game.titleNames[3].fullName.Str(); }

}  // namespace

void SinglesTitleCheck(int n) {
    PutAtStake(n == 2 ? SinglesTitleFor(Ppv(), game.matchNumber, {P(1).name, P(2).name})
                      : SinglesTitleFor(Ppv(), game.matchNumber, {P(1).name, P(2).name, P(3).name}));
}

void TagTitleCheck() {
    // True when both tag champions are among the two names, in either order; a side with only one
    // champion does not put the belts at stake.
    auto pair = [](int x, int y) {
        const auto& a = P(x).name;
        const auto& b = P(y).name;
        return (game.tagChampion1 == a || game.tagChampion1 == b) && (game.tagChampion2 == a || game.tagChampion2 == b);
    };
    if (pair(1, 2) || pair(3, 4)) game.tagAtStake = 1;
}

void SinglesRunner() {
    BeginMatch();
    SinglesTitleCheck(2);
    const SinglesTitle title = TitleAtStake();

    std::string label = "X";
    if (title != kNoTitle) label = game.initials + " " + FullTitleName(title) + " TITLE";
    // A vacant title at stake turns the match into a tournament match, which DecideResult never
    // lets end in a draw. A vacant tertiary title leaves a streetfight as a streetfight.
    if ((game.primaryAtStake && game.primaryChampion == "VACANT") ||
        (game.secondaryAtStake && game.secondaryChampion == "VACANT") ||
        (game.tertiaryAtStake && game.tertiaryChampion == "VACANT" && game.matchType != SINGLES_STREETFIGHT)) {
        game.matchType = TOURNAMENT;
    }
    // No title leaves "A" so that a gimmick can still build a label: gimmick 1 gives "A LADDER
    // MATCH!". No gimmick, or gimmick 4 under any base other than the two named, leaves "A", which
    // turns back into "X", the no-label value BeginMatch set.
    if (label == "X") label = "A";
    switch (game.gimmick) {
        case 1: label += " LADDER"; break;
        case 2: label += " 'FIRST BLOOD'"; break;
        case 3: label += " STRETCHER"; break;
        case 4:
            if (game.basedOn == "WWF") label += " HELL IN A CELL";
            if (game.basedOn == "ECW") label += " STAIRWAY TO HELL";
            break;
        default: break;
    }
    label = label == "A" ? "X" : label + " MATCH!";
    game.matchLabel = label;

    const bool holderFirst = title == kNoTitle || P(1).name == Holder(title);
    game.matchHeader = holderFirst ? P(1).name + " VS " + P(2).name : P(2).name + " VS " + P(1).name;

    game.matchStyle = DecideMatchStyle();
    // Must precede RateDecideAndNarrate, which rates the match from matchStyle.
    if (game.matchType == SINGLES_STREETFIGHT && game.gimmick == 0) game.matchStyle = "STREETFIGHT";
    if (game.gimmick != 0) RecordSlotGimmick(game.matchNumber, game.gimmick);
    const int side = RateDecideAndNarrate();

    if (title != kNoTitle) {
        Text<20>& holder = Holder(title);
        // A draw keeps the belt, as does a win by the holder. Otherwise the winner takes it unless
        // titleCannotChange is set. The winner sits at position side, so Row(side) is his roster
        // row.
        if (side == 0) {
            AddCommentaryLine("THAT IS A SUCCESSFUL DEFENCE!");
        } else if (game.matchResult == holder) {
            AddCommentaryLine(game.matchResult + " MAKES A SUCCESSFUL DEFENCE!");
        } else if (game.titleCannotChange == 0) {
            const std::string opening = title == kTertiaryTitle ? "WE HAVE A NEW " : "HE IS THE NEW ";
            AddCommentaryLine(opening + game.initials + " " + FullTitleName(title) + " CHAMPION!!!");
            CrownChampion(title, game.matchResult, Row(side));
        } else {
            AddCommentaryLine("HOWEVER, TITLES ONLY CHANGE HANDS ON A PIN OR SUBMISSION!");
        }
    }

    ShowCurrentMatchScreen();
    RecordSlotKind(game.matchNumber, "1ON1");
    if (side == 0) {
        RecordSlotResult(game.matchNumber, Row(1).name, Row(2).name, "", 'D');
    } else {
        RecordSlotResult(game.matchNumber, game.matchResult, Row(side == 1 ? 2 : 1).name, "", 'Z');
    }
    ++game.matchNumber;
}

void TournamentRunner() {
    BeginMatch();
    const bool final = game.matchNumber == 5;
    std::string label = final ? "TOURNAMENT FINAL" : "TOURNAMENT SEMI-FINAL";
    if (final && game.primaryChampion == "VACANT") {
        label += " FOR THE " + game.titleNames[0].shortName + " TITLE!!!";
        game.primaryAtStake = 1;
    }
    game.matchLabel = label;
    game.matchHeader = P(1).name + " VS " + P(2).name;
    game.matchStyle = DecideMatchStyle();
    const int side = RateDecideAndNarrate();
    const int winner = side == 2 ? 2 : 1;
    const int loser = 3 - winner;

    // Slot 0 records as '1', slot 1 as '2' and the final as 'F'; any other slot records no result.
    const char letter = game.matchNumber == 0 ? '1' : game.matchNumber == 1 ? '2' : final ? 'F' : 0;
    if (letter != 0) RecordSlotResult(game.matchNumber, P(winner).name, P(loser).name, "", letter);
    if (final && game.primaryAtStake) {
        AddCommentaryLine("HE IS NOW THE NEW " + game.initials + " " + game.titleNames[0].fullName + " CHAMPION!!!");
        CrownChampion(kPrimaryTitle, P(winner).name, Row(winner));
    }
    RecordSlotKind(game.matchNumber, "1ON1T");
    // The semi-final winners meet in the final.
    if (game.matchNumber == 0 || game.matchNumber == 1) {
        // Slot 0's winner becomes word 1 and slot 1's winner word 2 of slot 5, the final's card
        // line.
        game.card.slots[5].words[static_cast<std::size_t>(game.matchNumber + 1)] =
            game.participants[static_cast<std::size_t>(winner)];
    }
    ShowCurrentMatchScreen();
    ++game.matchNumber;
}

void TagRunner() {
    RecordSlotKind(game.matchNumber, "2ON2");
    BeginMatch();
    TagTitleCheck();
    // When positions 1 and 3 share a team name, the two sides could not be told apart in the
    // header or in the result DecideResult returns. So each side is renamed after its members'
    // nicknames.
    if (P(1).teamName == P(3).teamName) {
        const std::string a = P(1).nickname + " & " + P(2).nickname;
        const std::string b = P(3).nickname + " & " + P(4).nickname;
        P(1).teamName = a;
        P(2).teamName = a;
        P(3).teamName = b;
        P(4).teamName = b;
    }
    // Vacant belts on a pay-per-view are always at stake, and a plain tag match is switched to the
    // vacant-belts type so that DecideResult redraws ties.
    if (game.tagTeamName == "VACANT" && Ppv()) {
        game.tagAtStake = 1;
        if (game.matchType == TAG_TEAM) game.matchType = VACANT_TAG_TITLES;
    }
    int x = 1, y = 3;
    if (game.tagAtStake) {
        game.matchLabel = game.initials + " " + TagFullName() + " TITLE MATCH!!!";
        if (IsTagChampion(P(3).name)) std::swap(x, y);
    }
    game.matchHeader = P(x).teamName + " VS " + P(y).teamName;
    game.matchStyle = game.matchType == TAG_TEAM_STREETFIGHT ? std::string("STREETFIGHT") : DecideMatchStyle();
    const int side = RateDecideAndNarrate();
    const int first = side == 2 ? 3 : 1;   // the winning side's first position

    // Only tagChampion1 is compared against the winning pair. A defence also copies the winners'
    // current team name, possibly the nickname pair set above.
    if (game.tagAtStake) {
        if (side == 0) {
            AddCommentaryLine("THAT IS A SUCCESSFUL DEFENCE!");
        } else if (game.tagChampion1 == P(first).name || game.tagChampion1 == P(first + 1).name) {
            AddCommentaryLine("THEY MAKE A SUCCESSFUL DEFENCE!");
            game.tagTeamName = P(first).teamName;
        } else if (game.titleCannotChange == 0) {
            AddCommentaryLine("WE HAVE NEW " + game.initials + " " + TagFullName() + " CHAMPIONS!!!");
            CrownTagChampions(first);
        } else {
            AddCommentaryLine("HOWEVER, TITLES ONLY CHANGE HANDS ON A PIN OR SUBMISSION!");
        }
    }

    ShowCurrentMatchScreen();
    if (side == 0) {
        RecordSlotResult(game.matchNumber, P(1).teamName, P(3).teamName, "", 'D');
    } else {
        RecordSlotResult(game.matchNumber, P(first).teamName, P(first == 1 ? 3 : 1).teamName, "", 'Z');
    }
    ++game.matchNumber;
}

}  // namespace bn
