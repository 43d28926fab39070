// The cheat codes: typed on a hidden screen, used by the match engine or by a
// click on the main screen's banner.
#pragma once

#include <string_view>

namespace bn {

inline constexpr std::string_view kCheatEffort = "DORIS KEMBLE";
inline constexpr std::string_view kCheatGruesome = "BORIS";
inline constexpr std::string_view kCheatMoney = "LARK FENWICK";
inline constexpr std::string_view kCheatMorale = "ROSS DELACEY";
inline constexpr std::string_view kCheatArenas = "JOE MARKHAM";
inline constexpr std::string_view kCheatUltimate = "MILES BROOK";

// The entry screen behind the banner of the new-promoter screen's second page.
void EnterCheatCode();
// What a click on the main screen's banner does for the code in force.
void BannerCheats();

}  // namespace bn
