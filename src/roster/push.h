// How a roster wrestler is presented (disposition, push, card status) and the
// job offers that rival promotions make to the promoter.
#pragma once

#include <string_view>

namespace bn {

// The words for a push of -2..2 and a card status of 0..2 (values outside are
// shown as the nearest end).
std::string_view PushWord(int push);
std::string_view StatusWord(int status);

// The push screen of roster row r: repeats until BACK, each click setting the
// disposition or moving the push or the status one step within their limits.
void PushScreen(int r);

// The offering promotion for the player's promotion and a draw k of 0 or 1;
// empty when no rival makes offers to that promotion (the fantasy one).
std::string_view RivalPromotion(std::string_view playerCode, int k);

// A rival promotion offers the promoter a job. Returns 1 when he accepts (and
// promotionCode then names the offering promotion), otherwise 0. The caller
// sets the new promotion up with StartPromotion.
int RivalOffer();

}  // namespace bn
