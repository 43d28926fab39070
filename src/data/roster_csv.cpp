/*
 * Converts a promotion's roster file and the champions file to and from CSV text, so records can
 * be edited in a spreadsheet and checked when they come back. ParseCsv splits text into rows of
 * fields, and MapHeader finds each expected column by its name, in any order. The kColumns table
 * pairs each record field with a getter that prints it and a setter that checks it and stores it.
 * An import builds the complete new file in memory from the existing bytes and checks every row
 * before it replaces the roster file and the size file, or the champions file. Any error returns a
 * CsvError naming the line, the column and what was expected, and then nothing is written.
 */
#include "data/roster_csv.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "data/game_state.h"
#include "data/presets.h"
#include "data/roster.h"

namespace bn {

namespace {

// ---------------------------------------------------------------------------
// CSV text: comma-separated fields, a field in double quotes when it holds a
// comma, a quote, a line break or a space at either end; a quote inside a
// quoted field is doubled. Rows end with LF or CRLF.

struct CsvRow {
    int line = 0;  // the line the row starts on
    std::vector<std::string> fields;
};

// The parse result: rows in text order, the first being the header. When error is set, the callers
// return it and ignore the rows.
struct CsvParse {
    std::vector<CsvRow> rows;
    std::optional<CsvError> error;
};

CsvParse ParseCsv(std::string_view text) {
    CsvParse out;
    // Without this, the first header title would keep these three bytes and MapHeader would refuse
    // it as an unknown column.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);  // a spreadsheet's UTF-8 mark
    int line = 1;
    std::size_t i = 0;
    while (i < text.size()) {
        CsvRow row;
        row.line = line;
        std::string field;
        bool endOfRow = false;
        // An empty line is no row.
        if (text[i] == '\n' || (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) {
            // A lone carriage return is no line end here: it is read into the field like any other
            // character.
            i += text[i] == '\r' ? 2 : 1;
            ++line;
            continue;
        }
        while (!endOfRow) {
            field.clear();
            // A field is quoted only when its first character is a quote; a quote later in an
            // unquoted field is kept as an ordinary character.
            if (i < text.size() && text[i] == '"') {
                // Kept so that an unclosed quote is reported on the line where the field began,
                // not at the end of the text.
                const int openedOn = line;
                ++i;
                for (;;) {
                    if (i >= text.size()) {
                        // The column is the 1-based position of the field being read: the fields
                        // already taken plus one.
                        out.error = CsvError{openedOn, static_cast<int>(row.fields.size()) + 1, "",
                                             "expected the closing quote of a quoted field"};
                        return out;
                    }
                    const char c = text[i++];
                    if (c == '"') {
                        // Two quotes in a row give one literal quote; a single quote closes the
                        // field.
                        if (i < text.size() && text[i] == '"') {
                            field += '"';
                            ++i;
                        } else {
                            break;
                        }
                    } else {
                        // A line break inside quotes belongs to the field but still moves the line
                        // count on, so later rows and messages name the right line.
                        if (c == '\n') ++line;
                        field += c;
                    }
                }
                // Text between the closing quote and the next comma or line end, as in "ab"c, is
                // refused rather than joined to the field.
                if (i < text.size() && text[i] != ',' && text[i] != '\n' &&
                    !(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) {
                    out.error = CsvError{line, static_cast<int>(row.fields.size()) + 1, "",
                                         "expected a comma or the end of the line after a closing quote"};
                    return out;
                }
            } else {
                while (i < text.size() && text[i] != ',' && text[i] != '\n' &&
                       !(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) {
                    field += text[i++];
                }
            }
            row.fields.push_back(field);
            // A comma as the last character leaves i at the end, so the next pass takes one more
            // empty field: a, gives two fields.
            if (i >= text.size()) {
                endOfRow = true;
            } else if (text[i] == ',') {
                ++i;
            } else {
                // Steps over LF or CRLF; the row ends here and the outer loop starts the next one.
                i += text[i] == '\r' ? 2 : 1;
                ++line;
                endOfRow = true;
            }
        }
        out.rows.push_back(std::move(row));
    }
    return out;
}

// Quotes a value when its comma, quote or line break would otherwise split it on reading, and also
// when it has a space at either end. Example: a"b becomes "a""b", while ABC stays as it is.
std::string CsvField(std::string_view value) {
    const bool quote = value.find_first_of(",\"\r\n") != std::string_view::npos ||
                       (!value.empty() && (value.front() == ' ' || value.back() == ' '));
    if (!quote) return std::string(value);
    std::string s = "\"";
    for (const char c : value) {
        if (c == '"') s += '"';
        s += c;
    }
    s += '"';
    return s;
}

// Ends each row with LF; ParseCsv reads the row back into the same fields.
void AppendRow(std::string& out, const std::vector<std::string>& values) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) out += ',';
        out += CsvField(values[i]);
    }
    out += '\n';
}

// ---------------------------------------------------------------------------
// Values.

std::string Quoted(std::string_view value) { return Joined("\"", value) + "\""; }

// Any byte outside space to tilde fails, which covers every non-ASCII byte whether char is signed
// or not; an empty text passes.
bool Printable(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= 0x20 && c <= 0x7E; });
}

