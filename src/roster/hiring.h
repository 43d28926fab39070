// Hiring: signing talent from the pool onto the roster.
#pragma once

namespace bn {

// The signing fee asked by a wrestler whose interest is 30 or less.
constexpr int kSigningFee = 500000;

// The main screen's "HIRE A WRESTLER": the board's ban while money is zero or
// less, otherwise the pool list, the offer and the signing.
void HireWrestler();
// The board's message that hiring is banned.
void BoardHiringBan();
// The profile and terms of pool row p; menuChoice becomes 'Y' or 'N'.
void OfferContract(int p);
// Puts the accepted wrestler of pool row p on the roster: in the next free row,
// or in place of somebody the player picks when the roster is full.
void PlaceNewWrestler(int p);
// Swaps roster row r and pool row p: the newcomer signs, the replaced wrestler
// is bought out (unless unhappy), loses his titles and joins the pool.
void ReplaceWrestler(int r, int p);

}  // namespace bn
