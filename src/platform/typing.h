// Typed text as the game keeps it. Keys arrive from the back ends as UTF-8
// (the window's text events, the headless script's lines); the game's texts
// and files hold printable ASCII only. A Latin letter with accents is kept as
// its plain letters, and every other character that the game cannot show is
// refused.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace bn {

// What a typed character is kept as: itself for printable ASCII, the plain
// letters of a Latin letter ("e" for U+00E9 e-acute, "N" for N-tilde, "ss" for
// sharp s, "AE" for the ligature AE), and nothing (an empty text) for a
// character that cannot be shown: controls, symbols, emoji, other scripts.
std::string_view PlainLetters(char32_t c);

// Reads UTF-8 one byte at a time. Push returns the character a byte completes,
// kBadCharacter for bytes that cannot form one (a stray continuation byte, an
// invalid or overlong sequence, a sequence cut short: then the byte that cut it
// is not used and must be pushed again), or nothing while a character is
// still incomplete.
class Utf8Reader {
public:
    static constexpr char32_t kBadCharacter = 0xFFFFFFFF;
    struct Step {
        std::optional<char32_t> character;
        bool byteUsed = true;
    };
    Step Push(unsigned char byte);
    bool Pending() const { return needed_ > 0; }

private:
    char32_t value_ = 0;
    char32_t lowest_ = 0;  // the smallest value the sequence's length may encode
    int needed_ = 0;       // continuation bytes still to come
};

// The number of bytes of the UTF-8 character that starts text: 1 for a byte
// that starts none, never more than the text holds (0 for an empty text).
std::size_t FirstCharacterSize(std::string_view text);

}  // namespace bn
