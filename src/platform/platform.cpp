#include "platform/platform.h"

#include "platform/options.h"
#include "platform/side_panel.h"
#include "platform/typing.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <iostream>
#include <ostream>
#include <sstream>
#include <vector>

namespace bn {

namespace {

struct PlatformState {
    Framebuffer fb;
    int colour = 15;
    FillPattern fillPattern = FillPattern::Solid;
    int fillColour = 15;
    HJustify hJustify = HJustify::Left;
    VJustify vJustify = VJustify::Top;
    TextDirection direction = TextDirection::Horizontal;
    int textSize = 1;

    // Text console: a window in 1-based cells, the cursor inside it.
    int winCol1 = 1, winRow1 = 1, winCol2 = 80, winRow2 = 30;
    int cursorCol = 1, cursorRow = 1;
    int consoleText = 7, consoleBackground = 0;
    // The cursor of typed entry while it is shown: its cell's top left pixel
    // and the pixels it covers.
    bool cursorShown = false;
    int cursorLeft = 0, cursorTop = 0;
    std::array<std::uint8_t, 8 * 16> underCursor{};
    // A typed byte that ended a UTF-8 character too early, to be read again.
    std::optional<unsigned char> typedAgain;

    bool fixedClock = false;
    std::uint32_t clockCounter = 0;
    // On the real clock, the time fast mode's pauses did not take: the clock
    // the game reads runs this far ahead of real time.
    std::uint32_t clockAhead = 0;
    std::uint32_t randSeed = 0;
    std::uint64_t randState = 0;

