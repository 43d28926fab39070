/*
 * Fills the merchandise lines of the game state, indexed 1 to 18, from a built-in default table.
 * ResetMerchandise copies the defaults and then calls SetProductNames, which writes the eight
 * names built from game.initials. The initials must therefore be set before either function is
 * called.
 */
#include "data/merchandise.h"

#include <cstdint>

#include "data/game_state.h"

namespace bn {

namespace {

struct ProductDefault {
    const char* name;  // nullptr: made from the initials by SetProductNames
    std::int16_t maxProfit, maxLoss, popularityLevel;
    std::uint8_t inStock;
};

// Entry k - 1 holds product k's defaults. The nullptr names are exactly the eight products
// SetProductNames fills, and product 17 is the only one that starts with inStock 0.
constexpr ProductDefault kProducts[18] = {
    {"T-SHIRTS", 15, 5, 3, 1},          {"FOAM HANDS", 1, 1, 1, 1},        {"BANDANNA'S", 2, 1, 1, 1},
    {"BASEBALL CAPS", 5, 4, 2, 1},      {"SUN GLASSES", 5, 1, 4, 1},       {nullptr, 8, 14, 5, 1},
    {"REPLICA COSTUMES", 15, 50, 6, 1}, {nullptr, 60, 40, 4, 1},           {nullptr, 12, 5, 5, 1},
    {nullptr, 14, 8, 4, 1},             {"CALENDARS", 5, 4, 5, 1},         {"DIARIES", 5, 8, 5, 1},
    {nullptr, 25, 10, 3, 1},            {nullptr, 50, 23, 4, 1},           {"ENTRANCE MUSIC CD", 10, 3, 5, 1},
    {"COMPUTER GAMES", 50, 15, 4, 1},   {nullptr, 150, 250, 6, 0},         {nullptr, 100, 100, 3, 1},
};

}  // namespace

void SetProductNames() {
    const std::string_view i = game.initials.View();
    game.merchandise[6].productName = "REPLICA " + std::string(i) + " BELTS";
    game.merchandise[8].productName = std::string(i) + " ACTION FIGURES";
    game.merchandise[9].productName = std::string(i) + " TRADING CARDS";
    game.merchandise[10].productName = std::string(i) + " POSTERS";
    game.merchandise[13].productName = std::string(i) + " MAGAZINE";
    game.merchandise[14].productName = std::string(i) + " VIDEO'S";
    game.merchandise[17].productName = "OFFICIAL " + std::string(i) + " CAR";
    game.merchandise[18].productName = std::string(i) + " BEANIES";
}

void ResetMerchandise() {
    for (int k = 1; k <= 18; ++k) {
        const ProductDefault& d = kProducts[k - 1];
        MerchandiseLine& m = game.merchandise[k];
        // A product without a default name keeps its old name here until SetProductNames below
        // replaces it.
        if (d.name != nullptr) m.productName = d.name;
        m.maxProfit = d.maxProfit;
        m.maxLoss = d.maxLoss;
        m.popularityLevel = d.popularityLevel;
        m.inStock = d.inStock;
        m.lastMonth = 0;
    }
    SetProductNames();
}

}  // namespace bn
