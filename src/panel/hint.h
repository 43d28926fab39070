// The panel's line on what the game waits for, in plain words.
#pragma once

#include <string>

#include "platform/platform.h"
#include "platform/side_panel.h"

namespace bn::panel {

// What the player can do now: from how the game waits, what the screen kit
// said of the wait, the keys that stand for clicks on this screen, and fast
// mode (which lets a click end a pause).
std::string WaitHint(InputWait wait, const WaitDescriptor& said, const KeyClicks& keys, bool fast);

}  // namespace bn::panel
