/*
 * Packs the game's data folder into ustar tar bytes and unpacks such bytes back into the folder.
 * Export goes through FolderFiles, which gathers the folder's regular files sorted by name, and
 * WriteArchive, which lays each file out as a 512-byte header followed by its content padded to
 * whole blocks. Import goes through ImportFolderArchive: ReadArchive parses and checks every
 * header first, and DataFolderProblem then matches the data-file names against a fixed table of
 * sizes. Only when both pass does ReplaceFolderFiles delete and write files. Each step reports a
 * failure as a readable reason string.
 */
#include "data/archive.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <set>

#include "data/game_state.h"
#include "data/high_scores.h"
#include "data/history.h"
#include "data/presets.h"
#include "data/records.h"
#include "data/roster.h"
#include "data/save_slots.h"

namespace bn {

namespace {

constexpr std::size_t kBlock = 512;

// Places of the header's fields.
constexpr std::size_t kNameAt = 0, kNameSize = 100;
// Byte offsets inside the 512-byte header follow the standard ustar layout; mode, uid and gid are
// 8-byte octal fields, and size and time are 12-byte ones.
constexpr std::size_t kModeAt = 100, kUidAt = 108, kGidAt = 116;
constexpr std::size_t kSizeAt = 124, kTimeAt = 136, kNumberSize = 12;
constexpr std::size_t kSumAt = 148, kSumSize = 8;
constexpr std::size_t kTypeAt = 156;
// POSIX writes "ustar\0" at 257 and "00" at 263, while GNU tar writes "ustar  \0" across both
// fields, which is why ReadArchive compares eight bytes for it.
constexpr std::size_t kMagicAt = 257, kVersionAt = 263;
// The prefix holds the leading path of long names and is joined to the name with "/" only for
// POSIX headers.
constexpr std::size_t kPrefixAt = 345, kPrefixSize = 155;

// The largest archive and the most files taken: far above any data folder.
constexpr std::size_t kMaxEntries = 4096;

using Header = std::array<std::uint8_t, kBlock>;

// An octal number of digits - 1 digits and a NUL, right-aligned with zeros.
void PutOctal(Header& h, std::size_t at, std::size_t digits, std::uint64_t value) {
    // Digits are written right to left over digits - 1 places, and higher bits are dropped; e.g.
    // 12 places and the value 1024 give "00000002000" followed by a NUL.
    for (std::size_t i = digits - 1; i-- > 0;) {
        h[at + i] = static_cast<std::uint8_t>('0' + (value & 7));
        value >>= 3;
    }
    h[at + digits - 1] = 0;
}

std::uint32_t Checksum(const std::uint8_t* block) {
    // The sum of the header's bytes with the checksum field taken as spaces.
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < kBlock; ++i) {
        // The eight checksum bytes always add 8 × 32 = 256, so the sum does not depend on what the
        // field held; WriteArchive relies on this by summing before it fills the field.
        sum += (i >= kSumAt && i < kSumAt + kSumSize) ? ' ' : block[i];
    }
    return sum;
}

// The same sum over signed bytes, as some old writers made it.
std::int32_t SignedChecksum(const std::uint8_t* block) {
    // Bytes of 0x80 and above count as negative here, so a header with non-ASCII bytes gives a
    // different sum; ReadArchive accepts either sum.
    std::int32_t sum = 0;
    for (std::size_t i = 0; i < kBlock; ++i) {
        sum += (i >= kSumAt && i < kSumAt + kSumSize) ? ' ' : static_cast<std::int8_t>(block[i]);
    }
    return sum;
}

// Reads an octal field: optional leading spaces, at least one digit, then
// only spaces and NULs. False for anything else (a base-256 size included).
bool ParseOctal(const std::uint8_t* field, std::size_t size, std::uint64_t& value) {
    std::size_t i = 0;
    while (i < size && field[i] == ' ') ++i;
    value = 0;
    std::size_t digits = 0;
    for (; i < size && field[i] >= '0' && field[i] <= '7'; ++i, ++digits) {
        // The check comes before the shift: a value above UINT64_MAX >> 3 would lose its top bits,
        // so such a field is refused instead of wrapping.
        if (value > (UINT64_MAX >> 3)) return false;
        value = (value << 3) | static_cast<std::uint64_t>(field[i] - '0');
    }
    // A blank field fails here; e.g. "0000644 " passes, and "12x" fails on the x.
    if (digits == 0) return false;
    for (; i < size; ++i) {
        if (field[i] != ' ' && field[i] != 0) return false;
    }
    return true;
}

// A NUL-terminated text field (not terminated when it fills the field).
std::string FieldText(const std::uint8_t* field, std::size_t size) {
    // A name that fills all 100 bytes has no NUL and is taken whole.
    std::size_t n = 0;
    while (n < size && field[n] != 0) ++n;
    return std::string(reinterpret_cast<const char*>(field), n);
}

bool AllZero(const std::uint8_t* data, std::size_t size) {
    return std::all_of(data, data + size, [](std::uint8_t b) { return b == 0; });
}

// A name of a file directly in the folder: printable, no folder part, not "."
// or "..".
bool PlainName(const std::string& name) {
    // The 100-byte cap matches the name field that WriteArchive fills, so an accepted name
    // survives a round trip; control and non-ASCII bytes are refused along with both kinds of
    // slash.
    if (name.empty() || name == "." || name == ".." || name.size() > kNameSize) return false;
    return std::all_of(name.begin(), name.end(),
                       [](char c) { return c >= 0x20 && c <= 0x7e && c != '/' && c != '\\'; });
}

std::string Quoted(const std::string& name) {
    std::string shown;
    // Unprintable bytes become '?' so that error messages stay readable ASCII.
    for (char c : name) shown += (c >= 0x20 && c <= 0x7e) ? c : '?';
    return "\"" + shown + "\"";
}

struct SizeRule {
    std::string name;
    std::int64_t size;  // 0: whole years of result records, at least one
};

const std::vector<SizeRule>& SizeRules() {
    // Built once on the first call. It holds the size, champions, save-slot and high-score files
    // with fixed sizes, and four roster files of kRecordsPerRoster records each. For each letter A
    // to E it also holds a title history of four records and a result history whose rule is 0.
    static const std::vector<SizeRule> rules = [] {
        std::vector<SizeRule> r = {
            {std::string(kSizeFileName), static_cast<std::int64_t>(kSizeFileSize)},
            {std::string(kChampionsFileName), 4 * static_cast<std::int64_t>(kChampionsRecordSize)},
            {std::string(kSaveFileName), kSaveSlots * static_cast<std::int64_t>(kSaveRecordSize)},
            {std::string(kHighScoreFileName), kHighScoreEntries * static_cast<std::int64_t>(kHighScoreRecordSize)},
        };
        for (const char* roster : {"BN4400.DAT", "BN440F.DAT", "BN440W.DAT", "BN440E.DAT"}) {
            r.push_back({roster, kRecordsPerRoster * static_cast<std::int64_t>(kWrestlerRecordSize)});
        }
        for (char letter : {'A', 'B', 'C', 'D', 'E'}) {
            r.push_back({TitleHistoryFile(letter), 4 * static_cast<std::int64_t>(kTitleRecordSize)});
            r.push_back({ResultHistoryFile(letter), 0});
        }
        return r;
    }();
    return rules;
}

const SizeRule* RuleFor(std::string_view name) {
    for (const SizeRule& rule : SizeRules()) {
        // The match is exact and case-sensitive; nullptr means the name is not one of the game's
        // data files.
        if (rule.name == name) return &rule;
    }
    return nullptr;
}

// Reads a whole file of the folder; false with the reason on a failure.
bool ReadFolderFile(const std::string& path, Bytes& content, std::string& error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = "cannot read " + path + ": " + std::strerror(errno);
        return false;
    }
    // The content is cleared first, then filled in 64 KiB chunks until read returns 0; on a
    // failure after some chunks, content keeps what was read, and an interrupted read is retried.
    content.clear();
    std::uint8_t buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            error = "cannot read " + path + ": " + std::strerror(errno);
            ::close(fd);
            return false;
        }
        if (got == 0) break;
        content.insert(content.end(), buffer, buffer + got);
    }
    ::close(fd);
    return true;
}

