// The screen kit shared by every screen: shadowed text, the banner, frames, the
// click model, the choice menus, the pickers and typed entry.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"

namespace bn {

// Colour numbers of the default palette.
enum Colour : int {
    kBlack = 0, kBlue = 1, kGreen = 2, kCyan = 3, kRed = 4, kMagenta = 5, kBrown = 6,
    kLightGrey = 7, kDarkGrey = 8, kLightBlue = 9, kLightGreen = 10, kLightCyan = 11,
    kLightRed = 12, kLightMagenta = 13, kYellow = 14, kWhite = 15,
};

// The last click position: written only when a press is seen.
extern std::int16_t clickX;
extern std::int16_t clickY;
// The last pointer reading.
extern PointerState pointer;

// Text with its shadow (skipped under glare reduction), at the current justification.
// Every character of a text and of its shadow lands on the screen: a text
// that would run over an edge is drawn moved back just inside it, and one
// wider than the screen is broken at its words onto further lines below (see
// PlaceOnScreen); the transcript names where each line was drawn.
void DrawTitleText(int x, int y, int colour, int shadow, std::string_view text);  // size 6
void DrawLargeText(int x, int y, int colour, int shadow, std::string_view text);  // size 3
void DrawText(int x, int y, int colour, int shadow, std::string_view text);       // size 2
void DrawSmallText(int x, int y, int colour, int shadow, std::string_view text);  // size 1
void DrawSmallTextAndWait(int x, int y, int colour, int shadow, std::string_view text);
// A text broken at the spaces between its words into lines of at most
// maxChars characters (a word longer than that is cut); the spaces at a
// break are dropped.
std::vector<std::string_view> BreakAtWords(std::string_view text, std::size_t maxChars);

void ClearWithBanner();
void DrawButtonFrame(int x1, int y1, int x2, int y2);
void DrawThinFrame(int x1, int y1, int x2, int y2);

void ShowPointer();
void HidePointer();
void ReadPointer();
void WaitForPress();
void WaitForRelease();
void WaitForClick();
bool ClickInside(int x1, int y1, int x2, int y2);

// A clickable box of a screen.
struct Box {
    int x1, y1, x2, y2;
    bool Contains(int x, int y) const { return x1 < x && x < x2 && y1 < y && y < y2; }
};
// The standard wait over a screen's active boxes: shows the pointer, waits for
// a press inside one of them, waits for the release, hides the pointer, and
// returns the index of the last box that holds the click.
int WaitForBox(std::initializer_list<Box> boxes);
int WaitForBox(const Box* boxes, int count);
// The index of the last box holding the stored click, or -1.
int BoxOfClick(const Box* boxes, int count);

void DrawButtonFrame(const Box& b);

// The single continue/back button at (530, 400)-(624, 440).
constexpr Box kButtonBox{530, 400, 624, 440};
// Draws that button: its frame and its label centred at (577, 422) in 9/1;
// leaves the justification at centre/centre. Its keys follow (ButtonKeys).
void DrawButton(std::string_view label);
// Makes the keys stand for the button with that label: Enter and Space for
// "NEXT", Escape for "BACK" and "EXIT"; other labels get no key. For a screen
// that draws its button by itself.
void ButtonKeys(std::string_view label);
void WaitForNext(std::string_view label);
bool AskYesNo(std::string_view question);
// The pair of boxes of every two-way question in the middle of a screen,
// (216, top)-(310, top + 40) and (330, top)-(424, top + 40), with their
// captions centred 22 pixels below the top. True when the left one is chosen.
bool PickOfTwo(int top, std::string_view left, std::string_view right);
// Three wide boxes across the screen, (30, top)-(210, top + 40),
// (230, top)-(410, top + 40) and (430, top)-(610, top + 40), with their
// captions centred at x 120, 320 and 520, 22 pixels below the top, drawn in
// 9/1 with the text operation given. Returns the box chosen, 0..2.
using TextOperation = void (*)(int x, int y, int colour, int shadow, std::string_view text);
int PickOfThree(int top, TextOperation draw, std::string_view a, std::string_view b, std::string_view c);
// YES at (426, 400)-(520, 440) beside NO in the button box. True for YES.
bool PickYesNoButtons();

// Menus: the letter chosen is stored in the game state's menuChoice and returned.
char ChoiceMenu5(std::string_view title, std::string_view c1, std::string_view c2,
                 std::string_view c3, std::string_view c4, std::string_view c5,
                 std::string_view back);
char ChoiceMenu6(std::string_view title, std::string_view c1, std::string_view c2,
                 std::string_view c3, std::string_view c4, std::string_view c5,
                 std::string_view c6, std::string_view back);

// Roster and list pickers.
void RosterGrid();
int PickFromRosterGrid();   // roster row 1..22, 24 for the button
// PickFromRosterGrid repeated until it gives a row in use (1..rosterEnd-1) or
// the button (24).
int PickRosterRowOrButton();
// The roster file's records 0..68 in three columns of 23, and the same layout
// for pool rows 0..68 with names up to poolLast; PickFromPoolList reads both.
void ListRosterFile();
void ListPool();
int PickFromPoolList();     // 0..68, 100 for the button
int PickFromList12();       // 4k for line k, 45 for the button
char PickFromList13();      // 'A' + k, 'N' banner, 'X' button
int PickVenue();            // 1..24
int PickNumber10(std::string_view prompt);
int PickNumber20(std::string_view prompt);

// Decoders used by the pickers: a click position to a code, or the no-choice value.
int DecodeRosterGrid(int x, int y);   // 0 when no box
int DecodePoolList(int x, int y);     // -1 when no line
int DecodeList12(int x, int y);       // -1 when no box
char DecodeList13(int x, int y);      // 0 when no box
int DecodeVenue(int x, int y);        // 0 when no box
int DecodeNumber10(int x, int y);     // -1 when no box
int DecodeNumber20(int x, int y);     // -1 when no box

// Typed entry in a text window over the graphics screen.
std::string AskText(std::string_view prompt, int y, int row, int maxLength);
// AskText repeated while the answer is empty or a single space.
std::string AskName(std::string_view prompt, int y, int row, int maxLength);
char AskYesNoKey(std::string_view prompt, int y, int row);
std::int16_t AskNumber(std::string_view prompt, int y, int row);
std::int32_t AskNumber32(std::string_view prompt, int y, int row);
// Whether the whole text is an integer within [lo, hi], and its value.
bool ParseWholeNumber(std::string_view text, std::int64_t lo, std::int64_t hi, std::int64_t& value);

// Start of graphics: halts with exit code 1 when the graphics cannot start.
void InitGraphics();

}  // namespace bn