    PointerState lastPointer;
    KeyClicks keyClicks;
    bool drawnSinceWait = true;
    // For the picture beside the screen: the wait descriptor it was last
    // drawn for, and whether input was taken since.
    std::uint64_t panelDescriptor = ~std::uint64_t{0};
    bool inputSincePanel = false;
};

PlatformState FreshState() {
    PlatformState state;
    state.fb.palette = DefaultPalette();
    return state;
}

PlatformState& S() {
    static PlatformState state = FreshState();
    return state;
}

std::unique_ptr<Backend>& BackendSlot() {
    static std::unique_ptr<Backend> backend;
    return backend;
}

std::ostream*& TraceSlot() {
    static std::ostream* out = nullptr;
    return out;
}

std::ostream*& RecordSlot() {
    static std::ostream* out = nullptr;
    return out;
}

void MarkDrawn() { S().drawnSinceWait = true; }

DrawnTextCounts& TextCountSlot() {
    static DrawnTextCounts counts;
    return counts;
}

// A transcript line of a drawing primitive: its name and its numbers.
void TraceNumbers(const char* what, std::initializer_list<int> numbers) {
    if (!Trace()) return;
    std::string line = what;
    for (int n : numbers) line += ' ' + std::to_string(n);
    TraceLine(line);
}

std::string Quote(std::string_view text) {
    std::string s = "\"";
    s += text;
    s += '"';
    return s;
}

bool OnScreen(int x, int y) { return x >= 0 && y >= 0 && x < kScreenWidth && y < kScreenHeight; }

void Plot(int x, int y, int colour) {
    if (OnScreen(x, y)) S().fb.At(x, y) = static_cast<std::uint8_t>(colour & 15);
}

Surface ScreenSurface() { return Surface{S().fb.pixels.data(), kScreenWidth, kScreenHeight}; }

// The whole game's drawing (glyph pixels included) comes through here.
void FillRect(int x1, int y1, int x2, int y2, int colour) { SurfaceBar(ScreenSurface(), x1, y1, x2, y2, colour); }

void DrawLine(int x1, int y1, int x2, int y2, int colour) {
    if (x1 == x2 || y1 == y2) {
        // Frames are made of straight lines: fill them as runs.
        FillRect(x1, y1, x2, y2, colour);
        return;
    }
    int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
    int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        Plot(x1, y1, colour);
        if (x1 == x2 && y1 == y2) break;
        const int e2 = 2 * err;
        if (e2 >= dy) { err += dy; x1 += sx; }
        if (e2 <= dx) { err += dx; y1 += sy; }
    }
}

// Console cell geometry: 8 x 16 pixels, 1-based columns and rows.
constexpr int kCellWidth = 8;
constexpr int kCellHeight = 16;
constexpr int kConsoleColumns = kScreenWidth / kCellWidth;
constexpr int kConsoleRows = kScreenHeight / kCellHeight;

void DrawCell(int col, int row, char c, int text, int background) {
    const int left = (col - 1) * kCellWidth;
    const int top = (row - 1) * kCellHeight;
    FillRect(left, top, left + kCellWidth - 1, top + kCellHeight - 1, background);
    const auto& g = Glyph(static_cast<unsigned char>(c));
    // The 8x8 glyph stands doubled in height in the 16-pixel cell.
    for (int r = 0; r < 8; ++r) {
        for (int b = 0; b < 8; ++b) {
            if (g[static_cast<std::size_t>(r)] & (0x80 >> b)) {
                Plot(left + b, top + 2 * r, text);
                Plot(left + b, top + 2 * r + 1, text);
            }
        }
    }
}

void DrawCell(int col, int row, char c) { DrawCell(col, row, c, S().consoleText, S().consoleBackground); }

void ScrollWindowUp() {
    auto& s = S();
    const int left = (s.winCol1 - 1) * kCellWidth;
    const int right = s.winCol2 * kCellWidth - 1;
    const int top = (s.winRow1 - 1) * kCellHeight;
    const int bottom = s.winRow2 * kCellHeight - 1;
    for (int y = top; y + kCellHeight <= bottom; ++y) {
        for (int x = left; x <= right; ++x) s.fb.At(x, y) = s.fb.At(x, y + kCellHeight);
    }
    FillRect(left, bottom - kCellHeight + 1, right, bottom, s.consoleBackground);
}

void ConsoleNewLine() {
    auto& s = S();
    s.cursorCol = 1;
    if (s.winRow1 + s.cursorRow - 1 >= s.winRow2) {
        ScrollWindowUp();
    } else {
        ++s.cursorRow;
    }
}

void ConsolePut(char c) {
    auto& s = S();
    const int width = s.winCol2 - s.winCol1 + 1;
    DrawCell(s.winCol1 + s.cursorCol - 1, s.winRow1 + s.cursorRow - 1, c);
    if (++s.cursorCol > width) ConsoleNewLine();
}

// The cursor of typed entry, shown while the console waits for a key: an
// underscore in the cell where the next letter goes, in the text colour, as on
// a text screen. Just after a typed character that cannot be kept it is a
// question mark in reverse instead, until the next key. It does not blink (a
// waiting game does nothing), it is no part of the transcript, and hiding it
// puts back the pixels it covered.
void ShowCursor(bool refused) {
    auto& s = S();
    const int col = s.winCol1 + s.cursorCol - 1;
    const int row = s.winRow1 + s.cursorRow - 1;
    s.cursorLeft = (col - 1) * kCellWidth;
    s.cursorTop = (row - 1) * kCellHeight;
    for (int y = 0; y < kCellHeight; ++y) {
        for (int x = 0; x < kCellWidth; ++x) {
            s.underCursor[static_cast<std::size_t>(y * kCellWidth + x)] = s.fb.At(s.cursorLeft + x, s.cursorTop + y);
        }
    }
    s.cursorShown = true;
    if (refused) {
        DrawCell(col, row, '?', s.consoleBackground, s.consoleText);
    } else {
        FillRect(s.cursorLeft, s.cursorTop + 13, s.cursorLeft + kCellWidth - 1, s.cursorTop + 14, s.consoleText);
    }
}

void HideCursor() {
    auto& s = S();
    if (!s.cursorShown) return;
    for (int y = 0; y < kCellHeight; ++y) {
        for (int x = 0; x < kCellWidth; ++x) {
            s.fb.At(s.cursorLeft + x, s.cursorTop + y) = s.underCursor[static_cast<std::size_t>(y * kCellWidth + x)];
        }
    }
    s.cursorShown = false;
}

// The next typed character, with the cursor shown while it is waited for:
// an ASCII byte as it is, or a whole UTF-8 character (kBadCharacter for bytes
// that form none).
char32_t ReadTypedCharacter(bool refusedBefore) {
    auto& s = S();
    ShowCursor(refusedBefore);
    Utf8Reader reader;
    std::optional<char32_t> c;
    while (!c) {
        unsigned char byte = 0;
        if (s.typedAgain) {
            byte = *s.typedAgain;
            s.typedAgain.reset();
        } else {
            byte = static_cast<unsigned char>(CurrentBackend().ReadChar(s.fb));
        }
        const Utf8Reader::Step step = reader.Push(byte);
        if (!step.byteUsed) s.typedAgain = byte;
        c = step.character;
    }
    HideCursor();
    return *c;
}

// The picture beside the screen is drawn anew as the game starts to wait,
// before the wait's transcript line.
void PanelRedraw(InputWait wait) {
    S().panelDescriptor = WaitDescriptorSerial();
    S().inputSincePanel = false;
    PanelWaitStarts(wait);
}

void Record(const std::string& line) {
    if (std::ostream* out = RecordSlot()) {
        *out << line << '\n';
        out->flush();
    }
}

}  // namespace

