// The built-in font, the PNG writer and the icons drawn from the logo letters.
#include "platform/platform.h"
#include "platform/logo.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// ---------------------------------------------------------------------------
// Font

bool Lit(unsigned char c, int row, int col) {
    // Each glyph row is one byte with column 0 in the most significant bit, so column 0 tests 0x80
    // and column 7 tests 0x01.
    return (bn::Glyph(c)[row] & (0x80u >> col)) != 0;
}

// Counts the lit pixels of the 8x8 cell, from 0 to 64; a result of zero means the glyph is blank.
int LitCount(unsigned char c) {
    int n = 0;
    for (int r = 0; r < 8; ++r)
        for (int col = 0; col < 8; ++col) n += Lit(c, r, col);
    return n;
}

// Compares the two cells pixel by pixel; two glyphs that differ only by one stray pixel give 1.
int PixelsDiffering(unsigned char a, unsigned char b) {
    int n = 0;
    for (int r = 0; r < 8; ++r)
        for (int col = 0; col < 8; ++col) n += Lit(a, r, col) != Lit(b, r, col);
    return n;
}

bool IsCapitalOrDigit(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// All 256 codes are checked, and the space (0x20) counts as not printable, so it must be blank
// like the control codes and 0x7F to 0xFF.
TEST(Font, PrintableCharactersAreDrawnAndOthersAreBlank) {
    for (int c = 0; c < 256; ++c) {
        const bool printable = c > 0x20 && c <= 0x7E;
        if (printable) {
            EXPECT_GT(LitCount(static_cast<unsigned char>(c)), 0) << "character " << c;
        } else {
            EXPECT_EQ(LitCount(static_cast<unsigned char>(c)), 0) << "character " << c;
        }
    }
}

// Because b starts at a + 1, each unordered pair of the 94 visible characters is compared once: 94
// * 93 / 2 = 4371 pairs.
TEST(Font, VisibleGlyphsAreAllDifferent) {
    for (int a = 0x21; a <= 0x7E; ++a) {
        for (int b = a + 1; b <= 0x7E; ++b) {
            EXPECT_GT(PixelsDiffering(static_cast<unsigned char>(a), static_cast<unsigned char>(b)), 0)
                << "'" << static_cast<char>(a) << "' and '" << static_cast<char>(b) << "' look the same";
        }
    }
}

// Pairs a player could mix up must differ by more than a stray pixel.
TEST(Font, LookAlikesDifferClearly) {
    // The threshold of 4 pixels below rejects pairs that differ by only one to three pixels.
    const char pairs[][2] = {{'O', '0'}, {'I', '1'}, {'I', 'l'}, {'1', 'l'}, {'S', '5'}, {'B', '8'},
                             {'Z', '2'}, {'G', '6'}, {'D', 'O'}, {'|', 'l'}, {'|', 'I'}, {'o', '0'}};
    for (const auto& p : pairs) {
        EXPECT_GE(PixelsDiffering(static_cast<unsigned char>(p[0]), static_cast<unsigned char>(p[1])), 4)
            << "'" << p[0] << "' and '" << p[1] << "'";
    }
}

// Capitals and digits fill rows 0..6 and columns 0..6 of their cell, leaving
// the right column and the bottom row blank so text set solid stays apart.
TEST(Font, CapitalsAndDigitsShareOneBoxWithBlankMargins) {
    // The loop covers the printable range but skips everything except A to Z and 0 to 9.
    for (int c = 0x20; c <= 0x7E; ++c) {
        const auto ch = static_cast<unsigned char>(c);
        if (!IsCapitalOrDigit(ch)) continue;
        // top and bottom record whether any pixel is lit in row 0 and in row 6. Together with the
        // blank row 7, this pins each glyph to exactly rows 0 to 6.
        bool top = false, bottom = false;
        for (int i = 0; i < 8; ++i) {
            // The same i walks down column 7 and, on the next line, along row 7.
            EXPECT_FALSE(Lit(ch, i, 7)) << "'" << ch << "' right column, row " << i;
            EXPECT_FALSE(Lit(ch, 7, i)) << "'" << ch << "' bottom row, column " << i;
            top = top || Lit(ch, 0, i);
            bottom = bottom || Lit(ch, 6, i);
        }
        EXPECT_TRUE(top && bottom) << "'" << ch << "' is not full height";
    }
}

// Only the underscore reaches the right column (so a row of them joins up),
// and only descenders and the low punctuation use the bottom row.
TEST(Font, OnlyDescendersAndUnderscoreUseTheMargins) {
    // These characters may light row 7, and each of them must. Every other character, the space
    // included, must leave row 7 blank.
    const std::string bottomRowUsers = "gjpqy,;_";
    for (int c = 0x20; c <= 0x7E; ++c) {
        const auto ch = static_cast<unsigned char>(c);
        bool rightColumn = false, bottomRow = false;
        for (int i = 0; i < 8; ++i) {
            rightColumn = rightColumn || Lit(ch, i, 7);
            bottomRow = bottomRow || Lit(ch, 7, i);
        }
        // Both directions are enforced: the underscore must reach column 7, and no other character
        // may.
        EXPECT_EQ(rightColumn, ch == '_') << "'" << ch << "'";
        EXPECT_EQ(bottomRow, bottomRowUsers.find(static_cast<char>(ch)) != std::string::npos) << "'" << ch << "'";
    }
}

// ---------------------------------------------------------------------------
// PNG: a small reader written from the file format, independent of the writer.

std::uint32_t BitwiseCrc32(const std::uint8_t* data, std::size_t size) {
    // This is the bitwise CRC-32 PNG uses: reflected polynomial 0xEDB88320, all-ones start, final
    // inversion. 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, so the
    // polynomial is XORed in only then.
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Reads a big-endian 32-bit value, the byte order PNG uses for lengths and sizes; for example 00
// 00 02 80 gives 640. The caller must keep at + 3 inside d.
std::uint32_t U32(const std::vector<std::uint8_t>& d, std::size_t at) {
    return (std::uint32_t{d[at]} << 24) | (std::uint32_t{d[at + 1]} << 16) | (std::uint32_t{d[at + 2]} << 8) |
           std::uint32_t{d[at + 3]};
}

// DecodePng fills this. rgb is row-major, so pixel (x, y) sits at y * width + x.
struct DecodedPng {
    std::uint32_t width = 0, height = 0;
    std::vector<std::array<std::uint8_t, 3>> rgb;   // width * height
    std::vector<std::size_t> storedBlockSizes;      // lengths of the deflate blocks, in order
};

// A file that cannot be opened yields an empty vector, which then fails DecodePng's size check.
std::vector<std::uint8_t> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Decodes a PNG of 8-bit RGB or 4/8-bit paletted pixels whose image data is a
// zlib stream of stored blocks. Any deviation is reported as a test failure.
void DecodePng(const std::vector<std::uint8_t>& file, DecodedPng& out) {
    // ASSERT_* in a void function only returns from that function, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop the test.
    static const std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    ASSERT_GE(file.size(), 8u);
    ASSERT_TRUE(std::equal(kSignature, kSignature + 8, file.begin()));

    std::vector<std::uint8_t> idat;
    std::vector<std::array<std::uint8_t, 3>> palette;
    int bitDepth = 0, colourType = 0;
    bool sawIend = false;
    std::size_t pos = 8;
    int index = 0;
    // Each chunk is a 4-byte length, a 4-byte type, the data and a 4-byte CRC, so 12 bytes
    // surround the data.
    while (pos < file.size()) {
        ASSERT_FALSE(sawIend) << "data after IEND";
        // The length, type and CRC must fit before the length is read.
        ASSERT_LE(pos + 12, file.size());
        const std::uint32_t length = U32(file, pos);
        ASSERT_LE(length, file.size() - pos - 12);
        const std::string type(file.begin() + static_cast<std::ptrdiff_t>(pos + 4),
                               file.begin() + static_cast<std::ptrdiff_t>(pos + 8));
        const std::uint8_t* data = file.data() + pos + 8;
        // The CRC covers the type and the data but not the length, so it starts at pos + 4 and
        // spans length + 4 bytes.
        EXPECT_EQ(U32(file, pos + 8 + length), BitwiseCrc32(file.data() + pos + 4, length + 4)) << type << " CRC";
        // IHDR must be the first chunk. Chunk types not named below are checked for CRC and then
        // skipped.
        if (index == 0) {
            ASSERT_EQ(type, "IHDR");
        }
        if (type == "IHDR") {
            ASSERT_EQ(length, 13u);
            out.width = U32(file, pos + 8);
            out.height = U32(file, pos + 12);
            // In the 13 header bytes, width and height take bytes 0 to 7, and bit depth and colour
            // type are bytes 8 and 9.
            bitDepth = data[8];
            colourType = data[9];
            EXPECT_EQ(data[10], 0);  // deflate
            EXPECT_EQ(data[11], 0);  // filter method
            EXPECT_EQ(data[12], 0);  // not interlaced
        } else if (type == "PLTE") {
            // A palette is accepted only before any image data has been seen.
            ASSERT_TRUE(idat.empty()) << "PLTE after IDAT";
            ASSERT_EQ(length % 3, 0u);
            for (std::uint32_t i = 0; i < length; i += 3) palette.push_back({data[i], data[i + 1], data[i + 2]});
        } else if (type == "IDAT") {
            // IDAT chunks join into one zlib stream, so a writer may split it over several chunks.
            idat.insert(idat.end(), data, data + length);
        } else if (type == "IEND") {
            EXPECT_EQ(length, 0u);
            sawIend = true;
        }
        pos += 12 + length;
        ++index;
    }
    ASSERT_TRUE(sawIend);
    // Only these combinations are accepted: colour type 3 at 4 or 8 bits, or colour type 2 at 8
    // bits.
    const bool paletted = colourType == 3 && (bitDepth == 4 || bitDepth == 8);
    ASSERT_TRUE(paletted || (colourType == 2 && bitDepth == 8)) << "type " << colourType << " depth " << bitDepth;
    if (paletted) {
        ASSERT_FALSE(palette.empty());
    }

    // zlib header, stored blocks, Adler-32.
    ASSERT_GE(idat.size(), 6u);
    // The low nibble of the first byte selects deflate. Read as a big-endian number, the two
    // header bytes must be a multiple of 31.
    EXPECT_EQ(idat[0] & 0x0F, 8);                       // deflate
    EXPECT_EQ((idat[0] * 256 + idat[1]) % 31, 0);       // header check
    EXPECT_EQ(idat[1] & 0x20, 0);                       // no preset dictionary
    std::vector<std::uint8_t> raw;
    std::size_t at = 2;
    // Each block starts with a byte whose bit 0 marks the final block and bits 1 to 2 must be 00
    // (stored). The remaining bits must be zero, because a stored block pads to a byte boundary.
    // LEN and NLEN follow.
    for (bool final = false; !final;) {
        ASSERT_LE(at + 5, idat.size());
        ASSERT_EQ(idat[at] & 0x06, 0) << "not a stored block";
        ASSERT_EQ(idat[at] & 0xF8, 0) << "stray bits before the stored block's byte boundary";
        final = (idat[at] & 1) != 0;
        // Unlike the PNG fields, LEN and NLEN are little-endian.
        const unsigned len = idat[at + 1] | (idat[at + 2] << 8);
        const unsigned nlen = idat[at + 3] | (idat[at + 4] << 8);
        // NLEN is the one's complement of LEN; for example, LEN 65535 needs NLEN 0.
        ASSERT_EQ(len ^ 0xFFFFu, nlen);
        at += 5;
        ASSERT_LE(at + len, idat.size());
        raw.insert(raw.end(), idat.begin() + static_cast<std::ptrdiff_t>(at),
                   idat.begin() + static_cast<std::ptrdiff_t>(at + len));
        // These sizes are kept so FileLayoutIsExact can check how the data was split into blocks.
        out.storedBlockSizes.push_back(len);
        at += len;
    }
    // After the final block, exactly the 4 Adler-32 bytes must remain.
    ASSERT_EQ(at + 4, idat.size()) << "Adler-32 missing or data after the last block";
    // Adler-32: a starts at 1 and sums the bytes, b sums the successive values of a, both modulo
    // 65521, and the result is stored with b in the high half.
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    EXPECT_EQ(U32(idat, at), (b << 16) | a) << "Adler-32";

    // Rows: filter byte 0 (the writer does not filter), then packed pixels.
    const int bitsPerPixel = paletted ? bitDepth : 24;
    // Rounds up to whole bytes. Width 3 at 4 bits gives (12 + 7) / 8 = 2 bytes; width 640 gives
    // 320 bytes.
    const std::size_t rowBytes = (out.width * static_cast<std::size_t>(bitsPerPixel) + 7) / 8;
    // Each row has one leading filter byte, hence rowBytes + 1.
    ASSERT_EQ(raw.size(), out.height * (rowBytes + 1));
    out.rgb.clear();
    for (std::uint32_t y = 0; y < out.height; ++y) {
        const std::uint8_t* row = raw.data() + y * (rowBytes + 1);
        ASSERT_EQ(row[0], 0) << "filter of row " << y;
        ++row;
        for (std::uint32_t x = 0; x < out.width; ++x) {
            if (!paletted) {
                out.rgb.push_back({row[3 * x], row[3 * x + 1], row[3 * x + 2]});
                continue;
            }
            // At 4 bits the even pixel is the high nibble; for example, x = 5 reads the low nibble
            // of row[2].
            const unsigned index8 = bitDepth == 8 ? row[x] : (x % 2 == 0 ? row[x / 2] >> 4 : row[x / 2] & 0x0F);
            // An index past the palette fails here rather than reading out of range.
            ASSERT_LT(index8, palette.size()) << "pixel " << x << "," << y;
            out.rgb.push_back(palette[index8]);
        }
    }
}

// Each test gets a fresh folder named by process id and test name, so runs and tests do not share
// files. remove_all first clears anything left by an earlier run.
class PngTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("bn_png_test_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The names are sorted so they compare equal to an expected list whatever order the directory
    // iterator gives.
    std::vector<std::string> FilesInDir() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path dir_;
};

// Scales a 0..63 level to 0..255 with rounding: 4 gives 16.19, which rounds to 16; 1 gives 4; 63
// gives 255.
std::uint8_t Expected255(std::uint8_t v63) {
    return static_cast<std::uint8_t>(std::lround(v63 * 255.0 / 63.0));
}

TEST_F(PngTest, EveryPixelComesBackWithItsPaletteColour) {
    static bn::Framebuffer fb;
    // 48 different levels from 0 to 63, so the 0..63 to 0..255 rounding is seen
    // at many points, and each entry has its own colour.
    for (int i = 0; i < 16; ++i)
        for (int k = 0; k < 3; ++k) fb.palette[i][k] = static_cast<std::uint8_t>((i * 3 + k) * 63 / 47);
    // A pattern that puts every colour in both halves of a packed byte and
    // differs on each row and column.
    for (int y = 0; y < bn::kScreenHeight; ++y)
        for (int x = 0; x < bn::kScreenWidth; ++x) fb.At(x, y) = static_cast<std::uint8_t>((x * 7 + y * 3 + x / 5) % 16);
    // Values above 15 keep their low four bits and do not spill into the
    // neighbouring pixel that shares their byte.
    fb.At(100, 200) = 0x21;
    fb.At(101, 200) = 0xF6;

    const fs::path target = dir_ / "shot.png";
    { std::ofstream(target) << "an older file that must be replaced"; }
    ASSERT_TRUE(bn::WritePng(fb, target.string()));
    EXPECT_EQ(FilesInDir(), std::vector<std::string>{"shot.png"}) << "temporary file left behind";

    const std::vector<std::uint8_t> file = ReadFile(target);
    DecodedPng png;
    ASSERT_NO_FATAL_FAILURE(DecodePng(file, png));
    ASSERT_EQ(png.width, 640u);
    ASSERT_EQ(png.height, 480u);
    for (int y = 0; y < bn::kScreenHeight; ++y) {
        for (int x = 0; x < bn::kScreenWidth; ++x) {
            const auto& entry = fb.palette[fb.At(x, y) & 0x0F];
            const std::array<std::uint8_t, 3> want = {Expected255(entry[0]), Expected255(entry[1]),
                                                      Expected255(entry[2])};
            // ASSERT stops at the first wrong pixel instead of reporting thousands.
            ASSERT_EQ(png.rgb[static_cast<std::size_t>(y) * 640 + x], want) << "pixel " << x << "," << y;
        }
    }
}

// The layout of the file, byte for byte where it does not depend on the
// picture: signature, header chunk, palette chunk size, block split, trailer.
TEST_F(PngTest, FileLayoutIsExact) {
    // Entry i is (i * 4, 63, 0) on the 0..63 scale, which converts to (Expected255(i * 4), 255,
    // 0).
    static bn::Framebuffer fb;
    for (int i = 0; i < 16; ++i) fb.palette[i] = {static_cast<std::uint8_t>(i * 4), 63, 0};
    const fs::path target = dir_ / "layout.png";
    ASSERT_TRUE(bn::WritePng(fb, target.string()));
    const std::vector<std::uint8_t> file = ReadFile(target);

    const std::vector<std::uint8_t> head = {
        0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A,                                      // signature
        0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x02, 0x80, 0x00, 0x00,  // IHDR 640 x
        0x01, 0xE0, 0x04, 0x03, 0x00, 0x00, 0x00, 0xC7, 0xFF, 0xC1, 0xD7,                    // 480, 4-bit paletted
        0x00, 0x00, 0x00, 0x30, 0x50, 0x4C, 0x54, 0x45,                                      // PLTE, 48 bytes
    };
    ASSERT_GE(file.size(), head.size());
    EXPECT_EQ(std::vector<std::uint8_t>(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(head.size())), head);
    // Palette entry 1 is (4, 63, 0) on the 0..63 scale.
    EXPECT_EQ(file[head.size() + 3], 16);
    EXPECT_EQ(file[head.size() + 4], 255);
    EXPECT_EQ(file[head.size() + 5], 0);

    // An empty IEND chunk has a fixed type and no data, so its 12 bytes, CRC included, never
    // change.
    const std::vector<std::uint8_t> iend = {0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
    EXPECT_EQ(std::vector<std::uint8_t>(file.end() - 12, file.end()), iend);

    // 480 rows of 1 + 320 bytes in stored blocks of at most 65535 bytes, in
    // one IDAT: 8 + 25 + 60 + (12 + 2 + 3 * 5 + 154080 + 4) + 12.
    EXPECT_EQ(file.size(), 154218u);
    DecodedPng png;
    ASSERT_NO_FATAL_FAILURE(DecodePng(file, png));
    // 480 * 321 = 154080 bytes of rows, split into full blocks first: 65535 + 65535 + 23010 =
    // 154080.
    EXPECT_EQ(png.storedBlockSizes, (std::vector<std::size_t>{65535, 65535, 23010}));
}

// Three paths that cannot be written: an empty one, one whose folder does not exist, and one that
// names an existing folder.
TEST_F(PngTest, FailureIsReportedAndLeavesNothingBehind) {
    static bn::Framebuffer fb;
    fs::create_directory(dir_ / "taken");  // a folder where the file should go
    const std::string bad[] = {
        "",
        (dir_ / "missing" / "shot.png").string(),
        (dir_ / "taken").string(),
    };
    for (const std::string& path : bad) {
        EXPECT_FALSE(bn::WritePng(fb, path)) << "path \"" << path << "\"";
    }
    // Only the folder remains, and it stays empty, so no failed attempt left a partial or
    // temporary file.
    EXPECT_EQ(FilesInDir(), std::vector<std::string>{"taken"});
    EXPECT_TRUE(fs::is_empty(dir_ / "taken"));
}

// The window's screenshots are named by the local time to the millisecond and
// never replace a file: a name already there, from this session or another,
// gets the next number.
TEST_F(PngTest, ScreenshotsAreNamedByTheTimeAndNeverReplaceAFile) {
    // The screenshots are looked for in the current folder, so the test moves into dir_ and sets
    // TZ to UTC to fix the local time used in the name. Both are restored before any checks.
    static bn::Framebuffer fb;
    const fs::path previous = fs::current_path();
    fs::current_path(dir_);
    const char* tz = std::getenv("TZ");
    const std::string oldTz = tz != nullptr ? tz : "";
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    // 2026-03-04 05:06:07.089 UTC
    const auto when = std::chrono::system_clock::time_point(std::chrono::milliseconds(1772600767089LL));
    {
        // Occupies the name the first screenshot would take, so it must take the -2 suffix.
        std::ofstream taken("BN4400-20260304-050607-089.png");
        taken << "mine";
    }
    const std::string first = bn::SaveScreenshot(fb, when);
    // At the same instant -2 now exists too, so this one becomes -3.
    const std::string second = bn::SaveScreenshot(fb, when);
    // One millisecond later the plain name is free, so it gets no suffix.
    const std::string later = bn::SaveScreenshot(fb, when + std::chrono::milliseconds(1));
    // TZ is put back if it was set and removed if it was not; tzset makes the C library reread it.
    if (tz != nullptr) ::setenv("TZ", oldTz.c_str(), 1);
    else ::unsetenv("TZ");
    ::tzset();
    fs::current_path(previous);

    EXPECT_EQ(first, "BN4400-20260304-050607-089-2.png");
    EXPECT_EQ(second, "BN4400-20260304-050607-089-3.png");
    EXPECT_EQ(later, "BN4400-20260304-050607-090.png");
    std::ifstream kept(dir_ / "BN4400-20260304-050607-089.png");
    // The file that was already there keeps its content.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "mine");
    for (const std::string& name : {first, second, later}) {
        std::ifstream in(dir_ / name, std::ios::binary);
        const std::string head(std::istreambuf_iterator<char>(in), {});
        EXPECT_EQ(head.substr(0, 4), "\x89PNG") << name;
    }
    // Four files: the one made beforehand and the three screenshots.
    EXPECT_EQ(FilesInDir().size(), 4u);
}

// Pictures of any size: an odd width packs its last pixel alone in a byte.
TEST_F(PngTest, PicturesOfAnySizeComeBackPixelForPixel) {
    // Widths 3 and 1 leave a last pixel alone in a byte; 16 packs evenly.
    for (const auto& [width, height] : {std::pair{3, 2}, std::pair{1, 1}, std::pair{16, 5}}) {
        bn::Picture picture;
        picture.width = width;
        picture.height = height;
        picture.palette = bn::DefaultPalette();
        // (i * 5 + 3) % 16 cycles through indices 0 to 15.
        for (int i = 0; i < width * height; ++i) picture.pixels.push_back(static_cast<std::uint8_t>((i * 5 + 3) % 16));
        // Each size overwrites the same file, so only picture.png is listed at the end.
        const fs::path target = dir_ / "picture.png";
        ASSERT_TRUE(bn::WritePng(picture, target.string()));
        DecodedPng png;
        ASSERT_NO_FATAL_FAILURE(DecodePng(ReadFile(target), png));
        ASSERT_EQ(png.width, static_cast<std::uint32_t>(width));
        ASSERT_EQ(png.height, static_cast<std::uint32_t>(height));
        for (int i = 0; i < width * height; ++i) {
            const auto& entry = picture.palette[picture.pixels[static_cast<std::size_t>(i)]];
            const std::array<std::uint8_t, 3> want = {Expected255(entry[0]), Expected255(entry[1]),
                                                      Expected255(entry[2])};
            EXPECT_EQ(png.rgb[static_cast<std::size_t>(i)], want) << width << "x" << height << " pixel " << i;
        }
    }
    bn::Picture wrong;
    wrong.width = 4;
    wrong.height = 4;
    // 15 pixels for a 4x4 picture do not match its size. Both this picture and the
    // default-constructed one must fail without creating a file.
    wrong.pixels.resize(15);
    EXPECT_FALSE(bn::WritePng(wrong, (dir_ / "wrong.png").string()));
    EXPECT_FALSE(bn::WritePng(bn::Picture{}, (dir_ / "empty.png").string()));
    EXPECT_EQ(FilesInDir(), std::vector<std::string>{"picture.png"});
}

// ---------------------------------------------------------------------------
// Icons

// The icon as its layout says it should be: "BN" at a letter scale from the
// top given, in light blue and light red, and "4400" (when there is room) at
// the digit scale in light green, on black.
struct IconLayout {
    // size is the side of the square icon; each scale multiplies the 8x8 glyphs; digitScale 0
    // means the digits are not drawn.
    int size, letterScale, left, top, digitScale, digitsLeft, digitsTop;
};

// Builds the expected pixels: index 0 everywhere, then each lit glyph pixel becomes a
// scale-by-scale block of the given palette index. N is placed 8 * letterScale to the right of B.
std::vector<std::uint8_t> ExpectedIcon(const IconLayout& l) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(l.size * l.size), 0);
    // y / scale maps an output pixel back to its glyph row; at scale 2, y = 5 reads row 2.
    auto glyph = [&](unsigned char c, int left, int top, int scale, std::uint8_t colour) {
        for (int y = 0; y < 8 * scale; ++y)
            for (int x = 0; x < 8 * scale; ++x)
                if (Lit(c, y / scale, x / scale)) pixels[static_cast<std::size_t>((top + y) * l.size + left + x)] = colour;
    };
    glyph('B', l.left, l.top, l.letterScale, 9);
    glyph('N', l.left + 8 * l.letterScale, l.top, l.letterScale, 12);
    // With digitScale 0 the loop never runs.
    for (int i = 0; l.digitScale > 0 && i < 4; ++i) {
        glyph("4400"[i], l.digitsLeft + 8 * l.digitScale * i, l.digitsTop, l.digitScale, 10);
    }
    return pixels;
}

TEST(Icons, EverySizeIsTheLogoLettersInWholePixels) {
    // For example, at 256 the letters at scale 16 span the full 256 pixels from top 16. The digits
    // at scale 8 span 256 from top 176, ending at 240.
    const IconLayout layouts[] = {
        {16, 1, 0, 4, 0, 0, 0},   // no room for "4400"
        {32, 2, 0, 2, 1, 0, 22},  // the window's icon
        {48, 3, 0, 5, 1, 8, 35},
        {64, 4, 0, 4, 2, 0, 44},
        {128, 8, 0, 8, 4, 0, 88},
        {256, 16, 0, 16, 8, 0, 176},
    };
    for (const IconLayout& layout : layouts) {
        const bn::Picture icon = bn::LogoIcon(layout.size);
        ASSERT_EQ(icon.width, layout.size);
        ASSERT_EQ(icon.height, layout.size);
        EXPECT_EQ(icon.palette, bn::DefaultPalette());
        EXPECT_EQ(icon.pixels, ExpectedIcon(layout)) << layout.size;
    }
}

// The scalable icon, read back square by square, is the 32-pixel icon.
TEST(Icons, TheScalableIconIsTheWindowsIcon) {
    // Maps each palette colour, written as #rrggbb after the 0..63 to 0..255 scaling, to its
    // index. emplace keeps the lowest index when two entries give the same text.
    const std::string svg = bn::LogoSvg();
    EXPECT_NE(svg.find("viewBox=\"0 0 32 32\""), std::string::npos);
    const bn::Picture icon = bn::LogoIcon(32);
    std::map<std::string, std::uint8_t> colours;
    for (std::uint8_t i = 0; i < 16; ++i) {
        char hex[8];
        const auto& rgb = icon.palette[i];
        std::snprintf(hex, sizeof hex, "#%02x%02x%02x", Expected255(rgb[0]), Expected255(rgb[1]), Expected255(rgb[2]));
        colours.emplace(hex, i);
    }
    // 255 is not a palette index. The background rectangle must be found, and it then fills every
    // pixel.
    std::vector<std::uint8_t> drawn(32 * 32, 255);
    const std::regex background(R"re(<rect width="32" height="32" fill="(#[0-9a-f]{6})"/>)re");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(svg, m, background));
    std::fill(drawn.begin(), drawn.end(), colours.at(m[1]));
    const std::regex path(R"re(<path fill="(#[0-9a-f]{6})" d="([^"]*)"/>)re");
    // A strip is a one-pixel-high rectangle: move to x y, right w, down 1, left w, close. Group 4
    // must repeat w.
    const std::regex strip(R"(M(\d+) (\d+)h(\d+)v1h-(\d+)z)");
    for (auto p = std::sregex_iterator(svg.begin(), svg.end(), path); p != std::sregex_iterator(); ++p) {
        const std::uint8_t colour = colours.at((*p)[1]);
        const std::string d = (*p)[2];
        std::size_t covered = 0;
        for (auto s = std::sregex_iterator(d.begin(), d.end(), strip); s != std::sregex_iterator(); ++s) {
            const int x = std::stoi((*s)[1]), y = std::stoi((*s)[2]), w = std::stoi((*s)[3]);
            ASSERT_EQ(w, std::stoi((*s)[4]));
            // Paints row y from x to x + w - 1; later paths overwrite earlier ones.
            for (int i = x; i < x + w; ++i) drawn[static_cast<std::size_t>(y * 32 + i)] = colour;
            // The total matched length equals d's size only if the strips follow one another with
            // nothing else in the path. colours.at throws if the SVG uses a colour that is not in
            // the palette.
            covered += static_cast<std::size_t>(s->length());
        }
        EXPECT_EQ(covered, d.size()) << "a path holds only strips";
    }
    // The painted grid must equal the 32-pixel icon's pixel indices exactly.
    EXPECT_EQ(drawn, icon.pixels);
}

}  // namespace
