// The game's icon: the logo letters "BN" over "4400" in the built-in 8x8 font
// and the colours of the logo screen, on black. The window shows it, and the
// icon files of an installation are drawn from it.
#pragma once

#include <string>

#include "platform/platform.h"

namespace bn {

// The icon at size x size pixels (at least 8). Every glyph pixel is a square
// of whole pixels: the two letters share the width, and "4400" at half their
// scale sits below them when it fits (from 32 pixels on); the block is
// centred. 32 pixels is the window's icon, and 64, 128 and 256 are it
// enlarged two, four and eight times.
Picture LogoIcon(int size);

// The 32-pixel icon as a scalable picture (SVG): one square per lit pixel run.
std::string LogoSvg();

}  // namespace bn
