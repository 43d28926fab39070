#include "platform/typing.h"

#include <array>

namespace bn {

namespace {

// The plain letters of U+00C0 to U+017F (the letters of the Latin-1
// Supplement and the whole of Latin Extended-A), sixteen to a line; "" where
// the character is not a letter (the multiplication and division signs).
constexpr std::array<std::string_view, 0x180 - 0xC0> kLatinLetters = {
    // U+00C0
    "A", "A", "A", "A", "A", "A", "AE", "C", "E", "E", "E", "E", "I", "I", "I", "I",
    // U+00D0
    "D", "N", "O", "O", "O", "O", "O", "", "O", "U", "U", "U", "U", "Y", "TH", "ss",
    // U+00E0
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",
    // U+00F0
    "d", "n", "o", "o", "o", "o", "o", "", "o", "u", "u", "u", "u", "y", "th", "y",
    // U+0100
    "A", "a", "A", "a", "A", "a", "C", "c", "C", "c", "C", "c", "C", "c", "D", "d",
    // U+0110
    "D", "d", "E", "e", "E", "e", "E", "e", "E", "e", "E", "e", "G", "g", "G", "g",
    // U+0120
    "G", "g", "G", "g", "H", "h", "H", "h", "I", "i", "I", "i", "I", "i", "I", "i",
    // U+0130
    "I", "i", "IJ", "ij", "J", "j", "K", "k", "k", "L", "l", "L", "l", "L", "l", "L",
    // U+0140
    "l", "L", "l", "N", "n", "N", "n", "N", "n", "'n", "N", "n", "O", "o", "O", "o",
    // U+0150
    "O", "o", "OE", "oe", "R", "r", "R", "r", "R", "r", "S", "s", "S", "s", "S", "s",
    // U+0160
    "S", "s", "T", "t", "T", "t", "T", "t", "U", "u", "U", "u", "U", "u", "U", "u",
    // U+0170
    "U", "u", "U", "u", "W", "w", "Y", "y", "Y", "Z", "z", "Z", "z", "Z", "z", "s",
};

// The printable ASCII characters, each the text of itself.
constexpr std::array<char, 0x7F - 0x20> kAscii = [] {
    std::array<char, 0x7F - 0x20> a{};
    for (std::size_t i = 0; i < a.size(); ++i) a[i] = static_cast<char>(0x20 + i);
    return a;
}();

}  // namespace

std::string_view PlainLetters(char32_t c) {
    if (c >= 0x20 && c <= 0x7E) return std::string_view(&kAscii[c - 0x20], 1);
    if (c >= 0xC0 && c < 0x180) return kLatinLetters[c - 0xC0];
    switch (c) {
        // Romanian S and T with a comma below, typed on Romanian keyboards.
        case 0x218: return "S";
        case 0x219: return "s";
        case 0x21A: return "T";
        case 0x21B: return "t";
        case 0x1E9E: return "SS";  // capital sharp s
        default: return {};
    }
}

Utf8Reader::Step Utf8Reader::Push(unsigned char byte) {
    const bool continuation = (byte & 0xC0) == 0x80;
    if (needed_ > 0) {
        if (!continuation) {
            needed_ = 0;
            return {kBadCharacter, false};
        }
        value_ = (value_ << 6) | (byte & 0x3F);
        if (--needed_ > 0) return {std::nullopt, true};
        const bool valid = value_ >= lowest_ && value_ <= 0x10FFFF && !(value_ >= 0xD800 && value_ <= 0xDFFF);
        return {valid ? value_ : kBadCharacter, true};
    }
    if (byte < 0x80) return {static_cast<char32_t>(byte), true};
    if ((byte & 0xE0) == 0xC0) {
        value_ = byte & 0x1F;
        needed_ = 1;
        lowest_ = 0x80;
    } else if ((byte & 0xF0) == 0xE0) {
        value_ = byte & 0x0F;
        needed_ = 2;
        lowest_ = 0x800;
    } else if ((byte & 0xF8) == 0xF0) {
        value_ = byte & 0x07;
        needed_ = 3;
        lowest_ = 0x10000;
    } else {
        return {kBadCharacter, true};  // a stray continuation byte, or 0xF8 and above
    }
    return {std::nullopt, true};
}

std::size_t FirstCharacterSize(std::string_view text) {
    if (text.empty()) return 0;
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t size = 1;
    if ((lead & 0xE0) == 0xC0) size = 2;
    else if ((lead & 0xF0) == 0xE0) size = 3;
    else if ((lead & 0xF8) == 0xF0) size = 4;
    std::size_t n = 1;
    while (n < size && n < text.size() && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) ++n;
    return n;
}

}  // namespace bn