// A text without the spaces at either end, which are never stored.
std::string_view Trimmed(std::string_view s) {
    // Only the space character is trimmed, so a tab stays and later fails Printable. A text of
    // nothing but spaces gives an empty view.
    const auto first = s.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// What tells two names apart: the letters regardless of case and of spaces at
// either end ("TORCHSONG", "torchsong" and "TORCHSONG " are one name).
std::string NameKey(std::string_view name) {
    // Only the letters a to z are raised; every other byte stays as it is.
    std::string key(Trimmed(name));
    for (char& c : key) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return key;
}

// Accepts only an optional minus sign and decimal digits that fill the whole text: "12" gives 12,
// while "", " 12", "+12", "12a" and a value too large for long long give no number.
std::optional<long long> WholeNumber(std::string_view s) {
    long long v = 0;
    if (s.empty()) return std::nullopt;
    const char* first = s.data();
    const char* last = s.data() + s.size();
    const auto [end, ec] = std::from_chars(first, last, v);
    if (ec != std::errc{} || end != last) return std::nullopt;
    return v;
}

// Checks a text (already without the spaces at its ends) for a field of
// capacity n; returns what was expected, or empty.
enum class TextRule { kMayBeBlank, kNotBlank, kNoneIsX };

// The checks run in order, so a text that is both too long and non-ASCII reports the character
// rule first. kNoneIsX refuses an empty text and a lower-case x, which leaves an upper-case X as
// the mark for none. Example: "x" for a team name gives the capacity message ending in ", or an
// upper-case X for none".
std::string CheckText(std::string_view v, std::size_t n, TextRule rule) {
    if (!Printable(v)) return "a text of only ASCII letters, digits, punctuation and spaces (no accents)";
    const std::string fits = "a text of at most " + std::to_string(n) + " characters";
    if (v.size() > n) return fits;
    if (rule == TextRule::kNotBlank && v.empty()) return fits + ", not empty";
    if (rule == TextRule::kNoneIsX && (v.empty() || v == "x")) return fits + ", or an upper-case X for none";
    return {};
}

std::string NumberRange(long long lo, long long hi) {
    return "a whole number from " + std::to_string(lo) + " to " + std::to_string(hi);
}

// Style s (1..10) is kStyleNames[s - 1]; this file uses the table only to list the choices in
// StyleExpectation's message.
constexpr std::string_view kStyleNames[10] = {"80'S BRAWLER", "ALL ROUNDER", "90'S BRAWLER", "LUCHADORE",
                                              "HARDCORE",     "BIG MAN",     "SHOOTER",      "SUICIDAL",
                                              "HIGH FLIER",   "SHOW STOPPER"};

std::string StyleExpectation() {
    std::string s = "a style from 1 to 10 (";
    for (int i = 0; i < 10; ++i) {
        if (i > 0) s += ", ";
        s += std::to_string(i + 1) + " " + std::string(kStyleNames[i]);
    }
    return s + ")";
}

// ---------------------------------------------------------------------------
// The columns of a wrestler record. Each reads its value from the record and
// stores a checked value into it; a bad value gives what was expected.

using Getter = std::string (*)(const WrestlerRecord&);
using Setter = std::string (*)(WrestlerRecord&, std::string_view);

// One entry of kColumns. The setter returns an empty string on success. On failure it returns the
// text of what was expected and leaves that field of the record unchanged.
struct Column {
    std::string_view name;
    Getter get;
    Setter set;
};

// M is a pointer to a Text member of WrestlerRecord, so the table below builds one getter and one
// setter for each text column.
template <auto M>
std::string GetText(const WrestlerRecord& r) { return (r.*M).Str(); }

template <auto M, TextRule Rule>
std::string SetText(WrestlerRecord& r, std::string_view v) {
    // The value is trimmed before the check, so " BOB " is stored as BOB and a value of only
    // spaces counts as empty.
    auto& t = r.*M;
    v = Trimmed(v);
    std::string expected = CheckText(v, t.capacity, Rule);
    if (expected.empty()) t = v;
    return expected;
}

// to_string takes a one-byte flag as an int, so it prints 0 or 1 rather than a character.
template <auto M>
std::string GetNumber(const WrestlerRecord& r) { return std::to_string(r.*M); }

template <auto M, long long Lo, long long Hi>
std::string SetNumber(WrestlerRecord& r, std::string_view v) {
    // Nothing is trimmed here, so " 5" fails WholeNumber and is reported with the range. Example:
    // a category of "3" gives "a whole number from 0 to 2".
    const auto n = WholeNumber(v);
    if (!n || *n < Lo || *n > Hi) return NumberRange(Lo, Hi);
    r.*M = static_cast<std::remove_reference_t<decltype(r.*M)>>(*n);
    return {};
}

template <auto M>
std::string SetFlag(WrestlerRecord& r, std::string_view v) {
    // Only the exact texts 0 and 1 pass; "true" or " 1" are refused.
    if (v != "0" && v != "1") return "0 or 1";
    r.*M = static_cast<std::uint8_t>(v == "1");
    return {};
}

std::string SetDisposition(WrestlerRecord& r, std::string_view v) {
    // Letter case matters: face is refused.
    if (v != "FACE" && v != "HEEL" && v != "BOTH") return "FACE, HEEL or BOTH";
    r.disposition = v;
    return {};
}

std::string GetManagerCategory(const WrestlerRecord& r) { return std::string(1, r.managerCategory); }

std::string SetManagerCategory(WrestlerRecord& r, std::string_view v) {
    if (v != "M" && v != "F" && v != "T") return "M (male manager), F (female manager) or T (management team)";
    // Only the first character is stored; the check above makes it the whole value.
    r.managerCategory = v[0];
    return {};
}

std::string SetStyle(WrestlerRecord& r, std::string_view v) {
    const auto n = WholeNumber(v);
    // Example: "11" or "0" is refused with a message that lists all ten styles by number.
    if (!n || *n < 1 || *n > 10) return StyleExpectation();
    r.style = static_cast<std::int16_t>(*n);
    return {};
}

using W = WrestlerRecord;
// Upper bounds shared by the table below: skills and ratings, title counts, and wage.
constexpr long long kSkillTop = 10, kTitleTop = 20, kWageTop = 250000;

// In record order.
const Column kColumns[] = {
    {"name", GetText<&W::name>, SetText<&W::name, TextRule::kMayBeBlank>},
    {"nickname", GetText<&W::nickname>, SetText<&W::nickname, TextRule::kNotBlank>},
    {"category", GetNumber<&W::category>, SetNumber<&W::category, 0, 2>},
    {"brawling", GetNumber<&W::brawling>, SetNumber<&W::brawling, 0, kSkillTop>},
    {"technical", GetNumber<&W::technical>, SetNumber<&W::technical, 0, kSkillTop>},
    {"speed", GetNumber<&W::speed>, SetNumber<&W::speed, 0, kSkillTop>},
    {"drawingPower", GetNumber<&W::drawingPower>, SetNumber<&W::drawingPower, 0, kSkillTop>},
    {"disposition", GetText<&W::disposition>, SetDisposition},
    {"teamName", GetText<&W::teamName>, SetText<&W::teamName, TextRule::kNoneIsX>},
    {"stableName", GetText<&W::stableName>, SetText<&W::stableName, TextRule::kNoneIsX>},
    {"singlesRating", GetNumber<&W::singlesRating>, SetNumber<&W::singlesRating, 0, kSkillTop>},
    {"tagRating", GetNumber<&W::tagRating>, SetNumber<&W::tagRating, 0, kSkillTop>},
    {"primaryFinisher", GetText<&W::primaryFinisher>, SetText<&W::primaryFinisher, TextRule::kNotBlank>},
    {"primaryFinisherTopRope", GetNumber<&W::primaryFinisherTopRope>, SetFlag<&W::primaryFinisherTopRope>},
    {"primaryFinisherSubmission", GetNumber<&W::primaryFinisherSubmission>,
     SetFlag<&W::primaryFinisherSubmission>},
    {"secondaryFinisher", GetText<&W::secondaryFinisher>, SetText<&W::secondaryFinisher, TextRule::kNotBlank>},
    {"secondaryFinisherSubmission", GetNumber<&W::secondaryFinisherSubmission>,
     SetFlag<&W::secondaryFinisherSubmission>},
    {"tagFinisher", GetText<&W::tagFinisher>, SetText<&W::tagFinisher, TextRule::kNotBlank>},
    {"tagFinisherSubmission", GetNumber<&W::tagFinisherSubmission>, SetFlag<&W::tagFinisherSubmission>},
    {"wage", GetNumber<&W::wage>, SetNumber<&W::wage, 0, kWageTop>},
    {"primaryTitles", GetNumber<&W::primaryTitles>, SetNumber<&W::primaryTitles, 0, kTitleTop>},
    {"secondaryTitles", GetNumber<&W::secondaryTitles>, SetNumber<&W::secondaryTitles, 0, kTitleTop>},
    {"tagTitles", GetNumber<&W::tagTitles>, SetNumber<&W::tagTitles, 0, kTitleTop>},
    {"tertiaryTitles", GetNumber<&W::tertiaryTitles>, SetNumber<&W::tertiaryTitles, 0, kTitleTop>},
    {"tapsOut", GetNumber<&W::tapsOut>, SetFlag<&W::tapsOut>},
    {"managerName", GetText<&W::managerName>, SetText<&W::managerName, TextRule::kNoneIsX>},
    {"managerCategory", GetManagerCategory, SetManagerCategory},
    {"managerInterferes", GetNumber<&W::managerInterferes>, SetFlag<&W::managerInterferes>},
    {"weapon", GetText<&W::weapon>, SetText<&W::weapon, TextRule::kNoneIsX>},
    {"takesBumps", GetNumber<&W::takesBumps>, SetFlag<&W::takesBumps>},
    {"speaks", GetNumber<&W::speaks>, SetFlag<&W::speaks>},
    {"style", GetNumber<&W::style>, SetStyle},
};
// The first header name and column 0 of every row: the record number, which is not a field of the
// record.
constexpr std::string_view kRecordColumn = "record";
// kColumns lists the fields in record order. Entry c is named column c + 1, after the record
// column, in every index used below.
constexpr int kFieldColumns = static_cast<int>(std::size(kColumns));

// The index of a field among the named columns (0 is the record column).
std::size_t NamedColumn(std::string_view field) {
    // Returns c + 1 to match that numbering; a name that is not in the table gives 0.
    for (std::size_t c = 0; c < std::size(kColumns); ++c) {
        if (kColumns[c].name == field) return c + 1;
    }
    return 0;
}

// Requires the file to hold record k: each caller here either pads the file to kRosterFileSize
// first or limits k by the file's size.
WrestlerRecord RecordAt(const Bytes& file, int k) {
    WrestlerBytes b{};
    std::copy_n(file.begin() + static_cast<std::ptrdiff_t>(k) * kWrestlerRecordSize, kWrestlerRecordSize,
                b.begin());
    return DecodeWrestlerRecord(b);
}

void StoreRecord(Bytes& file, int k, const WrestlerRecord& r) {
    const WrestlerBytes b = EncodeWrestlerRecord(r);
    std::copy(b.begin(), b.end(), file.begin() + static_cast<std::ptrdiff_t>(k) * kWrestlerRecordSize);
}

// The full size of a roster file. An import pads a shorter input up to it and cuts a longer one
// down to it.
constexpr std::size_t kRosterFileSize = static_cast<std::size_t>(kRecordsPerRoster) * kWrestlerRecordSize;

// The header: which column of the CSV holds each named column. Index 0 is the
// record column, 1..n the record's fields in record order.
struct HeaderMap {
    std::vector<int> position;  // the CSV column (0-based) of each named column
    std::optional<CsvError> error;
};

// Header titles must match the names exactly, letter case and spaces included, but may come in any
// order. An unknown, repeated or missing column stops the import. Example: a header starting
// name,record gives position[0] = 1 and position[1] = 0.
HeaderMap MapHeader(const CsvRow& header, const std::vector<std::string_view>& names) {
    HeaderMap map;
    map.position.assign(names.size(), -1);
    for (std::size_t c = 0; c < header.fields.size(); ++c) {
        const std::string& title = header.fields[c];
        const auto it = std::find(names.begin(), names.end(), title);
        const int column = static_cast<int>(c) + 1;
        if (it == names.end()) {
            map.error = CsvError{header.line, column, title, "expected one of the column names, found " + Quoted(title)};
            return map;
        }
        const auto index = static_cast<std::size_t>(it - names.begin());
        if (map.position[index] >= 0) {
            map.error = CsvError{header.line, column, title,
                                 "expected each column once; this one is also column " +
                                     std::to_string(map.position[index] + 1)};
            return map;
        }
        map.position[index] = static_cast<int>(c);
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (map.position[i] < 0) {
            map.error = CsvError{header.line, static_cast<int>(i) + 1, std::string(names[i]),
                                 "expected a column named " + std::string(names[i]) + " (the header has none)"};
            return map;
        }
    }
    return map;
}

// The error points at the first missing field or the first extra one: with a width of 33, a row of
// 30 fields gives column 31 and a row of 35 gives column 34.
std::optional<CsvError> CheckRowWidth(const CsvRow& row, std::size_t width) {
    if (row.fields.size() == width) return std::nullopt;
    const int column = static_cast<int>(std::min(row.fields.size(), width)) + 1;
    return CsvError{row.line, column, "",
                    "expected " + std::to_string(width) + " fields, as in the header, found " +
                        std::to_string(row.fields.size())};
}

// On success the rows hold at least the header, so the callers can read rows[0].
std::optional<CsvError> ParseHeaderAndRows(std::string_view csv, CsvParse& parsed) {
    parsed = ParseCsv(csv);
    if (parsed.error) return parsed.error;
    if (parsed.rows.empty()) {
        return CsvError{1, 1, "", "expected a header row naming the columns, found an empty file"};
    }
    return std::nullopt;
}

}  // namespace

