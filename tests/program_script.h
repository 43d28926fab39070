// Scripts that play the game program itself from its start, in a data folder
// the program builds: the opening screens, a new ECW game, hiring through the
// wrestlers' profiles (whose skill bars pause), the January pay-per-view with
// six matches, a save into a slot and the quit.
#pragma once

#include <string>

#include "booking_clicks.h"
#include "data/match_types.h"
#include "roster_test_util.h"

namespace bn::test {

// The start-up check, the disclaimer and the logo, ECW from the start menu
// and both pages of the promoter screen: then the main screen.
inline std::string OpeningToNewEcwGame() {
    return Next() + Next() + Next() + Click(320, 120) + Next() + Next();
}

// From the main screen: hires the first wrestler of the hiring list, n times,
// each through his profile.
inline std::string HireFromProfiles(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += Click(320, 250) + ClickPoolRow(0) + Click(473, 422);
    return s;
}

// From the main screen with at least 16 wrestlers on the roster: the first
// event of the game (the takeover article, the first venue, the last wrestler
// interviewed and six matches of 15 wrestlers), watched to its end. The
// event's screens are answered with Enter; the Enters left over are typed
// ahead at the main screen, where they do nothing.
inline std::string FirstPayPerView() {
    std::string s = Click(320, 130) + Next() + PickVenueBox(1) + Yes() + Next() + PickRow(16);
    const struct {
        int type;
        int first, count;
    } card[] = {{SINGLES, 1, 2}, {TAG_TEAM, 3, 4}, {TRIPLE_THREAT, 7, 3}, {SINGLES_STREETFIGHT, 10, 2},
                {RANDOM_GIMMICK, 12, 2}, {SINGLES, 14, 2}};
    for (const auto& match : card) {
        s += GoOn() + MatchType(match.type);
        for (int r = match.first; r < match.first + match.count; ++r) s += PickRow(r);
    }
    for (int i = 0; i < 300; ++i) s += "key ENTER\n";
    return s;
}

// From the main screen: GAME OPTIONS, SAVE GAME into slot 1..4, BACK.
inline std::string SaveIntoSlot(int slot) {
    const int x = slot % 2 == 1 ? 165 : 475;
    const int y = slot <= 2 ? 100 : 250;
    return Click(320, 310) + Click(320, 270) + Click(x, y) + Click(577, 420);
}

// From the main screen: EXIT and YES (exit code 1).
inline std::string QuitGame() { return Click(577, 420) + Click(263, 270); }

}  // namespace bn::test