// ---------------------------------------------------------------------------
// Ending the program.

void HaltProgram(int code) {
    TraceLine("halt " + std::to_string(code));
    throw Halt{code};
}

std::string IoErrorText(int number) {
    switch (number) {
        case 2: return "FILE NOT FOUND";
        case 3: return "PATH NOT FOUND";
        case 4: return "TOO MANY OPEN FILES";
        case 5: return "FILE ACCESS DENIED";
        case 100: return "DISK READ ERROR";
        case 101: return "DISK WRITE ERROR";
        case 103: return "FILE NOT OPEN";
        default: return "I/O ERROR";
    }
}

void IoError(int number, std::string_view fileName) {
    std::string line = "RUNTIME ERROR " + std::to_string(number) + ": " + IoErrorText(number) + " - " +
                       std::string(fileName);
    std::cerr << line << '\n';
    ConsoleSetColours(15, 0);
    ConsoleWindow(1, 1, 80, 30);
    ConsoleGotoXY(1, 30);
    ConsoleWriteLine(line);
    if (BackendSlot()) BackendSlot()->ShowFatal(line);
    HaltProgram(number);
}

// ---------------------------------------------------------------------------
// Graphics.

std::array<std::array<std::uint8_t, 3>, 16> DefaultPalette() {
    return {{{0, 0, 0},    {0, 0, 42},   {0, 42, 0},   {0, 42, 42},
             {42, 0, 0},   {42, 0, 42},  {42, 21, 0},  {42, 42, 42},
             {21, 21, 21}, {21, 21, 63}, {21, 63, 21}, {21, 63, 63},
             {63, 21, 21}, {63, 21, 63}, {63, 63, 21}, {63, 63, 63}}};
}

std::uint8_t PaletteByte(std::uint8_t value) {
    const unsigned c = value > 63 ? 63u : value;
    return static_cast<std::uint8_t>((c * 255u + 31u) / 63u);
}

std::uint32_t PaletteArgb(const std::array<std::uint8_t, 3>& rgb) {
    return 0xff000000u | std::uint32_t{PaletteByte(rgb[0])} << 16 | std::uint32_t{PaletteByte(rgb[1])} << 8 |
           PaletteByte(rgb[2]);
}

const Framebuffer& Screen() { return S().fb; }

const DrawnTextCounts& TextCounts() { return TextCountSlot(); }

void SurfaceBar(Surface surface, int x1, int y1, int x2, int y2, int colour) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, surface.width - 1);
    y2 = std::min(y2, surface.height - 1);
    if (x1 > x2 || y1 > y2) return;
    // A run of bytes per row.
    const auto value = static_cast<std::uint8_t>(colour & 15);
    for (int y = y1; y <= y2; ++y) {
        std::uint8_t* row = surface.pixels + static_cast<std::ptrdiff_t>(y) * surface.width;
        std::fill(row + x1, row + x2 + 1, value);
    }
}

