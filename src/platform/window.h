// The window back end (SDL2): the only place that knows SDL.
#pragma once

#include <memory>

#include "platform/platform.h"

namespace bn {

// Opens the game's window; returns nullptr (with the reason on stderr) when no
// display can be opened.
std::unique_ptr<Backend> MakeWindowBackend();

}  // namespace bn
