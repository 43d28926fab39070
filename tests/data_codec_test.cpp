// The 48-bit real and the length-prefixed texts of our files.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "data/codec.h"

namespace bn {
namespace {

using Real = std::array<std::uint8_t, 6>;

// Gives each test a fresh zeroed six-byte array, so results compare with == and no bytes carry
// over from an earlier encode.
Real Encode(double v) {
    Real b{};
    EncodeReal48(v, b.data());
    return b;
}

// Byte 0 holds the exponent and the top bit of byte 5 the sign. For 12.75 = 1.10011b × 2^3, the
// exponent is 0x81 + 3 = 0x84, and the fraction bits 10011 below the sign bit give 0x4C.
TEST(Real48, StoresTheDocumentedExamplesByteForByte) {
    struct Case { double value; Real bytes; };
    const Case cases[] = {
        {1.0, {0x81, 0, 0, 0, 0, 0x00}},
        {1.25, {0x81, 0, 0, 0, 0, 0x20}},
        {12.75, {0x84, 0, 0, 0, 0, 0x4C}},
        {0.0, {0, 0, 0, 0, 0, 0}},
        {-1.0, {0x81, 0, 0, 0, 0, 0x80}},
        {0.25, {0x7F, 0, 0, 0, 0, 0x00}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Encode(c.value), c.bytes) << c.value;
        EXPECT_EQ(DecodeReal48(c.bytes.data()), c.value) << c.value;
    }
}

// Quarters from 0 to 13 need only two fraction bits, so each fits in the stored fraction exactly.
TEST(Real48, EveryCalendarQuarterAndWholeScoreRoundTripsExactly) {
    for (int q = 0; q <= 52; ++q) {
        const double month = q * 0.25;
        EXPECT_EQ(DecodeReal48(Encode(month).data()), month) << month;
    }
    // Card scores and other whole best-of-year values.
    for (double v : {-500.0, -1.0, 3.0, 99.0, 420.0, 32767.0, 1e9}) {
        EXPECT_EQ(DecodeReal48(Encode(v).data()), v) << v;
    }
}

// The tolerance of one part in 2^40 allows for rounding to the stored fraction, which is shorter
// than a double's. A second encode of the decoded value must not round again.
TEST(Real48, RoundsOtherValuesToTheNearestAndKeepsThemAfterwards) {
    const double rate = 2.37;
    const double stored = DecodeReal48(Encode(rate).data());
    EXPECT_NEAR(stored, rate, rate * std::ldexp(1.0, -40));
    // A value that came from the file is stored again unchanged.
    EXPECT_EQ(DecodeReal48(Encode(stored).data()), stored);
}

// A zero exponent byte reads as 0.0, so the sign and fraction bytes are ignored.
TEST(Real48, ZeroExponentIsZeroWhateverTheOtherBytes) {
    const Real garbage{0x00, 0xFF, 0x12, 0x34, 0x56, 0xFF};
    EXPECT_EQ(DecodeReal48(garbage.data()), 0.0);
}

// NaN and values too small to store become all-zero bytes. Values too large keep the largest
// exponent, 0xFF, and the sign bit of -infinity stays set.
TEST(Real48, OutOfRangeValuesSaturateOrVanish) {
    EXPECT_EQ(Encode(std::nan("")), Real{});
    EXPECT_EQ(Encode(1e-300), Real{});
    EXPECT_EQ(Encode(1e300)[0], 0xFF);
    EXPECT_EQ(Encode(-INFINITY)[5] & 0x80, 0x80);
}

TEST(TextField, LengthByteThenCapacityBytesAndOverlongLengthIsCut) {
    std::array<std::uint8_t, 6> bytes{};
    ByteWriter w{bytes.data(), bytes.size()};
    Text<5> t("ABCDEFG");  // cut on assignment
    PutText(w, t);
    EXPECT_EQ(bytes, (std::array<std::uint8_t, 6>{5, 'A', 'B', 'C', 'D', 'E'}));

    // A damaged length byte above the capacity reads as the capacity.
    bytes[0] = 200;
    ByteReader r{bytes.data(), bytes.size()};
    Text<5> back;
    GetText(r, back);
    EXPECT_EQ(back.View(), "ABCDE");
}

// The bytes after the length, XYZ, are kept inside the Text, so writing it back reproduces the
// original six bytes.
TEST(TextField, BytesBeyondTheLengthSurviveAReadAndWrite) {
    const std::array<std::uint8_t, 6> original{2, 'H', 'I', 'X', 'Y', 'Z'};
    ByteReader r{original.data(), original.size()};
    Text<5> t;
    GetText(r, t);
    EXPECT_EQ(t.View(), "HI");
    std::array<std::uint8_t, 6> again{};
    ByteWriter w{again.data(), again.size()};
    PutText(w, t);
    EXPECT_EQ(again, original);
}

// The field's capacity comes from the template argument, not from the Text's own capacity of 20.
TEST(TextField, WiderItemIsCutToTheNarrowerField) {
    std::array<std::uint8_t, 4> bytes{};
    ByteWriter w{bytes.data(), bytes.size()};
    PutTextAs<3>(w, Text<20>("ABCDEF"));
    EXPECT_EQ(bytes, (std::array<std::uint8_t, 4>{3, 'A', 'B', 'C'}));
}

// Values are stored low byte first in two's complement, so -2 is FE FF.
TEST(Integers, LittleEndianAndSigned) {
    std::array<std::uint8_t, 6> bytes{};
    ByteWriter w{bytes.data(), bytes.size()};
    PutInt16(w, -2);
    PutInt32(w, 0x01020304);
    EXPECT_EQ(bytes, (std::array<std::uint8_t, 6>{0xFE, 0xFF, 0x04, 0x03, 0x02, 0x01}));
    ByteReader r{bytes.data(), bytes.size()};
    EXPECT_EQ(GetInt16(r), -2);
    EXPECT_EQ(GetInt32(r), 0x01020304);
    // Reading past the end gives zeros instead of touching other memory.
    EXPECT_EQ(GetInt16(r), 0);
}

}  // namespace
}  // namespace bn
