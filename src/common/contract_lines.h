// The lines of the wrestler profile that speak of his titles and of his
// attitude to his contract.
#pragma once

#include <string>
#include <string_view>

namespace bn {

// Which profile a line is drawn for: a roster wrestler's contract screen or a
// pool wrestler's hiring offer.
constexpr int kRosterForm = 1;
constexpr int kHireForm = 0;

// The titles the named wrestler holds, as one line ("" when none).
std::string ChampionLineText(std::string_view name);
// Draws that line centred at (320, 85) for the roster form or (320, 80) for the
// hire form; the justification is left/top afterwards.
void ChampionLine(int form, std::string_view name);

// What a wrestler with morale m and c months left thinks of his contract (""
// for a negative morale).
std::string_view ContractAttitudeText(int morale, int contractMonths);
// Draws the attitude of roster row r at (40, 422); nothing when the profile's
// subject name is empty or a single space.
void ContractAttitudeLine(int r, std::string_view subjectName);

}  // namespace bn
