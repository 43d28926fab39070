/*
 * YearEndReview closes a year: it advances the year count, records the year's results and shows
 * the owner's verdict for the year's points band with an animated approval bar. It then enters the
 * year into the high-score table. A fired POOR promoter outside FED may take a rival's offer; any
 * other firing ends the game. Above 250 points the year's awards follow. Points are then reset and
 * a new ledger year opened.
 */
#include "records/year_end.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "data/game_state.h"
#include "data/high_scores.h"
#include "data/history.h"
#include "data/roster.h"
#include "roster/push.h"
#include "kit/kit.h"

namespace bn {

namespace {

// The owner's words are quoted on screen.
std::string Quoted(std::string_view words) { return Joined("\"", words) + "\""; }

// The verdict lines of a band: the first drawn large, the others small.
struct Verdict {
    std::string first, second, third;
};

// Any band not named here gets the EXCELLENT verdict. Being in debt adds a finances line only for
// MILD and AVERAGE.
Verdict VerdictOf(std::string_view band) {
    const bool inDebt = game.money < 0;
    if (band == "VERY POOR") {
        return {"YOU'RE FIRED!", "I'VE NEVER SEEN ANYONE AS INCOMPETENT AS YOU!",
                "YOU'LL NEVER WORK IN THIS BUSINESS AGAIN!"};
    }
    if (band == "POOR") {
        return {"YOU'RE FIRED!", "YOU'VE WRECKED MY PROMOTION!", "YOU'LL NEVER WORK IN " + game.initials + " AGAIN!"};
    }
    if (band == "MILD") {
        return {"YOU'D BETTER IMPROVE BY NEXT YEAR!", "BECAUSE IF YOU DON'T, YOU'RE FIRED!",
                inDebt ? "AND OUR FINANCES HAD BETTER IMPROVE AS WELL!" : ""};
    }
    if (band == "AVERAGE") return {"TRY TO DO BETTER NEXT YEAR.", inDebt ? "AND TRY TO IMPROVE OUR FINANCES." : "", ""};
    if (band == "GOOD") return {"A GOOD YEAR. KEEP UP THE TOP WORK.", "", ""};
    return {"EXCELLENT WORK!", "WE'RE THE BEST PROMOTION IN THE WORLD!", "YOU'RE DOING A FINE JOB....KEEP IT UP!"};
}

void ApprovalBar(int steps) {
    SetColour(kWhite);
    Rectangle(199, 124, 601, 151);
    SetFillStyle(FillPattern::Solid, kLightBlue);
    Bar(200, 125, 600, 150);
    SetFillStyle(FillPattern::Solid, kRed);
    // Draws steps + 1 bars growing 40 pixels each, 350 ms apart. Example: 5 steps ends at x 400,
    // and 10 fills to 600.
    for (int k = 0; k <= steps; ++k) {
        Bar(200, 125, 200 + 40 * k, 150);
        Delay(350);
    }
}

void GameOver() {
    ClearWithBanner();
    DrawLargeText(320, 200, kLightGreen, kGreen, "GAME OVER");
    WaitForNext("EXIT");
    HaltProgram(1);
}

}  // namespace

YearBand YearBandOf(int p) {
    // Example: 250 points is POOR (fired, one step); 251 is MILD, kept on with three steps.
    if (p < 150) return {"VERY POOR", 0, true};
    if (p <= 250) return {"POOR", 1, true};
    if (p <= 340) return {"MILD", 3, false};
    if (p <= 400) return {"AVERAGE", 5, false};
    if (p <= 600) return {"GOOD", 7, false};
    return {"EXCELLENT", 10, false};
}

std::string SenderLine(std::string_view code) {
    if (code == "ECW") return "MESSAGE FROM SAL GRIMALDI";
    if (code == "WWF") return "MESSAGE FROM VINCENT MACKLIN";
    if (code == "WCW") return "MESSAGE FROM T. J. TURNBULL";
    return "MESSAGE FROM THE BOARD";
}

std::string PromotionOfTheYear(std::string_view initials, int points) {
    // From 500 points the player's own promotion always wins.
    if (points >= 500) return std::string(initials);
    static constexpr std::array<std::string_view, 3> kPresets = {"WWF", "ECW", "WCW"};
    bool seeded = false;
    std::uint32_t lastSeed = 0;
    for (;;) {
        // A clock that has not moved since the last draw would give the same
        // draw again for ever; the generator then simply goes on instead.
        const std::uint32_t now = ClockMillis();
        if (!seeded || now != lastSeed) {
            SetRandomSeed(now);
            lastSeed = now;
            seeded = true;
        }
        const std::string_view draw = kPresets[static_cast<std::size_t>(Random(3))];
        // A draw naming the player's own promotion is drawn again unless points exceed 400. From
        // 401 to 499 his promotion can win by chance; at 400 or fewer it never does.
        if (draw != initials || points > 400) return std::string(draw);
    }
}

void YearAwards() {
    ClearWithBanner();
    BuildRankingList();
    // With nobody ranked, the previous wrestler of the year stays.
    if (game.rankingCount > 0) game.wrestlerOfTheYear = game.rankingNames[0];
    DrawText(320, 100, kLightRed, kRed, "PROMOTION OF THE YEAR");
    DrawText(320, 200, kLightRed, kRed, game.initials + " WRESTLER OF THE YEAR");
    DrawText(320, 300, kLightRed, kRed, "YOUR CARD OF THE YEAR");
    const std::string promotion = PromotionOfTheYear(game.initials.View(), game.points);
    DrawLargeText(320, 150, kLightBlue, kBlue, promotion);
    DrawLargeText(320, 250, kLightBlue, kBlue, game.wrestlerOfTheYear);
    DrawLargeText(320, 350, kLightBlue, kBlue, game.bestCard.description);
    WaitForNext("NEXT");

    ClearDevice();
    SetPaletteEntry(kBlue, 0, 0, 40);
    SetTextJustify(HJustify::Left, VJustify::Top);

    // A new year for the rankings.
    for (RosterEntry& row : game.pool) row.yearPoints = -100;
    for (int r = 1; r <= kRosterRows; ++r) game.roster[static_cast<std::size_t>(r)].yearPoints = 0;
    game.bestCard.description = "";
    game.bestCard.value = 0.0;
}

void YearEndReview() {
    // The count stops at the 16-bit maximum instead of growing past it.
    if (game.yearIndex < std::numeric_limits<std::int16_t>::max()) ++game.yearIndex;
    AppendResultYear('E', game.yearIndex);

    const int points = game.points;
    const YearBand band = YearBandOf(points);

    ClearWithBanner();
    DrawText(320, 50, kLightBlue, kBlue, "APPROVAL RATING FOR YEAR ENDING " + std::to_string(game.calendarYear));
    DrawText(320, 220, kLightBlue, kBlue, SenderLine(game.promotionCode.View()));
    const Verdict verdict = VerdictOf(band.word);
    DrawText(320, 260, kLightRed, kRed, Quoted(verdict.first));
    if (!verdict.second.empty()) DrawSmallText(320, 300, kLightRed, kRed, Quoted(verdict.second));
    if (!verdict.third.empty()) DrawSmallText(320, 320, kLightRed, kRed, Quoted(verdict.third));
    DrawText(320, 90, kLightGreen, kGreen, band.word);
    SetTextJustify(HJustify::Left, VJustify::Top);
    DrawText(40, 130, kLightRed, kRed, "RATING :");
    ApprovalBar(band.barSteps);
    SetTextJustify(HJustify::Centre, VJustify::Centre);
    if (!band.fired) DrawText(320, 400, kLightGreen, kGreen, "POINTS THIS YEAR : " + std::to_string(points));
    WaitForNext("NEXT");

    // Every year enters the table, fired or not; the table ranks 16-bit scores.
    InsertHighScore(game.initials + "'S " + game.promoterName,
                    std::clamp<std::int32_t>(points, std::numeric_limits<std::int16_t>::min(),
                                             std::numeric_limits<std::int16_t>::max()));

    bool fired = band.fired;
    // Only POOR gets the rival's offer, never VERY POOR, and not under the FED code. An offer that
    // returns 1 starts a new promotion now and keeps the game going.
    if (fired && band.word == "POOR" && game.promotionCode != "FED") {
        if (RivalOffer() == 1) {
            StartPromotion(game.month, game.yearIndex + 2000);
            fired = false;
        }
    }
    if (fired) GameOver();

    // A POOR promoter rescued by the rival still has 250 points or fewer, so he gets no awards.
    if (points > 250) YearAwards();
    // Reset only after the awards, because PromotionOfTheYear reads this year's points through
    // game.points.
    game.points = 0;
    OpenLedgerYear();
}

}  // namespace bn
