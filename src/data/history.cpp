#include "data/history.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "data/files.h"

namespace bn {

namespace {

constexpr char kWorkingLetter = 'E';
constexpr int kTitles = 4;

std::string FileFor(char letter, std::string_view extension) {
    if (letter >= 'A' && letter <= 'D') return std::string("GAME") + letter + std::string(extension);
    if (letter == kWorkingLetter) return "TEMPO" + std::string(extension);
    return {};
}

char SlotLetter(int slot) { return static_cast<char>('A' + slot - 1); }

void AppendBlankYear(Bytes& content, int calendarYear) {
    const ResultBytes blank = EncodeResultRecord(BlankResultRecord(calendarYear));
    for (int i = 0; i < kEventsPerYear; ++i) content.insert(content.end(), blank.begin(), blank.end());
}

constexpr std::size_t kYearSize = std::size_t{kEventsPerYear} * kResultRecordSize;

// Every result history the game writes holds a whole number of 48-record
// years. What a damaged file holds past its last whole year (records, or the
// bytes of one) is dropped, except the part-year holding record `keep` (an
// event's result just written there): that year is completed with blank
// records of its year instead.
void KeepWholeYears(Bytes& content, std::int64_t keep = -1) {
    const std::size_t whole = content.size() / kYearSize * kYearSize;
    const auto kept = static_cast<std::size_t>(keep + 1) * kResultRecordSize;
    if (keep < 0 || kept <= whole || kept > content.size()) {
        content.resize(whole);
        return;
    }
    const std::int64_t year = keep / kEventsPerYear;
    content.resize(content.size() / kResultRecordSize * kResultRecordSize);
    const ResultBytes blank = EncodeResultRecord(BlankResultRecord(static_cast<int>(year) + 2000));
    while (content.size() < whole + kYearSize) content.insert(content.end(), blank.begin(), blank.end());
}

// The content of a result history that was reset with year index 1 and then
// received the records of `source` at the same indices, whole years only: a
// damaged file's trailing part-year is dropped, so that the copy, like every
// result history, holds a whole number of 48-record years.
Bytes ResultCopyOf(Bytes source) {
    KeepWholeYears(source);
    if (source.empty()) AppendBlankYear(source, 2001);
    return source;
}

// The content of a title-history file after the four title records of
// another were copied into it at the same places: its four records, whatever
// the file held before (a title history has four records, no more).
Bytes TitleCopyOf(const std::string& from) {
    Bytes records(kTitles * kTitleRecordSize);
    for (int t = 0; t < kTitles; ++t) {
        ReadRecordAt(from, t, records.data() + t * kTitleRecordSize, kTitleRecordSize);
    }
    return records;
}

}  // namespace

std::string ResultHistoryFile(char letter) { return FileFor(letter, ".HIS"); }
std::string TitleHistoryFile(char letter) { return FileFor(letter, ".BHI"); }

std::int64_t ResultRecordIndex(double date, int yearIndex) {
    // The month whose range holds the date, and the quarter within it.
    const double valid = ValidMonth(date);
    const auto m = static_cast<std::int64_t>(std::floor(valid));
    const auto q = static_cast<std::int64_t>((valid - static_cast<double>(m)) * 4.0);
    return std::int64_t{kEventsPerYear} * yearIndex + 4 * (m - 1) + q;
}

ResultRecord BlankResultRecord(int calendarYear) {
    ResultRecord r;
    r.year = static_cast<std::int16_t>(calendarYear);
    r.texts[0] = "UNKNOWN";
    return r;
}

void ResetResultHistory(char letter, int yearIndex) {
    const std::string file = ResultHistoryFile(letter);
    if (file.empty()) return;
    Bytes content;
    AppendBlankYear(content, yearIndex + 2000);
    ReplaceFile(file, content);
}

void AppendResultYear(char letter, int yearIndex) {
    const std::string file = ResultHistoryFile(letter);
    if (file.empty()) return;
    Bytes content = ReadWholeFile(file);
    // The new year starts after the last whole year.
    KeepWholeYears(content);
    AppendBlankYear(content, yearIndex + 2000);
    ReplaceFile(file, content);
}

void WriteEventResult(double date, int yearIndex, int rateWhole, int rateTenths, std::string_view ratingWord,
                      std::string_view eventName, const std::array<std::string, 6>& resultLines) {
    ResultRecord r;
    r.year = static_cast<std::int16_t>(yearIndex + 2000);
    r.rateWhole = static_cast<std::int16_t>(rateWhole);
    r.rateTenths = static_cast<std::int16_t>(rateTenths);
    r.texts[0] = ratingWord;
    r.texts[1] = eventName;
    for (int i = 0; i < 6; ++i) r.texts[2 + i] = resultLines[i];
    const ResultBytes bytes = EncodeResultRecord(r);
    const std::string file = ResultHistoryFile(kWorkingLetter);
    const std::int64_t index = ResultRecordIndex(date, yearIndex);
    Bytes content = ContentWithRecord(file, index, bytes.data(), bytes.size());
    KeepWholeYears(content, index);
    ReplaceFile(file, content);
}

ResultRecord ReadResultRecord(std::int64_t index) {
    ResultBytes bytes{};
    ReadRecordAt(ResultHistoryFile(kWorkingLetter), index, bytes.data(), bytes.size());
    return DecodeResultRecord(bytes);
}

void ResetTitleHistory(char letter) {
    const std::string file = TitleHistoryFile(letter);
    if (file.empty()) return;
    TitleRecord fresh;
    for (Text<255>& e : fresh.entries) e = "RECORDS NOT AVAILABLE";
    const TitleBytes bytes = EncodeTitleRecord(fresh);
    Bytes content;
    for (int t = 0; t < kTitles; ++t) content.insert(content.end(), bytes.begin(), bytes.end());
    ReplaceFile(file, content);
}

void PushFormerChampion(std::string_view holder, int title) {
    if (holder == "VACANT" || title < 0 || title >= kTitles) return;
    TitleRecord r = ReadTitleRecord(title);
    for (int i = 9; i > 0; --i) r.entries[i] = r.entries[i - 1];
    r.entries[0] = holder;
    const TitleBytes bytes = EncodeTitleRecord(r);
    WriteRecordAt(TitleHistoryFile(kWorkingLetter), title, bytes.data(), bytes.size(), kTitles);
}

TitleRecord ReadTitleRecord(int title) {
    TitleBytes bytes{};
    ReadRecordAt(TitleHistoryFile(kWorkingLetter), title, bytes.data(), bytes.size());
    return DecodeTitleRecord(bytes);
}

std::vector<FileContent> HistoriesSavedAs(const std::string& results, const std::string& titles) {
    return {
        {results, ResultCopyOf(ReadWholeFile(ResultHistoryFile(kWorkingLetter)))},
        {titles, TitleCopyOf(TitleHistoryFile(kWorkingLetter))},
    };
}

void LoadHistoriesFrom(const std::string& results, const std::string& titles) {
    ReplaceFile(ResultHistoryFile(kWorkingLetter), ResultCopyOf(ReadWholeFile(results)));
    ReplaceFile(TitleHistoryFile(kWorkingLetter), TitleCopyOf(titles));
}

std::vector<FileContent> SavedHistories(int slot) {
    if (slot < 1 || slot > 4) return {};
    const char letter = SlotLetter(slot);
    return HistoriesSavedAs(ResultHistoryFile(letter), TitleHistoryFile(letter));
}

void SaveHistories(int slot) { ReplaceFilesTogether(SavedHistories(slot)); }

void LoadHistories(int slot) {
    if (slot < 1 || slot > 4) return;
    const char letter = SlotLetter(slot);
    LoadHistoriesFrom(ResultHistoryFile(letter), TitleHistoryFile(letter));
}

}  // namespace bn
