// The merchandise office: the inventory of the eighteen products, each
// product's details, and stocking or discontinuing it.
#pragma once

namespace bn {

// The inventory and the product chosen from it, until BACK.
void MerchandiseScreen();
// The eighteen products in two columns with their stock, and a BACK box.
void InventoryScreen();
// Product k's best profit, worst loss, popularity and last month's result.
void ProductDetails(int k);
// The details of product k and the question to stock or discontinue it; YES
// flips its stock, at no cost.
void StockProduct(int k);

}  // namespace bn
