/*
 * Converts values to and from the little-endian layout of the record files: integers low byte
 * first, and doubles through the 6-byte real format built by EncodeReal48 and read back by
 * DecodeReal48. Every Put and Get goes through PutBytes or GetBytes, which check the room left
 * before copying and then advance pos by the width. Once a cursor runs past its end, its pos stays
 * at size + 1, so every later call on it fails too.
 */
#include "data/codec.h"

#include <cmath>
#include <cstring>

namespace bn {

void EncodeReal48(double value, std::uint8_t* out) {
    std::memset(out, 0, kReal48Size);
    // Negative zero also compares equal to 0.0, so it too becomes six zero bytes and its sign is
    // lost.
    if (std::isnan(value) || value == 0.0) return;

    const bool negative = value < 0.0;
    const double magnitude = std::fabs(value);
    std::int64_t exponent = 0;
    std::uint64_t fraction = 0;
    constexpr std::uint64_t kFractionLimit = std::uint64_t{1} << 39;

    if (std::isinf(magnitude)) {
        exponent = 255;
        fraction = kFractionLimit - 1;
    } else {
        // magnitude = m x 2^ex with 0.5 <= m < 1, so magnitude = (2m) x 2^(ex-1)
        // and the stored exponent is ex - 1 + 129.
        int ex = 0;
        const double m = std::frexp(magnitude, &ex);
        // For 3.25, frexp gives m = 0.8125 and ex = 2, so the exponent byte is 130 and the
        // fraction is 0.625 x 2^39; decoding gives 2^(130-129) x 1.625 = 3.25.
        exponent = static_cast<std::int64_t>(ex) + 128;
        const double scaled = std::ldexp(2.0 * m - 1.0, 39);  // 0 <= scaled < 2^39
        fraction = static_cast<std::uint64_t>(std::llround(scaled));
        if (fraction == kFractionLimit) {  // rounding carried into the exponent
            fraction = 0;
            ++exponent;
        }
        if (exponent < 1) return;  // too small: stored as 0
        if (exponent > 255) {
            exponent = 255;
            fraction = kFractionLimit - 1;
        }
    }

    out[0] = static_cast<std::uint8_t>(exponent);
    // The fraction is below 2^39, so bit 7 of byte 5 is still clear here and free for the sign set
    // next.
    for (int i = 0; i < 5; ++i) out[1 + i] = static_cast<std::uint8_t>(fraction >> (8 * i));
    if (negative) out[5] |= 0x80;
}

double DecodeReal48(const std::uint8_t* in) {
    const int exponent = in[0];
    // Exponent 0 means zero whatever the other bytes hold, so an overrun read, which gives all
    // zero bytes, decodes as 0.0.
    if (exponent == 0) return 0.0;
    std::uint64_t fraction = 0;
    for (int i = 0; i < 5; ++i) fraction |= static_cast<std::uint64_t>(in[1 + i]) << (8 * i);
    const bool negative = (fraction >> 39) != 0;
    fraction &= (std::uint64_t{1} << 39) - 1;
    const double mantissa = 1.0 + std::ldexp(static_cast<double>(fraction), -39);
    const double value = std::ldexp(mantissa, exponent - 129);
    return negative ? -value : value;
}

void PutBytes(ByteWriter& w, const void* bytes, std::size_t n) {
    // Comparing n with the room left avoids overflowing pos + n, and a cursor already at size + 1
    // fails every later write.
    if (w.pos > w.size || n > w.size - w.pos) {
        w.pos = w.size + 1;  // marks the overrun; nothing is written
        return;
    }
    std::memcpy(w.data + w.pos, bytes, n);
    w.pos += n;
}

void PutByte(ByteWriter& w, std::uint8_t v) { PutBytes(w, &v, 1); }

void PutInt16(ByteWriter& w, std::int16_t v) {
    const auto u = static_cast<std::uint16_t>(v);
    const std::uint8_t b[2] = {static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(u >> 8)};
    PutBytes(w, b, 2);
}

void PutInt32(ByteWriter& w, std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    const std::uint8_t b[4] = {static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(u >> 8),
                               static_cast<std::uint8_t>(u >> 16), static_cast<std::uint8_t>(u >> 24)};
    PutBytes(w, b, 4);
}

void PutInt64(ByteWriter& w, std::int64_t v) {
    const auto u = static_cast<std::uint64_t>(v);
    std::uint8_t b[8];
    for (int i = 0; i < 8; ++i) b[i] = static_cast<std::uint8_t>(u >> (8 * i));
    PutBytes(w, b, 8);
}

void PutReal48(ByteWriter& w, double v) {
    std::uint8_t b[kReal48Size];
    EncodeReal48(v, b);
    PutBytes(w, b, kReal48Size);
}

void GetBytes(ByteReader& r, void* bytes, std::size_t n) {
    if (r.pos > r.size || n > r.size - r.pos) {
        // The destination is zeroed so an overrun yields 0: integers read 0, a real decodes as
        // 0.0, and a text's length byte is 0.
        std::memset(bytes, 0, n);
        r.pos = r.size + 1;
        return;
    }
    std::memcpy(bytes, r.data + r.pos, n);
    r.pos += n;
}

std::uint8_t GetByte(ByteReader& r) {
    std::uint8_t v = 0;
    GetBytes(r, &v, 1);
    return v;
}

std::int16_t GetInt16(ByteReader& r) {
    std::uint8_t b[2];
    GetBytes(r, b, 2);
    // Bytes FE FF give 0xFFFE, which converts to -2 as a two's-complement value.
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(b[0] | (b[1] << 8)));
}

std::int32_t GetInt32(ByteReader& r) {
    std::uint8_t b[4];
    GetBytes(r, b, 4);
    const std::uint32_t u = static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
                            (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
    return static_cast<std::int32_t>(u);
}

std::int64_t GetInt64(ByteReader& r) {
    std::uint8_t b[8];
    GetBytes(r, b, 8);
    std::uint64_t u = 0;
    for (int i = 0; i < 8; ++i) u |= static_cast<std::uint64_t>(b[i]) << (8 * i);
    return static_cast<std::int64_t>(u);
}

double GetReal48(ByteReader& r) {
    std::uint8_t b[kReal48Size];
    GetBytes(r, b, kReal48Size);
    return DecodeReal48(b);
}

}  // namespace bn
