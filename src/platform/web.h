// The browser back end (web build only): the game's picture in the page's
// canvas, the mouse and keys from the page's events, pauses as timers, and
// the browser's storage under the data folder. The page's side of it is the
// script web/runtime.js, which the build puts into the game's .js.
#pragma once

#include <memory>

#include "platform/platform.h"

namespace bn {

// The page's back end; nullptr when the program runs without a page (under
// node, where only the headless back end plays).
std::unique_ptr<Backend> MakeWebBackend();

// Blocks until every file of the data folder, as it is now, is in the
// browser's storage (one transaction, so a closed tab leaves either the state
// before or the state after). Does nothing without a page.
void FlushWebStorage();

}  // namespace bn
