// Byte-level encoding of the fixed records in our files.
//
// Every file is little-endian, with records back to back. A text of capacity n
// takes n + 1 bytes: a length byte, then n character bytes of which only the
// first `length` are meaningful. The character bytes beyond the length are kept
// both ways, so a record read and written back is unchanged. The one real
// number in the files (the calendar month, the best-of-year values) uses a
// 48-bit real format: exponent byte, then a 39-bit fraction and the sign.
#pragma once

#include <cstddef>
#include <cstdint>

#include "data/text.h"

namespace bn {

constexpr std::size_t kReal48Size = 6;

// Encodes a double as a 48-bit real: byte 0 the exponent e (0 means the value
// 0), bytes 1..5 the fraction f from the least significant byte up, with the
// sign in the top bit of byte 5; the value is 2^(e-129) x (1 + f / 2^39).
// Values with at most 40 significant bits (every multiple of 0.25 in the
// calendar, every whole number up to 2^39) are stored exactly; others are
// rounded to the nearest representable value. NaN and magnitudes below the
// smallest representable value give 0; larger ones saturate.
void EncodeReal48(double value, std::uint8_t* out);
// Decodes a 48-bit real; every stored value is exact in a double.
double DecodeReal48(const std::uint8_t* in);

// A write cursor over a record buffer of fixed size.
struct ByteWriter {
    std::uint8_t* data;
    std::size_t size;
    std::size_t pos = 0;
};

// A read cursor over a record buffer of fixed size.
struct ByteReader {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t pos = 0;
};

// Writes past the end of the buffer are dropped and reads past it give zeros;
// record layouts are sized exactly, so neither happens in practice.
void PutByte(ByteWriter& w, std::uint8_t v);
void PutInt16(ByteWriter& w, std::int16_t v);
void PutInt32(ByteWriter& w, std::int32_t v);
void PutInt64(ByteWriter& w, std::int64_t v);
void PutReal48(ByteWriter& w, double v);
void PutBytes(ByteWriter& w, const void* bytes, std::size_t n);

std::uint8_t GetByte(ByteReader& r);
std::int16_t GetInt16(ByteReader& r);
std::int32_t GetInt32(ByteReader& r);
std::int64_t GetInt64(ByteReader& r);
double GetReal48(ByteReader& r);
void GetBytes(ByteReader& r, void* bytes, std::size_t n);

// Writes a text as a field of capacity M (length byte + M bytes). When the item
// in memory is wider than the field (a TV show name kept with 20 letters and
// saved with 15), the text is cut to M.
template <std::size_t M, std::size_t N>
void PutTextAs(ByteWriter& w, const Text<N>& t) {
    static_assert(M <= N, "a field is never wider than its item");
    PutByte(w, static_cast<std::uint8_t>(t.length > M ? M : t.length));
    PutBytes(w, t.chars.data(), M);
}

template <std::size_t N>
void PutText(ByteWriter& w, const Text<N>& t) { PutTextAs<N>(w, t); }

// Reads a field of capacity M into a text item of capacity N >= M. A length
// byte above the field's capacity is cut to the capacity. Character bytes
// beyond the length are kept in the item.
template <std::size_t M, std::size_t N>
void GetTextAs(ByteReader& r, Text<N>& t) {
    static_assert(M <= N, "a field is never wider than its item");
    const std::uint8_t length = GetByte(r);
    GetBytes(r, t.chars.data(), M);
    t.length = static_cast<std::uint8_t>(length > M ? M : length);
}

template <std::size_t N>
void GetText(ByteReader& r, Text<N>& t) { GetTextAs<N>(r, t); }

// Limits a value read from a file to [lo, hi].
template <typename T>
T ClampTo(T v, T lo, T hi) { return v < lo ? lo : (v > hi ? hi : v); }

}  // namespace bn
