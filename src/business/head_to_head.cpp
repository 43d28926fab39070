/*
 * Shows the weekly ratings battle between the WWF and WCW shows, and only for those two
 * promotions. RivalRating mirrors our rating around 6.2. headToHeadState ('W' when we won the last
 * week, 'C' when the rival did), together with headToHeadStreak, keeps the run of weeks in a row.
 */
#include "business/head_to_head.h"

#include <string>

#include "business/statistics.h"
#include "data/game_state.h"
#include "kit/kit.h"

namespace bn {

double RivalRating(double v) {
    // Mirrored around 6.2, so 7.0 gives 5.4. A tie, which only happens at 6.2, moves to 6.7;
    // results above 7.8 are capped, and results below 2.0 become 2.2, so 11.0 gives 2.2.
    double r = 6.2 - (v - 6.2);
    if (r == v) r += 0.5;
    if (r > 7.8) r = 7.8;
    if (r < 2.0) r = 2.2;
    return r;
}

void TvHeadToHead(double v) {
    std::string rival, rivalShow;
    if (game.promotionCode == "WWF") {
        rival = "WCW";
        rivalShow = "WCW : MONDAY NITRO";
    } else if (game.promotionCode == "WCW") {
        rival = "WWF";
        rivalShow = "WWF : RAW IS WAR";
    } else {
        // Any other promotion skips the screen and leaves the streak untouched.
        return;
    }

    ClearWithBanner();
    DrawLargeText(320, 70, kLightRed, kRed, "HEAD TO HEAD");
    DrawText(320, 150, kLightBlue, kBlue, game.initials + " : " + game.tvShow1);
    DrawText(320, 180, kLightGreen, kGreen, FormatRate(v));
    DrawText(320, 230, kLightBlue, kBlue, rivalShow);
    const double r = RivalRating(v);
    DrawText(320, 260, kLightGreen, kGreen, FormatRate(r));

    const std::string us = game.initials.Str();
    // Taken before the streak changes, so a broken streak is told with its old length.
    const std::string streak = std::to_string(game.headToHeadStreak);
    std::string message;
    if (v > r) {
        if (game.headToHeadState == 'W') {
            ++game.headToHeadStreak;
            message = us + " INCREASES ITS WINNING STREAK TO " + std::to_string(game.headToHeadStreak) + " WEEKS!";
        } else {
            message = game.headToHeadState == 'C' ? us + " BREAKS " + rival + "'S " + streak + " WEEK WINNING STREAK!"
                                                  : us + " WIN THE HEAD TO HEAD!";
            game.headToHeadStreak = 1;
        }
        game.headToHeadState = 'W';
    } else {
        if (game.headToHeadState == 'C') {
            ++game.headToHeadStreak;
            message = rival + " TAKE THEIR WINNING STREAK TO " + std::to_string(game.headToHeadStreak) + " WEEKS!";
        } else {
            message = game.headToHeadState == 'W' ? rival + " BREAKS " + us + "'S " + streak + " WEEK WINNING STREAK!"
                                                  : rival + " WIN THE HEAD TO HEAD BATTLE!";
            game.headToHeadStreak = 1;
        }
        game.headToHeadState = 'C';
    }
    DrawSmallText(320, 350, kLightRed, kRed, message);
    WaitForNext("NEXT");
}

}  // namespace bn
