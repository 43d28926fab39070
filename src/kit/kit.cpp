/*
 * Builds the game's drawing, menu and input helpers on top of the low-level graphics, pointer and
 * console calls. All text goes through DrawShadowed, which moves it onto the screen with
 * PlaceOnScreen and draws a shadow behind it unless glare reduction is on. Every pointer wait
 * reads until a press, copies its place into clickX and clickY, then waits for the release.
 * BoxOfClick and the Decode functions turn that place into a choice, with a sentinel for a miss.
 * SayWait tells the side panel what the outermost wait expects, and ButtonKeys and WaitForClick
 * let keys click the button's middle.
 */
#include "kit/kit.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "data/game_state.h"
#include "data/roster.h"
#include "platform/side_panel.h"

namespace bn {

// The place of the press that last ended WaitForPress, narrowed to 16 bits; ClickInside,
// BoxOfClick and the decoders read these rather than the live pointer.
std::int16_t clickX = 0;
std::int16_t clickY = 0;
// The state from the latest PointerRead; ShowPointer zeroes its place before showing the pointer.
PointerState pointer;

namespace {

// Two letters for the trace line: C or L for the horizontal setting, C or T for the vertical one.
// Any setting that is not centred reads as L or T.
std::string JustifyCode() {
    std::string code;
    code += GetHJustify() == HJustify::Centre ? 'C' : 'L';
    code += GetVJustify() == VJustify::Centre ? 'C' : 'T';
    return code;
}

// One line of a text as it is drawn.
struct PlacedLine {
    int x = 0, y = 0;
    std::string_view text;
};

// Where a text asked for at (x, y) is drawn so that every character of it,
// and of its shadow `offset` pixels up and to the left, lies on the screen. A
// text that fits is drawn where it was asked for. One that runs over an edge
// moves just far enough: left until it ends at the right edge, right until it
// (its shadow) starts at the left one, up from the bottom, down from the top.
// Only a text wider than the screen is broken at its words, into lines
// 10 pixels apart per size step that then move together.
std::vector<PlacedLine> PlaceOnScreen(int x, int y, int size, int offset, std::string_view text) {
    // An empty text comes back as a single line at the asked place, without the edge checks below.
    if (text.empty()) return {{x, y, text}};  // draws nothing
    // Each character is a square cell of 8 pixels per size step, so size 2 gives 16-pixel cells.
    const int cell = 8 * size;
    const bool centred = GetHJustify() == HJustify::Centre;
    // With vertical centring the first pixel row is half a cell above y; with top justification it
    // is y itself.
    const int top = GetVJustify() == VJustify::Centre ? y - cell / 2 : y;
    // The most characters one line can hold while leaving room for the shadow; only text longer
    // than this is split by BreakAtWords.
    const auto maxChars = static_cast<std::size_t>((kScreenWidth - offset) / cell);
    std::vector<PlacedLine> lines;
    int lineY = y;
    for (std::string_view piece : BreakAtWords(text, maxChars)) {
        lines.push_back({x, lineY, piece});
        // Lines stack 10 pixels per size step, so at size 2 the second line starts 20 pixels below
        // the first.
        lineY += 10 * size;
    }
    // These start from values the first line always replaces. left includes the shadow's offset,
    // and right is the last pixel column of the text.
    int left = kScreenWidth, right = -1;
    for (const PlacedLine& l : lines) {
        const int width = static_cast<int>(l.text.size()) * cell;
        const int start = centred ? x - width / 2 : x;
        left = std::min(left, start - offset);
        right = std::max(right, start + width - 1);
    }
    // Example: a 10-character size-2 text, left-justified at kScreenWidth - 100, is 160 pixels
    // wide. Its right is kScreenWidth + 59, so dx is -60 and the text ends on the last column.
    int dx = right >= kScreenWidth ? kScreenWidth - 1 - right : 0;
    // If the left edge, shadow included, would then be off screen, it wins, and the text moves so
    // its shadow starts at column 0.
    if (left + dx < 0) dx = -left;
    // The last pixel row of the last line, counted from the first line's top.
    const int bottom = top + (static_cast<int>(lines.size()) - 1) * 10 * size + cell - 1;
    int dy = bottom >= kScreenHeight ? kScreenHeight - 1 - bottom : 0;
    // The top check follows the bottom one and overrides it. With offset 2 and a top of 0, dy is
    // 2, which puts the shadow's first row on row 0.
    if (top - offset + dy < 0) dy = offset - top;
    for (PlacedLine& l : lines) {
        l.x += dx;
        l.y += dy;
    }
    return lines;
}

// Says what the coming wait is for (side_panel.h), unless a wait of the kit
// around it already did, and takes it back when the wait is over. The outer
// wait knows best: a yes-or-no question waits through the wait for its boxes.
class SayWait {
public:
    // said_ is true only when no descriptor is set yet. Nested waits therefore leave the outer
    // one's descriptor in place, and only the wait that set it clears it.
    explicit SayWait(WaitKind kind, int maxLength = 0, std::string label = {})
        : said_(CurrentWaitDescriptor().kind == WaitKind::Unknown) {
        if (said_) SetWaitDescriptor({kind, maxLength, std::move(label)});
    }
    ~SayWait() {
        if (said_) ClearWaitDescriptor();
    }
    SayWait(const SayWait&) = delete;
    SayWait& operator=(const SayWait&) = delete;

private:
    bool said_;
};

void DrawShadowed(const char* op, int size, int offset, int x, int y, int colour, int shadow,
                  std::string_view text) {
    // Under glare reduction placement gets an offset of 0, so the text is not moved to make room
    // for a shadow that is not drawn.
    const bool glare = game.glareReduction == 1;
    SetTextStyle(TextDirection::Horizontal, size);
    for (const PlacedLine& l : PlaceOnScreen(x, y, size, glare ? 0 : offset, text)) {
        // Each placed line is traced as the operation, its final x and y, colour/shadow (a dash
        // when the shadow is skipped), the justification code and the quoted text.
        if (Trace()) {
            std::string line = op;
            line += ' ' + std::to_string(l.x) + ' ' + std::to_string(l.y) + ' ' + std::to_string(colour) + '/' +
                    (glare ? std::string("-") : std::to_string(shadow)) + ' ' + JustifyCode() + " \"";
            line += l.text;
            line += '"';
            TraceLine(line);
        }
        // The shadow is drawn first, up and to the left by offset, so the coloured text covers it
        // where they overlap.
        if (!glare) {
            SetColour(shadow);
            OutTextXY(l.x - offset, l.y - offset, l.text);
        }
        SetColour(colour);
        OutTextXY(l.x, l.y, l.text);
    }
}

// Draws a caption centred at (x, y) in 9/1 inside a button frame.
void CaptionInFrame(int x, int y, std::string_view caption, const Box& frame) {
    DrawText(x, y, kLightBlue, kBlue, caption);
    DrawButtonFrame(frame);
}

// The banner's top 40 rows. A press there is a choice of its own: 'O' in ChoiceMenu5 and 'N' in
// DecodeList13.
constexpr Box kBannerStrip{0, 0, 640, 40};
// Where a key that stands for the button clicks: the middle of its box.
constexpr int kButtonX = (kButtonBox.x1 + kButtonBox.x2) / 2;
constexpr int kButtonY = (kButtonBox.y1 + kButtonBox.y2) / 2;

}  // namespace

// ---------------------------------------------------------------------------
// Text

std::vector<std::string_view> BreakAtWords(std::string_view text, std::size_t maxChars) {
    // Each pass cuts at the last space at or before maxChars and trims spaces on both sides of the
    // cut. Example, maxChars 5: "AB CDE FG" cuts at index 2 into "AB". "CDE FG" then cuts at index
    // 5 into "CDE", leaving "FG".
    std::vector<std::string_view> lines;
    while (text.size() > maxChars) {
        std::size_t cut = text.rfind(' ', maxChars);
        std::size_t end = cut == std::string_view::npos ? 0 : cut;
        while (end > 0 && text[end - 1] == ' ') --end;
        // With no usable space before the limit (none at all, or only leading spaces), the line is
        // cut hard at maxChars, splitting a long word.
        if (end == 0) cut = end = maxChars;
        lines.push_back(text.substr(0, end));
        while (cut < text.size() && text[cut] == ' ') ++cut;
        text.remove_prefix(cut);
    }
    // The rest is kept only when non-empty, except that empty input still yields one empty line.
    if (!text.empty() || lines.empty()) lines.push_back(text);
    return lines;
}

void DrawTitleText(int x, int y, int colour, int shadow, std::string_view text) {
    // Sizes and shadow offsets: title 6 with 2, large 3 with 2, normal 2 with 2, small 1 with 1.
    DrawShadowed("DrawTitleText", 6, 2, x, y, colour, shadow, text);
}
void DrawLargeText(int x, int y, int colour, int shadow, std::string_view text) {
    DrawShadowed("DrawLargeText", 3, 2, x, y, colour, shadow, text);
}
void DrawText(int x, int y, int colour, int shadow, std::string_view text) {
    DrawShadowed("DrawText", 2, 2, x, y, colour, shadow, text);
}
void DrawSmallText(int x, int y, int colour, int shadow, std::string_view text) {
    DrawShadowed("DrawSmallText", 1, 1, x, y, colour, shadow, text);
}
void DrawSmallTextAndWait(int x, int y, int colour, int shadow, std::string_view text) {
    DrawSmallText(x, y, colour, shadow, text);
    WaitForClick();
}

// ---------------------------------------------------------------------------
// Frames

void ClearWithBanner() {
    // Leaves horizontal and vertical centring in force; callers that want left/top set it again.
    ClearDevice();
    SetTextJustify(HJustify::Centre, VJustify::Centre);
    DrawText(320, 20, kLightGreen, kGreen, "BRUISER NATION --- 4400");
}

void DrawButtonFrame(int x1, int y1, int x2, int y2) {
    SetColour(kLightRed);
    Rectangle(x1, y1, x2, y2);
    SetColour(kLightBlue);
    Rectangle(x1 + 4, y1 + 4, x2 - 4, y2 - 4);
}

void DrawButtonFrame(const Box& b) { DrawButtonFrame(b.x1, b.y1, b.x2, b.y2); }

void DrawThinFrame(int x1, int y1, int x2, int y2) {
    SetColour(kLightBlue);
    Rectangle(x1, y1, x2, y2);
}

// ---------------------------------------------------------------------------
// Pointer

void ShowPointer() {
    pointer.x = 0;
    pointer.y = 0;
    PointerShow();
}

void HidePointer() { PointerHide(); }

void ReadPointer() { pointer = PointerRead(); }

// Only a buttons value of exactly 1 ends the wait, and the place is copied to clickX and clickY
// just then.
void WaitForPress() {
    do {
        ReadPointer();
    } while (pointer.buttons != 1);
    clickX = static_cast<std::int16_t>(pointer.x);
    clickY = static_cast<std::int16_t>(pointer.y);
}

// Waiting until no button is down keeps one held press from also ending the next wait.
void WaitForRelease() {
    do {
        ReadPointer();
    } while (pointer.buttons != 0);
}

void WaitForClick() {
    const SayWait said(WaitKind::AnyClick);
    // A click anywhere: Enter and Space give one at the button's place, unless
    // the screen has a key of its own for them.
    const KeyClicks keys = CurrentKeyClicks();
    // Enter is mapped to the button's middle only when the screen set no Enter key of its own. The
    // saved mapping is put back after the release.
    if (!keys.enter.set) {
        KeyClicks anywhere = keys;
        anywhere.enter = {true, kButtonX, kButtonY};
        SetKeyClicks(anywhere);
    }
    WaitForPress();
    WaitForRelease();
    SetKeyClicks(keys);
}

bool ClickInside(int x1, int y1, int x2, int y2) {
    return Box{x1, y1, x2, y2}.Contains(clickX, clickY);
}

// Every box is tested, so where boxes overlap the one latest in the array wins; -1 means no box.
int BoxOfClick(const Box* boxes, int count) {
    int found = -1;
    for (int i = 0; i < count; ++i) {
        if (boxes[i].Contains(clickX, clickY)) found = i;
    }
    return found;
}

int WaitForBox(const Box* boxes, int count) {
    const SayWait said(WaitKind::Boxes);
    ShowPointer();
    int found = -1;
    // Presses outside every box are ignored and the wait goes on. The pointer is shown only for
    // the length of this wait.
    do {
        WaitForPress();
        found = BoxOfClick(boxes, count);
    } while (found < 0);
    WaitForRelease();
    HidePointer();
    return found;
}

int WaitForBox(std::initializer_list<Box> boxes) {
    return WaitForBox(boxes.begin(), static_cast<int>(boxes.size()));
}

// ---------------------------------------------------------------------------
// Buttons and questions

void DrawButton(std::string_view label) {
    SetTextJustify(HJustify::Centre, VJustify::Centre);
    CaptionInFrame(577, 422, label, kButtonBox);
    ButtonKeys(label);
}

void ButtonKeys(std::string_view label) {
    KeyClicks keys = CurrentKeyClicks();
    const KeyClick button{true, kButtonX, kButtonY};
    // NEXT maps Enter, and BACK or EXIT map Escape, to the button's middle. Any other label adds
    // no key but keeps those already set.
    if (label == "NEXT") keys.enter = button;
    if (label == "BACK" || label == "EXIT") keys.escape = button;
    SetKeyClicks(keys);
}

void WaitForNext(std::string_view label) {
    const SayWait said(WaitKind::Button, 0, std::string(label));
    DrawButton(label);
    WaitForBox({kButtonBox});
    SetTextJustify(HJustify::Left, VJustify::Top);
}

bool AskYesNo(std::string_view question) {
    ClearWithBanner();
    DrawText(320, 225, kLightRed, kRed, question);
    const bool yes = PickOfTwo(250, "YES", "NO");
    SetTextJustify(HJustify::Left, VJustify::Top);
    return yes;
}

bool PickOfTwo(int top, std::string_view left, std::string_view right) {
    const SayWait said(WaitKind::Choice, 0, std::string(left) + " OR " + std::string(right));
    SetTextJustify(HJustify::Centre, VJustify::Centre);
    // Two 94-pixel boxes 20 pixels apart, with captions centred at 263 and 377, 22 pixels below
    // the top; true means the left one.
    const Box first{216, top, 310, top + 40};
    const Box second{330, top, 424, top + 40};
    CaptionInFrame(263, top + 22, left, first);
    CaptionInFrame(377, top + 22, right, second);
    return WaitForBox({first, second}) == 0;
}

int PickOfThree(int top, TextOperation draw, std::string_view a, std::string_view b, std::string_view c) {
    const SayWait said(WaitKind::Choice, 0, std::string(a) + ", " + std::string(b) + " OR " + std::string(c));
    SetTextJustify(HJustify::Centre, VJustify::Centre);
    // Three 180-pixel boxes; the caller's draw function writes each caption centred at 120, 320
    // and 520.
    const Box boxes[3] = {{30, top, 210, top + 40}, {230, top, 410, top + 40}, {430, top, 610, top + 40}};
    const std::string_view captions[3] = {a, b, c};
    for (int i = 0; i < 3; ++i) {
        DrawButtonFrame(boxes[i]);
        draw(120 + 200 * i, top + 22, kLightBlue, kBlue, captions[i]);
    }
    return WaitForBox(boxes, 3);
}

bool PickYesNoButtons() {
    const SayWait said(WaitKind::Choice, 0, "YES OR NO");
    SetTextJustify(HJustify::Centre, VJustify::Centre);
    // YES sits left of the standard button box, which takes NO; true means YES.
    const Box yes{426, 400, 520, 440};
    CaptionInFrame(473, 422, "YES", yes);
    CaptionInFrame(577, 422, "NO", kButtonBox);
    return WaitForBox({yes, kButtonBox}) == 0;
}

// ---------------------------------------------------------------------------
// Menus

char ChoiceMenu5(std::string_view title, std::string_view c1, std::string_view c2, std::string_view c3,
                 std::string_view c4, std::string_view c5, std::string_view back) {
    ClearWithBanner();
    DrawText(320, 75, kLightRed, kRed, title);
    const std::string_view captions[5] = {c1, c2, c3, c4, c5};
    // Seven click targets: the five captions, the back button and the banner strip, mapped to
    // 'A'..'F' and 'O'. A press on the back button is index 5 and returns 'F'.
    Box boxes[7];
    for (int i = 0; i < 5; ++i) {
        boxes[i] = Box{150, 110 + 60 * i, 490, 150 + 60 * i};
        CaptionInFrame(320, 132 + 60 * i, captions[i], boxes[i]);
    }
    boxes[5] = kButtonBox;
    DrawButton(back);
    boxes[6] = kBannerStrip;
    static constexpr char kLetters[7] = {'A', 'B', 'C', 'D', 'E', 'F', 'O'};
    // Set after drawing but before WaitForBox, so the side panel sees a menu with its back label
    // rather than WaitForBox's plain boxes.
    const SayWait said(WaitKind::Menu, 0, std::string(back));
    // Stored in game.menuChoice as well as returned, so callers can read it from there later.
    game.menuChoice = kLetters[WaitForBox(boxes, 7)];
    return game.menuChoice;
}

char ChoiceMenu6(std::string_view title, std::string_view c1, std::string_view c2, std::string_view c3,
                 std::string_view c4, std::string_view c5, std::string_view c6, std::string_view back) {
    ClearWithBanner();
    DrawText(320, 75, kLightRed, kRed, title);
    const std::string_view captions[6] = {c1, c2, c3, c4, c5, c6};
    Box boxes[7];
    for (int i = 0; i < 6; ++i) {
        // Six boxes 50 pixels apart. With the back button at index 6 the letters run 'A'..'G', and
        // there is no banner target.
        const Box frame{150, 100 + 50 * i, 490, 140 + 50 * i};
        CaptionInFrame(320, 122 + 50 * i, captions[i], frame);
        boxes[i] = frame;
    }
    boxes[5].x2 = 494;  // the sixth box's click area reaches a little further right
    boxes[6] = kButtonBox;
    DrawButton(back);
    const SayWait said(WaitKind::Menu, 0, std::string(back));
    game.menuChoice = static_cast<char>('A' + WaitForBox(boxes, 7));
    return game.menuChoice;
}

// ---------------------------------------------------------------------------
// Roster and list pickers

namespace {

Box RosterBox(int row) {
    // Rows 1..11 fill the left column and rows from 12 the right, 30 pixels apart from y 50. Row
    // 12 wraps to k 0, the top of the right column.
    const int k = (row - 1) % 11;
    return row <= 11 ? Box{30, 50 + 30 * k, 300, 75 + 30 * k} : Box{340, 50 + 30 * k, 610, 75 + 30 * k};
}

// Waits (standard wait) until the decoder maps a press to a choice.
template <typename Decoder, typename T>
T WaitForDecoded(WaitKind kind, Decoder decode, T none) {
    // The same press, decode and release cycle as WaitForBox; `none` is the miss value that keeps
    // it waiting.
    const SayWait said(kind);
    ShowPointer();
    T result = none;
    do {
        WaitForPress();
        result = decode(clickX, clickY);
    } while (result == none);
    WaitForRelease();
    HidePointer();
    return result;
}

}  // namespace

void RosterGrid() {
    ClearWithBanner();
    // Sorted first, so row n on screen shows game.roster[n], the index a pick returns.
    SortRoster();
    for (int row = 1; row <= kRosterRows; ++row) {
        const Box b = RosterBox(row);
        DrawButtonFrame(b);
    }
    // Entries start at index 1 and rosterEnd is one past the last, so rows from rosterEnd on keep
    // only their empty frames.
    for (int row = 1; row < game.rosterEnd && row <= kRosterRows; ++row) {
        const RosterEntry& entry = game.roster[static_cast<std::size_t>(row)];
        const int k = (row - 1) % 11;
        const int x = row <= 11 ? 165 : 475;
        const bool away = entry.name == game.injuredName || entry.name == game.onLeaveName;
        // Names are centred in their boxes: 165 and 475 are the columns' middles under the
        // centring ClearWithBanner left. Injured or on-leave names are drawn in grey.
        DrawSmallText(x, 64 + 30 * k, away ? kLightGrey : kLightBlue, away ? kDarkGrey : kBlue, entry.name);
    }
}

int DecodeRosterGrid(int x, int y) {
    int found = 0;
    for (int row = 1; row <= kRosterRows; ++row) {
        if (RosterBox(row).Contains(x, y)) found = row;
    }
    if (kButtonBox.Contains(x, y)) found = 24;
    return found;
}

int PickFromRosterGrid() { return WaitForDecoded(WaitKind::RosterPick, DecodeRosterGrid, 0); }

int PickRosterRowOrButton() {
    int r = 0;
    do {
        r = PickFromRosterGrid();
    } while (r != 24 && (r < 1 || r >= game.rosterEnd));
    return r;
}

int DecodePoolList(int x, int y) {
    static constexpr int kLeft[3] = {30, 220, 410};
    static constexpr int kRight[3] = {200, 390, 580};
    int found = -1;
    for (int c = 0; c < 3; ++c) {
        for (int k = 0; k < 23; ++k) {
            if (Box{kLeft[c], 45 + 15 * k, kRight[c], 60 + 15 * k}.Contains(x, y)) found = 23 * c + k;
        }
    }
    if (kButtonBox.Contains(x, y)) found = 100;
    return found;
}

int PickFromPoolList() { return WaitForDecoded(WaitKind::NamePick, DecodePoolList, -1); }

int DecodeList12(int x, int y) {
    int found = -1;
    for (int k = 0; k < 12; ++k) {
        const int top = 80 + 30 * k;
        // Either box of a line picks it, and the result is four times the line: the fourth line
        // gives 12, and the button gives 45.
        if (Box{30, top, 150, top + 25}.Contains(x, y) || Box{170, top, 500, top + 25}.Contains(x, y)) found = 4 * k;
    }
    if (kButtonBox.Contains(x, y)) found = 45;
    return found;
}

int PickFromList12() { return WaitForDecoded(WaitKind::LinePick, DecodeList12, -1); }

char DecodeList13(int x, int y) {
    char found = 0;
    for (int k = 0; k < 13; ++k) {
        const int top = 50 + 30 * k;
        if (Box{30, top, 150, top + 25}.Contains(x, y) || Box{170, top, 500, top + 25}.Contains(x, y)) {
            // Lines give 'A'..'M', the button 'X' and the banner 'N', a letter no line reaches.
            found = static_cast<char>('A' + k);
        }
    }
    if (kButtonBox.Contains(x, y)) found = 'X';
    if (kBannerStrip.Contains(x, y)) found = 'N';
    return found;
}

char PickFromList13() { return WaitForDecoded(WaitKind::LinePick, DecodeList13, static_cast<char>(0)); }

int DecodeVenue(int x, int y) {
    int found = 0;
    for (int k = 0; k < 12; ++k) {
        // The twelfth row's click area sits at 420..445, ten pixels below the
        // regular spacing.
        const int top = k < 11 ? 80 + 30 * k : 420;
        // The left column gives 1..12, the right 13..24, and 0 is a miss.
        if (Box{30, top, 300, top + 25}.Contains(x, y)) found = 1 + k;
        if (Box{340, top, 610, top + 25}.Contains(x, y)) found = 13 + k;
    }
    return found;
}

int PickVenue() { return WaitForDecoded(WaitKind::VenuePick, DecodeVenue, 0); }

// ---------------------------------------------------------------------------
// Number pickers

namespace {

// The box of number n in rows of six (the 0..20 picker) or of 0..5 and 6..10.
Box NumberBox(int n, bool twenty) {
    int row = 0, col = 0;
    if (twenty) {
        // Six numbers per row: 14 is row 2, column 2, with a box at x 230..300, y 280..340.
        row = n / 6;
        col = n % 6;
    } else {
        // The 0..10 layout puts 0..5 in the first row and 6..10 in the second.
        row = n <= 5 ? 0 : 1;
        col = n <= 5 ? n : n - 6;
    }
    const int top = 120 + 80 * row;
    return Box{30 + 100 * col, top, 100 + 100 * col, top + 60};
}

int NumberDigitsY(int n, bool twenty) {
    static constexpr int kRowsY[4] = {150, 230, 312, 392};
    const int row = twenty ? n / 6 : (n <= 5 ? 0 : 1);
    return kRowsY[row];
}

int PickNumber(std::string_view prompt, int highest) {
    // Any highest other than 20 uses the two-row layout; the decoders cover only 10 and 20.
    const bool twenty = highest == 20;
    ClearWithBanner();
    DrawButtonFrame(40, 50, 590, 80);
    DrawSmallText(315, 67, kLightBlue, kBlue, prompt);
    for (int n = 0; n <= highest; ++n) {
        const Box b = NumberBox(n, twenty);
        DrawButtonFrame(b);
        DrawText(b.x1 + 38, NumberDigitsY(n, twenty), kLightRed, kRed, std::to_string(n));
    }
    // The decoder matches the layout drawn above, and -1 keeps the wait going.
    return WaitForDecoded(WaitKind::NumberPick, twenty ? DecodeNumber20 : DecodeNumber10, -1);
}

int DecodeNumber(int x, int y, int highest) {
    int found = -1;
    for (int n = 0; n <= highest; ++n) {
        if (NumberBox(n, highest == 20).Contains(x, y)) found = n;
    }
    return found;
}

}  // namespace

int DecodeNumber10(int x, int y) { return DecodeNumber(x, y, 10); }
int DecodeNumber20(int x, int y) { return DecodeNumber(x, y, 20); }
int PickNumber10(std::string_view prompt) { return PickNumber(prompt, 10); }
int PickNumber20(std::string_view prompt) { return PickNumber(prompt, 20); }

// ---------------------------------------------------------------------------
// Typed entry

namespace {

void OpenEntryWindow(std::string_view prompt, int y, int row) {
    SetTextJustify(HJustify::Left, VJustify::Top);
    DrawSmallText(50, y, kLightRed, kRed, prompt);
    ConsoleSetColours(kLightBlue, kBlack);
    // Typing happens in a one-line console window at columns 7..50 on the given row, with the
    // cursor at its start.
    ConsoleWindow(7, row, 50, row + 1);
    ConsoleGotoXY(1, 1);
}

}  // namespace

std::string AskText(std::string_view prompt, int y, int row, int maxLength) {
    const SayWait said(WaitKind::TypedText, maxLength);
    OpenEntryWindow(prompt, y, row);
    return ConsoleReadLine(maxLength);
}

std::string AskName(std::string_view prompt, int y, int row, int maxLength) {
    // Declared outside AskText, so the panel shows a name entry rather than plain text.
    const SayWait said(WaitKind::TypedName, maxLength);
    std::string answer;
    do {
        answer = AskText(prompt, y, row, maxLength);
    } while (answer.empty() || answer == " ");
    return answer;
}

char AskYesNoKey(std::string_view prompt, int y, int row) {
    const SayWait said(WaitKind::TypedYesNo);
    OpenEntryWindow(prompt, y, row);
    for (;;) {
        // One character, then the rest of the line is passed over.
        const std::string line = ConsoleReadLine(255);
        // An empty line stands as a carriage return, which is not accepted. The letter comes back
        // in the case it was typed.
        const char c = line.empty() ? '\r' : line[0];
        if (c == 'Y' || c == 'y' || c == 'N' || c == 'n') return c;
    }
}

// Accepts an optional sign followed only by digits, with no spaces, and writes value only on
// success. The early stop compares with the range's width, 65536 for the 16-bit range. So "-32768"
// passes (32768, then negated), while "99999" fails at its fifth digit.
bool ParseWholeNumber(std::string_view text, std::int64_t lo, std::int64_t hi, std::int64_t& value) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == text.size()) return false;
    std::int64_t v = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        v = v * 10 + (text[i] - '0');
        if (v > hi - lo + 1) return false;  // far out of range: stop before overflow
    }
    if (negative) v = -v;
    if (v < lo || v > hi) return false;
    value = v;
    return true;
}

