// The season page: the card ratings of the year and the title holders.
#include <string>

#include "data/game_state.h"
#include "kit/kit.h"
#include "panel/canvas.h"
#include "panel/pages.h"

namespace bn::panel {

namespace {

constexpr int kLine = 10;

// The holders of the four titles, from y on; returns the line after them.
int Holders(int y) {
    Write(kLeft, y, kLightGreen, kGreen, "TITLE HOLDERS");
    y += kLine + 4;
    const Text<20>* singles[3] = {&game.primaryChampion, &game.secondaryChampion, &game.tertiaryChampion};
    for (int t = 0; t < 4; ++t) {
        Write(kLeft, y, kLightRed, kRed, game.titleNames[static_cast<std::size_t>(t)].fullName.View());
        y += kLine;
        if (t < 3) {
            Write(kLeft + 8, y, kYellow, kBrown, singles[t]->View());
        } else {
            Write(kLeft + 8, y, kYellow, kBrown, game.tagTeamName.View());
            if (game.tagTeamName != "VACANT") {
                y += kLine;
                Write(kLeft + 8, y, kYellow, kBrown, game.tagChampion1 + " & " + game.tagChampion2);
            }
        }
        y += kLine + 4;
    }
    return y;
}

}  // namespace

void DrawSeason(Band band) { Holders(band.top); }

}  // namespace bn::panel
