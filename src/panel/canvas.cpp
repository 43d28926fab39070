/*
 * Draws the panel's text, bars and frames on its own surface and mirrors every drawn text to the
 * transcript when one is being written. Write is the single path all text takes: it cuts the text
 * at the right margin, traces it, paints the shadow (skipped under glare reduction) and then the
 * text over it. WriteRight and WriteCentred only work out a starting x and hand over to Write, and
 * Frame is four one-pixel Bars.
 */
#include "panel/canvas.h"

#include <algorithm>

#include "data/game_state.h"
#include "platform/side_panel.h"

namespace bn::panel {

namespace {

// Glare reduction counts as on only when the setting is exactly 1.
bool Glare() { return game.glareReduction == 1; }

void Trace(int x, int y, int colour, int shadow, std::string_view text) {
    // Without a transcript the line is never built.
    if (bn::Trace() == nullptr) return;
    // The x is offset by kScreenWidth so the transcript places the text in the combined picture
    // beside the game's screen; under glare the shadow is written as "-".
    std::string line = "panel DrawSmallText " + std::to_string(kScreenWidth + x) + ' ' + std::to_string(y) + ' ' +
                       std::to_string(colour) + '/' + (Glare() ? std::string("-") : std::to_string(shadow)) +
                       " LT \"";
    line += text;
    line += '"';
    TraceLine(line);
}

}  // namespace

void Clear() {
    const Surface s = PanelSurface();
    SurfaceBar(s, 0, 0, s.width - 1, s.height - 1, 0);
    TraceLine("panel clear");
}

void Write(int x, int y, int colour, int shadow, std::string_view text) {
    // The characters that fit from x to the right margin, e.g. x = 6 gives (314 - 6) / 8 = 38; an
    // x past the margin gives 0, so the text is emptied and nothing is drawn.
    const int room = std::max(0, (kRight - x) / kCharWidth);
    if (static_cast<int>(text.size()) > room) text = text.substr(0, static_cast<std::size_t>(room));
    if (text.empty()) return;
    Trace(x, y, colour, shadow, text);
    // The shadow goes first so that the text painted after it covers the overlap.
    if (!Glare()) SurfaceText(PanelSurface(), x - 1, y - 1, 1, shadow, text);
    SurfaceText(PanelSurface(), x, y, 1, colour, text);
}

void WriteRight(int right, int y, int colour, int shadow, std::string_view text) {
    // A text wider than the room starts at kLeft instead, and Write then cuts it at the right
    // margin.
    Write(std::max(kLeft, right - static_cast<int>(text.size()) * kCharWidth), y, colour, shadow, text);
}

void WriteCentred(int centre, int y, int colour, int shadow, std::string_view text) {
    // Half the text's width before the centre, e.g. 10 characters on centre 160 start at 160 - 40
    // = 120.
    Write(std::max(kLeft, centre - static_cast<int>(text.size()) * kCharWidth / 2), y, colour, shadow, text);
}

void Bar(int x1, int y1, int x2, int y2, int colour) { SurfaceBar(PanelSurface(), x1, y1, x2, y2, colour); }

void Frame(int x1, int y1, int x2, int y2, int colour) {
    Bar(x1, y1, x2, y1, colour);
    Bar(x1, y2, x2, y2, colour);
    Bar(x1, y1, x1, y2, colour);
    Bar(x2, y1, x2, y2, colour);
}

void HorizontalLine(int x1, int x2, int y, int colour) { Bar(x1, y, x2, y, colour); }

std::string Cut(std::string_view text, int chars) {
    // A negative count gives an empty string rather than a huge size_t.
    return std::string(text.substr(0, static_cast<std::size_t>(std::max(0, chars))));
}

}  // namespace bn::panel