std::string DescribeCsvError(const CsvError& e) {
    std::string s = "line " + std::to_string(e.line) + ", column " + std::to_string(e.column);
    if (!e.columnName.empty()) s += " (" + e.columnName + ")";
    return s + ": " + e.message;
}

// Writes the header, then one row for each record that range selects. count is the index of the
// last regular record, so a regular record is one with k <= count. Example with count 40: kAll
// lists every record, kRoster lists 0..40 and the prospects from kFirstProspectRecord on, and any
// other range lists 0..40 only.
std::string RosterFileToCsv(const Bytes& file, int count, ExportRange range) {
    std::vector<std::string> values{std::string(kRecordColumn)};
    for (const Column& c : kColumns) values.emplace_back(c.name);
    std::string out;
    AppendRow(out, values);
    // A short file yields only its whole records. The bytes of a partial record, and anything past
    // kRosterFileSize, are ignored.
    const int records = static_cast<int>(std::min(file.size(), kRosterFileSize) / kWrestlerRecordSize);
    for (int k = 0; k < records; ++k) {
        const bool regular = k <= count;
        const bool prospect = k >= kFirstProspectRecord;
        const bool listed = range == ExportRange::kAll || regular || (range == ExportRange::kRoster && prospect);
        if (!listed) continue;
        const WrestlerRecord r = RecordAt(file, k);
        values.assign(1, std::to_string(k));
        for (const Column& c : kColumns) values.push_back(c.get(r));
        AppendRow(out, values);
    }
    return out;
}

