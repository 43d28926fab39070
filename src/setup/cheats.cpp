#include "setup/cheats.h"

#include <string>
#include <vector>

#include "data/game_state.h"
#include "kit/kit.h"

namespace bn {

void EnterCheatCode() {
    ClearWithBanner();
    // Up to 25 characters, asked at y 60 on text row 6.
    game.cheatCode = AskText("ENTER THE CHEAT CODE", 60, 6, 25);
    const std::string code = game.cheatCode.Str();

    std::vector<std::string> lines;
    // The code is compared as a whole string; the first match fills the lines to show.
    if (code == kCheatEffort) {
        lines = {code + " CHEAT : 110% EFFORT!!", "ALL WRESTLERS ARE READY TO GIVE 110%!",
                 "ALL MATCHES WILL BE AS GOOD AS POSSIBLE!"};
    } else if (code == kCheatGruesome) {
        lines = {code + " CHEAT : GRUESOME DEATHS ENABLED!!!", "RANDOM GRUESOME DEATHS ARE NOW ENABLED!",
                 "THEY COULD HAPPEN AT ANY TIME!"};
    } else if (code == kCheatUltimate) {
        lines = {"JACKPOT CHEAT : ULTIMATE CHEAT!!!", "CLICK ON THE BRUISER NATION BANNER ON THE MAIN SCREEN.",
                 "YOUR MONEY WILL GO TO $99,999,999!!!", "ALL YOUR WRESTLERS WILL HAVE 100% MORALE!!!",
                 "YOU WILL BE POPULAR IN ALL ARENAS!!!"};
    } else if (code == kCheatArenas) {
        lines = {"ROADSHOW CHEAT : ARENA POPULARITY!!!", "CLICK ON THE BRUISER NATION BANNER ON THE MAIN SCREEN.",
                 "YOU WILL BE POPULAR IN ALL ARENAS!!!"};
    } else if (code == kCheatMoney) {
        lines = {"MILLIONAIRE CHEAT : BIG MONEY!!!", "CLICK ON THE BRUISER NATION BANNER ON THE MAIN SCREEN.",
                 "YOUR MONEY WILL GO TO $99,999,999!!!"};
    } else if (code == kCheatMorale) {
        lines = {"CHEERLEADER CHEAT : 100% MORALE!!!", "CLICK ON THE BRUISER NATION BANNER ON THE MAIN SCREEN.",
                 "ALL YOUR WRESTLERS WILL HAVE 100% MORALE!!!"};
    }

    // No lines means no code matched.
    if (lines.empty()) {
        DrawSmallText(50, 107, kLightRed, kRed, "INCORRECT CHEAT CODE!");
        // The stored code is overwritten, so BannerCheats matches nothing afterwards.
        game.cheatCode = "??? ";
    } else {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const bool first = i == 0;
            // The first line is red and the rest blue, 20 px apart. Example: the third line is
            // drawn at y 160.
            DrawSmallText(50, 120 + 20 * static_cast<int>(i), first ? kLightRed : kLightBlue, first ? kRed : kBlue,
                          lines[i]);
        }
    }
    WaitForNext("NEXT");
}

namespace {

void AnnounceCheat(std::string_view text) {
    SetTextJustify(HJustify::Centre, VJustify::Centre);
    DrawText(320, 225, kLightRed, kRed, text);
    WaitForNext("NEXT");
}

void BigMoney() { SetMoney(99999999, MoneyCause::Cheats); }

void FullMorale() {
    // Covers rows 1 up to rosterEnd - 1, never past kRosterRows; an empty roster changes nothing.
    for (int row = 1; row < game.rosterEnd && row <= kRosterRows; ++row) {
        game.roster[static_cast<std::size_t>(row)].morale = 100;
    }
}

void PopularEverywhere() {
    // Venues 1..24 are set to 350; entry 0 is left alone.
    for (int venue = 1; venue <= 24; ++venue) game.venuePopularity[static_cast<std::size_t>(venue)] = 350;
}

}  // namespace

void BannerCheats() {
    ClearDevice();
    // The code stays in game.cheatCode, so each further banner click applies it again.
    if (game.cheatCode == kCheatMoney) {
        AnnounceCheat("MILLIONAIRE MONEY CHEAT!");
        BigMoney();
    } else if (game.cheatCode == kCheatMorale) {
        AnnounceCheat("CHEERLEADER MORALE CHEAT!");
        FullMorale();
    } else if (game.cheatCode == kCheatArenas) {
        AnnounceCheat("ROADSHOW ARENA CHEAT!");
        PopularEverywhere();
    } else if (game.cheatCode == kCheatUltimate) {
        AnnounceCheat("JACKPOT ULTIMATE CHEAT!");
        BigMoney();
        FullMorale();
        PopularEverywhere();
    }
}

}  // namespace bn
