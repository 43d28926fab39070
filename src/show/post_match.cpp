/*
 * Plays the two aftermath segments that can follow a match, each framed by the first participant's
 * drawing power around a randomly drawn variant. The aftermath compares the two sides' singles
 * ratings plus a random bonus, picks a variant's lines and fills their markers from
 * game.matchParticipants. One celebration variant rewrites the primary title's holder and history,
 * and two tag variants mark a face wrestler hurt.
 */
#include "show/post_match.h"

#include "data/game_state.h"
#include "data/history.h"
#include "kit/kit.h"
#include "match/participants.h"
#include "platform/platform.h"
#include "show/angle_frame.h"
#include "show/segment_lines.h"

namespace bn {

namespace {

// Reads a cast position directly; only positions 1 to 4 are used in this file.
const MatchParticipant& P(int i) { return game.matchParticipants[static_cast<std::size_t>(i)]; }

}  // namespace

void CelebrationSegment() {
    ClearWithBanner();
    SegmentHeading(P(1).name + " IS IN THE RING CELEBRATING HIS WIN");
    RingFrame(P(1).drawingPower);
    CelebrationAftermath();
    ShiftCrowd(P(1).drawingPower);
    EndSegment();
}

void CelebrationAftermath() {
    const CelebrationLines& t = kCelebrationLines;
    SegmentBody body{170, 30};
    // Ties go to the challenger: with c1 = 7 and c2 = 7, c2 < c1 fails and challengerWinsExchange
    // plays.
    const int c1 = P(1).singlesRating + Random(3);
    const int c2 = P(2).singlesRating + Random(3);
    // Any side other than exactly "HEEL" gets the face variants.
    const bool heel = game.commissionerSide == "HEEL";
    const std::initializer_list<LineMark> marks = {
        {"{CN}", P(1).name.Str()},
        {"{CF}", P(1).primaryFinisher.Str()},
        {"{C}", P(1).nickname.Str()},
        {"{RN}", P(2).name.Str()},
        {"{RF}", P(2).primaryFinisher.Str()},
        {"{R}", P(2).nickname.Str()},
        {"{M}", game.commissioner.Str()},
        {"{I}", game.initials.Str()},
        {"{S}", game.titleNames[0].shortName.Str()},
    };
    // Any draw above 6 falls to the default, which holds variant 7.
    switch (1 + Random(7)) {
        case 1:
        case 2:
            PlayLines(body, t.challengerAttacks, marks, false);
            PlayLines(body, c2 < c1 ? t.championWinsExchange : t.challengerWinsExchange, marks, true);
            break;
        case 3: PlayLines(body, t.beltThief, marks, true); break;
        case 4: PlayLines(body, t.chaseUpTheAisle, marks, true); break;
        case 5: PlayLines(body, heel ? t.commissionerSetUp : t.commissionerPresents, marks, true); break;
        case 6:
            if (!heel) {
                PlayLines(body, t.ovation, marks, true);
                break;
            }
            PlayLines(body, t.championStripped, marks, true);
            // The heel commissioner hands the title to the challenger.
            PushFormerChampion(game.primaryChampion + " (STRIPPED)", kPrimaryHistory);
            game.primaryChampion = P(2).name;
            // Only game.participants entries 1 and 2 are checked. The first whose roster name
            // equals the new champion gains a primary title, and if neither matches, no count
            // changes.
            for (int i = 1; i <= 2; ++i) {
                RosterEntry& row = RowOf(game.participants[static_cast<std::size_t>(i)]);
                if (row.name == game.primaryChampion) {
                    row.primaryTitles = static_cast<std::int16_t>(row.primaryTitles + 1);
                    break;
                }
            }
            break;
        default: PlayLines(body, heel ? t.championArrested : t.beltShots, marks, true); break;
    }
}

void TagAttackSegment() {
    ClearWithBanner();
    SegmentHeading("THE TWO TEAMS ARE STILL IN THE RING.");
    RingFrame(P(1).drawingPower);
    TagAttackAftermath();
    ShiftCrowd(P(1).drawingPower);
    EndSegment();
}

void TagAttackAftermath() {
    const TagAttackLines& t = kTagAttackLines;
    SegmentBody body{170, 30};
    // As in the celebration, ties favour the faces: a = 12 and b = 12 give facesFightBack.
    const int a = P(1).singlesRating + P(2).singlesRating + Random(5);
    const int b = P(3).singlesRating + P(4).singlesRating + Random(5);
    const std::initializer_list<LineMark> marks = {
        {"{A}", P(1).teamName.Str()}, {"{B}", P(3).teamName.Str()}, {"{1}", P(1).nickname.Str()},
        {"{2}", P(2).nickname.Str()}, {"{3}", P(3).nickname.Str()}, {"{4}", P(4).nickname.Str()},
    };
    switch (1 + Random(7)) {
        case 1:
        case 2:
            PlayLines(body, t.beatingGoesOn, marks, false);
            PlayLines(body, b < a ? t.heelsStayOnTop : t.facesFightBack, marks, true);
            break;
        case 3: PlayLines(body, t.tableSpot, marks, true); break;
        case 4:
            PlayLines(body, t.handcuffs, marks, true);
            // Position 3 is the wrestler the handcuffs lines beat down while position 4 is cuffed.
            MarkHurt(P(3).name.View(), 4);
            break;
        case 5: PlayLines(body, t.trashCans, marks, true); break;
        case 6:
            PlayLines(body, t.spikePowerbomb, marks, true);
            MarkHurt(P(4).name.View(), 2);
            break;
        default:
            PlayLines(body, t.weaponsBrought, marks, false);
            PlayLines(body, b < a ? t.weaponsHeelsWin : t.weaponsBrawl, marks, true);
            break;
    }
}

}  // namespace bn
