// The roster's contracts: viewing the roster with its contract screens,
// renewing, releasing, and the lines of the wrestler profile that speak of his
// titles and his attitude to his contract.
#pragma once

#include <cstdint>

#include <string>
#include <string_view>

namespace bn {

// Which profile a line is drawn for: a roster wrestler's contract screen or a
// pool wrestler's hiring offer.
constexpr int kRosterForm = 1;
constexpr int kHireForm = 0;

// The titles the named wrestler holds, as one line ("" when none).
// What the rest of a contract costs (wage per pay-per-view times the months
// left); never a credit, whatever the row holds.
std::int64_t RestOfContract(std::int32_t wage, int contractMonths);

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

// Re-signs roster row r: 36 more months and 25 more morale (at most 100).
void RenewContract(int r);

// The roster grid with the bank balance and the BACK box.
void RosterScreen();
// The roster screen until BACK; a wrestler's profile on a click, with the
// re-signing it may offer.
void ViewRoster();
// The profile and contract screen of roster row r; menuChoice is 'Y' when the
// player re-signs him, otherwise 'N'.
void ContractProfile(int r);
// The release screen: picks a wrestler, states the cost and lets him go.
void ReleaseWrestler();

}  // namespace bn
