// The platform layer: a 640x480 screen of palette indices, its drawing
// primitives, the text console for typed entry, the pointer, the keyboard, the
// clock and the random generator, and the single path by which the program ends.
//
// The game draws into the buffer; nothing reaches the display until the game
// waits (for the pointer, a key or a delay). Two back ends show the buffer and
// deliver input: a window (SDL2) and a headless player driven by a script.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bn {

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;

// ---------------------------------------------------------------------------
// Ending the program. Every end (quit, fatal file error, end of script, window
// closed) throws a Halt that main() turns into the exit code, so tests can
// observe it instead of losing the process.
struct Halt {
    int code;
};
[[noreturn]] void HaltProgram(int code);

// The run-time I/O error: one line naming the error number and the file, shown
// on the text console (and in a message box in the window), then a halt with
// the number as exit code.
enum IoErrorNumber : int {
    kFileNotFound = 2,
    kPathNotFound = 3,
    kTooManyOpenFiles = 4,
    kFileAccessDenied = 5,
    kDiskReadError = 100,   // read past the end of a file
    kDiskWriteError = 101,
    kFileNotOpen = 103,
};
[[noreturn]] void IoError(int number, std::string_view fileName);
std::string IoErrorText(int number);

// ---------------------------------------------------------------------------
// Graphics.
struct Framebuffer {
    std::array<std::uint8_t, kScreenWidth * kScreenHeight> pixels{};
    std::array<std::array<std::uint8_t, 3>, 16> palette{};  // RGB, 0..63 each
    std::uint8_t& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * kScreenWidth + x]; }
    std::uint8_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * kScreenWidth + x]; }
};
const Framebuffer& Screen();
// The default 16-colour palette on the 0..63 scale.
std::array<std::array<std::uint8_t, 3>, 16> DefaultPalette();
// A palette value on the 0..63 scale as a byte 0..255, rounded (a value
// above 63 counts as 63); a palette colour as opaque 0xAARRGGBB.
std::uint8_t PaletteByte(std::uint8_t value);
std::uint32_t PaletteArgb(const std::array<std::uint8_t, 3>& rgb);

enum class HJustify { Left, Centre };
enum class VJustify { Top, Centre };
enum class TextDirection { Horizontal, Vertical };
enum class FillPattern { Empty, Solid };

void ClearDevice();                                  // whole screen to colour 0
void SetColour(int colour);
int GetColour();
void PutPixel(int x, int y, int colour);
int GetPixel(int x, int y);
void Line(int x1, int y1, int x2, int y2);           // current colour
void Rectangle(int x1, int y1, int x2, int y2);      // outline, current colour
void SetFillStyle(FillPattern pattern, int colour);
void Bar(int x1, int y1, int x2, int y2);            // filled, fill style, no outline
void FloodFill(int x, int y, int borderColour);      // fill style, up to the border colour
void SetPaletteEntry(int index, int red, int green, int blue);  // 0..63 scale
void SetTextJustify(HJustify h, VJustify v);
HJustify GetHJustify();
VJustify GetVJustify();
void SetTextStyle(TextDirection direction, int size);  // size n: glyphs 8n pixels high
int TextWidth(std::string_view text);                // at the current size
void OutTextXY(int x, int y, std::string_view text); // current colour, size, justification

// What the screen has shown: every clearing of the screen, every text
// OutTextXY drew, and each of those whose character cells do not all lie on
// the screen (the last of them kept as "x y size N TEXT", with its position as
// given). The counts only grow, from the program's start; a check compares
// them before and after the screens it watches.
struct DrawnTextCounts {
    std::uint64_t screens = 0;
    std::uint64_t texts = 0;
    std::uint64_t outside = 0;
    std::string lastOutside;
};
const DrawnTextCounts& TextCounts();

// The 8x8 glyph of a character: row r is glyph[r], bit 7 the leftmost pixel.
const std::array<std::uint8_t, 8>& Glyph(unsigned char c);

// ---------------------------------------------------------------------------
// Text console over the graphics screen: 80 columns of 8 pixels, 30 rows of 16
// pixels, positions counted from 1 as on a text screen.
void ConsoleWindow(int col1, int row1, int col2, int row2);
void ConsoleGotoXY(int col, int row);               // inside the current window
void ConsoleSetColours(int text, int background);
void ConsoleClear();                                 // clears the current window
void ConsoleWrite(std::string_view text);
void ConsoleWriteLine(std::string_view text);
// Reads one line of at most maxLength characters (further ones are ignored,
// Backspace edits), echoing it; the Enter ends the line and moves the cursor.
// Typed text is kept as printable ASCII: a Latin letter with accents becomes
// its plain letters, which the limit counts ("ss" for a sharp s counts 2), and
// any other character that cannot be shown is refused (see PlainLetters). A
// cursor marks the typing position while the console waits.
std::string ConsoleReadLine(int maxLength);
// Reads one character without echo (a letter with accents as its plain letter).
char ConsoleReadKey();

// ---------------------------------------------------------------------------
// Pointer.
struct PointerState {
    int buttons = 0;  // bit 0 left, bit 1 right, bit 2 middle
    int x = 0;
    int y = 0;
};
void PointerShow();
void PointerHide();
// Keys that stand for a click while the game waits for the pointer: Enter and
// Space for the box that continues (NEXT, or anywhere on a screen that waits
// for any click), Escape for the box that goes back (BACK, EXIT). The screen
// kit sets them with the boxes it draws; clearing the screen forgets them. The
// back end turns such a key into a press and a release at the point, so the
// game, the transcript and a recording see exactly that click.
struct KeyClick {
    bool set = false;
    int x = 0;
    int y = 0;
};
struct KeyClicks {
    KeyClick enter;   // Enter and Space
    KeyClick escape;  // Escape
};
void SetKeyClicks(const KeyClicks& keys);
const KeyClicks& CurrentKeyClicks();
// The next pointer reading. Changes of button state are queued by the back end,
// so a short press is never lost. When nothing has changed since the last
// reading, the call shows the screen and blocks until the pointer moves or a
// button changes: a waiting loop costs no CPU.
PointerState PointerRead();

