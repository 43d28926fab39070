#include "data/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include "platform/platform.h"

namespace bn {

namespace {

// The run-time error number for a failed open.
int OpenErrorNumber(int error) {
    switch (error) {
        case ENOENT: return kFileNotFound;
        case ENOTDIR: return kPathNotFound;
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR:
        case ENXIO: return kFileAccessDenied;  // a FIFO without a reader, a device not there
        case EMFILE:
        case ENFILE: return kTooManyOpenFiles;
        default: return kFileNotFound;
    }
}

// An open file descriptor, closed when it goes out of scope (also when an I/O
// error unwinds through it).
struct Descriptor {
    int fd = -1;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

// A data file is a regular file: anything else (a FIFO, a device, a folder)
// is refused access, named `name`.
void RequireRegular(int fd, std::string_view name) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) IoError(kDiskReadError, name);
    if (!S_ISREG(st.st_mode)) IoError(kFileAccessDenied, name);
}

// Opens without waiting: a FIFO would otherwise block the open until another
// program opens its other end. The flag changes nothing for a regular file.
void OpenForReading(std::string_view name, Descriptor& d) {
    const std::string path(name);
    d.fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (d.fd < 0) IoError(OpenErrorNumber(errno), name);
    RequireRegular(d.fd, name);
}

std::int64_t SizeOfOpen(int fd, std::string_view name) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) IoError(kDiskReadError, name);
    return static_cast<std::int64_t>(st.st_size);
}

// Reads exactly n bytes at the given offset.
void ReadExactly(int fd, std::int64_t offset, std::uint8_t* out, std::size_t n, std::string_view name) {
    std::size_t done = 0;
    while (done < n) {
        const ssize_t got = ::pread(fd, out + done, n - done, static_cast<off_t>(offset) + static_cast<off_t>(done));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) IoError(kDiskReadError, name);
        done += static_cast<std::size_t>(got);
    }
}

DiskStepHook& StepHook() {
    static DiskStepHook hook = nullptr;
    return hook;
}

// Marks the end of one step that changed the folder.
void DiskStep() {
    if (StepHook() != nullptr) StepHook()();
}

// Writes the content into a new file (created or emptied) and flushes it to
// the disk; on a failure the new file is removed and the run-time error names
// `name`, the file the content is meant for.
void WriteFlushed(const std::string& path, const Bytes& content, std::string_view name) {
    Descriptor d;
    d.fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0644);
    if (d.fd < 0) {
        // Creating a file fails as "not found" only when its folder is missing.
        const int number = OpenErrorNumber(errno);
        IoError(number == kFileNotFound ? kPathNotFound : number, name);
    }
    RequireRegular(d.fd, name);
    std::size_t done = 0;
    while (done < content.size()) {
        const ssize_t put = ::write(d.fd, content.data() + done, content.size() - done);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) {
            ::unlink(path.c_str());
            IoError(kDiskWriteError, name);
        }
        done += static_cast<std::size_t>(put);
    }
    // The new content must be on the disk before it takes the old one's place.
    const bool flushed = ::fsync(d.fd) == 0;
    const bool closed = ::close(d.fd) == 0;
    d.fd = -1;
    if (!flushed || !closed) {
        ::unlink(path.c_str());
        IoError(kDiskWriteError, name);
    }
    DiskStep();
}

// Puts the file `from` in the place of `name`. On a failure `from` is kept
// when asked: a journal may still need it.
void RenameOver(const std::string& from, std::string_view name, bool keepOnFailure) {
    const std::string path(name);
    if (std::rename(from.c_str(), path.c_str()) != 0) {
        const int error = errno;
        if (!keepOnFailure) ::unlink(from.c_str());
        IoError(error == EACCES || error == EPERM || error == EISDIR ? kFileAccessDenied : kDiskWriteError, name);
    }
    DiskStep();
}

// Makes the renames and removals in the current folder durable. A file system
// that cannot flush a folder has nothing to flush.
void SyncFolder() {
    const int fd = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

void RemoveIfThere(const std::string& path) {
    if (::unlink(path.c_str()) == 0) DiskStep();
}

// A plain name of the current folder in printable ASCII. A control character
// is never part of a name the game writes; a NUL in particular would cut the
// name short when it is handed to the system, turning the temporary name
// "X\0.NEW" into "X" itself.
bool PlainName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (char c : name) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u >= 0x7F || c == '/') return false;
    }
    return true;
}

constexpr std::string_view kJournalHead = "REPLACE";
constexpr std::string_view kJournalEnd = "END";

// The names of a journal, and whether it is whole (its last line is there).
std::vector<std::string> JournalNames(const Bytes& journal, bool& whole) {
    std::vector<std::string> lines;
    std::string line;
    for (std::uint8_t c : journal) {
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line += static_cast<char>(c);
        }
    }
    whole = lines.size() >= 2 && lines.front() == kJournalHead && lines.back() == kJournalEnd && line.empty();
    std::vector<std::string> names;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string& name = lines[i];
        if (name == kJournalEnd) break;
        if (!PlainName(name)) {
            whole = false;
            continue;
        }
        names.push_back(name);
    }
    return names;
}

}  // namespace

void SetDiskStepHook(DiskStepHook hook) { StepHook() = hook; }

std::string TemporaryNameFor(std::string_view name) { return std::string(name) + ".NEW"; }

