/*
 * Narrates matches between sides of several wrestlers. Each account rerolls rated side totals
 * until they differ, stores them in sideScoreA and sideScoreB, and picks lines for the side ahead.
 * The finish functions read the decided result through ResultSide and pick an aggressor and a
 * victim by position. They end with a finishing move and the winner's line, all passed through Say
 * with those positions or the extra text.
 */
#include "match/team.h"

#include "data/game_state.h"
#include "match/finishers.h"
#include "match/finishes.h"
#include "match/lines.h"
#include "match/match_screen.h"
#include "match/narrate.h"
#include "platform/platform.h"

namespace bn {

namespace {

std::int16_t Score(int v) { return static_cast<std::int16_t>(v); }
int Tag(int i) { return Who(i).tagRating; }

// Passes no positions; extra carries the six-man isolated wrestler's nickname for {X}.
void AddBoth(const std::array<LineTemplate, 2>& lines, std::string_view extra = {}) {
    for (LineTemplate line : lines) AddCommentaryLine(Say(line, 0, 0, extra));
}

LineTemplate OneOf(const std::array<LineTemplate, 3>& lines) { return lines[static_cast<std::size_t>(Random(3))]; }

// The finishing move of a team finish: k of 0..29 picks the primary
// finisher (0..10), the tag-team finisher (11..19) or the secondary one.
void TeamFinisher(int k, int a, int v) {
    if (k <= 10) FinisherLine(kPrimaryFinisher, a, v);
    else if (k <= 19) FinisherLine(kTagFinisher, a, v);
    else FinisherLine(kSecondaryFinisher, a, v);
}

}  // namespace

void TagAccount() {
    int a1, a2, b1, b2;
    // Rerolls until the totals differ and each side's two members differ, so a single stronger and
    // a single weaker member exist. For example, 6+4 against 5+3 makes position 1 the aggressor
    // and position 4 the victim.
    do {
        a1 = Tag(1) + Random(4);
        a2 = Tag(2) + Random(4);
        b1 = Tag(3) + Random(4);
        b2 = Tag(4) + Random(4);
    } while (a1 + a2 == b1 + b2 || a1 == a2 || b1 == b2);
    game.sideScoreA = Score(a1 + a2);
    game.sideScoreB = Score(b1 + b2);

    // The stronger member of the side in control against the weaker member of
    // the other side.
    int g, v;
    if (a1 + a2 > b1 + b2) {
        g = a1 > a2 ? 1 : 2;
        v = b1 < b2 ? 3 : 4;
    } else {
        g = b1 > b2 ? 3 : 4;
        v = a1 < a2 ? 1 : 2;
    }
    AddCommentaryLine(Say(OneOf(kTeamLines.tagFirst), g, v));
    AddCommentaryLine(Say(OneOf(kTeamLines.tagSecond), g, v));
}

void HandicapOneAccount() {
    do {
        // The single counts double against the pair's tag ratings. Unlike DecideResult there is no
        // minus 3, and the rolls are fresh, so the side shown ahead need not be the winner.
        game.sideScoreA = Score(2 * Who(1).singlesRating + Random(4));
        game.sideScoreB = Score(Tag(2) + Tag(3) + Random(4));
    } while (game.sideScoreA == game.sideScoreB);
    AddBoth(game.sideScoreA > game.sideScoreB ? kTeamLines.handicapOneSingleAhead : kTeamLines.handicapOnePairAhead);
}

void HandicapTwoAccount() {
    do {
        game.sideScoreA = Score(2 * Tag(1) + Tag(2) + Random(4));
        game.sideScoreB = Score(Tag(3) + Tag(4) + Tag(5) + Random(4));
    } while (game.sideScoreA == game.sideScoreB);
    AddBoth(game.sideScoreA > game.sideScoreB ? kTeamLines.handicapTwoPairAhead : kTeamLines.handicapTwoTrioAhead);
}

void SixManAccount() {
    do {
        game.sideScoreA = Score(Tag(1) + Tag(2) + Tag(3) + Random(4));
        game.sideScoreB = Score(Tag(4) + Tag(5) + Tag(6) + Random(4));
    } while (game.sideScoreA == game.sideScoreB);
    // The side that built the lead loses one of its own to isolation.
    if (game.sideScoreB > game.sideScoreA) {
        // The isolated {X} is a random member of the side ahead: positions 4 to 6 here, 1 to 3
        // below.
        AddBoth(kTeamLines.sixManSecondSideAhead, Who(4 + Random(3)).nickname);
    } else {
        AddBoth(kTeamLines.sixManFirstSideAhead, Who(1 + Random(3)).nickname);
    }
}

void SixManFinish() {
    // Side 0 means a drawn result. Otherwise the winning side supplies a random aggressor and the
    // losing side a random victim.
    const int side = ResultSide(Who(1).teamName, Who(4).teamName);
    if (side == 0) {
        DrawFinish();
        return;
    }
    const int a = (side == 1 ? 1 : 4) + Random(3);
    const int v = (side == 1 ? 4 : 1) + Random(3);
    TeamFinisher(Random(30), a, v);
    AddCommentaryLine(Who(side == 1 ? 1 : 4).teamName + " WIN THE MATCH!");
}

void HandicapOneFinish() {
    const int side = ResultSide(Who(1).name, Who(2).teamName);
    if (side == 0) {
        DrawFinish();
        return;
    }
    // A k up to 80 gives a setup line and the side's main finisher: the single's primary on
    // position 2, or position 3's tag finisher on position 1. Higher values go straight to the
    // secondary finisher.
    const int k = 1 + Random(120);
    if (k <= 80 && side == 1) {
        AddCommentaryLine(Say(OneOf(kTeamLines.handicapOneSingleWins)));
        FinisherLine(kPrimaryFinisher, 1, 2);
    } else if (k <= 80) {
        AddCommentaryLine(Say(OneOf(kTeamLines.handicapOnePairWins)));
        FinisherLine(kTagFinisher, 3, 1);
    } else if (side == 1) {
        FinisherLine(kSecondaryFinisher, 1, 2);
    } else {
        FinisherLine(kSecondaryFinisher, 2, 1);
    }
    if (side == 1) {
        AddCommentaryLine(Who(1).name + " WINS THE MATCH!");
    } else {
        AddCommentaryLine(Who(2).teamName + " WIN THE MATCH!");
    }
}

void HandicapTwoFinish() {
    const int side = ResultSide(Who(1).teamName, Who(3).teamName);
    if (side == 0) {
        DrawFinish();
        return;
    }
    // The finisher roll comes before the positions are picked. A winning trio attacks from 3..5 on
    // 1..2 and a winning pair the reverse, each with one of two setup lines.
    const int k = Random(30);
    int a, v;
    if (side == 2) {
        a = 3 + Random(3);
        v = 1 + Random(2);
        const bool down = Random(2) == 0;
        AddCommentaryLine(Say(down ? kTeamLines.handicapTwoTrioVictimDown : kTeamLines.handicapTwoTrioInControl, a, v));
    } else {
        a = 1 + Random(2);
        v = 3 + Random(3);
        const bool trouble = Random(2) == 0;
        AddCommentaryLine(
            Say(trouble ? kTeamLines.handicapTwoPairVictimInTrouble : kTeamLines.handicapTwoPairOnFire, a, v));
    }
    TeamFinisher(k, a, v);
    AddCommentaryLine(Who(side == 1 ? 1 : 3).teamName + " WIN THE MATCH!");
}

}  // namespace bn
