// Script lines that click the boxes of the booking and venue screens.
#pragma once

#include <string>

namespace bn::test {

inline std::string Click(int x, int y) { return "click " + std::to_string(x) + " " + std::to_string(y) + "\n"; }

// A roster grid box: rows 1..11 on the left, 12..22 on the right.
inline std::string PickRow(int row) {
    const int k = (row - 1) % 11;
    return Click(row <= 11 ? 165 : 475, 62 + 30 * k);
}

// The pick-match screen's three boxes.
inline std::string GoOn() { return Click(170, 412); }
inline std::string BackUp() { return Click(365, 412); }
inline std::string ExitBooking() { return Click(515, 412); }

// The match-type menu: the middle of each box's click area.
inline std::string MatchType(int code) {
    switch (code) {
        case 1: return Click(170, 90);
        case 2: return Click(170, 170);
        case 3: return Click(170, 250);
        case 9: return Click(170, 330);
        case 4: return Click(470, 90);
        case 5: return Click(470, 170);
        case 11: return Click(470, 250);
        case 6: case 14: return Click(470, 330);
        default: return Click(320, 390);  // 8, the wide box
    }
}

// A venue box of the venue list; venue 12 and 24 answer at 420..445.
inline std::string PickVenueBox(int venue) {
    const int k = (venue - 1) % 12;
    const int y = k < 11 ? 92 + 30 * k : 432;
    return Click(venue <= 12 ? 165 : 475, y);
}

inline std::string Yes() { return Click(263, 272); }
inline std::string No() { return Click(377, 272); }
inline std::string Next() { return Click(577, 422); }

}  // namespace bn::test