void SurfaceText(Surface surface, int x, int y, int size, int colour, std::string_view text) {
    const int n = std::max(1, size);
    const int cell = 8 * n;
    const auto value = static_cast<std::uint8_t>(colour & 15);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto& g = Glyph(static_cast<unsigned char>(text[i]));
        const int cx = x + static_cast<int>(i) * cell;
        if (n == 1 && cx >= 0 && y >= 0 && cx + 7 < surface.width && y + 7 < surface.height) {
            // The small size inside the surface: the glyph's pixels directly.
            for (int r = 0; r < 8; ++r) {
                std::uint8_t* row = surface.pixels + static_cast<std::ptrdiff_t>(y + r) * surface.width + cx;
                const int bits = g[static_cast<std::size_t>(r)];
                for (int b = 0; b < 8; ++b) {
                    if (bits & (0x80 >> b)) row[b] = value;
                }
            }
            continue;
        }
        for (int r = 0; r < 8; ++r) {
            // Each run of set bits of a glyph row is one filled rectangle.
            const int bits = g[static_cast<std::size_t>(r)];
            for (int b = 0; b < 8;) {
                if (!(bits & (0x80 >> b))) {
                    ++b;
                    continue;
                }
                int e = b;
                while (e + 1 < 8 && (bits & (0x80 >> (e + 1)))) ++e;
                SurfaceBar(surface, cx + b * n, y + r * n, cx + e * n + n - 1, y + r * n + n - 1, colour);
                b = e + 1;
            }
        }
    }
}

void ClearDevice() {
    ++TextCountSlot().screens;
    S().fb.pixels.fill(0);
    S().keyClicks = {};
    MarkDrawn();
    TraceLine("clear");
}

void SetColour(int colour) { S().colour = colour & 15; }
int GetColour() { return S().colour; }

void PutPixel(int x, int y, int colour) {
    Plot(x, y, colour);
    MarkDrawn();
}

int GetPixel(int x, int y) { return OnScreen(x, y) ? S().fb.At(x, y) : 0; }

void Line(int x1, int y1, int x2, int y2) {
    DrawLine(x1, y1, x2, y2, S().colour);
    MarkDrawn();
    TraceNumbers("line", {x1, y1, x2, y2, S().colour});
}

void Rectangle(int x1, int y1, int x2, int y2) {
    const int c = S().colour;
    DrawLine(x1, y1, x2, y1, c);
    DrawLine(x2, y1, x2, y2, c);
    DrawLine(x2, y2, x1, y2, c);
    DrawLine(x1, y2, x1, y1, c);
    MarkDrawn();
    TraceNumbers("rect", {x1, y1, x2, y2, c});
}

void SetFillStyle(FillPattern pattern, int colour) {
    S().fillPattern = pattern;
    S().fillColour = colour & 15;
}

static int FillColourNow() { return S().fillPattern == FillPattern::Empty ? 0 : S().fillColour; }

void Bar(int x1, int y1, int x2, int y2) {
    const int c = FillColourNow();
    FillRect(x1, y1, x2, y2, c);
    MarkDrawn();
    TraceNumbers("bar", {x1, y1, x2, y2, c});
}

void FloodFill(int x, int y, int borderColour) {
    const int c = FillColourNow();
    const int border = borderColour & 15;
    TraceNumbers("fill", {x, y, c, border});
    MarkDrawn();
    if (!OnScreen(x, y) || S().fb.At(x, y) == border) return;
    // Scanline fill over every pixel reachable without crossing the border
    // colour; a visited map keeps it finite when the fill colour is the
    // colour already there.
    std::vector<std::uint8_t> seen(static_cast<std::size_t>(kScreenWidth) * kScreenHeight, 0);
    std::vector<std::pair<int, int>> stack{{x, y}};
    auto open = [&](int px, int py) {
        return OnScreen(px, py) && !seen[static_cast<std::size_t>(py) * kScreenWidth + px] &&
               S().fb.At(px, py) != border;
    };
    while (!stack.empty()) {
        auto [sx, sy] = stack.back();
        stack.pop_back();
        if (!open(sx, sy)) continue;
        int left = sx;
        while (open(left - 1, sy)) --left;
        int right = sx;
        while (open(right + 1, sy)) ++right;
        for (int px = left; px <= right; ++px) {
            seen[static_cast<std::size_t>(sy) * kScreenWidth + px] = 1;
            S().fb.At(px, sy) = static_cast<std::uint8_t>(c);
            if (open(px, sy - 1)) stack.emplace_back(px, sy - 1);
            if (open(px, sy + 1)) stack.emplace_back(px, sy + 1);
        }
    }
}

