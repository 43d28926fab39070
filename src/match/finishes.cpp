/*
 * Picks how a singles, tag or drawn match ends by drawing a number and mapping bands of it onto
 * finishes, most of which hand over to FinisherLine, RunInFinish and FindRunIn. Disqualification
 * and count-out finishes record the slot's finish and set titleCannotChange. Tag finishes find the
 * winning side from the result's team names, and each finish with a winner ends with the
 * matchResult line.
 */
#include "match/finishes.h"

#include <string>

#include "data/match_types.h"
#include "data/game_state.h"
#include "match/finishers.h"
#include "match/lines.h"
#include "match/match_screen.h"
#include "match/narrate.h"
#include "match/participants.h"
#include "platform/platform.h"

namespace bn {

namespace {

std::string Nick(int i) { return Who(i).nickname.Str(); }

bool FeudRunning() { return !game.feudHero.Empty() || !game.feudVillain.Empty(); }

// A disqualification or count-out win: the title stays where it is.
void MarkNoTitleChange(int how) {
    // how is 1 for a disqualification and 2 for a count-out.
    RecordSlotFinish(game.matchNumber, how);
    game.titleCannotChange = 1;
}

// 1 when side A (positions 1 and 2) won, 2 when side B (3 and 4) did.
int TagWinner() { return ResultSide(Who(1).teamName, Who(3).teamName) == 2 ? 2 : 1; }

bool FaceWithHeel(int x, int y) {
    const auto& a = Who(x).disposition;
    const auto& b = Who(y).disposition;
    return (a == "FACE" && b == "HEEL") || (a == "HEEL" && b == "FACE");
}

void SinglesDisqualification(int w, int l) {
    // The rival is sought against the winner w, the wrestler he attacks.
    const std::string rival = FindRunIn('S', w);
    if (!rival.empty()) {
        AddCommentaryLine(rival + " SLID IN AND ATTACKED " + Nick(w) + "!");
        AddCommentaryLine("THE REFEREE QUICKLY RULED A DISQUALIFICATION!");
    } else {
        if (Who(l).disposition == "FACE") {
            AddCommentaryLine(Nick(l) + " SLAMMED THE REF IN ANGER!");
        } else {
            AddCommentaryLine(Nick(l) + " USED A PAIR OF BRASS KNUCKLES!");
        }
        AddCommentaryLine("THE REFEREE CALLED FOR THE BELL! WE HAVE A DQ!");
    }
    MarkNoTitleChange(1);
}

void SinglesCountOut(int l) {
    const std::string rival = FindRunIn('S', l);
    if (!rival.empty()) {
        if (Who(l).disposition != "HEEL") {
            AddCommentaryLine(Nick(l) + " WENT AFTER " + rival + " IN THE AISLE!");
        } else {
            AddCommentaryLine(Nick(l) + " BRAWLED WITH " + rival + " OUTSIDE THE RING!");
        }
        AddCommentaryLine("THE REFEREE COUNTED HIM OUT!");
    } else {
        // The injury is commentary only.
        AddCommentaryLine(Who(l).name + " GOT INJURED ON THE OUTSIDE!");
        AddCommentaryLine("THE REFEREE COUNTED TO TEN, THEN CALLED FOR THE BELL! COUNT OUT!");
    }
    MarkNoTitleChange(2);
}

void TagDisqualification(int side) {
    MarkNoTitleChange(1);
    // t is the first member of the winning side, the team the rival attacks.
    const int t = side == 1 ? 1 : 3;
    const std::string rival = FindRunIn('T', t);
    if (!rival.empty()) {
        AddCommentaryLine(rival + " RAN IN AND ATTACKED " + Who(t).name + "!");
        AddCommentaryLine("THE REFEREE CALLED FOR THE DQ!");
    } else {
        AddCommentaryLine(Who(t).name + " GOT HAMMERED WITH REPEATED CHAIR SHOTS!");
        AddCommentaryLine("THE REFEREE CALLED FOR THE DQ IMMEDIATELY!");
    }
}

// The losing side falls apart when its members disagree; otherwise the
// referee goes down.
void Dissension(int side, bool withDq) {
    // x is the first position of the losing side, and x + 1 is its partner.
    const int x = side == 1 ? 3 : 1;
    const auto& dx = Who(x).disposition;
    const auto& dy = Who(x + 1).disposition;
    // Partners of one disposition fall through to the referee bump, and so does a pair that no row
    // matches.
    if (dx != dy) {
        for (const DissensionRow& row : kDissensionLines) {
            if (row.firstLoser != x || dx != row.x) continue;
            if (*row.y != '\0' && dy != row.y) continue;
            const LineTemplate first = !withDq && row.firstWithoutDq ? row.firstWithoutDq : row.first;
            // {X} is position 2's primary finisher, whichever side lost.
            AddCommentaryLine(Say(first, 0, 0, Who(2).primaryFinisher));
            AddCommentaryLine(Say(row.second));
            return;
        }
    }
    RefereeBumpFinish();
}

void AccidentalChairShot(int side) {
    for (LineTemplate line : kAccidentalChairLines[static_cast<std::size_t>(side - 1)]) AddCommentaryLine(Say(line));
}

void TagFinishWith(bool withDq) {
    // Bands of k (0..259): 0..80 tag finisher, 81..120 primary finisher for side A, 121..160
    // referee bump, 161..200 disqualification or dissension, 201..250 dissension, and above that
    // the accidental chair shot.
    int k = Random(260);
    // 249 lands in the dissension band, so an "ECW"-based promotion never gets the
    // disqualification.
    if (withDq && k >= 161 && k <= 200 && game.basedOn == "ECW") k = 249;
    // A team of a face and a heel cannot stay together to the end.
    if (FaceWithHeel(1, 2) || FaceWithHeel(3, 4)) k = 249;
    // m is the finishing member of the winners when side A wins (1 or 2), and m + 2 is the
    // opposite loser; when side B wins, the roles swap.
    const int m = 1 + Random(2);
    const int side = TagWinner();

    if (k <= 80) {
        if (side == 1) FinisherLine(kTagFinisher, m, m + 2);
        else FinisherLine(kTagFinisher, m + 2, m);
    } else if (k <= 120) {
        if (side == 1) FinisherLine(kPrimaryFinisher, m, m + 2);
        else FinisherLine(kTagFinisher, m + 2, m);
    } else if (k <= 160) {
        RefereeBumpFinish();
    } else if (k <= 200) {
        if (withDq) TagDisqualification(side);
        else Dissension(side, withDq);
    } else if (k <= 250) {
        Dissension(side, withDq);
    } else {
        AccidentalChairShot(side);
    }
    AddCommentaryLine(game.matchResult + " WIN THE MATCH!");
}

// The tag streetfight and the vacant tag titles share the tag column; any type not listed is told
// as singles.
DrawColumn ColumnOf(int type) {
    switch (type) {
        case TAG_TEAM: case TAG_TEAM_STREETFIGHT: case VACANT_TAG_TITLES: return kDrawTag;
        case SIX_MAN_TAG: return kDrawSixMan;
        case HANDICAP_ONE_ON_TWO: return kDrawOneOnTwo;
        case HANDICAP_TWO_ON_THREE: return kDrawTwoOnThree;
        default: return kDrawSingles;
    }
}

}  // namespace

void RefereeBumpFinish() {
    const int side = TagWinner();
    // v is one of the two losers: 3 or 4 when side A won, 1 or 2 otherwise.
    const int v = (side == 1 ? 3 : 1) + Random(2);
    std::string rival = FindRunIn('T', v);
    // While a title feud runs, no outsider spoils a match.
    if (FeudRunning()) rival.clear();
    if (rival.empty()) {
        // Without a rival, the winners' second member (position 2 or 4) finishes v with his
        // secondary move.
        FinisherLine(kSecondaryFinisher, side == 1 ? 2 : 4, v);
        return;
    }
    AddCommentaryLine("WHEN THE REFEREE WENT DOWN, " + rival + " HIT THE RING!");
    if (Random(2) == 0) {
        AddCommentaryLine(rival + " KNOCKED OUT " + Nick(v) + "!");
    } else {
        AddCommentaryLine(rival + " NAILED " + Nick(v) + " WITH A CHAIR!");
    }
    AddCommentaryLine("THE REFEREE RECOVERED AND MADE THE THREE COUNT!");
}

void SinglesFinish() {
    const int w = SinglesWinner();
    const int l = 3 - w;
    // An "ECW"-based promotion draws below the disqualification band.
    const int k = game.basedOn == "ECW" ? Random(250) : Random(320);
    // Bands of k: 0..80 primary, 81..120 secondary, 121..250 run-in, 251..270 disqualification,
    // and the rest count-out.
    if (k <= 80) {
        FinisherLine(kPrimaryFinisher, w, l);
    } else if (k <= 120) {
        FinisherLine(kSecondaryFinisher, w, l);
    } else if (k <= 250) {
        RunInFinish();
    } else if (k <= 270) {
        SinglesDisqualification(w, l);
    } else {
        SinglesCountOut(l);
    }
    AddCommentaryLine(game.matchResult + " WINS THE MATCH!");
}

void SinglesDrawFinish() { DrawFinish(); }
void TagDrawFinish() { DrawFinish(); }
void TagFinish() { TagFinishWith(true); }
void TagFinishNoDq() { TagFinishWith(false); }

void DrawFinish() {
    // d is 1..320: 1..20 double count-out, 21..80 double disqualification, 81..105 time limit,
    // 106..320 no contest.
    const int d = 1 + Random(320);
    const DrawOutcome outcome = d <= 20    ? kDoubleCountOut
                                : d <= 80  ? kDoubleDisqualification
                                : d <= 105 ? kTimeLimit
                                           : kNoContest;
    const DrawColumn column = ColumnOf(game.matchType);
    for (LineTemplate line : kDrawLines.outcome[outcome][column]) AddCommentaryLine(Say(line));
    // Only the time-limit draw sets the match time, and it does so after its lines.
    if (outcome == kTimeLimit) game.matchTime = "30:00";
    AddCommentaryLine(kDrawLines.closing[column]);
}

}  // namespace bn
