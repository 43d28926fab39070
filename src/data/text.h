// Fixed-capacity texts: the in-memory form of every text item and text field.
//
// A Text<N> holds at most N characters. Assignment cuts longer input, so the
// capacity of an item is part of its type and cannot be forgotten. Like the
// length-prefixed strings of the files, assignment only writes the prefix it
// needs and leaves the bytes beyond the length as they were, so a record that is
// read, changed and written back keeps its unused bytes.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace bn {

template <std::size_t N>
struct Text {
    static_assert(N > 0 && N <= 255, "a text's length must fit in its length byte");
    static constexpr std::size_t capacity = N;

    std::uint8_t length = 0;
    std::array<char, N> chars{};

    constexpr Text() = default;
    constexpr Text(std::string_view s) { Assign(s); }
    constexpr Text(const char* s) { Assign(std::string_view(s)); }
    constexpr Text(const std::string& s) { Assign(std::string_view(s)); }
    template <std::size_t M>
    constexpr Text(const Text<M>& other) { Assign(other.View()); }

    constexpr Text& operator=(std::string_view s) { Assign(s); return *this; }
    constexpr Text& operator=(const char* s) { Assign(std::string_view(s)); return *this; }
    constexpr Text& operator=(const std::string& s) { Assign(std::string_view(s)); return *this; }
    template <std::size_t M>
    constexpr Text& operator=(const Text<M>& other) { Assign(other.View()); return *this; }

    constexpr void Assign(std::string_view s) {
        const std::size_t n = std::min(s.size(), N);
        for (std::size_t i = 0; i < n; ++i) chars[i] = s[i];
        length = static_cast<std::uint8_t>(n);
    }

    constexpr std::string_view View() const { return {chars.data(), length}; }
    std::string Str() const { return std::string(View()); }
    constexpr operator std::string_view() const { return View(); }
    constexpr bool Empty() const { return length == 0; }
    constexpr std::size_t Size() const { return length; }

    // A name that is empty or a single space marks an empty row or a deleted record.
    constexpr bool Blank() const { return length == 0 || (length == 1 && chars[0] == ' '); }
};

template <std::size_t N, std::size_t M>
constexpr bool operator==(const Text<N>& a, const Text<M>& b) { return a.View() == b.View(); }
template <std::size_t N>
constexpr bool operator==(const Text<N>& a, std::string_view b) { return a.View() == b; }
template <std::size_t N>
constexpr bool operator==(const Text<N>& a, const char* b) { return a.View() == std::string_view(b); }

// Texts joined with other pieces: game texts are built by concatenation.
template <std::size_t N>
std::string operator+(const Text<N>& a, std::string_view b) { std::string s(a.View()); s += b; return s; }
template <std::size_t N>
std::string operator+(std::string_view a, const Text<N>& b) { std::string s(a); s += b.View(); return s; }
template <std::size_t N>
std::string operator+(const std::string& a, const Text<N>& b) { return a + std::string(b.View()); }
template <std::size_t N>
std::string operator+(const char* a, const Text<N>& b) { return std::string(a) + std::string(b.View()); }
template <std::size_t N>
std::string operator+(const Text<N>& a, const char* b) { return std::string(a.View()) + b; }
template <std::size_t N, std::size_t M>
std::string operator+(const Text<N>& a, const Text<M>& b) { return std::string(a.View()) + std::string(b.View()); }

// `front` followed by `back`, for a text that starts with a short literal. It
// appends instead of using "literal" + std::string: in optimised builds g++ 12
// turns that operator's insert at the front into a copy it cannot prove free
// of overlap and warns (-Wrestrict), although the code is sound.
inline std::string Joined(std::string_view front, std::string_view back) {
    std::string s;
    s.reserve(front.size() + back.size());
    s.append(front).append(back);
    return s;
}

}  // namespace bn
