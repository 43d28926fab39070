// The profile lines about titles and contract attitude.
#include "common/contract_lines.h"

#include "data/game_state.h"
#include "kit/kit.h"

namespace bn {

std::string ChampionLineText(std::string_view name) {
    if (name.empty()) return {};
    const bool p = game.primaryChampion == name;
    const bool s = game.secondaryChampion == name;
    const bool t = game.tertiaryChampion == name;
    const bool g = game.tagChampion1 == name || game.tagChampion2 == name;
    const std::string pFull(game.titleNames[0].fullName.View());
    const std::string pShort(game.titleNames[0].shortName.View());
    const std::string sFull(game.titleNames[1].fullName.View());
    const std::string tFull(game.titleNames[2].fullName.View());
    const std::string gFull(game.titleNames[3].fullName.View());
    const std::string gShort(game.titleNames[3].shortName.View());
    if (p) {
        if (s && t && g) return "QUADRUPLE CROWN HOLDER!!!";
        if (s && g) return "TRIPLE CROWN HOLDER!!!";
        if (s && t) return pShort + "," + sFull + " AND " + tFull + " CHAMPION";
        if (t && g) return pShort + "," + tFull + " AND ONE HALF OF THE " + gShort + " CHAMPIONS";
        if (s) return pShort + " AND " + sFull + " CHAMPION";
        if (t) return pShort + " AND " + tFull + " CHAMPION";
        if (g) return pShort + " AND ONE HALF OF THE TAG TEAM CHAMPIONS";
        return pFull + " CHAMPION";
    }
    if (s) {
        if (t && g) return sFull + "," + tFull + " AND ONE HALF OF THE " + gShort + " CHAMPIONS";
        if (t) return sFull + " AND " + tFull + " CHAMPION";
        if (g) return sFull + " AND ONE HALF OF THE " + gShort + " CHAMPIONS";
        return sFull + " CHAMPION";
    }
    if (t) {
        if (g) return tFull + " AND ONE HALF OF THE " + gShort + " CHAMPIONS";
        return tFull + " CHAMPION";
    }
    if (g) return "ONE HALF OF THE " + gFull + " CHAMPIONS";
    return {};
}

void ChampionLine(int form, std::string_view name) {
    SetTextJustify(HJustify::Centre, VJustify::Centre);
    DrawSmallText(320, form == kRosterForm ? 85 : 80, kLightGreen, kGreen, ChampionLineText(name));
    SetTextJustify(HJustify::Left, VJustify::Top);
}

std::string_view ContractAttitudeText(int morale, int contractMonths) {
    if (morale < 0) return {};
    if (morale <= 10) return "HE REFUSES TO NEGOTIATE";
    if (morale <= 20) return "HE WANTS TO LEAVE";
    if (morale <= 30) return "HE IS GOING TO LEAVE";
    if (morale <= 40) return "WANTS TO LEAVE ON GOOD TERMS";
    if (contractMonths <= 12) return "SIGN FOR 3 MORE YEARS?";
    return "HE IS HAPPY WITH HIS CONTRACT";
}

void ContractAttitudeLine(int r, std::string_view subjectName) {
    if (subjectName.empty() || subjectName == " ") return;
    if (r < 1 || r > kRosterRows) return;
    const RosterEntry& row = game.roster[static_cast<std::size_t>(r)];
    const std::string_view line = ContractAttitudeText(row.morale, row.contractMonths);
    if (line.empty()) return;
    SetTextJustify(HJustify::Left, VJustify::Centre);
    DrawText(40, 422, kLightBlue, kBlue, line);
}

}  // namespace bn
