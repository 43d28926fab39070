#include "data/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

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
        case EISDIR: return kFileAccessDenied;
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

void OpenForReading(std::string_view name, Descriptor& d) {
    const std::string path(name);
    d.fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (d.fd < 0) IoError(OpenErrorNumber(errno), name);
    struct stat st {};
    if (::fstat(d.fd, &st) != 0) IoError(kDiskReadError, name);
    if (S_ISDIR(st.st_mode)) IoError(kFileAccessDenied, name);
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

}  // namespace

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

void ReplaceFile(std::string_view name, const Bytes& content) {
    const std::string path(name);
    const std::string temporary = TemporaryNameFor(name);
    Descriptor d;
    d.fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (d.fd < 0) {
        // Creating a file fails as "not found" only when its folder is missing.
        const int number = OpenErrorNumber(errno);
        IoError(number == kFileNotFound ? kPathNotFound : number, name);
    }
    std::size_t done = 0;
    while (done < content.size()) {
        const ssize_t put = ::write(d.fd, content.data() + done, content.size() - done);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) {
            ::unlink(temporary.c_str());
            IoError(kDiskWriteError, name);
        }
        done += static_cast<std::size_t>(put);
    }
    // The new content must be on the disk before it takes the old one's place.
    if (::fsync(d.fd) != 0 || ::close(d.fd) != 0) {
        d.fd = -1;
        ::unlink(temporary.c_str());
        IoError(kDiskWriteError, name);
    }
    d.fd = -1;
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        IoError(error == EACCES || error == EPERM || error == EISDIR ? kFileAccessDenied : kDiskWriteError, name);
    }
}

void WriteRecordAt(std::string_view name, std::int64_t index, const std::uint8_t* bytes, std::size_t size) {
    Bytes content = ReadWholeFile(name);
    const auto recordSize = static_cast<std::int64_t>(size);
    const auto fileSize = static_cast<std::int64_t>(content.size());
    if (index < 0 || index > fileSize / recordSize) IoError(kDiskReadError, name);
    const auto offset = static_cast<std::size_t>(index * recordSize);
    if (offset + size > content.size()) content.resize(offset + size);
    std::memcpy(content.data() + offset, bytes, size);
    ReplaceFile(name, content);
}

void CreateEmptyFile(std::string_view name) { ReplaceFile(name, {}); }

}  // namespace bn