// Applies the CSV on top of base. Rows after the header must list the regular records from 0 in
// order without gaps, then may jump to prospect records in rising order. Each row overwrites every
// named field of its record, and records the CSV leaves out keep base's bytes. The result holds
// the new file and count, or an error with an empty file.
RosterCsvResult RosterFileFromCsv(std::string_view csv, const Bytes& base) {
    RosterCsvResult result;
    result.file = base;
    // With base padded to a full file, RecordAt and StoreRecord can reach any record number a row
    // may name.
    result.file.resize(kRosterFileSize);
    // Every failure goes through here, so an error never comes back with a partly built file.
    auto fail = [&result](CsvError e) {
        result.error = std::move(e);
        result.file.clear();
        return result;
    };

    CsvParse parsed;
    if (auto e = ParseHeaderAndRows(csv, parsed)) return fail(*e);
    std::vector<std::string_view> names{kRecordColumn};
    for (const Column& c : kColumns) names.push_back(c.name);
    const HeaderMap header = MapHeader(parsed.rows[0], names);
    if (header.error) return fail(*header.error);
    const std::size_t width = names.size();
    // Only valid once CheckRowWidth has passed for the row, because the positions come from the
    // header's width.
    auto at = [&header](const CsvRow& row, std::size_t named) -> const std::string& {
        return row.fields[static_cast<std::size_t>(header.position[named])];
    };
    auto error = [&header, &names](const CsvRow& row, std::size_t named, std::string message) {
        return CsvError{row.line, header.position[named] + 1, std::string(names[named]), std::move(message)};
    };

    // previous is the last record number taken (-1 before the first row). lastNamedRegular becomes
    // the new count, and lastRegularLine is where a roster with too few wrestlers is reported.
    int previous = -1;
    int lastNamedRegular = -1;
    int lastRegularLine = parsed.rows[0].line;
    struct NameSeen {
        std::string key;   // see NameKey
        std::string name;
        const CsvRow* row;
    };
    std::vector<NameSeen> namesSeen;
    // Marks the records that some row listed, so the prospects left unlisted can be checked
    // against the CSV's names afterwards.
    std::array<bool, kRecordsPerRoster> listed{};
    const std::string once = "expected a name used once in the roster (letter case and spaces at either end "
                             "do not make a new name); ";
    for (std::size_t i = 1; i < parsed.rows.size(); ++i) {
        const CsvRow& row = parsed.rows[i];
        // No record number can follow kLastProspectRecord, so any row after it is refused.
        if (previous == kLastProspectRecord) {
            return fail(CsvError{row.line, 1, "", "expected no more rows: a roster file holds records 0 to 78 "
                                                  "and record 78 came before"});
        }
        if (auto e = CheckRowWidth(row, width)) return fail(*e);

        const std::string& recordText = at(row, 0);
        const auto record = WholeNumber(recordText);
        const int next = previous + 1;
        std::string expected;
        if (next < kFirstProspectRecord) {
            expected = "record " + std::to_string(next) + " (the regular records 0 to 68 come in order" +
                       " without gaps), or a prospect's record from 69 to 78";
        } else {
            expected = "a prospect's record from " + std::to_string(next) + " to 78, in order";
        }
        // Example: after record 30, next is 31. Record 31 passes, and so does any prospect number
        // up to kLastProspectRecord, while 30 and any other regular number fail. After prospect 70
        // only 71 through kLastProspectRecord pass.
        if (!record || *record < next || *record > kLastProspectRecord ||
            (*record < kFirstProspectRecord && *record != next)) {
            return fail(error(row, 0, "expected " + expected + ", found " + Quoted(recordText)));
        }
        const int k = static_cast<int>(*record);

        // The record starts from base's bytes, so any field that no column names keeps its old
        // value. The setters overwrite the named fields in record order, and the first bad value
        // stops the import.
        WrestlerRecord r = RecordAt(result.file, k);
        for (int c = 0; c < kFieldColumns; ++c) {
            const auto named = static_cast<std::size_t>(c) + 1;
            const std::string& value = at(row, named);
            const std::string bad = kColumns[c].set(r, value);
            if (!bad.empty()) return fail(error(row, named, "expected " + bad + ", found " + Quoted(value)));
        }
        // Checked after all the setters have run, so both flags hold this row's values; the error
        // points at the top-rope column.
        if (r.primaryFinisherSubmission && r.primaryFinisherTopRope) {
            return fail(error(row, NamedColumn("primaryFinisherTopRope"), "expected 0: a submission finisher is never boosted off the top rope"));
        }
        // A blank regular record is a spare slot and may stay blank, but a listed prospect must
        // have a name.
        if (k >= kFirstProspectRecord && r.name.Blank()) {
            return fail(error(row, 1, "expected a prospect's name, found an empty one"));
        }
        // Names are compared through NameKey, so TORCHSONG on one row and torchsong on a later row
        // fail on the later row, which names the earlier one's line.
        if (!r.name.Blank()) {
            const std::string key = NameKey(r.name.View());
            for (const NameSeen& seen : namesSeen) {
                if (seen.key == key) {
                    return fail(error(row, 1, once + Quoted(seen.name) + " is on line " +
                                                  std::to_string(seen.row->line)));
                }
            }
            // The pointer into parsed.rows stays valid because no rows are added after parsing.
            namesSeen.push_back({key, r.name.Str(), &row});
        }
        listed[static_cast<std::size_t>(k)] = true;
        // Only regular records move the count. A blank regular row is stored but does not raise
        // lastNamedRegular.
        if (k < kFirstProspectRecord) {
            lastRegularLine = row.line;
            if (!r.name.Blank()) lastNamedRegular = k;
        }
        StoreRecord(result.file, k, r);
        previous = k;
    }

    // The prospects the CSV leaves as they are keep their names: a name of the
    // CSV must differ from theirs too.
    for (int k = kFirstProspectRecord; k <= kLastProspectRecord; ++k) {
        if (listed[static_cast<std::size_t>(k)]) continue;
        const WrestlerRecord prospect = RecordAt(result.file, k);
        if (prospect.name.Blank()) continue;
        for (const NameSeen& seen : namesSeen) {
            if (seen.key == NameKey(prospect.name.View())) {
                // The error is reported at the CSV row that holds the clashing name, since the
                // prospect has no row of its own.
                return fail(error(*seen.row, 1, once + Quoted(prospect.name.View()) + " is the prospect of record " +
                                                    std::to_string(k) + ", which this file leaves as it is"));
            }
        }
    }

    // A named record at kMinRosterCount or later is required. Example: with rows 0..30 of which
    // only 0..20 are named, lastNamedRegular is 20, and the import fails at the name column of the
    // last regular row.
    if (lastNamedRegular < kMinRosterCount) {
        return fail(CsvError{lastRegularLine, header.position[1] + 1, "name",
                             "expected at least 23 regular wrestlers: a named wrestler in record 22 or later"});
    }
    // Regular records past the new count that the CSV did not list become spare.
    for (int k = previous + 1; k < kFirstProspectRecord; ++k) {
        if (k <= lastNamedRegular) continue;
        WrestlerRecord r = RecordAt(result.file, k);
        if (!r.name.Empty()) {
            // Only the name's length becomes 0; the record's other bytes stay, as for a deleted
            // record.
            r.name.length = 0;
            StoreRecord(result.file, k, r);
        }
    }
    // Example: rows 0..40 with record 40 blank and record 39 named give a count of 39.
    result.count = static_cast<std::int16_t>(lastNamedRegular);
    return result;
}

