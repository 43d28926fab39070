// Helpers for tests that play whole events: a preset game with a roster
// signed, and readers of the money the event screens drew.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/game_state.h"
#include "data/presets.h"
#include "data/roster.h"
#include "data_test_util.h"
#include "harness.h"

namespace bn::test {

// A new game of a preset promotion with the first `hired` wrestlers of its
// pool on the roster, at the calendar position given.
inline void StartPresetGame(const char* code, int hired, double month = 1.0) {
    CreateSizeAndChampionsFiles();
    ResetPromotion(code);
    game.promoterName = "TERRY TESTWORTH";
    ApplyPreset();
    StartPromotion(1.0, 2000);
    for (int r = 1; r <= hired; ++r) {
        game.roster[r] = game.pool[r - 1];
        game.roster[r].contractMonths = 12;   // as a signing would give them
    }
    for (int p = 0; p < kPoolRows; ++p) {
        if (p + hired < kPoolRows) {
            game.pool[p] = game.pool[p + hired];
        } else {
            ClearRow(game.pool[p]);
        }
    }
    game.poolLast = static_cast<std::int16_t>(game.poolLast - hired);
    game.rosterEnd = static_cast<std::int16_t>(hired + 1);
    SortRoster();
    game.unavailableVenues = {0, 0, 0, 0, 0, 0};
    game.month = month;
    ResetLedger();
}

// The text drawn first at a place, from lines like:
// DrawSmallText 180 220 14/2 LT "$970000"; "<none>" when nothing was.
inline std::string TextAt(const Headless& h, const std::string& op, int x, int y) {
    const std::string head = op + " " + std::to_string(x) + " " + std::to_string(y) + " ";
    for (const std::string& line : h.Lines()) {
        if (line.rfind(head, 0) != 0) continue;
        const auto q = line.find('"');
        return line.substr(q + 1, line.size() - q - 2);
    }
    return "<none>";
}

// The dollars of a "$n" text of the final statistics (profit at 180, 220).
inline std::int64_t DollarsAt(const Headless& h, int x, int y) {
    return std::stoll(TextAt(h, "DrawSmallText", x, y).substr(1));
}

// The costs the news charged (arena plus security plus taxes).
inline std::int64_t NewsCharges(const Headless& h) {
    std::int64_t sum = 0;
    // Each "COST $n." of a line: the digits between "COST $" and the full stop.
    constexpr std::string_view kCost = "COST $";
    for (const std::string& line : h.Find(" COST $")) {
        for (std::size_t at = line.find(kCost); at != std::string::npos; at = line.find(kCost, at + 1)) {
            const std::size_t first = at + kCost.size();
            std::size_t end = first;
            while (end < line.size() && line[end] >= '0' && line[end] <= '9') ++end;
            if (end > first && end < line.size() && line[end] == '.') {
                sum += std::stoll(line.substr(first, end - first));
                break;
            }
        }
    }
    return sum;
}

}  // namespace bn::test
