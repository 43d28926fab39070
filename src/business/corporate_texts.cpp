/*
 * Two fixed tables with lookups that return an empty view for a level outside 0..6 or for a code
 * not in the table.
 */
#include "business/corporate_texts.h"

#include <array>

namespace bn {

namespace {

constexpr std::array<std::string_view, 7> kPopularityWords = {
    "IMMENSE", "VERY GOOD", "GOOD", "MEDIUM", "AVERAGE", "NOT MUCH", "LITTLE",
};

struct Trainer {
    std::string_view code;
    std::string_view name;
};

constexpr std::array<Trainer, 4> kHeadTrainers = {{
    {"WWF", "DUSTY FARNSWORTH"},
    {"WCW", "BUCK HALLORAN"},
    {"ECW", "MICKEY GRIMSHAW"},
    {"FED", "OSWALD KRUGER"},
}};

}  // namespace

std::string_view ProductPopularityWord(int level) {
    // Negative levels are refused here, before the size comparison.
    if (level < 0 || level >= static_cast<int>(kPopularityWords.size())) return {};
    return kPopularityWords[static_cast<std::size_t>(level)];
}

std::string_view HeadTrainer(std::string_view promotionCode) {
    for (const Trainer& t : kHeadTrainers) {
        // The code must match exactly; a lowercase code finds nothing.
        if (t.code == promotionCode) return t.name;
    }
    return {};
}

}  // namespace bn
