// File access for the fixed-record files in the current folder.
//
// A failure ends the program with the run-time I/O error (IoError): a missing
// file gives 2, a read past the end of a file 100, a failed write 101, a refused
// access 5. A data file that is not a regular file (a FIFO, a device, a folder)
// is refused access (5) at once, for reading and for writing, instead of
// blocking in its open. Content is never replaced in place: every write builds
// the whole new file, writes it to a temporary file beside it, flushes it to
// the disk and renames it over the old one, so that a crash leaves either the
// old file or the new one, never a mixture. Files that belong together are
// replaced together through a journal (ReplaceFilesTogether). A file that
// exists is replaced only when the player may write it (see CheckReplaceable).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bn {

using Bytes = std::vector<std::uint8_t>;

// Whether a directory search for this exact name in the current folder finds
// an entry (of any kind).
bool FileExists(std::string_view name);

// The size of the file in bytes.
std::int64_t FileSizeOf(std::string_view name);

// The number of whole records of the given size in the file.
std::int64_t CountRecords(std::string_view name, std::size_t recordSize);

Bytes ReadWholeFile(std::string_view name);

// The whole file when it is a regular file of at most maxBytes that can be
// read, nothing otherwise; never stops the program. For readers around the
// game (the companion panel) that must not end it over a file.
std::optional<Bytes> ReadFileIfReadable(std::string_view name, std::size_t maxBytes);

// Reads record `index` of a file of records of `size` bytes into out.
void ReadRecordAt(std::string_view name, std::int64_t index, std::uint8_t* out, std::size_t size);

// Stops with the run-time error 5 (access denied) naming the file when a file
// of that name exists and may not be replaced: it is not a regular file, or
// the player may not write it. A file without any write permission bit counts
// as read-only for every user, root too, so the protection a player sets holds
// whoever runs the game. Nothing is changed.
void CheckReplaceable(std::string_view name);

// Replaces the whole file (creating it when missing).
void ReplaceFile(std::string_view name, const Bytes& content);

// A file that grows record by record, for WriteRecordAt and ContentWithRecord.
constexpr std::int64_t kGrowingFile = -1;

// Writes record `index` into an existing file: inside it, or just after its
// last whole record (appending). A position further out is a read past the end.
// The file written holds whole records only (the bytes of a damaged file's
// trailing part-record are dropped); a file of `fileRecords` records (the
// count of its format) is cut to that many, and a position at or past it is a
// read past the end.
void WriteRecordAt(std::string_view name, std::int64_t index, const std::uint8_t* bytes, std::size_t size,
                   std::int64_t fileRecords = kGrowingFile);
// The whole content the file would have after that write.
Bytes ContentWithRecord(std::string_view name, std::int64_t index, const std::uint8_t* bytes, std::size_t size,
                        std::int64_t fileRecords = kGrowingFile);

// Several files replaced all or nothing. Every new file is written whole
// beside the old one and flushed; then a journal naming them is put in place
// (itself written beside and renamed); then the new files take the old ones'
// places; then the journal is removed. However the program is stopped, the
// files are all old or, once FinishReplacements has run, all new. Every file
// is checked with CheckReplaceable before anything is written.
struct FileContent {
    std::string name;
    Bytes content;
};
void ReplaceFilesTogether(const std::vector<FileContent>& files);

// At start-up, before any file is read: completes a replacement whose journal
// is whole, and removes what is left of one that never got its journal or of
// a single file's replacement that was stopped (the temporary files beside the
// given names, and beside the names of a broken journal). A journal names
// plain names of the current folder, one a line, in printable ASCII; a line
// with anything else makes the journal broken.
void FinishReplacements(const std::vector<std::string>& names);

constexpr std::string_view kJournalFileName = "BN4400.JNL";

// The hook runs after every step that changes the folder (a new file written
// and flushed, a rename, a removal). None by default. Tests stop the program
// there halfway through a write; the web build flushes each step on into the
// browser's storage.
using DiskStepHook = void (*)();
void SetDiskStepHook(DiskStepHook hook);

// Creates or empties a file.
void CreateEmptyFile(std::string_view name);

// The name of the temporary file that a replacement of `name` goes through.
std::string TemporaryNameFor(std::string_view name);

}  // namespace bn
