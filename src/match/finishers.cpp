/*
 * Turns the end of a match into commentary lines. Each finish helper writes its line into an
 * Ending, and every Pin or Submission call replaces the previous one, so the last call decides
 * both the text and whether the referee rings the bell or counts three. FinisherLine runs one
 * helper, may then overwrite the line with a weapon shot or a manager's interference, and adds the
 * two lines. StreetfightFinish and RunInFinish choose among these finishes from random draws.
 * FindRunIn scans the roster, reloading game.record for each row it checks.
 */
#include "match/finishers.h"

#include <algorithm>
#include <cstdlib>

#include "data/game_state.h"
#include "data/roster.h"
#include "match/lines.h"
#include "match/match_screen.h"
#include "match/narrate.h"
#include "platform/platform.h"

namespace bn {

namespace {

std::string Nick(int i) { return Who(i).nickname.Str(); }

bool GruesomeDeaths() { return game.cheatCode == "BORIS"; }

// A feud counts as running when either feud name is set.
bool FeudRunning() { return !game.feudHero.Empty() || !game.feudVillain.Empty(); }

// The line that ends a finishing move, and whether it ended by submission
// (the bell) or by a pin (the three count).
struct Ending {
    std::string line;
    bool submission = false;
    void Pin(std::string l) { line = std::move(l); submission = false; }
    void Submission(std::string l) { line = std::move(l); submission = true; }
};

// Starts from the pin line. A submission move replaces it with the submission line, which becomes
// the passed-out line when the victim does not tap out.
void SecondaryFinisher(Ending& end, int a, int b) {
    const MatchParticipant& at = Who(a);
    const std::string move = at.secondaryFinisher.Str();
    end.Pin(Nick(b) + " TOOK A " + move + " FROM " + Nick(a) + "!");
    if (at.secondaryFinisherSubmission) {
        end.Submission(Nick(b) + " SUBMITTED TO THE " + move + " OF " + Nick(a) + "!");
        if (!Who(b).tapsOut) end.Submission(Nick(b) + " PASSED OUT IN THE " + move + " OF " + Nick(a) + "!");
    }
}

// Primary finisher; hands over to the secondary one when a submission meets a
// wrestler who never taps and the secondary move is no submission.
void PrimaryFinisher(Ending& end, int a, int b) {
    const MatchParticipant& at = Who(a);
    const bool submission = at.primaryFinisherSubmission != 0;
    const bool neverTaps = Who(b).tapsOut == 0;
    const std::string move = at.primaryFinisher.Str();
    end.Pin(Nick(b) + " TOOK A " + move + " FROM " + Nick(a) + "!");
    if (submission) end.Submission(Nick(b) + " TAPPED OUT TO " + Nick(a) + "'S " + move + "!");
    if (submission && neverTaps && at.secondaryFinisherSubmission) {
        end.Submission(Nick(b) + " PASSED OUT IN " + Nick(a) + "'S " + move + "!");
    }
    // On a handover, SecondaryFinisher rewrites the Ending and replaces every line written above.
    const bool toSecondary = submission && neverTaps && !at.secondaryFinisherSubmission;
    // A top-rope finisher that is not a submission is told as coming off the top rope on one draw
    // in fifteen.
    if (at.primaryFinisherTopRope && !submission && Random(15) == 0) {
        end.Pin(move + " OFF THE TOP ROPE ON " + Nick(b) + " BY " + Nick(a) + "!");
    }
    if (toSecondary) SecondaryFinisher(end, a, b);
}

void TagTeamFinisher(Ending& end, int a, int b) {
    const MatchParticipant& at = Who(a);
    const std::string move = at.tagFinisher.Str();
    end.Pin(at.teamName + " HIT THE " + move + " ON " + Nick(b) + "!");
    if (at.tagFinisherSubmission) {
        end.Submission(Nick(b) + " GAVE UP TO THE " + move + "!");
        if (!Who(b).tapsOut) end.Submission(Nick(b) + " PASSED OUT IN THE " + move + "!");
    }
}

void StreetfightBlast(Ending& end, int a, int b) {
    const MatchParticipant& at = Who(a);
    const bool submission = at.primaryFinisherSubmission != 0;
    const std::string move = at.primaryFinisher.Str();
    end.Pin(Nick(a) + " BLASTS " + Nick(b) + " WITH THE " + move + "!");
    if (submission) end.Submission(Nick(b) + " TAPPED OUT TO THE " + move + "!");
    if (submission && !Who(b).tapsOut && at.secondaryFinisherSubmission) {
        end.Submission(Nick(b) + " PASSED OUT IN THE " + move + "!");
    }
    // The spot needs brawling of 8 or more and a first draw of 1, a one-in-five chance; the redraw
    // then picks the spot line.
    int r = 1 + Random(5);
    if (at.brawling >= 8 && r == 1) {
        // A submission specialist is spared the out-of-ring DDT.
        r = submission ? 1 + Random(4) : 1 + Random(5);
        // Only the fifth line, the DDT, takes a location for its {X}.
        const std::string place = r == 5 ? OutOfRingLocation() : std::string();
        end.Pin(Say(kStreetfightSpotLines[static_cast<std::size_t>(r - 1)], a, b, place));
    }
}

}  // namespace

void FinisherLine(int mode, int a, int b) {
    Ending end;
    switch (mode) {
        case kSecondaryFinisher: SecondaryFinisher(end, a, b); break;
        case kTagFinisher: TagTeamFinisher(end, a, b); break;
        case kStreetfightBlast: StreetfightBlast(end, a, b); break;
        default: PrimaryFinisher(end, a, b); break;
    }

    const MatchParticipant& at = Who(a);
    const MatchParticipant& victim = Who(b);
    // e is 0..6. A 0 swaps in a weapon shot when the attacker carries one, and a 1 swaps in a
    // manager's interference; other values keep the finisher line. Both swaps are pins, so the
    // referee counts three even after a submission move.
    const int e = Random(7);
    if (e == 0 && at.weapon != "NONE") {
        end.Pin(Say(kWeaponShotLines[static_cast<std::size_t>(Random(5))], a, b, at.weapon));
    } else if (e == 1 && at.managerName != victim.managerName && at.managerName != victim.name) {
        const int v = Random(5);
        if (at.managerName != "NONE" && at.managerInterferes == 1) {
            end.Pin(Say(kManagerLines[static_cast<std::size_t>(v)], a, b, at.managerName));
        }
    }

    if (!GruesomeDeaths()) {
        AddCommentaryLine(end.line);
        AddCommentaryLine(end.submission ? "THE REFEREE CALLED FOR THE BELL!" : "THE REFEREE COUNTED THE THREE!");
        return;
    }
    // With the cheat, one of the eleven death lines and its exclamation are told in place of the
    // finisher and referee lines.
    const DeathLine& death = kDeathLines[static_cast<std::size_t>(Random(11))];
    AddCommentaryLine(Say(death.death, a, b));
    AddCommentaryLine(Say(death.exclamation, a, b));
}

std::string OutOfRingLocation() { return kOutOfRingLocations[static_cast<std::size_t>(Random(7))]; }

std::string FindRunIn(char mode, int v) {
    const MatchParticipant target = Who(v);
    // 'T' keeps all four tag positions out of the candidates; any other mode keeps out only
    // positions 1 and 2.
    const int inMatch = mode == 'T' ? 4 : 2;
    auto available = [inMatch](const Text<20>& name) {
        for (int i = 1; i <= inMatch; ++i) {
            if (name == Who(i).name) return false;
        }
        return name != game.injuredName && name != game.onLeaveName && name != game.hurtWrestler;
    };
    // end bounds the rows read to 1..kRosterRows, whatever rosterEnd holds. A rosterEnd of 1 or
    // less reads no row and returns empty.
    const int end = std::clamp<int>(game.rosterEnd, 1, kRosterRows + 1);

    std::string answer;
    const bool upwards = Random(2) == 0;
    for (int n = 1; n < end; ++n) {
        // Upwards reads rows 1 to end - 1, otherwise end - 1 down to 1. Each qualifying row
        // replaces the answer, so the last one in the chosen order wins.
        const RosterEntry& row = game.roster[static_cast<std::size_t>(upwards ? n : end - n)];
        ReadRecord(row.recordNumber);
        // Copied because the stablemate search below calls ReadRecord again and overwrites
        // game.record.
        const WrestlerRecord record = game.record;
        // A candidate has the other disposition, another stable, the same status, and a drawing
        // power within 1 of the target's. Push plus singles rating must also be within 1 of the
        // target's singles rating: a target singles rating of 7 accepts push 2 with rating 4 or 6.
        const bool candidate = available(row.name) && row.disposition != target.disposition &&
                               record.stableName != target.stableName &&
                               std::abs(record.drawingPower - target.drawingPower) <= 1 &&
                               std::abs(row.push + record.singlesRating - target.singlesRating) <= 1 &&
                               row.status == target.status;
        if (!candidate) continue;
        answer = row.name.Str();

        // Now and then the rival brings one of his stablemates instead.
        const bool lookForMate = Random(mode == 'T' ? 8 : 4) == 0;
        // A stable name of "X" or "x" skips the search.
        if (!lookForMate || record.stableName == "X" || record.stableName == "x") continue;
        // Every row is checked, so the last available stablemate other than the candidate himself
        // becomes the answer; if none qualifies, the candidate stays.
        for (int m = 1; m < end; ++m) {
            const RosterEntry& mate = game.roster[static_cast<std::size_t>(m)];
            ReadRecord(mate.recordNumber);
            if (game.record.stableName == record.stableName && mate.name != row.name && available(mate.name)) {
                answer = mate.name.Str();
            }
        }
    }
    return answer;
}

void RunInFinish() {
    const int w = SinglesWinner();
    const int l = 3 - w;
    // The rival is sought against the loser l, the wrestler he attacks.
    std::string rival = FindRunIn('S', l);
    // While a title feud runs, no outsider spoils a match.
    if (FeudRunning()) rival.clear();

    if (!rival.empty()) {
        AddCommentaryLine(rival + " RAN IN WHILE THE REFEREE WAS DISTRACTED!");
        if (Random(2) == 0) {
            AddCommentaryLine(rival + " NAILED " + Nick(l) + " WITH A CHAIR!");
        } else {
            AddCommentaryLine(rival + " BLASTED " + Nick(l) + " WITH A LOW BLOW!");
        }
        AddCommentaryLine("THE REFEREE TURNED AND MADE THE THREE COUNT!");
        return;
    }

    // Without a run-in, the winner's secondary finisher ends the match. Winner 1 may then be
    // helped by his manager's distraction and winner 2 by his weapon, either one replacing the
    // move line with a pin.
    const MatchParticipant& p1 = Who(1);
    const MatchParticipant& p2 = Who(2);
    Ending end;
    if (w == 1) {
        const std::string move = p1.secondaryFinisher.Str();
        end.Pin(Nick(1) + " USED THE " + move + " ON " + Nick(2) + "!");
        if (p1.secondaryFinisherSubmission) {
            end.Submission(Nick(2) + " SUBMITTED AFTER BEING LOCKED IN THE " + move + "!");
            if (!p2.tapsOut) end.Submission(Nick(2) + " PASSED OUT, AFTER BEING HELD IN THE " + move + "!");
        }
        if (p1.managerName != "NONE" && p1.managerName != p2.managerName && p1.managerInterferes == 1) {
            end.Pin(p1.managerName + " DISTRACTED " + Nick(2) + "!");
        }
    } else {
        const std::string move = p2.secondaryFinisher.Str();
        end.Pin(Nick(2) + " SCORED WITH THE " + move + " ON " + Nick(1) + "!");
        if (p2.secondaryFinisherSubmission) {
            end.Submission(Nick(1) + " SUBMITTED TO THE " + move + "!");
            if (!p1.tapsOut) end.Submission(Nick(1) + " PASSED OUT IN THE " + move + "!");
        }
        if (p2.weapon != "NONE") end.Pin(Nick(1) + " GOT NAILED WITH THE " + p2.weapon + "!");
    }
    AddCommentaryLine(end.line);
    AddCommentaryLine(end.submission ? "THE REFEREE CALLED FOR THE BELL!" : "THE REFEREE MADE THE THREE COUNT!");
}

void StreetfightFinish() {
    const int w = SinglesWinner();
    const int v = 3 - w;
    const MatchParticipant& winner = Who(w);
    const std::size_t column = winner.speed >= 8 ? kSpeedColumn : winner.technical >= 8 ? kTechnicalColumn : kBaseColumn;

    switch (game.gimmick) {
        case 1: {  // ladder
            const int r = 1 + Random(5);
            // A draw of 4 or 5 with a top-rope primary finisher tells that finisher off the
            // ladder; otherwise min(r, 4) maps a draw of 5 onto the fourth row.
            if (r >= 4 && winner.primaryFinisherTopRope) {
                AddCommentaryLine(Say(kLadderFinisherLine, w, v, winner.primaryFinisher));
            } else {
                AddCommentaryLine(Say(kLadderLines[static_cast<std::size_t>(std::min(r, 4) - 1)][column], w, v));
            }
            AddCommentaryLine("THE REFEREE MADE THE THREE COUNT!");
            break;
        }
        case 2: {  // first blood
            const int r = Random(80);
            // The first row whose lastDraw is at least r is told; r = 35 gives the flurry of
            // punches.
            for (const FirstBloodLine& row : kFirstBloodLines) {
                if (r <= row.lastDraw) {
                    AddCommentaryLine(Say(row.line, w, v));
                    break;
                }
            }
            AddCommentaryLine("THE REFEREE CALLED FOR THE BELL!");
            break;
        }
        case 3: {  // stretcher
            const int r = 1 + Random(3);
            AddCommentaryLine(Say(kStretcherLines[static_cast<std::size_t>(r - 1)][column], w, v));
            AddCommentaryLine(Nick(v) + " WAS STRETCHERED OUT OF THE ARENA!");
            break;
        }
        case 4: {  // cage: the cell, or the stairway of an "ECW"-based promotion
            const int r = 1 + Random(3);
            const auto& table = game.basedOn == "ECW" ? kStairwayLines : kCellLines;
            AddCommentaryLine(Say(table[static_cast<std::size_t>(r - 1)][column], w, v));
            AddCommentaryLine("THE REFEREE MADE THE THREE COUNT!");
            break;
        }
        default: {  // no gimmick
            // Bands of k: 0..80 primary, 81..120 secondary, 121..160 run-in, and above that the
            // streetfight blast. Match type 6, or a primary title at stake, draws from 0..159, so
            // it never gets the blast.
            const int k = game.matchType == 6 || game.primaryAtStake == 1 ? Random(160) : Random(300);
            if (k <= 80) {
                FinisherLine(kPrimaryFinisher, w, v);
            } else if (k <= 120) {
                FinisherLine(kSecondaryFinisher, w, v);
            } else if (k <= 160) {
                RunInFinish();
            } else {
                FinisherLine(kStreetfightBlast, w, v);
            }
            break;
        }
    }
    AddCommentaryLine(game.matchResult + " WINS THE MATCH!");
}

}  // namespace bn
