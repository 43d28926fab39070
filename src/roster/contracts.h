// The roster's contracts: viewing the roster with its contract screens,
// renewing and releasing.
#pragma once

#include <cstdint>

namespace bn {

// What the rest of a contract costs (wage per pay-per-view times the months
// left); never a credit, whatever the row holds.
std::int64_t RestOfContract(std::int32_t wage, int contractMonths);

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
