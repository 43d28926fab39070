/*
 * Writes a head-to-head match's commentary by match type. NarrateMatch first notes in drawnSide
 * which side the side scores favoured and calls Randomize. It then writes the account and picks
 * the finish from the type and whether the result is a draw. ResultSide turns matchResult back
 * into a side and falls back on drawnSide when the names cannot tell the sides apart.
 */
#include "match/narrate.h"

#include <algorithm>

#include "data/match_types.h"
#include "match/finishers.h"
#include "match/finishes.h"
#include "match/team.h"
#include "platform/platform.h"

namespace bn {

namespace {

// The side DecideResult drew the result for, kept before the accounts reuse
// its scores: 1 side A, 2 side B, 0 a draw.
int drawnSide = 1;

}  // namespace

MatchParticipant& Who(int i) { return game.matchParticipants[static_cast<std::size_t>(std::clamp(i, 1, 6))]; }

int ResultSide(std::string_view sideOne, std::string_view sideTwo) {
    if (game.matchResult == "DRAW") return 0;
    const bool one = game.matchResult == sideOne;
    const bool two = game.matchResult == sideTwo;
    if (one != two) return one ? 1 : 2;
    // When both sides are announced under the same team name, one and two are both true, so
    // drawnSide picks the side; before NarrateMatch first runs it is 1.
    return drawnSide == 2 ? 2 : 1;
}

int SinglesWinner() { return ResultSide(Who(1).name, Who(2).name); }

void NarrateAccount() {
    switch (game.matchType) {
        case SINGLES: case SINGLES_STREETFIGHT: case TOURNAMENT: SinglesAccount(); break;
        case TAG_TEAM: case TAG_TEAM_STREETFIGHT: case VACANT_TAG_TITLES: TagAccount(); break;
        case SIX_MAN_TAG: SixManAccount(); break;
        case HANDICAP_ONE_ON_TWO: HandicapOneAccount(); break;
        case HANDICAP_TWO_ON_THREE: HandicapTwoAccount(); break;
        default: break;
    }
}

void NarrateMatch() {
    // Equal side scores without a DRAW result count as side 2.
    drawnSide = game.matchResult == "DRAW" ? 0 : game.sideScoreA > game.sideScoreB ? 1 : 2;
    Randomize();
    NarrateAccount();

    const bool draw = game.matchResult == "DRAW";
    switch (game.matchType) {
        case SINGLES_STREETFIGHT: StreetfightFinish(); break;
        case TOURNAMENT:
            // A drawn tournament match gets an account but no finish.
            if (!draw) StreetfightFinish();
            break;
        case SINGLES:
            if (draw) SinglesDrawFinish();
            else SinglesFinish();
            break;
        case TAG_TEAM_STREETFIGHT: case VACANT_TAG_TITLES: TagFinishNoDq(); break;
        case TAG_TEAM:
            if (draw) TagDrawFinish();
            else TagFinish();
            break;
        case SIX_MAN_TAG: SixManFinish(); break;
        case HANDICAP_ONE_ON_TWO: HandicapOneFinish(); break;
        case HANDICAP_TWO_ON_THREE: HandicapTwoFinish(); break;
        default: break;
    }
}

}  // namespace bn
