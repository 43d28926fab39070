// The screen every match ends on, and the seven-line buffer of result
// commentary the match engine fills for it.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "data/text.h"

namespace bn {

// Stores a line in commentaryLines[nextCommentaryLine] and moves on. A match
// never adds more than seven; an eighth is dropped rather than written past
// the buffer.
void AddCommentaryLine(std::string_view line);
// Empties lines 1..7.
void ClearCommentary();

// Draws the match screen, reveals the lines one click at a time and returns
// when NEXT is clicked. The lines are copied first.
void ShowMatchScreen(std::string_view header, std::string_view time, std::string_view style,
                     std::string_view quality, std::string_view label, const std::array<Text<255>, 8>& lines);
// The same with the match values of the game state.
void ShowCurrentMatchScreen();

}  // namespace bn
