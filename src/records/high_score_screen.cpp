#include "records/high_score_screen.h"

#include <string>

#include "data/game_state.h"
#include "data/high_scores.h"
#include "kit/kit.h"

namespace bn {

void HighScoreScreen() {
    ClearWithBanner();
    SetTextStyle(TextDirection::Vertical, 3);
    SetColour(kRed);
    OutTextXY(30, 200, "HIGH SCORES");
    SetColour(kLightRed);
    // The second copy sits 3 right and 3 up, so the red first copy shows beneath it as a shadow.
    OutTextXY(33, 197, "HIGH SCORES");
    SetTextStyle(TextDirection::Horizontal, 1);

    const HighScoreTable table = ReadHighScores();
    // Odd entries (1st, 3rd, ...) go down the lines at y 100, 140, ...; even
    // ones down those at 120, 160, .... An entry without a name takes no line.
    int nextOddY = 100;
    int nextEvenY = 120;
    // Stops one short of the table, so the last entry is never shown.
    for (int i = 0; i < kHighScoreEntries - 1; ++i) {
        const HighScoreEntry& e = table[static_cast<std::size_t>(i)];
        if (e.name.Empty()) continue;
        const std::string line = e.name + " WITH " + std::to_string(e.score) + " POINTS";
        if (i % 2 == 0) {
            // Green goes to the first named odd entry: if the 1st entry has no name, the 3rd entry
            // takes y 100 and the green.
            const bool first = nextOddY == 100;
            DrawSmallText(320, nextOddY, first ? kLightGreen : kLightRed, first ? kGreen : kRed, line);
            nextOddY += 40;
        } else {
            DrawSmallText(320, nextEvenY, kLightBlue, kBlue, line);
            nextEvenY += 40;
        }
    }

    DrawText(320, 320, kLightGreen, kGreen, "CURRENT PROMOTER");
    DrawText(320, 370, kLightBlue, kBlue,
             game.promoterName + " WITH " + std::to_string(game.points) + " POINTS");
    WaitForNext("BACK");
}

}  // namespace bn
