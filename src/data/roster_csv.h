// Roster files and the champions file as CSV text, for editing in a spreadsheet.
//
// A roster CSV has a header row naming its columns: "record" (the record's
// index in the roster file, 0..78) followed by the WrestlerRecord field names.
// The columns may come in any order; each must appear once. Every row is one
// record. The regular records come first, in order from record 0 without gaps
// (records 0..68); any of the ten prospects (records 69..78) follow in order.
//
// Import checks every value against its field's type and range and refuses the
// whole CSV at the first bad value, naming the line, the column and what was
// expected; no file is written then. Texts are printable ASCII; the spaces at
// either end of a text are not stored. Names must differ from each other (and
// from the prospects the CSV leaves as they are) by more than letter case. On success it replaces the roster file and
// then the size file's count for the promotion, each as a whole file.
//
// Byte-exact round trip: a text field's bytes beyond its length are not in the
// CSV. Import lays each record over the bytes the roster file already holds
// (or, for a file that does not exist yet, over the file the reset writes), and
// a text assignment keeps the bytes beyond the new length. So exporting a file
// and importing the CSV back gives the same bytes, and importing the same CSV
// into two fresh folders gives the same file. Records the CSV does not list
// keep their bytes, except that a regular record past the new count loses its
// name (it becomes a spare record, as the game's own delete leaves it).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/files.h"
#include "data/records.h"

namespace bn {

// A refused CSV: the line of the file (1 = the header), the column (1-based)
// with its name, and what was expected there.
struct CsvError {
    int line = 0;
    int column = 0;
    std::string columnName;
    std::string message;
};

// "line L, column C (name): message".
std::string DescribeCsvError(const CsvError& e);

// Which records an export lists.
enum class ExportRange {
    kRoster,   // the regular wrestlers 0..count and the ten prospects
    kRegular,  // the regular wrestlers 0..count only
    kAll,      // all 79 records, spare ones included
};

// The roster file's contents (kRecordsPerRoster records) as CSV. `count` is the
// promotion's size-file count: the index of the last regular record.
std::string RosterFileToCsv(const Bytes& file, int count, ExportRange range);

// A roster CSV read over `base` (a whole roster file): the new file and the
// count of its last regular record, or the first error.
struct RosterCsvResult {
    std::optional<CsvError> error;
    Bytes file;
    std::int16_t count = 0;
};
RosterCsvResult RosterFileFromCsv(std::string_view csv, const Bytes& base);

// The same on the files of the current folder, for the promotion `code` ("ECW",
// "WWF", "WCW" or "FED"). Export reads the roster file and the size file.
// Import refuses the CSV or writes the roster file and the size file (a missing
// size file is created with every other count 22). A file error ends the
// program with the run-time I/O error, as everywhere in the game.
std::string ExportRosterCsv(std::string_view code, ExportRange range);
std::optional<CsvError> ImportRosterCsv(std::string_view code, std::string_view csv);

// The champions file as CSV: the column "promotion" (ECW, WWF, WCW, FED) and the
// six ChampionsRecord field names; one row per promotion. Import keeps the
// records of promotions the CSV does not list (all "VACANT" in a new file) and
// checks every champion's name: "VACANT" or a named regular wrestler of that
// promotion's roster file in the current folder.
std::string ExportChampionsCsv();
std::optional<CsvError> ImportChampionsCsv(std::string_view csv);

}  // namespace bn
