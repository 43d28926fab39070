// Draws every glyph of the built-in font at sizes 1, 2 and 3, a sample line at
// each size and a few characters at size 6, and saves the result as a PNG, so
// the font can be checked by eye.
//
// Usage: fontsheet [output.png]   (default fontsheet.png)
//
// Only the glyph table and the PNG writer are used: the tool sets framebuffer
// pixels itself, so it works without the rest of the game.
#include "platform/platform.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace {

enum Colour : std::uint8_t { kBlack = 0, kGrey = 8, kLightGrey = 7, kYellow = 14, kWhite = 15, kCyan = 11 };

void SetPalette(bn::Framebuffer& fb) {
    // A plain 16-colour palette on the 0..63 scale.
    static constexpr std::uint8_t kRgb[16][3] = {
        {0, 0, 0},    {0, 0, 42},   {0, 42, 0},   {0, 42, 42},  {42, 0, 0},   {42, 0, 42},
        {42, 21, 0},  {42, 42, 42}, {21, 21, 21}, {21, 21, 63}, {21, 63, 21}, {21, 63, 63},
        {63, 21, 21}, {63, 21, 63}, {63, 63, 21}, {63, 63, 63},
    };
    for (int i = 0; i < 16; ++i) {
        for (int k = 0; k < 3; ++k) fb.palette[i][k] = kRgb[i][k];
    }
}

void Fill(bn::Framebuffer& fb, int x1, int y1, int x2, int y2, std::uint8_t colour) {
    for (int y = y1; y <= y2; ++y) {
        for (int x = x1; x <= x2; ++x) {
            if (x >= 0 && x < bn::kScreenWidth && y >= 0 && y < bn::kScreenHeight) fb.At(x, y) = colour;
        }
    }
}

// Draws one glyph with each font pixel as a size x size square.
void DrawGlyph(bn::Framebuffer& fb, int x, int y, unsigned char c, int size, std::uint8_t colour) {
    const auto& glyph = bn::Glyph(c);
    for (int r = 0; r < 8; ++r) {
        for (int col = 0; col < 8; ++col) {
            if (glyph[r] & (0x80u >> col)) {
                Fill(fb, x + col * size, y + r * size, x + col * size + size - 1, y + r * size + size - 1, colour);
            }
        }
    }
}

void DrawText(bn::Framebuffer& fb, int x, int y, std::string_view text, int size, std::uint8_t colour) {
    for (char ch : text) {
        DrawGlyph(fb, x, y, static_cast<unsigned char>(ch), size, colour);
        x += 8 * size;
    }
}

// Every printable character at one size, in lines of perLine characters, each
// on a faint grey cell so the 8x8 boxes are visible. Returns the next free y.
int DrawCharacterSet(bn::Framebuffer& fb, int y, int size, int perLine) {
    const int cell = 8 * size;
    int index = 0;
    for (int c = 0x20; c <= 0x7E; ++c, ++index) {
        const int x = 8 + (index % perLine) * (cell + size);
        const int top = y + (index / perLine) * (cell + size);
        Fill(fb, x, top, x + cell - 1, top + cell - 1, kGrey);
        DrawGlyph(fb, x, top, static_cast<unsigned char>(c), size, kWhite);
    }
    const int lines = (index + perLine - 1) / perLine;
    return y + lines * (cell + size);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string path = argc > 1 ? argv[1] : "fontsheet.png";

    static bn::Framebuffer fb;
    SetPalette(fb);

    int y = 4;
    y = DrawCharacterSet(fb, y, 1, 48) + 4;
    y = DrawCharacterSet(fb, y, 2, 32) + 4;
    y = DrawCharacterSet(fb, y, 3, 22) + 6;

    constexpr std::string_view kSample = "BRUISER NATION --- 4400";
    for (int size = 1; size <= 3; ++size) {
        DrawText(fb, 8, y, kSample, size, kYellow);
        y += 8 * size + 4;
    }
    DrawText(fb, 8, y, "The quick brown fox jumps over the lazy dog. 0O 1Il |!", 1, kLightGrey);
    y += 12;
    DrawText(fb, 8, y, "$4400 <ok> [x] {y} 50% a&b @ #7 \"q\" 'r' `s` ~t^ _u_ ;:?", 1, kCyan);
    y += 12;
    DrawText(fb, 8, y, "Rg 4400", 6, kWhite);

    if (!bn::WritePng(fb, path)) {
        std::fprintf(stderr, "fontsheet: cannot write %s\n", path.c_str());
        return 1;
    }
    std::printf("%s\n", path.c_str());
    return 0;
}
