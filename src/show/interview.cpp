/*
 * Runs the in-ring interview segment. CastInterview takes the interviewee from the card and
 * searches the roster for his ally, a rival and the rival's ally, filling positions 1 to 4 of
 * matchParticipants. RunInterview may then drop either ally and frames the ring. InterviewBody
 * rolls a score per position that decides between a special promo and a brawl. The brawl and promo
 * routines choose line blocks by who is present, the commissioner's side and the scores, and
 * several end by calling MarkHurt. Absence is kept as an empty name, so a Drop makes Present false
 * for every later check.
 */
#include "show/interview.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "data/game_state.h"
#include "data/roster.h"
#include "kit/kit.h"
#include "match/participants.h"
#include "platform/platform.h"
#include "show/angle_frame.h"
#include "show/interview_lines.h"
#include "show/segments.h"

namespace bn {

namespace {

// These are the positions in both the cast array and matchParticipants; slot 0 of the cast holds
// the match type instead.
constexpr int kInterviewee = 1, kAlly = 2, kRival = 3, kRivalsAlly = 4;

MatchParticipant& P(int i) { return game.matchParticipants[static_cast<std::size_t>(i)]; }
bool Present(int i) { return !P(i).name.Empty(); }
bool Face(int i) { return P(i).disposition == "FACE"; }
bool HeelCommissioner() { return game.commissionerSide == "HEEL"; }
bool HasManager() { return P(kInterviewee).managerName != "NONE"; }
void Drop(int i) { P(i).name = ""; }

// The names every line of the interview may carry; the manager's words in
// the plural when he is a management team.
std::vector<LineMark> Marks() {
    const bool team = P(kInterviewee).managerCategory == 'T';
    auto form = [team](const char* one, const char* many) { return std::string(team ? many : one); };
    return {
        {"{IN}", P(kInterviewee).name.Str()},
        {"{IK}", P(kInterviewee).nickname.Str()},
        {"{IF}", P(kInterviewee).primaryFinisher.Str()},
        {"{MG}", P(kInterviewee).managerName.Str()},
        {"{AN}", P(kAlly).name.Str()},
        {"{AK}", P(kAlly).nickname.Str()},
        {"{RN}", P(kRival).name.Str()},
        {"{RK}", P(kRival).nickname.Str()},
        {"{RF}", P(kRival).primaryFinisher.Str()},
        {"{XN}", P(kRivalsAlly).name.Str()},
        {"{XK}", P(kRivalsAlly).nickname.Str()},
        {"{M}", game.commissioner.Str()},
        {"{FC}", game.faceCommentator.Str()},
        {"{I}", game.initials.Str()},
        {"{S}", game.titleNames[0].shortName.Str()},
        {"{TAKES}", form("TAKES", "TAKE")},
        {"{HAS}", form("HAS", "HAVE")},
        {"{WE}", form("I", "WE")},
        {"{MYMAN}", form("MY MAN", "OUR MAN")},
        {"{BACKS}", form("IS BACKING OFF", "ARE BACKING OFF")},
        {"{REALISED}", form("HE JUST REALISED", "THEY JUST REALISED")},
        {"{REACHES}", form("REACHES OUT", "REACH OUT")},
        {"{LOOKS}", form("LOOKS AT HIS MANAGER", "LOOKS AT HIS MANAGEMENT TEAM")},
    };
}

// The body of the interview, below the ring frame's labels: lines from y 170,
// every one but the last followed by a click.
struct Teller {
    SegmentBody body{170, 30};
    // Marks are read once, when the Teller is built. A Drop made afterwards changes the Present
    // checks but not the names already put into the marks.
    std::vector<LineMark> marks = Marks();
    // Say passes false and End passes true as PlayLines' last argument; every story closes with
    // one End.
    void Say(const InterviewLines& lines) { PlayLines(body, lines, marks, false); }
    void End(const InterviewLines& lines) { PlayLines(body, lines, marks, true); }
};

// The searches of the cast.
enum class Wanted { Ally, Rival, RivalsAlly };

bool OutOfTheSearch(const RosterEntry& row, int r, const std::array<std::int16_t, 7>& cast) {
    for (const Text<20>* out : {&game.injuredName, &game.onLeaveName, &game.hurtWrestler, &game.feudHero,
                                &game.feudVillain}) {
        if (row.name == *out) return true;
    }
    for (int i = kInterviewee; i <= kRivalsAlly; ++i) {
        // Cast slots hold roster row numbers. A row already cast, or one sharing a cast member's
        // name, is skipped, so no one fills two roles.
        const int word = cast[static_cast<std::size_t>(i)];
        if (word != NOBODY && (word == r || RowOf(word).name == row.name)) return true;
    }
    return false;
}

// Scans the roster in a direction a coin decides and keeps the last row that
// qualifies against the interviewee (his values with the push, the
// candidate's from his record); NOBODY when none does.
std::int16_t Search(const std::array<std::int16_t, 7>& cast, Wanted wanted) {
    // Loads the cast so far, so P() gives the interviewee and, for the rival's-ally search, the
    // rival already chosen.
    LoadParticipants(cast);
    const MatchParticipant me = P(kInterviewee);
    const Text<4> rivalSide = P(kRival).disposition;
    const bool upwards = Random(2) == 0;
    const int end = std::clamp<int>(game.rosterEnd, 1, kRosterRows + 1);
    std::int16_t found = NOBODY;
    // Every row is scanned and each fit overwrites found. Example: with end 5 and several fits,
    // upwards keeps the highest fitting row and downwards the lowest.
    for (int n = 1; n < end; ++n) {
        const int r = upwards ? n : end - n;
        const RosterEntry& row = game.roster[static_cast<std::size_t>(r)];
        if (OutOfTheSearch(row, r, cast)) continue;
        // Excluded rows are skipped before their record is read, so game.record ends up holding
        // the last row that was not excluded.
        ReadRecord(row.recordNumber);
        const WrestlerRecord& rec = game.record;
        const bool drawingWithin2 = std::abs(rec.drawingPower - me.drawingPower) <= 2;
        const int singles = rec.singlesRating + row.push;
        bool fits = false;
        if (wanted == Wanted::Ally) {
            // An ally must match exactly on singles. Example: an interviewee at 6 takes a record
            // of 5 with push 1, given equal disposition and status and drawing power within 2.
            fits = row.disposition == me.disposition && row.status == me.status && singles == me.singlesRating &&
                   drawingWithin2;
        } else {
            // A rival may differ by 1 in singles, so an interviewee at 6 takes 5, 6 or 7. The
            // rival's ally must also share the rival's disposition.
            fits = row.status == me.status && row.disposition != me.disposition && rec.stableName != me.stableName &&
                   drawingWithin2 && std::abs(singles - me.singlesRating) <= 1;
            if (wanted == Wanted::RivalsAlly) fits = fits && row.disposition == rivalSide;
        }
        if (fits) found = static_cast<std::int16_t>(r);
    }
    return found;
}

void HeelBrawl(const int (&s)[5]) {
    const HeelBrawlLines& t = kHeelBrawlLines;
    Teller tell;
    // The scores s[1]..s[4] belong to the interviewee, ally, rival and rival's ally in that order.
    const int power = P(kInterviewee).drawingPower;
    if (!Present(kRival)) {
        tell.End(power <= 6 ? t.quietExit : t.hostileExit);
        return;
    }
    tell.Say(t.rivalSquaresUp);
    if (!Present(kAlly)) {
        // The lower score loses. A rival below the interviewee is laid out and marked hurt with 2.
        // Equal scores send the brawl to the locker room, where the crowd cares only when the two
        // drawing powers sum above 15.
        if (s[3] < s[1]) {
            tell.End(t.rivalLaidOut);
            MarkHurt(P(kRival).name.View(), 2);
        } else if (s[1] < s[3]) {
            tell.Say(t.rivalFinishes);
            tell.End(P(kRival).drawingPower <= 6 ? t.mutedApplause : t.rousingOvation);
        } else {
            tell.Say(t.brawlToLockerRoom);
            tell.End(power + P(kRival).drawingPower <= 15 ? t.fansUninterested : t.fansCheer);
        }
        return;
    }
    tell.Say(t.allyBlindsides);
    if (!Present(kRivalsAlly)) {
        // The rival beats the two only when stronger than their exact average.
        if (2 * s[3] > s[1] + s[2]) {
            tell.End(t.rivalSendsThemPacking);
        } else {
            tell.End(t.rivalDestroyed);
            MarkHurt(P(kRival).name.View(), 3);
        }
        return;
    }
    tell.Say(t.rivalsAllyEvensScore);
    // Two on two is decided by summed scores; a tie ends in a standoff with no one hurt.
    const int heels = s[1] + s[2], others = s[3] + s[4];
    if (heels > others) {
        tell.End(t.heelsWinFourMan);
    } else if (others > heels) {
        tell.Say(t.opponentsRun);
        // The ovation depends on the interviewee's drawing power plus his ally's; a sum of 15 or
        // under gets mild applause.
        tell.End(power + P(kAlly).drawingPower <= 15 ? t.mildApplause : t.comradeOvation);
    } else {
        tell.End(t.fourManStandoff);
    }
}

void FaceBrawl(const int (&s)[5]) {
    const FaceBrawlLines& t = kFaceBrawlLines;
    Teller tell;
    const int power = P(kInterviewee).drawingPower;
    const std::string_view me = P(kInterviewee).name.View();
    if (!Present(kRival)) {
        tell.End(power <= 6 ? t.quietExit : t.ovationExit);
        return;
    }
    tell.Say(t.rivalAttacks);
    // Unlike the heel's brawl, the rival's ally is checked before the interviewee's own ally.
    if (!Present(kRivalsAlly)) {
        // One on one: an ally plays no part.
        if (s[3] < s[1]) {
            tell.Say(t.rivalDispatched);
            tell.End(power <= 7 ? t.mildApplause : t.chantingFans);
        } else if (s[1] < s[3]) {
            tell.End(t.intervieweeLaidOut);
            // A face who loses one on one is himself marked hurt, with 1.
            MarkHurt(me, 1);
        } else {
            tell.Say(t.foughtToLockerRoom);
            tell.End(power + P(kRival).drawingPower <= 15 ? t.fansBored : t.fansAppreciative);
        }
        return;
    }
    tell.Say(t.rivalsAllyJoins);
    if (!Present(kAlly)) {
        // He fights the two off only when stronger than their exact average.
        if (2 * s[1] > s[3] + s[4]) {
            tell.Say(t.attackersRun);
            tell.End(power <= 7 ? t.effortsIgnored : t.herosOvation);
        } else {
            tell.End(t.outgunned);
            MarkHurt(me, 3);
        }
        return;
    }
    tell.Say(t.allyMakesSave);
    // An equal sum goes to the referees and marks no one hurt.
    const int faces = s[1] + s[2], heels = s[3] + s[4];
    if (faces > heels) {
        tell.Say(t.saveSucceeds);
        tell.End(power + P(kAlly).drawingPower <= 15 ? t.crowdUnexcited : t.boomingOvation);
    } else if (heels > faces) {
        tell.End(t.saveTooLate);
    } else {
        tell.End(t.refereesBreakItUp);
    }
}

}  // namespace

// Forwards to RunInterview and adds nothing of its own.
void InterviewSegment() { RunInterview(); }

void RunInterview() {
    CastInterview();
    // Each ally is dropped when Random(10) gives 0; this happens after casting and before any line
    // is built.
    if (Random(10) == 0) Drop(kAlly);
    if (Random(10) == 0) Drop(kRivalsAlly);

    const MatchParticipant& me = P(kInterviewee);
    // The host is the manager when there is one, otherwise the commentator of the interviewee's
    // side. A BOTH interviewee already has a side from CastInterview.
    const Text<20>& host = HasManager()   ? me.managerName
                           : Face(kInterviewee) ? game.faceCommentator
                                                : game.heelCommentator;
    ClearWithBanner();
    SegmentHeading(me.name + " IS IN THE RING" + " WITH " + host + "...");
    // The frame is drawn before the body, and the crowd shifts by the interviewee's drawing power
    // only after the story has played.
    RingFrame(me.drawingPower);
    InterviewBody();
    ShiftCrowd(P(kInterviewee).drawingPower);
    EndSegment();
}

void CastInterview() {
    std::array<std::int16_t, 7> cast;
    cast.fill(NOBODY);
    cast[0] = game.matchType;
    cast[kInterviewee] = game.card.interviewee;
    // The searches run in this order, and each sees the earlier picks, which OutOfTheSearch keeps
    // from being chosen again. The rival's ally is sought only once a rival exists.
    cast[kAlly] = Search(cast, Wanted::Ally);
    cast[kRival] = Search(cast, Wanted::Rival);
    if (cast[kRival] != NOBODY) cast[kRivalsAlly] = Search(cast, Wanted::RivalsAlly);
    LoadParticipants(cast);

    // An interviewee who is both takes a side for the segment: against a face
    // rival the heel's, otherwise (a heel rival, or none) the face's.
    if (P(kInterviewee).disposition == "BOTH") {
        const char* side = Present(kRival) && Face(kRival) ? "HEEL" : "FACE";
        P(kInterviewee).disposition = side;
        // The ally slot is overwritten with the same side even when no ally was found.
        P(kAlly).disposition = side;
    }
}

void InterviewBody() {
    int s[5] = {0, 0, 0, 0, 0};
    // Each score is singles rating plus Random(3), and only the interviewee and ally lose
    // Random(2) when face. Absent positions still get a score, but the brawls read it only for
    // those present.
    for (int i = 1; i <= 4; ++i) s[i] = P(i).singlesRating + Random(3);
    if (Face(kInterviewee)) s[1] -= Random(2);
    if (Face(kAlly)) s[2] -= Random(2);
    const int c = Random(2);
    // A special promo needs drawing power of at least 8, a score of at least 8 after the face
    // deduction, a rival present and c of 1; otherwise the brawl plays with the same scores.
    if (P(kInterviewee).drawingPower >= 8 && s[1] >= 8 && Present(kRival) && c == 1) {
        SpecialPromo();
        return;
    }
    InterviewBrawl(s);
}

void InterviewBrawl(const int (&s)[5]) {
    // Only HEEL takes the heel brawl; any other disposition takes the face brawl.
    if (P(kInterviewee).disposition == "HEEL") {
        HeelBrawl(s);
    } else {
        FaceBrawl(s);
    }
}

void SpecialPromo() {
    if (Face(kInterviewee)) {
        CrowdPromo();
    } else if (P(kInterviewee).speaks == 0) {
        ScreenPromo();
    } else {
        HatePromo();
    }
}

void CrowdPromo() { PlayCrowdPromo(CrowdPromoVariant()); }
void ScreenPromo() { PlayScreenPromo(ScreenPromoVariant()); }
// Variants 1 to 9 when Random(9) gives 0..8; variant 9 falls to the default.
void HatePromo() { PlayHatePromo(1 + Random(9)); }

int CrowdPromoVariant() {
    // With Random(k) giving 0..k-1, a speaker rolls 1..10 and a non-speaker 4..10. Adding 2 for
    // takesBumps 1 lifts that to 3..12. So case 11 comes only from 9 + 2 and the default only from
    // 10 + 2, and a bump-taker never gets 1 or 2.
    int n = 1 + Random(10);
    if (P(kInterviewee).speaks == 0) n = 4 + Random(7);
    if (P(kInterviewee).takesBumps == 1) n += 2;
    return n;
}

// Without a manager only variants 1 and 2 can come up; with one, 7 falls to the default.
int ScreenPromoVariant() { return HasManager() ? 1 + Random(7) : 1 + Random(2); }

void PlayCrowdPromo(int n) {
    const CrowdPromoLines& t = kCrowdPromoLines;
    const std::string_view me = P(kInterviewee).name.View();
    // Read once, before any drop, so the cases using it decide by the rival's ally as cast, while
    // case 3 checks Present after its own coin.
    const bool rivalsAlly = Present(kRivalsAlly);
    if (n == 3) {
        // Only wrestlers who take insane bumps follow onto the sound stage.
        if (!HeelCommissioner() && (P(kAlly).takesBumps == 0 || P(kRival).takesBumps == 0)) Drop(kAlly);
    }
    // The Teller is built after case 3's drop, so its marks already leave a dropped ally out.
    Teller tell;
    switch (n) {
        case 1:
            tell.Say(t.frenzy);
            tell.Say(HasManager() && P(kInterviewee).managerInterferes == 1 ? t.managerShoves : t.nicknameShove);
            tell.End(t.showdown);
            break;
        case 2:
            tell.Say(t.callsRivalOut);
            if (!rivalsAlly) {
                tell.End(t.threatsExchanged);
            } else {
                tell.End(t.jumpedFromBehind);
                MarkHurt(me, 2);
            }
            break;
        case 3:
            if (!HeelCommissioner()) {
                tell.Say(t.hostage);
                if (!Present(kAlly)) {
                    tell.End(t.commissionerThrownOff);
                    break;
                }
                tell.Say(t.allyPullsHimClear);
                // A coin may remove the rival's ally. Without him the rival is thrown off; with
                // him the ally takes the fall. Either way that wrestler is marked hurt with 5.
                if (Random(2) == 0) Drop(kRivalsAlly);
                if (!Present(kRivalsAlly)) {
                    tell.End(t.rivalThrownOff);
                    MarkHurt(P(kRival).name.View(), 5);
                } else {
                    tell.End(t.allyTakesTheFall);
                    MarkHurt(P(kAlly).name.View(), 5);
                }
            } else {
                // Under a heel commissioner no one is marked hurt here unless the interviewee has
                // no ally.
                tell.Say(t.stageAmbush);
                if (!Present(kAlly)) {
                    tell.End(t.decimated);
                    MarkHurt(me, 5);
                    break;
                }
                tell.Say(t.allyToTheRescue);
                if (Random(2) == 0) Drop(kRivalsAlly);
                tell.End(Present(kRivalsAlly) ? t.kneeClipped : t.commissionerLaidOut);
            }
            break;
        case 4:
            tell.Say(t.answersBoasts);
            tell.End(HasManager() ? t.managerAnswers : t.answersHimself);
            break;
        case 5:
        case 10: {
            // Cases 5 and 10 tell the same story, in the commissioner's version under a heel
            // commissioner and the rival's otherwise.
            const bool heel = HeelCommissioner();
            tell.Say(heel ? t.lightsCommissioner : t.lightsRival);
            if (rivalsAlly) {
                tell.End(heel ? t.trashCanBeating : t.doubleTeamInTheDark);
                MarkHurt(me, 5);
                break;
            }
            tell.Say(heel ? t.fromUnderTheRing : t.lowBlow);
            // With no rival's ally, a coin decides whether the interviewee's ally is still there;
            // left alone, the interviewee is marked hurt with 5.
            if (Random(2) == 0) Drop(kAlly);
            if (!Present(kAlly)) {
                tell.End(heel ? t.chairAttack : t.horrificAct);
                MarkHurt(me, 5);
            } else {
                tell.End(heel ? t.vanished : t.lightsTrick);
            }
            break;
        }
        case 6:
        case 7:
            tell.Say(t.bigScreen);
            if (rivalsAlly) {
                tell.End(t.baseballBat);
                MarkHurt(me, 5);
            } else {
                tell.End(Present(kAlly) ? t.allyOnScreen : t.mysteriousTwist);
            }
            break;
        case 8:
            tell.Say(t.award);
            if (!rivalsAlly) {
                tell.End(t.trophySmashed);
                MarkHurt(me, 2);
                break;
            }
            tell.Say(t.bothArrive);
            // The ally stays away when Random(5) gives 0.
            if (Random(5) == 0) Drop(kAlly);
            if (!Present(kAlly)) {
                tell.End(t.trophyBustsHimOpen);
                MarkHurt(me, 2);
            } else {
                tell.End(t.slugfest);
            }
            break;
        case 9:
            tell.Say(t.aisleChallenge);
            if (!rivalsAlly) {
                tell.End(t.lockerRoomSeparates);
            } else {
                // The clipped knee keeps him out of the match that follows and
                // the next one.
                tell.End(t.setUp);
                MarkHurt(me, 2);
            }
            break;
        case 11:
            // Reached only by bump-takers, as traced at the variant roll.
            tell.End(t.throughFourTables);
            MarkHurt(me, 5);
            break;
        default:
            tell.End(t.twentyFootFall);
            MarkHurt(me, 5);
            break;
    }
}

void PlayScreenPromo(int n) {
    const ScreenPromoLines& t = kScreenPromoLines;
    const bool heel = HeelCommissioner();
    Teller tell;
    // The variants are the non-speaking heel's screen promo; only an interviewee with a manager
    // can draw 3 to 7.
    switch (n) {
        case 1:
            tell.Say(t.pointsToScreen);
            tell.End(Present(kAlly) ? t.allyOnScreen : t.posterBurns);
            break;
        case 2: tell.End(t.headToHead); break;
        case 3: tell.End(t.obliteration); break;
        case 4: tell.End(t.wontSurvive); break;
        case 5: tell.End(heel ? t.extermination : t.takeover); break;
        case 6:
            // Under a heel commissioner, variant 6 is only the cornering, and no one is marked
            // hurt.
            if (heel) {
                tell.End(t.commissionerCornered);
                break;
            }
            tell.Say(t.callsRivalOut);
            if (!Present(kAlly)) {
                tell.End(t.pummeling);
                // The rival is marked hurt with 1 when no ally is present and with 2 after the
                // front-row chair; the four-man brawl marks no one.
                MarkHurt(P(kRival).name.View(), 1);
            } else if (!Present(kRivalsAlly)) {
                tell.End(t.frontRowChair);
                MarkHurt(P(kRival).name.View(), 2);
            } else {
                tell.End(t.fourMenBrawl);
            }
            break;
        default: tell.End(heel ? t.alliedWithCommish : t.demandsFiring); break;
    }
}

void PlayHatePromo(int n) {
    const HatePromoLines& t = kHatePromoLines;
    const bool heel = HeelCommissioner();
    Teller tell;
    switch (n) {
        case 1:
            tell.Say(t.hated);
            tell.End(HasManager() ? t.managersLastWord : t.ownLastWord);
            break;
        case 2: tell.End(t.realChampion); break;
        case 3:
        case 4:
            if (!heel) {
                tell.End(t.takeover);
            } else {
                // Under a heel commissioner, 3 and 4 tell different stories; a face commissioner
                // plays takeover for both.
                tell.End(n == 3 ? t.extermination : t.commissionerCornered);
            }
            break;
        case 5:
        case 6:
            tell.Say(t.callsRivalOut);
            if (!Present(kAlly)) {
                // The fireball, played when no ally is present, marks the rival hurt with 5.
                tell.End(t.fireball);
                MarkHurt(P(kRival).name.View(), 5);
            } else {
                tell.End(Present(kRivalsAlly) ? t.fourManBrawl : t.frontRowChair);
            }
            break;
        case 7: tell.End(t.fansEnraged); break;
        case 8:
            tell.Say(t.dare);
            if (!Present(kAlly)) {
                tell.End(t.lockerRoomSeparates);
                break;
            }
            tell.Say(t.allyBombsDown);
            if (Present(kRivalsAlly)) {
                tell.End(t.chairSave);
            } else {
                tell.End(t.leftForDead);
                // The rival is marked hurt only when no rival's ally arrives to make the chair
                // save.
                MarkHurt(P(kRival).name.View(), 5);
            }
            break;
        default: tell.End(heel ? t.twoPowerfulEnemies : t.byTheThroat); break;
    }
}

}  // namespace bn
