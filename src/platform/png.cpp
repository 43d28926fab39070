// Screenshots as PNG files, without an outside compression library.
//
// A picture (the screen, an icon) is stored as a 4-bit paletted image (16 colours, two pixels a
// byte), every row with filter 0. The image data is a zlib stream made of
// stored (uncompressed) deflate blocks, which needs only the Adler-32 sum; the
// chunks carry their own CRC-32. The file is written to a temporary name in
// the target's folder and renamed over the target, so a crash never leaves a
// half-written picture under the real name.
#include "platform/platform.h"
#include "platform/side_panel.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

namespace bn {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::array<std::uint32_t, 256> MakeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}
constexpr std::array<std::uint32_t, 256> kCrcTable = MakeCrcTable();

std::uint32_t Crc32(const std::uint8_t* data, std::size_t size) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) c = kCrcTable[(c ^ data[i]) & 0xFFu] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

std::uint32_t Adler32(const Bytes& data) {
    constexpr std::uint32_t kMod = 65521;
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t byte : data) {
        a = (a + byte) % kMod;
        b = (b + a) % kMod;
    }
    return (b << 16) | a;
}

void PutU32(Bytes& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v >> 24));
    out.push_back(static_cast<std::uint8_t>(v >> 16));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
    out.push_back(static_cast<std::uint8_t>(v));
}

// Appends a chunk: length, type, data, CRC over type and data.
void PutChunk(Bytes& out, const char (&type)[5], const Bytes& data) {
    PutU32(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t crcStart = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    PutU32(out, Crc32(out.data() + crcStart, out.size() - crcStart));
}

// zlib wrapper around stored deflate blocks of at most 65535 bytes each.
Bytes ZlibStored(const Bytes& raw) {
    constexpr std::size_t kMaxBlock = 65535;
    Bytes out;
    out.reserve(raw.size() + raw.size() / kMaxBlock * 5 + 16);
    out.push_back(0x78);  // deflate, 32 KiB window
    out.push_back(0x01);  // no preset dictionary, fastest; 0x7801 % 31 == 0
    std::size_t pos = 0;
    do {
        const std::size_t len = std::min(kMaxBlock, raw.size() - pos);
        const bool last = pos + len == raw.size();
        out.push_back(last ? 1 : 0);  // BFINAL, BTYPE 00 (stored)
        const auto len16 = static_cast<std::uint16_t>(len);
        const auto nlen16 = static_cast<std::uint16_t>(~len16);
        out.push_back(static_cast<std::uint8_t>(len16 & 0xFF));
        out.push_back(static_cast<std::uint8_t>(len16 >> 8));
        out.push_back(static_cast<std::uint8_t>(nlen16 & 0xFF));
        out.push_back(static_cast<std::uint8_t>(nlen16 >> 8));
        out.insert(out.end(), raw.begin() + static_cast<std::ptrdiff_t>(pos),
                   raw.begin() + static_cast<std::ptrdiff_t>(pos + len));
        pos += len;
    } while (pos < raw.size());
    PutU32(out, Adler32(raw));
    return out;
}

Bytes EncodePng(const Picture& picture) {
    Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

    Bytes ihdr;
    PutU32(ihdr, static_cast<std::uint32_t>(picture.width));
    PutU32(ihdr, static_cast<std::uint32_t>(picture.height));
    ihdr.push_back(4);  // bit depth
    ihdr.push_back(3);  // colour type: paletted
    ihdr.push_back(0);  // compression: deflate
    ihdr.push_back(0);  // filter method 0
    ihdr.push_back(0);  // no interlace
    PutChunk(png, "IHDR", ihdr);

    Bytes plte;
    for (const auto& rgb : picture.palette) {
        for (std::uint8_t v : rgb) plte.push_back(PaletteByte(v));
    }
    PutChunk(png, "PLTE", plte);

    // Each row: filter byte 0, then two pixels a byte, the left one in the high
    // nibble (an odd width leaves the last low nibble 0). Only the low four
    // bits of a pixel name a palette entry.
    const auto width = static_cast<std::size_t>(picture.width);
    const std::size_t rowBytes = 1 + (width + 1) / 2;
    Bytes raw;
    raw.reserve(rowBytes * static_cast<std::size_t>(picture.height));
    for (std::size_t y = 0; y < static_cast<std::size_t>(picture.height); ++y) {
        const std::uint8_t* row = picture.pixels.data() + y * width;
        raw.push_back(0);
        for (std::size_t x = 0; x < width; x += 2) {
            const std::uint8_t right = x + 1 < width ? row[x + 1] & 0x0F : 0;
            raw.push_back(static_cast<std::uint8_t>(((row[x] & 0x0F) << 4) | right));
        }
    }
    PutChunk(png, "IDAT", ZlibStored(raw));
    PutChunk(png, "IEND", {});
    return png;
}

}  // namespace

bool WritePng(const Framebuffer& fb, const std::string& path) {
    // What the player sees: the screen, with the picture beside it when shown.
    return WritePng(ShownPicture(fb), path);
}

bool WritePng(const Picture& picture, const std::string& path) {
    if (path.empty() || picture.width <= 0 || picture.height <= 0 ||
        picture.pixels.size() != static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height)) {
        return false;
    }
    const Bytes png = EncodePng(picture);
    const std::string temp = path + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        out.close();
        if (!out) {
            std::remove(temp.c_str());
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

std::string SaveScreenshot(const Framebuffer& fb, std::chrono::system_clock::time_point when) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(when.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    char base[48];
    std::snprintf(base, sizeof base, "BN4400-%s-%03d", stamp, static_cast<int>(millis));
    for (int n = 1; n < 1000; ++n) {
        std::string name = base;
        if (n > 1) {
            name += '-';
            name += std::to_string(n);
        }
        name += ".png";
        // Claiming the name first keeps it from any other writer.
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return {};
        }
        ::close(fd);
        if (WritePng(fb, name)) return name;
        std::remove(name.c_str());
        return {};
    }
    return {};
}

}  // namespace bn
