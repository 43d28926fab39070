/*
 * Draws the game's logo as a square, palette-indexed picture, with "BN" above "4400", each scaled
 * by a whole factor taken from the size. LogoSvg draws the 32-pixel icon and turns it into SVG: a
 * black background rectangle, then one path per lit colour, built from the runs of that colour's
 * pixels on each row. Any pixel whose index is not one of those three colours is drawn as the
 * black background.
 */
#include "platform/logo.h"

#include <cstdio>

namespace bn {

namespace {

constexpr int kBlack = 0;
constexpr int kLightBlue = 9;
constexpr int kLightRed = 12;
constexpr int kLightGreen = 10;

// Draws one glyph with each font pixel as a scale x scale square.
void Letter(Picture& p, char c, int left, int top, int scale, int colour) {
    const auto& glyph = Glyph(static_cast<unsigned char>(c));
    for (int r = 0; r < 8; ++r) {
        for (int b = 0; b < 8; ++b) {
            // Bit 0x80 is the glyph's leftmost column, so b counts columns from the left.
            if ((glyph[static_cast<std::size_t>(r)] & (0x80 >> b)) == 0) continue;
            for (int dy = 0; dy < scale; ++dy) {
                for (int dx = 0; dx < scale; ++dx) {
                    const int x = left + b * scale + dx;
                    const int y = top + r * scale + dy;
                    // Pixels that fall outside the picture are skipped, which clips a glyph at the
                    // picture's edge.
                    if (x >= 0 && y >= 0 && x < p.width && y < p.height) {
                        p.pixels[static_cast<std::size_t>(y * p.width + x)] = static_cast<std::uint8_t>(colour);
                    }
                }
            }
        }
    }
}

}  // namespace

Picture LogoIcon(int size) {
    Picture p;
    p.width = p.height = size < 8 ? 8 : size;
    p.pixels.assign(static_cast<std::size_t>(p.width * p.height), kBlack);
    p.palette = DefaultPalette();
    // For size 32: letters 2, digits 1, gap 4, height 16+4+8=28, top 2, left 0, and the digits
    // start at x 0, y 22. For size 20: letters 1, digits 0, no gap, top 6, left 2. Sizes 8 to 15
    // give letters 0, so Letter draws at scale zero and the icon is plain black.
    const int letters = p.width / 16;  // "BN": two glyphs of 8 * letters pixels
    const int digits = p.width / 32;   // "4400": four glyphs of 8 * digits pixels
    const int gap = digits > 0 ? p.width / 8 : 0;
    const int height = 8 * letters + gap + 8 * digits;
    const int top = (p.height - height) / 2;
    const int left = (p.width - 16 * letters) / 2;
    Letter(p, 'B', left, top, letters, kLightBlue);
    Letter(p, 'N', left + 8 * letters, top, letters, kLightRed);
    if (digits > 0) {
        const int digitsLeft = (p.width - 32 * digits) / 2;
        const int digitsTop = top + 8 * letters + gap;
        for (int i = 0; i < 4; ++i) Letter(p, "4400"[i], digitsLeft + 8 * digits * i, digitsTop, digits, kLightGreen);
    }
    return p;
}

std::string LogoSvg() {
    const Picture icon = LogoIcon(32);
    auto colour = [&icon](int index) {
        const auto& rgb = icon.palette[static_cast<std::size_t>(index)];
        char text[16];
        // Each colour is written as # and then two hex digits for each byte, so seven characters
        // and the terminator fit in text.
        std::snprintf(text, sizeof text, "#%02x%02x%02x", PaletteByte(rgb[0]), PaletteByte(rgb[1]), PaletteByte(rgb[2]));
        return std::string(text);
    };
    std::string svg =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"32\" height=\"32\" viewBox=\"0 0 32 32\" "
        "shape-rendering=\"crispEdges\">\n"
        "<title>Bruiser Nation 4400</title>\n";
    svg.append("<rect width=\"32\" height=\"32\" fill=\"").append(colour(kBlack)).append("\"/>\n");
    // One path per colour: each run of lit pixels on a row is a strip one pixel high.
    for (const int c : {kLightBlue, kLightRed, kLightGreen}) {
        std::string path;
        for (int y = 0; y < icon.height; ++y) {
            for (int x = 0; x < icon.width;) {
                int end = x;
                while (end < icon.width && icon.pixels[static_cast<std::size_t>(y * icon.width + end)] == c) ++end;
                if (end > x) {
                    const std::string width = std::to_string(end - x);
                    path.append("M").append(std::to_string(x)).append(" ").append(std::to_string(y));
                    // Each run becomes a closed rectangle one pixel high: a run over x 3..5 on row
                    // 7 gives "M3 7h3v1h-3z".
                    path.append("h").append(width).append("v1h-").append(width).append("z");
                }
                // After a run, x jumps to the first pixel past it; otherwise it moves on by one
                // pixel.
                x = end > x ? end : x + 1;
            }
        }
        svg.append("<path fill=\"").append(colour(c)).append("\" d=\"").append(path).append("\"/>\n");
    }
    return svg + "</svg>\n";
}

}  // namespace bn
