#include "panel/format.h"

namespace bn::panel {

std::string Dollars(std::int64_t amount) {
    // The magnitude as unsigned, so that the most negative amount has one too.
    std::uint64_t magnitude = amount < 0 ? 0 - static_cast<std::uint64_t>(amount) : static_cast<std::uint64_t>(amount);
    std::string digits;
    int count = 0;
    do {
        if (count > 0 && count % 3 == 0) digits.insert(digits.begin(), ',');
        digits.insert(digits.begin(), static_cast<char>('0' + magnitude % 10));
        magnitude /= 10;
        ++count;
    } while (magnitude > 0);
    return (amount < 0 ? "-$" : "$") + digits;
}

std::string Months(int count) { return std::to_string(count) + (count == 1 ? " MONTH" : " MONTHS"); }

std::string Signed(int value) { return (value > 0 ? "+" : "") + std::to_string(value); }

}  // namespace bn::panel
