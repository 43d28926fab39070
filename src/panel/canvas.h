// The panel's drawing: texts in the game's 8x8 font with their shadows, lines,
// bars and frames on the panel's own 320x480 picture, never on the game's
// screen. Every text also goes to the transcript (when one is written) as the
// game's own text lines do, prefixed "panel " and placed in the 960-wide
// picture: `panel DrawSmallText 660 20 10/2 LT "MONEY $20,000,000"`.
#pragma once

#include <string>
#include <string_view>

namespace bn::panel {

constexpr int kWidth = 320;
constexpr int kHeight = 480;
constexpr int kCharWidth = 8;
// The characters a line holds between the left and right margins.
constexpr int kLeft = 6;
constexpr int kRight = kWidth - 6;
constexpr int kLineChars = (kRight - kLeft) / kCharWidth;

// Starts a new picture: all black, and "panel clear" in the transcript.
void Clear();

// Small text (8x8) with its shadow one pixel up and left (none under glare
// reduction), its top left corner at (x, y). A text that would run past the
// right margin is cut there.
void Write(int x, int y, int colour, int shadow, std::string_view text);
// The same, ending at `right` / centred on `centre`.
void WriteRight(int right, int y, int colour, int shadow, std::string_view text);
void WriteCentred(int centre, int y, int colour, int shadow, std::string_view text);

void Bar(int x1, int y1, int x2, int y2, int colour);
void Frame(int x1, int y1, int x2, int y2, int colour);
void HorizontalLine(int x1, int x2, int y, int colour);

// A text cut to at most `chars` characters.
std::string Cut(std::string_view text, int chars);

}  // namespace bn::panel
