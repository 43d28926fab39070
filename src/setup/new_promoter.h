// The new-promoter screen: the player's name and the promotion's identity.
#pragma once

namespace bn {

// Both pages of the screen. On a new game (cheatCode "???") the presets of the
// chosen promotion are loaded first.
void NewPromoterScreen();

}  // namespace bn
