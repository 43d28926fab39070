// The board's review of the promoter's year.
#pragma once

#include <string>
#include <string_view>

namespace bn {

// How the owner rates a year of `points` points.
struct YearBand {
    std::string_view word;  // "VERY POOR" .. "EXCELLENT"
    int barSteps;           // 0..10 steps of the approval bar
    bool fired;
};
YearBand YearBandOf(int points);

// The owner who signs the review: "MESSAGE FROM THE BOARD" for the fantasy
// promotion, "MESSAGE FROM " and the preset's owner otherwise.
std::string SenderLine(std::string_view promotionCode);

// The promotion of the year for the player's initials and points: his own at
// 500 points or more; otherwise a draw among "WWF", "ECW" and "WCW" in which
// his own preset promotion counts only above 400 points. Re-seeds the
// generator from the clock for every draw.
std::string PromotionOfTheYear(std::string_view initials, int points);

// The year's verdict: grade, approval bar, high score, firing or the awards;
// moves the year on and starts the new year's points from 0. A fired promoter
// who finds no new job ends the program with exit code 1.
void YearEndReview();

// The awards of a passable year: promotion, wrestler and card of the year.
void YearAwards();

}  // namespace bn