void SetPaletteEntry(int index, int red, int green, int blue) {
    if (index < 0 || index > 15) return;
    auto clamp63 = [](int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 63)); };
    S().fb.palette[static_cast<std::size_t>(index)] = {clamp63(red), clamp63(green), clamp63(blue)};
    MarkDrawn();
    TraceNumbers("palette", {index, red, green, blue});
}

void SetTextJustify(HJustify h, VJustify v) {
    S().hJustify = h;
    S().vJustify = v;
}
HJustify GetHJustify() { return S().hJustify; }
VJustify GetVJustify() { return S().vJustify; }

void SetTextStyle(TextDirection direction, int size) {
    S().direction = direction;
    S().textSize = std::max(1, size);
}

int TextWidth(std::string_view text) { return static_cast<int>(text.size()) * 8 * S().textSize; }

void OutTextXY(int x, int y, std::string_view text) {
    auto& s = S();
    const int n = s.textSize;
    const int length = TextWidth(text);
    const int thickness = 8 * n;
    MarkDrawn();
    // The cells of the text, for the count of texts that leave the screen.
    auto count = [&](int x1, int y1, int x2, int y2) {
        DrawnTextCounts& c = TextCountSlot();
        ++c.texts;
        if (text.empty() || (x1 >= 0 && y1 >= 0 && x2 < kScreenWidth && y2 < kScreenHeight)) return;
        ++c.outside;
        c.lastOutside = std::to_string(x) + ' ' + std::to_string(y) + " size " + std::to_string(n) + ' ' + Quote(text);
    };
    if (s.direction == TextDirection::Horizontal) {
        const int left = s.hJustify == HJustify::Centre ? x - length / 2 : x;
        const int top = s.vJustify == VJustify::Centre ? y - thickness / 2 : y;
        count(left, top, left + length - 1, top + thickness - 1);
        SurfaceText(ScreenSurface(), left, top, n, s.colour, text);
        return;
    }
    // Vertical text reads upwards: each glyph is turned a quarter left, the
    // first character at the bottom. Horizontal justification places the
    // column across x, vertical justification places the run along y.
    const int left = s.hJustify == HJustify::Centre ? x - thickness / 2 : x;
    const int bottom = s.vJustify == VJustify::Centre ? y + length / 2 - 1 : y + length - 1;
    count(left, bottom - length + 1, left + thickness - 1, bottom);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto& g = Glyph(static_cast<unsigned char>(text[i]));
        const int base = bottom - static_cast<int>(i) * thickness;
        for (int r = 0; r < 8; ++r) {
            for (int b = 0; b < 8; ++b) {
                if (g[static_cast<std::size_t>(r)] & (0x80 >> b)) {
                    const int px = left + r * n;
                    const int py = base - b * n - (n - 1);
                    FillRect(px, py, px + n - 1, py + n - 1, s.colour);
                }
            }
        }
    }
}

// ---------------------------------------------------------------------------
// Text console.

void ConsoleWindow(int col1, int row1, int col2, int row2) {
    col1 = std::clamp(col1, 1, kConsoleColumns);
    col2 = std::clamp(col2, col1, kConsoleColumns);
    row1 = std::clamp(row1, 1, kConsoleRows);
    row2 = std::clamp(row2, row1, kConsoleRows);
    auto& s = S();
    s.winCol1 = col1;
    s.winRow1 = row1;
    s.winCol2 = col2;
    s.winRow2 = row2;
    s.cursorCol = 1;
    s.cursorRow = 1;
}

void ConsoleGotoXY(int col, int row) {
    auto& s = S();
    s.cursorCol = std::clamp(col, 1, s.winCol2 - s.winCol1 + 1);
    s.cursorRow = std::clamp(row, 1, s.winRow2 - s.winRow1 + 1);
}

void ConsoleSetColours(int text, int background) {
    S().consoleText = text & 15;
    S().consoleBackground = background & 15;
}

void ConsoleClear() {
    auto& s = S();
    FillRect((s.winCol1 - 1) * kCellWidth, (s.winRow1 - 1) * kCellHeight, s.winCol2 * kCellWidth - 1,
             s.winRow2 * kCellHeight - 1, s.consoleBackground);
    s.cursorCol = 1;
    s.cursorRow = 1;
    MarkDrawn();
}

