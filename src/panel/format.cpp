#include "panel/format.h"

#include <cstdio>
#include <iterator>
#include <string_view>

#include "data/text.h"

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
    return Joined(amount < 0 ? "-$" : "$", digits);
}

std::string Compact(std::int64_t amount) {
    if (amount == 0) return "0";
    const std::string sign = amount < 0 ? "-" : "+";
    const double magnitude = amount < 0 ? -static_cast<double>(amount) : static_cast<double>(amount);
    if (magnitude < 10000.0) return sign + Dollars(static_cast<std::int64_t>(magnitude)).substr(1);
    // The unit, and the decimals that keep three digits (two for thousands).
    struct Unit {
        double size;
        char letter;
    };
    static constexpr Unit kUnits[] = {{1e3, 'K'}, {1e6, 'M'}, {1e9, 'B'}, {1e12, 'T'}, {1e15, 'P'}, {1e18, 'E'}};
    for (std::size_t u = 0; u < std::size(kUnits); ++u) {
        const double value = magnitude / kUnits[u].size;
        const int decimals = u == 0 ? 0 : value < 9.995 ? 2 : value < 99.95 ? 1 : 0;
        char text[32];
        std::snprintf(text, sizeof text, "%.*f", decimals, value);
        // A value that rounds up to 1000 of its unit is the next unit's 1.00.
        if (std::string_view(text).size() - (decimals > 0 ? decimals + 1 : 0) > 3 && u + 1 < std::size(kUnits)) {
            continue;
        }
        return sign + text + kUnits[u].letter;
    }
    return sign + "?";
}

std::string Months(int count) { return std::to_string(count) + (count == 1 ? " MONTH" : " MONTHS"); }

std::string Signed(int value) { return Joined(value > 0 ? "+" : "", std::to_string(value)); }

}  // namespace bn::panel