bool WriteFolderFile(const std::string& path, const Bytes& content, std::string& error) {
    // Creates or truncates the file with mode 0644, so an existing file is overwritten from its
    // start.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    std::size_t done = 0;
    while (done < content.size()) {
        const ssize_t put = ::write(fd, content.data() + done, content.size() - done);
        if (put < 0 && errno == EINTR) continue;
        // A short write continues from where it stopped; a return of 0 counts as a failure, so the
        // loop cannot spin.
        if (put <= 0) {
            error = "cannot write " + path + ": " + std::strerror(errno);
            ::close(fd);
            return false;
        }
        done += static_cast<std::size_t>(put);
    }
    // close is checked as well, since a write error can be reported only when the file is closed.
    if (::close(fd) != 0) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace

Bytes WriteArchive(const std::vector<ArchiveFile>& files) {
    Bytes out;
    for (const ArchiveFile& f : files) {
        Header h{};
        // Names over 100 bytes are cut; a name of exactly 100 bytes has no NUL, which FieldText
        // accepts.
        std::memcpy(&h[kNameAt], f.name.data(), std::min(f.name.size(), kNameSize));
        std::memcpy(&h[kModeAt], "0000644", 8);
        std::memcpy(&h[kUidAt], "0000000", 8);
        std::memcpy(&h[kGidAt], "0000000", 8);
        // Eleven octal digits and a NUL, so sizes up to 8 GiB minus one byte fit.
        PutOctal(h, kSizeAt, kNumberSize, f.content.size());
        // Eleven octal digits hold times up to the year 2242.
        constexpr std::int64_t kLatest = (std::int64_t{1} << 33) - 1;
        // Negative times become 0, and later ones become the eleven-digit maximum.
        PutOctal(h, kTimeAt, kNumberSize, static_cast<std::uint64_t>(std::clamp<std::int64_t>(f.modified, 0, kLatest)));
        h[kTypeAt] = '0';
        std::memcpy(&h[kMagicAt], "ustar", 6);  // with its NUL
        std::memcpy(&h[kVersionAt], "00", 2);
        // Six octal digits, a NUL and a space, as tar has always written it.
        PutOctal(h, kSumAt, 7, Checksum(h.data()));
        h[kSumAt + 7] = ' ';
        out.insert(out.end(), h.begin(), h.end());
        out.insert(out.end(), f.content.begin(), f.content.end());
        // Pads to the next block; e.g. 700 bytes of content after the 512-byte header bring the
        // entry from 1212 to 1536 bytes.
        out.resize((out.size() + kBlock - 1) / kBlock * kBlock, 0);
    }
    // An empty file list gives just these 1024 zero bytes.
    out.resize(out.size() + 2 * kBlock, 0);
    return out;
}

ArchiveReading ReadArchive(const std::uint8_t* data, std::size_t size) {
    ArchiveReading result;
    // Every refusal clears the files gathered so far, so a caller never gets a partial list
    // together with an error.
    auto refuse = [&result](std::string why) {
        result.files.clear();
        result.error = std::move(why);
        return result;
    };
    if (size == 0) return refuse("the file is empty");
    // Every later step depends on whole blocks: each header read then stays inside the data.
    if (size % kBlock != 0) {
        return refuse("the file is not a tar archive (its size, " + std::to_string(size) +
                      " bytes, is not a whole number of 512-byte blocks)");
    }
    std::set<std::string> seen;
    std::size_t at = 0;
    for (std::size_t entry = 1;; ++entry) {
        // Reached when the last entry's content ran to the end of the data with no zero block
        // after it.
        if (at == size) return refuse("the archive is cut short: it ends without the zero blocks that close it");
        const std::uint8_t* h = data + at;
        if (AllZero(h, kBlock)) {
            // The end: nothing but zero bytes may follow.
            if (!AllZero(h, size - at)) return refuse("the archive has data after its end");
            break;
        }
        const bool posix = std::memcmp(h + kMagicAt, "ustar\0", 6) == 0 && std::memcmp(h + kVersionAt, "00", 2) == 0;
        const bool gnu = std::memcmp(h + kMagicAt, "ustar  \0", 8) == 0;
        if (!posix && !gnu) {
            return refuse(entry == 1 ? "the file is not a tar archive (it has no ustar mark)"
                                     : "the archive is damaged: entry " + std::to_string(entry) +
                                           " has no ustar mark");
        }
        std::uint64_t stored = 0;
        // The stored sum must be octal and must equal either the unsigned or the signed sum of the
        // header.
        if (!ParseOctal(h + kSumAt, kSumSize, stored) ||
            (stored != Checksum(h) && static_cast<std::int64_t>(stored) != SignedChecksum(h))) {
            return refuse("the archive is damaged: the header of entry " + std::to_string(entry) +
                          " has a wrong checksum");
        }
        std::string name = FieldText(h + kNameAt, kNameSize);
        if (posix) {
            const std::string prefix = FieldText(h + kPrefixAt, kPrefixSize);
            if (!prefix.empty()) name = prefix + "/" + name;
        }
        std::uint64_t length = 0;
        if (!ParseOctal(h + kSizeAt, kNumberSize, length)) {
            return refuse("the archive is damaged: the size of " + Quoted(name) + " is not a number");
        }
        std::uint64_t modified = 0;
        // An unreadable time is not a refusal; it becomes 0.
        if (!ParseOctal(h + kTimeAt, kNumberSize, modified)) modified = 0;
        at += kBlock;
        const std::uint8_t type = h[kTypeAt];
        while (name.starts_with("./")) name.erase(0, 2);
        if (type == '5') {
            // Only the folder itself, as "tar -C folder ." writes it.
            if (name.empty() || name == "." || name == "./") {
                if (length != 0) return refuse("the archive is damaged: its folder entry has a size");
                continue;
            }
            return refuse("the archive holds a folder, " + Quoted(name) +
                          "; only the files of the data folder itself can be imported");
        }
        // Type '0' and the older NUL both mean a plain file; links, devices and every other type
        // are refused.
        if (type != '0' && type != 0) {
            return refuse("the archive holds " + Quoted(name) + ", which is not a plain file");
        }
        if (!PlainName(name)) {
            return refuse("the archive holds " + Quoted(name) +
                          ", which is not a file of the data folder itself");
        }
        // Compared before anything is copied or cast, so the content copy never reads past the
        // data.
        if (length > size - at) {
            return refuse("the archive is cut short: " + Quoted(name) + " needs " + std::to_string(length) +
                          " bytes, and only " + std::to_string(size - at) + " are left");
        }
        // A second entry with the same name is refused rather than overwriting the first.
        if (!seen.insert(name).second) return refuse("the archive holds " + Quoted(name) + " twice");
        if (seen.size() > kMaxEntries) return refuse("the archive holds more than " + std::to_string(kMaxEntries) + " files");
        ArchiveFile file;
        file.name = name;
        file.content.assign(data + at, data + at + length);
        file.modified = static_cast<std::int64_t>(std::min<std::uint64_t>(modified, INT64_MAX));
        result.files.push_back(std::move(file));
        // The content is padded to a whole block (the size is a multiple of 512).
        at += (static_cast<std::size_t>(length) + kBlock - 1) / kBlock * kBlock;
    }
    return result;
}

bool IsDataFileName(std::string_view name) { return RuleFor(name) != nullptr; }

// A fixed rule needs the exact size. A result history (rule 0) needs a positive multiple of one
// year, kResultRecordSize × kEventsPerYear, so an empty file is refused.
std::string DataFileSizeProblem(std::string_view name, std::int64_t size) {
    const SizeRule* rule = RuleFor(name);
    if (rule == nullptr) return "";
    if (rule->size > 0) {
        if (size == rule->size) return "";
        return std::string(name) + " has " + std::to_string(size) + " bytes, not " + std::to_string(rule->size);
    }
    const std::int64_t year = static_cast<std::int64_t>(kResultRecordSize) * kEventsPerYear;
    if (size > 0 && size % year == 0) return "";
    return std::string(name) + " has " + std::to_string(size) + " bytes, not a whole number of years of " +
           std::to_string(year);
}

std::string DataFolderProblem(const std::vector<ArchiveFile>& files) {
    // Files that are not game data pass without a check. The first data file with a wrong size
    // stops the scan, and at least one data file must be present.
    bool any = false;
    for (const ArchiveFile& f : files) {
        if (!IsDataFileName(f.name)) continue;
        any = true;
        std::string problem = DataFileSizeProblem(f.name, static_cast<std::int64_t>(f.content.size()));
        if (!problem.empty()) return problem;
    }
    if (!any) return "the archive holds none of the game's data files";
    return "";
}

std::vector<ArchiveFile> FolderFiles(const std::string& folder, std::string& error) {
    std::vector<ArchiveFile> files;
    error.clear();
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) {
        error = "cannot read the folder " + folder + ": " + std::strerror(errno);
        return files;
    }
    std::vector<std::string> names;
    while (const dirent* e = ::readdir(dir)) {
        const std::string name = e->d_name;
        struct stat st {};
        // lstat does not follow links, so symbolic links, folders and other non-regular entries
        // are left out.
        if (name == "." || name == ".." || ::lstat((folder + "/" + name).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
            continue;
        }
        names.push_back(name);
    }
    ::closedir(dir);
    // Sorting gives the same folder the same archive order whatever order readdir returns.
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        ArchiveFile f;
        f.name = name;
        const std::string path = folder + "/" + name;
        struct stat st {};
        if (::stat(path.c_str(), &st) == 0) f.modified = static_cast<std::int64_t>(st.st_mtime);
        // One unreadable file makes the whole list empty, with its reason in error; a failed stat
        // only leaves the time at 0.
        if (!ReadFolderFile(path, f.content, error)) return {};
        files.push_back(std::move(f));
    }
    return files;
}