void ConsoleWrite(std::string_view text) {
    auto& s = S();
    TraceLine("console " + std::to_string(s.winCol1 + s.cursorCol - 1) + " " +
              std::to_string(s.winRow1 + s.cursorRow - 1) + " " + Quote(text));
    for (char c : text) ConsolePut(c);
    MarkDrawn();
}

void ConsoleWriteLine(std::string_view text) {
    ConsoleWrite(text);
    ConsoleNewLine();
}

std::string ConsoleReadLine(int maxLength) {
    PanelRedraw(InputWait::Line);
    TraceLine("wait line");
    S().drawnSinceWait = false;
    std::string line;
    bool refused = false;
    for (;;) {
        const char32_t c = ReadTypedCharacter(refused);
        refused = false;
        if (c == '\r' || c == '\n') break;
        auto& s = S();
        if (c == '\b') {
            if (!line.empty()) {
                line.pop_back();
                if (s.cursorCol > 1) {
                    --s.cursorCol;
                } else if (s.cursorRow > 1) {
                    --s.cursorRow;
                    s.cursorCol = s.winCol2 - s.winCol1 + 1;
                }
                DrawCell(s.winCol1 + s.cursorCol - 1, s.winRow1 + s.cursorRow - 1, ' ');
            }
            continue;
        }
        // What is kept of the character: its plain letters. ASCII controls are
        // passed over; any other character that cannot be shown is refused, and
        // the cursor says so. The limit counts the letters kept.
        const std::string_view letters = PlainLetters(c);
        if (letters.empty()) {
            refused = c >= 0x80;
            continue;
        }
        if (line.size() + letters.size() > static_cast<std::size_t>(std::max(maxLength, 0))) continue;
        line += letters;
        for (const char l : letters) ConsolePut(l);
    }
    ConsoleNewLine();
    S().inputSincePanel = true;
    TraceLine("input line " + Quote(line));
    Record("type " + line);
    return line;
}

char ConsoleReadKey() {
    PanelRedraw(InputWait::Key);
    TraceLine("wait key");
    S().drawnSinceWait = false;
    // An ASCII key as it is; another character as its plain letter, and one
    // that has no single plain letter is refused, as in a typed line.
    char c = 0;
    bool refused = false;
    for (;;) {
        const char32_t typed = ReadTypedCharacter(refused);
        const std::string_view letters = PlainLetters(typed);
        if (typed < 0x80 || letters.size() == 1) {
            c = typed < 0x80 ? static_cast<char>(typed) : letters[0];
            break;
        }
        refused = true;
    }
    S().inputSincePanel = true;
    TraceLine("input key " + Quote(std::string(1, c)));
    if (c == '\r') {
        Record("key ENTER");
    } else if (c == '\b') {
        Record("key BACKSPACE");
    } else {
        Record(std::string("key ") + c);
    }
    return c;
}

// ---------------------------------------------------------------------------
// Pointer.

void SetKeyClicks(const KeyClicks& keys) { S().keyClicks = keys; }
const KeyClicks& CurrentKeyClicks() { return S().keyClicks; }

void PointerShow() { CurrentBackend().SetPointerVisible(true); }
void PointerHide() { CurrentBackend().SetPointerVisible(false); }

PointerState PointerRead() {
    auto& s = S();
    // A new wait: something was drawn, or the kit said what it waits for.
    if (s.drawnSinceWait || s.panelDescriptor != WaitDescriptorSerial()) PanelRedraw(InputWait::Pointer);
    if (s.drawnSinceWait) {
        TraceLine("wait pointer");
        s.drawnSinceWait = false;
    }
    const PointerState p = CurrentBackend().ReadPointer(s.fb, s.keyClicks);
    s.inputSincePanel = true;
    const PointerState before = s.lastPointer;
    const bool moved = p.x != before.x || p.y != before.y;
    if (p.buttons != 0 && (p.buttons != before.buttons || moved)) {
        std::string line = "press " + std::to_string(p.buttons) + " " + std::to_string(p.x) + " " + std::to_string(p.y);
        TraceLine("input " + line);
        Record(line);
    } else if (p.buttons == 0 && before.buttons != 0) {
        std::string line = "release " + std::to_string(p.x) + " " + std::to_string(p.y);
        TraceLine("input " + line);
        Record(line);
    }
    s.lastPointer = p;
    return p;
}

// ---------------------------------------------------------------------------
// Clock and randomness.

