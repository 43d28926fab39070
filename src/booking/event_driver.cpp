/*
 * Runs a booked card slot by slot. RunEvent copies each slot's type and six participant rows from
 * game.card into game.matchType and game.participants. RunMatch then plays the segments due, loads
 * the participants, adds their drawing power, resets the per-match stakes, hands the match to the
 * runner of its type and checks the post-match segments. matchNumber starts at the event's first
 * slot and is advanced as each match runs, so reaching 6 marks the main event as done and triggers
 * the statistics; the year end and housekeeping follow the loop.
 */
#include "booking/event_driver.h"

#include <cmath>

#include "data/match_types.h"
#include "business/housekeeping.h"
#include "business/statistics.h"
#include "data/game_state.h"
#include "match/participants.h"
#include "match/runners.h"
#include "records/year_end.h"
#include "platform/platform.h"
#include "show/announce.h"
#include "show/injury_replacement.h"
#include "show/opening_act.h"
#include "show/post_match.h"
#include "show/segments.h"

namespace bn {

namespace {

const MatchParticipant& P(int i) { return game.matchParticipants[static_cast<std::size_t>(i)]; }

// Whether the wrestler hurt in a segment stands in this match.
bool HurtWrestlerInMatch() {
    const int t = game.matchType;
    auto is = [](int i) { return P(i).name == game.hurtWrestler; };
    if (is(1) || is(2) || is(5) || is(6)) return true;
    const bool three = t == TAG_TEAM || t == SINGLES_TRIANGLE || t == TAG_TEAM_STREETFIGHT || t == VACANT_TAG_TITLES ||
                       t == SIX_MAN_TAG || t == THREE_WAY_TAG || t == TRIPLE_THREAT;
    const bool four = t == TAG_TEAM || t == TAG_TEAM_STREETFIGHT || t == VACANT_TAG_TITLES || t == SIX_MAN_TAG ||
                      t == THREE_WAY_TAG;
    return (three && is(3)) || (four && is(4));
}

void FeudChapter() {
    // No chapter is played when the main event is a random gimmick or when there is no feud hero.
    if (game.card.Word(35) == RANDOM_GIMMICK || game.feudHero.Empty()) return;
    const int story = game.feudStory;
    // Chapters fall before matches 0, 3 and 5 of a pay-per-view and before matches 2, 3 and 5 of a
    // TV show.
    if (game.eventKind == 1) {
        if (game.matchNumber == 0) FeudChapterPpv1(story);
        if (game.matchNumber == 3) FeudChapterPpv2(story);
        if (game.matchNumber == 5) FeudChapterPpv3(story);
    } else {
        if (game.matchNumber == 2) FeudChapterTv1(story);
        if (game.matchNumber == 3) FeudChapterTv2(story);
        if (game.matchNumber == 5) FeudChapterTv3(story);
    }
}

void Dispatch() {
    switch (game.matchType) {
        case SINGLES: case SINGLES_STREETFIGHT: SinglesRunner(); break;
        case TAG_TEAM: case TAG_TEAM_STREETFIGHT: TagRunner(); break;
        case SINGLES_TRIANGLE: case TRIPLE_THREAT: TripleThreatRunner(); break;
        case TOURNAMENT: TournamentRunner(); break;
        case SIX_MAN_TAG: SixManRunner(); break;
        case BATTLE_ROYAL: BattleRoyalRunner(); break;
        case THREE_WAY_TAG: ThreeWayTagRunner(); break;
        case HANDICAP_ONE_ON_TWO: case HANDICAP_TWO_ON_THREE: HandicapRunner(game.matchType); break;
        default:
            // A slot no runner takes (a damaged card) still counts as run, so
            // the event reaches its end.
            ++game.matchNumber;
            break;
    }
}

void PostMatchSegments() {
    if (CelebrationDue()) CelebrationSegment();
    if (TagAttackDue()) TagAttackSegment();
}

}  // namespace

bool CelebrationDue() {
    // matchNumber 6 means the main event has just been counted, so this can only hold after it.
    return game.matchNumber == 6 && game.gimmick == 0 && game.matchResult == P(1).name && game.primaryAtStake == 1 &&
           game.primaryChampion == P(1).name && P(1).disposition == "FACE" && P(2).disposition != "FACE" &&
           game.titleCannotChange == 0 && (game.matchType == SINGLES || game.matchType == SINGLES_STREETFIGHT);
}

bool TagAttackDue() {
    return (game.matchType == TAG_TEAM || game.matchType == TAG_TEAM_STREETFIGHT) &&
           game.matchResult == P(1).teamName && P(1).disposition != "FACE" && P(2).disposition != "FACE" &&
           P(3).disposition == "FACE" && P(4).disposition == "FACE" && game.hurtWrestler == " " &&
           game.titleCannotChange == 0;
}

void RunMatch() {
    // The post-decrement compares the count before it drops, so the hurt wrestler is cleared as
    // the count goes from 1 to 0. The value " " is what TagAttackDue reads as nobody hurt.
    if (game.hurtCountdown-- == 1) game.hurtWrestler = " ";

    const Text<20>& interviewee = RowOf(game.card.interviewee).name;
    // The interview comes before match 1 of a pay-per-view or match 3 of a TV show, unless the
    // interviewee is hurt or in the feud.
    if (interviewee != game.hurtWrestler && interviewee != game.feudHero && interviewee != game.feudVillain &&
        ((game.eventKind == 1 && game.matchNumber == 1) || (game.eventKind != 1 && game.matchNumber == 3))) {
        InterviewSegment();
    }
    FeudChapter();

    // A battle royal loads nobody, and all six of its positions are NOBODY, so it adds no drawing
    // power.
    if (game.matchType != BATTLE_ROYAL) {
        LoadParticipants(game.participants);
        game.drawingPowerSum += P(1).drawingPower;
        ++game.drawingPowerCount;
    }
    for (int i = 2; i <= 6; ++i) {
        if (game.participants[static_cast<std::size_t>(i)] == NOBODY) continue;
        game.drawingPowerSum += P(i).drawingPower;
        ++game.drawingPowerCount;
    }
    if (game.matchType != BATTLE_ROYAL && HurtWrestlerInMatch()) AlterMatch();

    // Cleared for every match; CelebrationDue needs it still 0 after the match.
    game.gimmick = 0;
    if (game.matchType == RANDOM_GIMMICK) {
        // A random gimmick match is run as a singles streetfight.
        game.matchType = SINGLES_STREETFIGHT;
        AnnounceGimmick();
    }

    SetTextJustify(HJustify::Left, VJustify::Top);
    game.messageLine = "";
    // The stakes are cleared so each runner sets its own; the post-match checks read them
    // afterwards.
    game.primaryAtStake = 0;
    game.secondaryAtStake = 0;
    game.tagAtStake = 0;
    game.tertiaryAtStake = 0;
    game.titleCannotChange = 0;
    game.nextCommentaryLine = 1;

    Dispatch();
    PostMatchSegments();
}

void RunEvent() {
    AnnounceCard();
    const bool ppv = game.eventKind == 1;
    game.matchNumber = ppv ? 0 : 2;
    for (int slot = ppv ? 0 : 2; slot <= 5; ++slot) {
        const MatchSlot& s = game.card.slots[static_cast<std::size_t>(slot)];
        // words[0] is the type and words[1..6] are the positions, as BookSlot left them.
        game.matchType = s.words[0];
        for (int i = 1; i <= 6; ++i) game.participants[static_cast<std::size_t>(i)] = s.words[static_cast<std::size_t>(i)];
        if (ppv && slot == 0) {
            const long m = std::lround(game.month);
            if (m >= 1 && m <= 12 && game.monthlyEvents[static_cast<std::size_t>(m)].name == "WRESTLEMANIA") {
                OpeningAct();
            }
        }
        RunMatch();
        if (game.matchNumber == 6) {
            game.matchType = 0;
            FinalStatistics();
            // The event's money is all in, its news' charges too.
            CloseLedgerEvent();
        }
    }
    if (game.yearEndDue == 1) YearEndReview();
    // Cleared whether or not the review ran, so it is not repeated at the next event.
    game.yearEndDue = 0;
    EndOfEventHousekeeping();
}

}  // namespace bn