bool FileExists(std::string_view name) {
    if (name.empty()) return false;
    const std::string path(name);
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

std::int64_t FileSizeOf(std::string_view name) {
    Descriptor d;
    OpenForReading(name, d);
    return SizeOfOpen(d.fd, name);
}

std::int64_t CountRecords(std::string_view name, std::size_t recordSize) {
    return FileSizeOf(name) / static_cast<std::int64_t>(recordSize);
}

Bytes ReadWholeFile(std::string_view name) {
    Descriptor d;
    OpenForReading(name, d);
    const std::int64_t size = SizeOfOpen(d.fd, name);
    Bytes content(static_cast<std::size_t>(size));
    if (size > 0) ReadExactly(d.fd, 0, content.data(), content.size(), name);
    return content;
}

std::optional<Bytes> ReadFileIfReadable(std::string_view name, std::size_t maxBytes) {
    const std::string path(name);
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::optional<Bytes> content;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size >= 0 &&
        static_cast<std::uint64_t>(st.st_size) <= maxBytes) {
        Bytes bytes(static_cast<std::size_t>(st.st_size));
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t got = ::pread(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) break;
            done += static_cast<std::size_t>(got);
        }
        if (done == bytes.size()) content = std::move(bytes);
    }
    ::close(fd);
    return content;
}

void ReadRecordAt(std::string_view name, std::int64_t index, std::uint8_t* out, std::size_t size) {
    Descriptor d;
    OpenForReading(name, d);
    const std::int64_t fileSize = SizeOfOpen(d.fd, name);
    const auto recordSize = static_cast<std::int64_t>(size);
    // A negative or far-out index is a read past the end; computed so that it
    // cannot overflow.
    if (index < 0 || index > fileSize / recordSize || (index + 1) * recordSize > fileSize) {
        IoError(kDiskReadError, name);
    }
    ReadExactly(d.fd, index * recordSize, out, size, name);
}

void CheckReplaceable(std::string_view name) {
    const std::string path(name);
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return;  // not there (or a dangling link): created anew
    if (!S_ISREG(st.st_mode)) IoError(kFileAccessDenied, name);
    if ((st.st_mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0) IoError(kFileAccessDenied, name);
}

void ReplaceFile(std::string_view name, const Bytes& content) {
    CheckReplaceable(name);
    const std::string temporary = TemporaryNameFor(name);
    WriteFlushed(temporary, content, name);
    RenameOver(temporary, name, false);
}

void ReplaceFilesTogether(const std::vector<FileContent>& files) {
    // A file that may not be replaced stops the whole replacement before any
    // of them is touched.
    for (const FileContent& f : files) CheckReplaceable(f.name);
    CheckReplaceable(kJournalFileName);
    for (const FileContent& f : files) WriteFlushed(TemporaryNameFor(f.name), f.content, f.name);
    // Every new file is whole on the disk: from the moment the journal stands
    // in its place, the replacement will be completed, now or at the next start.
    Bytes journal(kJournalHead.begin(), kJournalHead.end());
    journal.push_back('\n');
    for (const FileContent& f : files) {
        journal.insert(journal.end(), f.name.begin(), f.name.end());
        journal.push_back('\n');
    }
    journal.insert(journal.end(), kJournalEnd.begin(), kJournalEnd.end());
    journal.push_back('\n');
    ReplaceFile(kJournalFileName, journal);
    SyncFolder();
    for (const FileContent& f : files) RenameOver(TemporaryNameFor(f.name), f.name, true);
    SyncFolder();
    RemoveIfThere(std::string(kJournalFileName));
    SyncFolder();
}

void FinishReplacements(const std::vector<std::string>& names) {
    const std::string journalPath(kJournalFileName);
    std::vector<std::string> leftovers = names;
    if (FileExists(kJournalFileName)) {
        bool whole = false;
        const std::vector<std::string> journalNames = JournalNames(ReadWholeFile(kJournalFileName), whole);
        if (whole) {
            // The new files named were all whole before the journal was written;
            // those already in their places have no new file any more.
            for (const std::string& name : journalNames) {
                const std::string temporary = TemporaryNameFor(name);
                if (FileExists(temporary)) RenameOver(temporary, name, true);
            }
            SyncFolder();
        }
        leftovers.insert(leftovers.end(), journalNames.begin(), journalNames.end());
        RemoveIfThere(journalPath);
    }
    // What is left of a replacement that never got its journal.
    RemoveIfThere(TemporaryNameFor(kJournalFileName));
    for (const std::string& name : leftovers) RemoveIfThere(TemporaryNameFor(name));
    SyncFolder();
}

void WriteRecordAt(std::string_view name, std::int64_t index, const std::uint8_t* bytes, std::size_t size,
                   std::int64_t fileRecords) {
    ReplaceFile(name, ContentWithRecord(name, index, bytes, size, fileRecords));
}

Bytes ContentWithRecord(std::string_view name, std::int64_t index, const std::uint8_t* bytes, std::size_t size,
                        std::int64_t fileRecords) {
    Bytes content = ReadWholeFile(name);
    const auto recordSize = static_cast<std::int64_t>(size);
    std::int64_t records = static_cast<std::int64_t>(content.size()) / recordSize;
    if (fileRecords != kGrowingFile && records > fileRecords) records = fileRecords;
    if (index < 0 || index > records || (fileRecords != kGrowingFile && index >= fileRecords)) {
        IoError(kDiskReadError, name);
    }
    // Whatever size the file had, what is written back is whole records of
    // its format: one more when the record is appended.
    content.resize(static_cast<std::size_t>(std::max(records, index + 1) * recordSize));
    std::memcpy(content.data() + static_cast<std::size_t>(index * recordSize), bytes, size);
    return content;
}

void CreateEmptyFile(std::string_view name) { ReplaceFile(name, {}); }

}  // namespace bn