std::uint32_t ClockMillis() {
    auto& s = S();
    if (s.fixedClock) {
        const std::uint32_t now = s.clockCounter;
        s.clockCounter += 10;
        return now;
    }
    return CurrentBackend().RealMillis() + s.clockAhead;
}

void Delay(int milliseconds) {
    if (milliseconds <= 0) return;
    auto& s = S();
    // The first pause after input: the picture beside the screen says so.
    if (s.inputSincePanel) PanelRedraw(InputWait::Pause);
    TraceLine("delay " + std::to_string(milliseconds));
    const auto full = static_cast<std::uint32_t>(milliseconds);
    if (s.fixedClock) s.clockCounter += full;
    if (!CurrentOptions().fast) {
        CurrentBackend().Delay(s.fb, milliseconds);
        return;
    }
    // Fast mode waits a tenth of the pause, or less when the player clicks,
    // but the game's clock still moves on by the whole pause: everything the
    // clock decides (the random draws) is as in a run at the normal pace.
    Backend& backend = CurrentBackend();
    const std::uint32_t start = s.fixedClock ? 0 : backend.RealMillis();
    backend.ShortPause(s.fb, std::max(1, milliseconds / 10));
    if (!s.fixedClock) {
        const std::uint32_t waited = backend.RealMillis() - start;
        if (waited < full) s.clockAhead += full - waited;
    }
}

void Randomize() { SetRandomSeed(ClockMillis()); }

void SetRandomSeed(std::uint32_t seed) {
    S().randSeed = seed;
    // Spread the seed over the whole state, so that nearby seeds (a clock
    // read a few milliseconds apart) start far apart.
    std::uint64_t z = seed + 0x9e3779b97f4a7c15ull;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    S().randState = z ^ (z >> 31);
}

std::uint32_t RandomSeed() { return S().randSeed; }

int Random(int n) {
    if (n <= 0) return 0;
    // A permuted congruential generator (PCG32): a 64-bit linear congruential
    // state whose output is scrambled, so every bit is well mixed. The result
    // takes the high part of output * n, so every value 0..n-1 is equally likely.
    std::uint64_t& state = S().randState;
    const std::uint64_t old = state;
    state = old * 6364136223846793005ull + 1442695040888963407ull;
    const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<std::uint32_t>(old >> 59u);
    const std::uint32_t out = (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
    return static_cast<int>((static_cast<std::uint64_t>(out) * static_cast<std::uint32_t>(n)) >> 32);
}

void SetFixedClock(std::uint32_t seed) {
    S().fixedClock = true;
    S().clockCounter = seed;
}

void SetRealClock() { S().fixedClock = false; }
bool ClockIsFixed() { return S().fixedClock; }

// ---------------------------------------------------------------------------
// Transcript and recording.

void SetTrace(std::ostream* out) { TraceSlot() = out; }
std::ostream* Trace() { return TraceSlot(); }

namespace {
std::uint64_t& WaitCountSlot() {
    static std::uint64_t count = 0;
    return count;
}
std::string& LastWaitSlot() {
    static std::string last;
    return last;
}
}  // namespace

std::uint64_t TracedWaitCount() { return WaitCountSlot(); }
std::string_view LastTracedWait() { return LastWaitSlot(); }

void TraceLine(std::string_view line) {
    if (line.starts_with("wait")) {
        ++WaitCountSlot();
        LastWaitSlot() = line;
    }
    if (std::ostream* out = TraceSlot()) {
        *out << line << '\n';
        // Waits, pauses and the end are where a reader of a live transcript looks.
        if (line.starts_with("wait") || line.starts_with("delay") || line.starts_with("halt")) out->flush();
    }
}

void SetRecording(std::ostream* out) { RecordSlot() = out; }

// ---------------------------------------------------------------------------
// Back end.

void SetBackend(std::unique_ptr<Backend> backend) { BackendSlot() = std::move(backend); }

Backend& CurrentBackend() {
    if (!BackendSlot()) {
        // Nothing to show and nobody to answer: behave as an empty script.
        BackendSlot() = MakeHeadlessBackend("");
    }
    return *BackendSlot();
}

void ResetPlatform() {
    S() = FreshState();
    SetOptions(PlainOptions());
    SetOptionsFile("");
    ResetPanel();
}

}  // namespace bn