// ---------------------------------------------------------------------------
// Clock and randomness. The clock is milliseconds since start; with a fixed
// seed it is a counter that starts at the seed and moves on at every reading.
std::uint32_t ClockMillis();
// A pause. In fast mode (see options.h) the wait is a tenth as long and ends
// at a click or a key, while the clock still moves on by the whole pause.
void Delay(int milliseconds);
void Randomize();                       // seed from the clock
void SetRandomSeed(std::uint32_t seed);
std::uint32_t RandomSeed();
int Random(int n);                      // uniform 0..n-1; 0 when n <= 0

// ---------------------------------------------------------------------------
// Transcript: one line per drawn text, clear, frame and wait, so a run can be
// read as text. Off unless a stream is set.
void SetTrace(std::ostream* out);
std::ostream* Trace();
void TraceLine(std::string_view line);
// How many wait lines were traced so far, and the last of them ("" before the
// first). Counted whether or not a transcript is written.
std::uint64_t TracedWaitCount();
std::string_view LastTracedWait();
// Recording: the input the game reads, written in the script's own syntax so
// a session can be replayed headless. Off unless a stream is set.
void SetRecording(std::ostream* out);

// ---------------------------------------------------------------------------
// Back ends.
class Backend {
public:
    virtual ~Backend() = default;
    // Shows fb now (the back ends also do it by themselves at every wait).
    virtual void Present(const Framebuffer& fb) = 0;
    // Next pointer state (see PointerRead); shows fb before it blocks. A key
    // of `keys` gives a press at its point, then the release.
    virtual PointerState ReadPointer(const Framebuffer& fb, const KeyClicks& keys) = 0;
    // Next byte of typed text, which is UTF-8 ('\r' Enter, '\b' Backspace);
    // shows fb and blocks.
    virtual char ReadChar(const Framebuffer& fb) = 0;
    virtual void SetPointerVisible(bool visible) = 0;
    // Shows fb and waits; the window stays responsive meanwhile.
    virtual void Delay(const Framebuffer& fb, int milliseconds) = 0;
    // A pause of fast mode: as Delay, but a press of a button or a key ends it
    // at once, and that press or key is dropped, not taken by the next screen.
    virtual void ShortPause(const Framebuffer& fb, int milliseconds) { Delay(fb, milliseconds); }
    // Milliseconds of real time, for a clock that is not fixed by a seed.
    virtual std::uint32_t RealMillis() = 0;
    // A fatal message for a player who cannot see the console.
    virtual void ShowFatal(std::string_view message) = 0;
};

void SetBackend(std::unique_ptr<Backend> backend);
Backend& CurrentBackend();

// Fixes the clock to a counter starting at seed (reproducible runs).
void SetFixedClock(std::uint32_t seed);
void SetRealClock();
bool ClockIsFixed();

// Resets every piece of platform state: screen, palette, justification, console,
// pointer, clock, random seed and options. Tests call it before each case.
void ResetPlatform();

// Headless back end: input from a script (see README for its commands). The
// script is read a line at a time as the game asks for input, after the lines
// already read ahead. On the real clock its pauses take their time.
std::unique_ptr<Backend> MakeHeadlessBackend(std::string scriptText, std::string scriptName = "script");
std::unique_ptr<Backend> MakeHeadlessBackend(std::unique_ptr<std::istream> script, std::string scriptName,
                                             std::vector<std::string> readAhead = {});
// The next command of a streamed script, pulled only when the game needs input;
// nullopt when the player has no more (the end of the script).
using CommandSource = std::function<std::optional<std::string>()>;
// Headless back end fed one command at a time. Every pull follows a wait line
// of the transcript: a read that the game did not announce repeats the last
// wait line first, so a player reading the transcript up to each wait line
// always knows when to answer.
std::unique_ptr<Backend> MakeStreamingBackend(CommandSource source, std::string sourceName = "stream");

// Reads the environment: BN4400_TRACE=FILE writes the transcript there,
// BN4400_SEED=N fixes the clock, BN4400_SCRIPT=FILE installs the headless back
// end (FILE "-": the streaming back end on standard input, and TRACE "-" writes
// the transcript on standard output), BN4400_RECORD=FILE records the session. Returns true when a back end was
// installed (a script); otherwise the caller installs the window.
bool ConfigurePlatformFromEnvironment();

// PNG of the current screen (headless "shot" command, window F12 key), with
// the picture beside it when that is shown (side_panel.h): 960x480.
bool WritePng(const Framebuffer& fb, const std::string& path);
// A paletted picture of any size (the icons), and its PNG.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // row by row, palette indices 0..15
    std::array<std::array<std::uint8_t, 3>, 16> palette{};  // RGB, 0..63 each
    bool operator==(const Picture&) const = default;
};
bool WritePng(const Picture& picture, const std::string& path);
// The window's screenshot: a PNG in the current folder named by the local
// date and time, "BN4400-YYYYMMDD-HHMMSS-mmm.png"; when that name is taken,
// "-2", "-3", ... is added before ".png". An existing file is never replaced.
// Returns the name, or an empty text when nothing could be written.
std::string SaveScreenshot(const Framebuffer& fb, std::chrono::system_clock::time_point when);

}  // namespace bn