// Gives an empty string for an unknown promotion code. Otherwise it reads every record of the
// promotion's roster file into a full-sized buffer and exports it with that promotion's count from
// the size file.
std::string ExportRosterCsv(std::string_view code, ExportRange range) {
    const int index = PromotionIndex(code);
    if (index < 0) return {};
    const std::string_view fileName = RosterFileNameFor(code);
    Bytes file(kRosterFileSize);
    for (int k = 0; k < kRecordsPerRoster; ++k) {
        ReadRecordAt(fileName, k, file.data() + static_cast<std::size_t>(k) * kWrestlerRecordSize,
                     kWrestlerRecordSize);
    }
    const RosterSizes sizes = ReadSizeFile();
    return RosterFileToCsv(file, sizes.counts[static_cast<std::size_t>(index)], range);
}

std::optional<CsvError> ImportRosterCsv(std::string_view code, std::string_view csv) {
    const int index = PromotionIndex(code);
    if (index < 0) return CsvError{0, 0, "", "unknown promotion " + Quoted(code)};
    const std::string_view fileName = RosterFileNameFor(code);

    Bytes base = ResetRosterFileContent();
    if (FileExists(fileName)) {
        const Bytes existing = ReadWholeFile(fileName);
        std::copy_n(existing.begin(), std::min(existing.size(), base.size()), base.begin());
    }
    RosterCsvResult parsed = RosterFileFromCsv(csv, base);
    if (parsed.error) return parsed.error;

    // Everything is checked; now the two writes.
    RosterSizes sizes;
    // Without a size file the other three promotions get the minimum count; only this promotion's
    // count comes from the CSV.
    sizes.counts.fill(kMinRosterCount);
    const bool haveSizes = FileExists(kSizeFileName);
    if (haveSizes) sizes = ReadSizeFile();
    sizes.counts[static_cast<std::size_t>(index)] = parsed.count;
    // Written only after every check has passed, and before the size file.
    ReplaceFile(fileName, parsed.file);
    // When there is no size file yet, the encoded counts are written as a new file instead of
    // going through WriteSizeFile.
    if (haveSizes) {
        WriteSizeFile(sizes);
    } else {
        const SizeFileBytes b = EncodeRosterSizes(sizes);
        ReplaceFile(kSizeFileName, Bytes(b.begin(), b.end()));
    }
    return std::nullopt;
}

