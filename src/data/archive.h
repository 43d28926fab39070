// The data folder as one archive: a plain ustar file holding every file of the
// folder, which any tar program unpacks. The browser's page exports the
// folder it keeps in the browser's storage this way, and imports such an
// archive (made by the page, or by a desktop player with tar) back.
//
// An archive is read completely and checked before anything is written: a
// damaged archive, one with entries other than plain files of the folder
// itself, or one whose data files do not have their exact sizes is refused
// with the reason, and the folder stays as it was.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/files.h"

namespace bn {

struct ArchiveFile {
    std::string name;
    Bytes content;
    std::int64_t modified = 0;  // seconds since 1970
};

// The ustar archive of the files, in the order given: per file a 512-byte
// header (name, mode 0644, owner 0, size and time in octal, checksum, the
// "ustar" mark) and the content padded to whole blocks; two zero blocks end it.
Bytes WriteArchive(const std::vector<ArchiveFile>& files);

// The files of an archive, or the reason it cannot be read (files then empty).
// Takes POSIX ustar and GNU tar archives of plain files; a "./" before the
// names and an entry for the folder "." itself are allowed.
struct ArchiveReading {
    std::vector<ArchiveFile> files;
    std::string error;  // empty when the archive was read
};
ArchiveReading ReadArchive(const std::uint8_t* data, std::size_t size);

// Whether the name is one of the game's own data files (rosters, size and
// champions files, save slots, histories, high scores).
bool IsDataFileName(std::string_view name);
// What is wrong with a data file of this size: "" when the size is right, or
// when the name is not one of the game's data files.
std::string DataFileSizeProblem(std::string_view name, std::int64_t size);

// The reason these files cannot be a data folder of the game ("" when they
// can): none of them is a data file, or a data file has a wrong size.
std::string DataFolderProblem(const std::vector<ArchiveFile>& files);

// Every plain file of the folder, by name; on a failure, the reason in error.
std::vector<ArchiveFile> FolderFiles(const std::string& folder, std::string& error);

// Makes the folder hold exactly these files: the files not among them are
// removed, the others written whole. Returns the reason of a failure, "" when
// every file was written.
std::string ReplaceFolderFiles(const std::string& folder, const std::vector<ArchiveFile>& files);

// Reads, checks and, when everything is right, puts the archive in place of
// the folder's files. Returns "" when the folder was replaced, or the reason
// the archive was refused (the folder is then unchanged).
std::string ImportFolderArchive(const std::string& folder, const std::uint8_t* data, std::size_t size);

}  // namespace bn
