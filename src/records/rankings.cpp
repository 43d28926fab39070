/*
 * Draws the year's top fifteen from the ranking list that BuildRankingList has just filled, with
 * shadowed vertical side titles. It then names the wrestler of the year and waits for NEXT. Odd
 * ranks and even ranks each run down their own sequence of lines, 40 apart, and unranked entries
 * leave no gap.
 */
#include "records/rankings.h"

#include <string>

#include "data/game_state.h"
#include "data/roster.h"
#include "kit/kit.h"

namespace bn {

void RankingsScreen() {
    BuildRankingList();
    ClearDevice();

    // The side titles read upwards, each drawn twice for its shadow.
    SetTextJustify(HJustify::Centre, VJustify::Centre);
    SetTextStyle(TextDirection::Vertical, 3);
    // yearIndex counts completed years, so the year being played is one more.
    const std::string year = "FOR YEAR " + std::to_string(game.yearIndex + 1);
    const std::string top = game.initials + " TOP 15";
    SetColour(kBlue);
    OutTextXY(60, 200, year);
    SetColour(kLightBlue);
    OutTextXY(63, 197, year);
    SetColour(kRed);
    OutTextXY(30, 200, top);
    SetColour(kLightRed);
    OutTextXY(33, 197, top);
    SetTextStyle(TextDirection::Horizontal, 1);
    DrawText(320, 20, kLightGreen, kGreen, "BRUISER NATION --- 4400");

    const int leader = game.rankingCount > 0 ? game.rankingScores[0] : 0;
    // A leader of 0 shows only this message and skips the list; a leader of -100 shows it too, yet
    // the list still runs and skips every -100 entry.
    if (leader == -100 || leader == 0) DrawSmallText(320, 180, kLightBlue, kBlue, "NOBODY HAS WRESTLED YET!");
    if (leader != 0) {
        // Odd ranks run down one column of lines, even ranks down the other;
        // an entry that cannot rank leaves no gap.
        int nextOddY = 60;
        int nextEvenY = 80;
        for (int rank = 1; rank <= 15 && rank <= game.rankingCount; ++rank) {
            const int score = game.rankingScores[static_cast<std::size_t>(rank - 1)];
            // -100 marks an entry with no ranking this year, the value YearAwards gives every pool
            // entry.
            if (score == -100) continue;
            const bool odd = rank % 2 == 1;
            int& y = odd ? nextOddY : nextEvenY;
            std::string line = game.rankingNames[static_cast<std::size_t>(rank - 1)] + " WITH " +
                               std::to_string(score) + " POINT";
            // Exactly 1 reads "POINT"; every other score, 0 and negatives included, takes the
            // plural.
            if (score != 1) line += "S";
            // Only the first odd line drawn is still at 60, so it alone is green.
            if (y == 60) DrawSmallText(320, y, kLightGreen, kGreen, line);
            else if (odd) DrawSmallText(320, y, kLightRed, kRed, line);
            else DrawSmallText(320, y, kLightBlue, kBlue, line);
            y += 40;
        }
    }
    DrawText(320, 397, kLightGreen, kGreen, "WRESTLER OF THE YEAR");
    DrawText(320, 427, kLightBlue, kBlue, game.wrestlerOfTheYear);
    WaitForNext("NEXT");
}

}  // namespace bn
