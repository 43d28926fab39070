/*
 * Draws the merchandise office. MerchandiseScreen loops: it redraws the inventory through
 * InventoryScreen, waits on nineteen boxes laid out by ProductBox, and hands the chosen product to
 * StockProduct, which draws ProductDetails and then asks the stock question. Every screen reads
 * game.merchandise[1..18], and only StockProduct changes it, by flipping inStock.
 */
#include "business/merchandise_screens.h"

#include <cstdlib>
#include <string>

#include "business/corporate_texts.h"
#include "data/game_state.h"
#include "kit/kit.h"

namespace bn {

namespace {

// The box of product k: 1..9 down the left column, 10..18 down the right.
Box ProductBox(int k) {
    // (k - 1) % 9 restarts at k = 10, so products 1 and 10 both sit at y 80, and products 9 and 18
    // at y 360.
    const int y = 80 + 35 * ((k - 1) % 9);
    return k <= 9 ? Box{30, y, 300, y + 25} : Box{340, y, 610, y + 25};
}

// Values are placed after their labels by leading spaces in the fixed-width font.
constexpr std::string_view kValueIndent = "                  ";
// It is as wide as kValueIndent, with the minus in its last place, so a loss's sign sits just
// before the dollar sign and its digits line up with a profit's.
constexpr std::string_view kMinusIndent = "                 -";

std::string SignedDollars(std::int64_t amount) {
    // Only the magnitude is printed, because the sign is already in the indent: -30000 shows as
    // the minus indent followed by $30000.
    return (amount < 0 ? std::string(kMinusIndent) : std::string(kValueIndent)) + "$" + std::to_string(std::llabs(amount));
}

}  // namespace

void InventoryScreen() {
    ClearWithBanner();
    DrawText(320, 50, kLightRed, kRed, "INVENTORY");
    for (int k = 1; k <= 18; ++k) {
        const MerchandiseLine& m = game.merchandise[static_cast<std::size_t>(k)];
        const Box b = ProductBox(k);
        const int divider = b.x1 + 160;
        DrawButtonFrame(b);
        SetColour(kLightBlue);
        Line(divider, b.y1 + 4, divider, b.y1 + 20);
        SetTextJustify(HJustify::Left, VJustify::Top);
        const bool stocked = m.inStock == 1;
        const int colour = stocked ? kLightBlue : kLightGrey;
        const int shadow = stocked ? kBlue : kDarkGrey;
        DrawSmallText(b.x1 + 10, b.y1 + 10, colour, shadow, m.productName);
        DrawSmallText(divider + 7, b.y1 + 10, colour, shadow, stocked ? "IN STOCK" : "NOT IN STOCK");
    }
    DrawButton("BACK");
    SetTextJustify(HJustify::Left, VJustify::Centre);
    DrawText(30, 422, kLightRed, kRed, "CLICK ON AN ITEM TO VIEW");
}

void MerchandiseScreen() {
    Box boxes[19];
    // Box k - 1 is product k, so WaitForBox's answers 0..17 map to products 1..18, and 18 is BACK.
    for (int k = 1; k <= 18; ++k) boxes[k - 1] = ProductBox(k);
    boxes[18] = kButtonBox;
    for (;;) {
        // The inventory is redrawn on each pass because StockProduct's details page covers it.
        InventoryScreen();
        const int choice = WaitForBox(boxes, 19);
        if (choice == 18) return;
        StockProduct(choice + 1);
    }
}

void ProductDetails(int k) {
    const MerchandiseLine& m = game.merchandise[static_cast<std::size_t>(k)];
    ClearWithBanner();
    SetTextJustify(HJustify::Left, VJustify::Top);
    DrawText(40, 80, kLightRed, kRed, m.productName);
    DrawText(40, 130, kLightBlue, kBlue, "MAXIMUM PROFIT :");
    // maxProfit counts tens of thousands, and the four appended zeros show it in dollars: 7 reads
    // $70000.
    DrawText(40, 130, kLightRed, kRed, std::string(kValueIndent) + "$" + std::to_string(m.maxProfit) + "0000");
    DrawText(40, 160, kLightBlue, kBlue, "MAXIMUM LOSS   :");
    DrawText(40, 160, kLightRed, kRed, std::string(kMinusIndent) + "$" + std::to_string(m.maxLoss) + "0000");
    DrawText(40, 190, kLightBlue, kBlue, "POPULARITY     :");
    DrawText(40, 190, kLightRed, kRed, std::string(kValueIndent) + std::string(ProductPopularityWord(m.popularityLevel)));
    DrawText(40, 220, kLightBlue, kBlue, "LAST MONTH     :");
    DrawText(40, 220, kLightRed, kRed, SignedDollars(m.lastMonth));
}

void StockProduct(int k) {
    ProductDetails(k);
    MerchandiseLine& m = game.merchandise[static_cast<std::size_t>(k)];
    SetTextJustify(HJustify::Centre, VJustify::Centre);
    DrawText(320, 355, kLightRed, kRed, m.inStock == 1 ? "DISCONTINUE THIS PRODUCT?" : "STOCK THIS PRODUCT?");
    if (PickOfTwo(380, "YES", "NO")) m.inStock = m.inStock == 1 ? 0 : 1;
    SetTextJustify(HJustify::Left, VJustify::Top);
}

}  // namespace bn
