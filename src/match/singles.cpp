/*
 * Writes the opening account of a singles match: a dominance roll, independent of the result,
 * picks who controls early on, then a squash pair or lines chosen by style follow.
 */
#include <algorithm>

#include "data/game_state.h"
#include "match/lines.h"
#include "match/match_screen.h"
#include "match/narrate.h"
#include "platform/platform.h"

namespace bn {

namespace {

// Clamps to 1..10, then shifts to 0-based, so style 0 reads row 0 and style 12 reads row 9.
std::size_t StyleIndex(int style) { return static_cast<std::size_t>(std::clamp(style, 1, 10) - 1); }

}  // namespace

void SinglesAccount() {
    // Dominance roll: who controls the early stages, whatever the result.
    do {
        game.sideScoreA = static_cast<std::int16_t>(Who(1).singlesRating + Random(6));
        game.sideScoreB = static_cast<std::int16_t>(Who(2).singlesRating + Random(6));
    } while (game.sideScoreA == game.sideScoreB);
    const int d = game.sideScoreA > game.sideScoreB ? 1 : 2;
    const int o = 3 - d;

    // A gap above 4 is a squash: rating 9 against 4 qualifies, against 5 it does not. The fixed
    // time replaces the one from MakeMatchTime.
    if (Who(o).singlesRating < Who(d).singlesRating - 4) {
        AddCommentaryLine(Who(d).nickname + " OBLITERATED HIS OPPONENT EARLY ON!");
        AddCommentaryLine(Who(o).nickname + " WAS DESTROYED FOR THE ENTIRE MATCH!");
        game.matchTime = "04:23";
        return;
    }
    const std::size_t styleD = StyleIndex(Who(d).style);
    const std::size_t styleO = StyleIndex(Who(o).style);
    AddCommentaryLine(Say(kEarlyLines[styleD][static_cast<std::size_t>(Random(3))], d, o));
    AddCommentaryLine(Say(kComebackLines[styleD][styleO], d, o));
}

}  // namespace bn