namespace {

std::int64_t AskWholeNumber(std::string_view prompt, int y, int row, std::int64_t lo, std::int64_t hi) {
    const SayWait said(WaitKind::TypedNumber);
    OpenEntryWindow(prompt, y, row);
    for (;;) {
        std::int64_t value = 0;
        // Unparsable or out-of-range lines are read again with no message.
        if (ParseWholeNumber(ConsoleReadLine(255), lo, hi, value)) return value;
    }
}

}  // namespace

std::int16_t AskNumber(std::string_view prompt, int y, int row) {
    return static_cast<std::int16_t>(AskWholeNumber(prompt, y, row, INT16_MIN, INT16_MAX));
}

std::int32_t AskNumber32(std::string_view prompt, int y, int row) {
    return static_cast<std::int32_t>(AskWholeNumber(prompt, y, row, INT32_MIN, INT32_MAX));
}

// ---------------------------------------------------------------------------

void InitGraphics() {
    // The graphics driver must stand in the current folder; without it the
    // graphics cannot start and the program ends without a message.
    std::error_code error;
    // The error_code form does not throw; an absent driver, or one whose status cannot be read,
    // halts with exit code 1.
    if (!std::filesystem::is_regular_file("EGAVGA.BGI", error)) HaltProgram(1);
    ClearDevice();
    SetTextJustify(HJustify::Left, VJustify::Top);
    SetTextStyle(TextDirection::Horizontal, 1);
    // Leaves left/top justification, size-1 horizontal text and a solid white fill as the state
    // later drawing starts from.
    SetFillStyle(FillPattern::Solid, kWhite);
}

}  // namespace bn
