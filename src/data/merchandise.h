// The merchandise lines and their defaults: the table every promotion starts
// from, which the business screens read and change.
#pragma once

namespace bn {

// Rebuilds the eight product names made from the initials (products 6, 8, 9,
// 10, 13, 14, 17 and 18), each kept to 20 characters.
void SetProductNames();

// Sets all eighteen products to their defaults (names, profits, losses,
// popularity levels, stock) with last month's result 0.
void ResetMerchandise();


}  // namespace bn
