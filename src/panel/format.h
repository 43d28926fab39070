// How the panel writes numbers.
#pragma once

#include <cstdint>
#include <string>

namespace bn::panel {

// "$20,000,000", "-$1,500", "$0".
std::string Dollars(std::int64_t amount);
// An amount in at most 7 characters, signed: "+9,500", "-450K", "+1.25M",
// "-12.5M", "+125M", "+1.25B", up to "E" (rounded at its last digit);
// "0" for nothing.
std::string Compact(std::int64_t amount);
// "1 MONTH", "3 MONTHS".
std::string Months(int count);
// A signed number: "+2", "0", "-1".
std::string Signed(int value);

}  // namespace bn::panel