std::string ReplaceFolderFiles(const std::string& folder, const std::vector<ArchiveFile>& files) {
    std::string error;
    const std::vector<ArchiveFile> present = FolderFiles(folder, error);
    if (!error.empty()) return error;
    std::set<std::string> keep;
    for (const ArchiveFile& f : files) keep.insert(f.name);
    for (const ArchiveFile& f : present) {
        // Only regular files were listed, so nothing else in the folder is removed. Files missing
        // from the new set go first, and the first failing removal returns its reason before
        // anything is written.
        if (keep.count(f.name) == 0 && ::unlink((folder + "/" + f.name).c_str()) != 0) {
            return "cannot remove " + folder + "/" + f.name + ": " + std::strerror(errno);
        }
    }
    for (const ArchiveFile& f : files) {
        if (!WriteFolderFile(folder + "/" + f.name, f.content, error)) return error;
    }
    return "";
}

std::string ImportFolderArchive(const std::string& folder, const std::uint8_t* data, std::size_t size) {
    ArchiveReading reading = ReadArchive(data, size);
    if (!reading.error.empty()) return reading.error;
    // Sizes are checked only after the whole archive has parsed, and the folder is touched only
    // when both checks return no reason.
    if (std::string problem = DataFolderProblem(reading.files); !problem.empty()) return problem;
    return ReplaceFolderFiles(folder, reading.files);
}

}  // namespace bn
