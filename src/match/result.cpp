/*
 * Decides the outcome of the match being run from the participants' ratings plus random rolls, and
 * books it into their roster rows. DecideResult computes side totals into game.sideScoreA and
 * sideScoreB and compares them by match type. The record helpers adjust wins, losses, draws and
 * year points through RowOf, so an unused position lands on a blank row. The scores are left in
 * place because RateDecideAndNarrate reads them afterwards to turn the returned name into side 1
 * or 2.
 */
#include "match/result.h"

#include "data/match_types.h"
#include "data/game_state.h"
#include "match/participants.h"
#include "platform/platform.h"

namespace bn {

namespace {

const MatchParticipant& P(int i) { return game.matchParticipants[static_cast<std::size_t>(i)]; }
RosterEntry& Row(int i) { return RowOf(game.participants[static_cast<std::size_t>(i)]); }

std::int16_t Add(std::int16_t a, int b) { return static_cast<std::int16_t>(a + b); }

// A win is worth 10 year points and a loss costs 5; the draw helpers below give 5 to every drawn
// participant.
void SinglesWin(int w, int l) {
    Row(w).singlesWins = Add(Row(w).singlesWins, 1);
    Row(w).yearPoints = Add(Row(w).yearPoints, 10);
    Row(l).yearPoints = Add(Row(l).yearPoints, -5);
    Row(l).singlesLosses = Add(Row(l).singlesLosses, 1);
}
void TagWin(int w, int l) {
    RecordTagWin(game.participants[static_cast<std::size_t>(w)], game.participants[static_cast<std::size_t>(l)]);
}
void WinsTag(int i) {
    Row(i).tagWins = Add(Row(i).tagWins, 1);
    Row(i).yearPoints = Add(Row(i).yearPoints, 10);
}
void LosesTag(int i) {
    Row(i).yearPoints = Add(Row(i).yearPoints, -5);
    Row(i).tagLosses = Add(Row(i).tagLosses, 1);
}
void SinglesDraw(int i) {
    Row(i).singlesDraws = Add(Row(i).singlesDraws, 1);
    Row(i).yearPoints = Add(Row(i).yearPoints, 5);
}
void TagDraw(int i) {
    Row(i).tagDraws = Add(Row(i).tagDraws, 1);
    Row(i).yearPoints = Add(Row(i).yearPoints, 5);
}

// True only for a mixed pair; two faces, two heels or any other disposition gives no penalty.
bool FaceHeel(int a, int b) {
    const auto& x = P(a).disposition;
    const auto& y = P(b).disposition;
    return (x == "FACE" && y == "HEEL") || (x == "HEEL" && y == "FACE");
}

void DrawSingles() {
    game.sideScoreA = static_cast<std::int16_t>(P(1).singlesRating + P(1).status + Random(4));
    game.sideScoreB = static_cast<std::int16_t>(P(2).singlesRating + P(2).status + Random(4));
}
void DrawTag() {
    game.sideScoreA = static_cast<std::int16_t>(P(1).tagRating + P(2).tagRating + Random(5));
    game.sideScoreB = static_cast<std::int16_t>(P(3).tagRating + P(4).tagRating + Random(5));
}

}  // namespace

void RecordTagWin(int winnerRow, int loserRow) {
    RosterEntry& w = RowOf(winnerRow);
    w.tagWins = Add(w.tagWins, 1);
    w.yearPoints = Add(w.yearPoints, 10);
    RosterEntry& l = RowOf(loserRow);
    l.yearPoints = Add(l.yearPoints, -5);
    l.tagLosses = Add(l.tagLosses, 1);
}

// Used only by the tag team branches of DecideResult. Positions 1-2 and 3-4 are the two sides, so
// a mixed side loses 5 before the scores are compared.
void DispositionPenalty() {
    if (FaceHeel(1, 2)) game.sideScoreA = Add(game.sideScoreA, -5);
    if (FaceHeel(3, 4)) game.sideScoreB = Add(game.sideScoreB, -5);
}

std::string DecideResult() {
    auto& a = game.sideScoreA;
    auto& b = game.sideScoreB;
    switch (game.matchType) {
        case SINGLES: {
            DrawSingles();
            // A tie gets a second chance only when this roll is 1: both sides add another roll,
            // which may or may not break it. A tie that survives is a draw.
            const int k = Random(3);
            if (a == b && k == 1) {
                a = Add(a, Random(4));
                b = Add(b, Random(4));
            }
            if (a == b) {
                SinglesDraw(1);
                SinglesDraw(2);
                return "DRAW";
            }
            // Only distinct scores reach here; the redraw loop below is skipped for plain singles,
            // so only the comparison runs.
            [[fallthrough]];
        }
        case SINGLES_STREETFIGHT:
        case TOURNAMENT:
            // Streetfights and tournament matches redraw until the scores differ, so they never
            // return DRAW.
            if (game.matchType != SINGLES) {
                do DrawSingles();
                while (a == b);
            }
            if (a > b) {
                SinglesWin(1, 2);
                return P(1).name.Str();
            }
            SinglesWin(2, 1);
            return P(2).name.Str();
        case TAG_TEAM:
        case TAG_TEAM_STREETFIGHT:
        case VACANT_TAG_TITLES:
            // Only the plain tag match can draw. Streetfight and vacant-belts matches redraw,
            // penalty included, until a side wins.
            if (game.matchType == TAG_TEAM) {
                DrawTag();
                DispositionPenalty();
                if (a == b) {
                    for (int i = 1; i <= 4; ++i) TagDraw(i);
                    return "DRAW";
                }
            } else {
                do {
                    DrawTag();
                    DispositionPenalty();
                } while (a == b);
            }
            if (a > b) {
                // Each winner is credited against the loser in the matching position of the other
                // side (1 over 3, 2 over 4), so all four rows change.
                TagWin(1, 3);
                TagWin(2, 4);
                return P(1).teamName.Str();
            }
            TagWin(3, 1);
            TagWin(4, 2);
            return P(3).teamName.Str();
        case SIX_MAN_TAG:
            a = static_cast<std::int16_t>(P(1).tagRating + P(2).tagRating + P(3).tagRating + Random(5));
            b = static_cast<std::int16_t>(P(4).tagRating + P(5).tagRating + P(6).tagRating + Random(5));
            if (a == b) {
                for (int i = 1; i <= 6; ++i) TagDraw(i);
                return "DRAW";
            }
            if (a > b) {
                for (int i = 1; i <= 3; ++i) TagWin(i, i + 3);
                return P(1).teamName.Str();
            }
            for (int i = 1; i <= 3; ++i) TagWin(i + 3, i);
            return P(4).teamName.Str();
        case HANDICAP_ONE_ON_TWO:
            // The single counts his singles rating twice, less 3. With singlesRating 5 against tag
            // ratings 3 and 4, both sides start from 7 before their rolls.
            a = static_cast<std::int16_t>(2 * P(1).singlesRating + Random(4) - 3);
            b = static_cast<std::int16_t>(P(2).tagRating + P(3).tagRating + Random(4));
            if (a == b) {
                SinglesDraw(1);
                TagDraw(2);
                TagDraw(3);
                return "DRAW";
            }
            if (a > b) {
                WinsTag(1);
                LosesTag(2);
                LosesTag(3);
                return P(1).name.Str();
            }
            WinsTag(2);
            WinsTag(3);
            LosesTag(1);
            return P(2).teamName.Str();
        case HANDICAP_TWO_ON_THREE:
            a = static_cast<std::int16_t>(P(1).tagRating + P(2).tagRating + P(1).singlesRating + Random(5));
            b = static_cast<std::int16_t>(P(3).tagRating + P(4).tagRating + P(5).tagRating + Random(5));
            if (a == b) {
                for (int i = 1; i <= 5; ++i) TagDraw(i);
                return "DRAW";
            }
            if (a > b) {
                // Positions 1 and 2 beat 4 and 5 in pairs. Position 3 has no opponent in the
                // pairing, so it gets a bare tag loss, or a bare tag win when the trio wins.
                TagWin(1, 4);
                TagWin(2, 5);
                LosesTag(3);
                return P(1).teamName.Str();
            }
            TagWin(4, 1);
            TagWin(5, 2);
            WinsTag(3);
            return P(4).teamName.Str();
        // Types not handled here change no records, and the caller sees side 0.
        default:
            return "DRAW";
    }
}

}  // namespace bn
