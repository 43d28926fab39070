// The company's news after every event: what the board, the press and the
// locker room think, what the show cost, and the random events of the month.
#pragma once

#include <string_view>

namespace bn {

// The injury of a wrestler out for 2..12 months and the reason of a leave of
// 2..5 months ("" outside those ranges).
std::string_view InjuryText(int months);
std::string_view LeaveReason(int months);

// The news screen: draws its messages in order, carrying out the events they
// announce (arena, security and tax charges, a prospect joining the pool, new
// leave and injuries, blows to morale), and waits for NEXT.
void NewsScreen();

}  // namespace bn