// ---------------------------------------------------------------------------
// The champions file.

namespace {

// Indexed like the size file's counts, since RegularNames uses one index both for the code here
// and for the counts.
constexpr std::array<std::string_view, 4> kPromotionCodes = {"ECW", "WWF", "WCW", "FED"};
// The promotion code, then the six texts in ChampionsRecord order, which is the order
// ChampionTexts returns.
constexpr std::array<std::string_view, 7> kChampionColumns = {
    "promotion", "primaryChampion", "secondaryChampion", "tagTeamName", "tagChampion1", "tagChampion2",
    "tertiaryChampion"};

std::array<std::string, 6> ChampionTexts(const ChampionsRecord& c) {
    return {c.primaryChampion.Str(), c.secondaryChampion.Str(), c.tagTeamName.Str(),
            c.tagChampion1.Str(),    c.tagChampion2.Str(),      c.tertiaryChampion.Str()};
}

// The named regular wrestlers of a promotion's roster file in the current folder.
std::vector<std::string> RegularNames(int index) {
    // Reads records 0 to the promotion's count, the regular ones, one at a time and skips blank
    // names. It needs the size file, whose count sets the end of the loop.
    std::vector<std::string> names;
    const std::string_view fileName = RosterFileNameFor(kPromotionCodes[static_cast<std::size_t>(index)]);
    const int count = ReadSizeFile().counts[static_cast<std::size_t>(index)];
    for (int k = 0; k <= count; ++k) {
        WrestlerBytes b{};
        ReadRecordAt(fileName, k, b.data(), b.size());
        const WrestlerRecord r = DecodeWrestlerRecord(b);
        if (!r.name.Blank()) names.push_back(r.name.Str());
    }
    return names;
}

}  // namespace

// Writes one row per promotion in kPromotionCodes order, four in all, each from
// ReadChampionsRecord.
std::string ExportChampionsCsv() {
    std::string out;
    AppendRow(out, std::vector<std::string>(kChampionColumns.begin(), kChampionColumns.end()));
    for (int i = 0; i < 4; ++i) {
        const ChampionsRecord c = ReadChampionsRecord(i);
        std::vector<std::string> values{std::string(kPromotionCodes[static_cast<std::size_t>(i)])};
        for (const std::string& t : ChampionTexts(c)) values.push_back(t);
        AppendRow(out, values);
    }
    return out;
}

// Starts from the current champions file, or from vacant records when there is none, and replaces
// only the promotions the CSV lists. Rows may come in any order, each promotion at most once.
// Every row is checked before the four records are written back together, so an error leaves the
// file untouched.
std::optional<CsvError> ImportChampionsCsv(std::string_view csv) {
    CsvParse parsed;
    if (auto e = ParseHeaderAndRows(csv, parsed)) return e;
    const std::vector<std::string_view> names(kChampionColumns.begin(), kChampionColumns.end());
    const HeaderMap header = MapHeader(parsed.rows[0], names);
    if (header.error) return header.error;
    auto at = [&header](const CsvRow& row, std::size_t named) -> const std::string& {
        return row.fields[static_cast<std::size_t>(header.position[named])];
    };
    auto error = [&header, &names](const CsvRow& row, std::size_t named, std::string message) {
        return CsvError{row.line, header.position[named] + 1, std::string(names[named]), std::move(message)};
    };

    std::array<ChampionsRecord, 4> records;
    records.fill(VacantChampions());
    const bool haveFile = FileExists(kChampionsFileName);
    if (haveFile) {
        for (int i = 0; i < 4; ++i) records[static_cast<std::size_t>(i)] = ReadChampionsRecord(i);
    }
    std::array<bool, 4> listed{};
    for (std::size_t n = 1; n < parsed.rows.size(); ++n) {
        const CsvRow& row = parsed.rows[n];
        if (auto e = CheckRowWidth(row, names.size())) return e;
        const std::string& code = at(row, 0);
        const int index = PromotionIndex(code);
        // Besides PromotionIndex, the code must have exactly three characters.
        if (index < 0 || code.size() != 3) {
            return error(row, 0, "expected ECW, WWF, WCW or FED, found " + Quoted(code));
        }
        const auto slot = static_cast<std::size_t>(index);
        if (listed[slot]) return error(row, 0, "expected each promotion once; " + code + " came before");
        listed[slot] = true;

        // The roster's names are read at most once per row, and only when a holder names a
        // wrestler, so a row that is all VACANT needs no roster file.
        std::vector<std::string> wrestlers;
        bool wrestlersRead = false;
        ChampionsRecord& c = records[slot];
        // In the same order as the six text columns. The null entry is the tag team name, which
        // takes any text and is not looked up in the roster.
        Text<20>* holders[] = {&c.primaryChampion, &c.secondaryChampion, nullptr, &c.tagChampion1,
                               &c.tagChampion2, &c.tertiaryChampion};
        for (std::size_t f = 0; f < 6; ++f) {
            const std::size_t named = f + 1;
            const std::string value(Trimmed(at(row, named)));
            // Each holder takes 20 characters; the team name takes its own capacity.
            const std::size_t capacity = holders[f] ? 20 : c.tagTeamName.capacity;
            const std::string bad = CheckText(value, capacity, TextRule::kNotBlank);
            if (!bad.empty()) return error(row, named, "expected " + bad + ", found " + Quoted(value));
            if (!holders[f]) {
                c.tagTeamName = value;
                continue;
            }
            // Only the exact upper-case VACANT skips the lookup. Any other name must match a
            // regular wrestler's name exactly, letter case included.
            if (value != "VACANT") {
                if (!wrestlersRead) {
                    const std::string_view fileName = RosterFileNameFor(code);
                    if (!FileExists(fileName) || !FileExists(kSizeFileName)) {
                        return error(row, named, "expected VACANT: there is no roster file " +
                                                     std::string(fileName) + " (with its size file) to name " +
                                                     Quoted(value));
                    }
                    wrestlers = RegularNames(index);
                    wrestlersRead = true;
                }
                if (std::find(wrestlers.begin(), wrestlers.end(), value) == wrestlers.end()) {
                    return error(row, named, "expected VACANT or the name of a regular wrestler of " + code +
                                                 "'s roster file, found " + Quoted(value));
                }
            }
            *holders[f] = value;
        }
        // Two vacant tag slots are allowed. Otherwise the same name twice is refused and reported
        // in the tagChampion2 column.
        if (c.tagChampion1 != "VACANT" && c.tagChampion1 == c.tagChampion2) {
            return error(row, 5, "expected a second tag champion other than the first, found " +
                                     Quoted(c.tagChampion2.View()));
        }
    }

    // The four records go one after another in kPromotionCodes order and make up the whole new
    // file.
    Bytes content;
    for (const ChampionsRecord& c : records) {
        const ChampionsBytes b = EncodeChampionsRecord(c);
        content.insert(content.end(), b.begin(), b.end());
    }
    ReplaceFile(kChampionsFileName, content);
    return std::nullopt;
}

}  // namespace bn
