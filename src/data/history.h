// The result history (".HIS": one record per event, 48 a year) and the title
// history (".BHI": the last ten former holders of each title), each as a
// working file of the game in play ("TEMPO") and one file per save slot
// ("GAMEA".."GAMED"). File letters 'A'..'D' name the slots' files, 'E' the
// working ones.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/files.h"
#include "data/records.h"

namespace bn {

constexpr int kEventsPerYear = 48;

// Title numbers of the title history.
constexpr int kPrimaryHistory = 0;
constexpr int kSecondaryHistory = 1;
constexpr int kTagTeamHistory = 2;
constexpr int kTertiaryHistory = 3;

// "GAMEA.HIS".."GAMED.HIS" for 'A'..'D', "TEMPO.HIS" for 'E'; empty for any
// other letter (and every operation on such a letter does nothing).
std::string ResultHistoryFile(char letter);
// "GAMEA.BHI".."GAMED.BHI" for 'A'..'D', "TEMPO.BHI" for 'E'.
std::string TitleHistoryFile(char letter);

// The record of an event: 48 x yearIndex + 4 x (month - 1) + q, with the month
// whose range holds the date and q = 0 for its pay-per-view, 1..3 for its TV
// shows.
std::int64_t ResultRecordIndex(double date, int yearIndex);

// A blank record of a year: rates 0, rating word "UNKNOWN", other texts empty.
ResultRecord BlankResultRecord(int calendarYear);

// Rewrites the file with 48 blank records of year yearIndex + 2000.
void ResetResultHistory(char letter, int yearIndex);
// Appends 48 blank records of year yearIndex + 2000.
void AppendResultYear(char letter, int yearIndex);
// Writes the result of one event into "TEMPO.HIS".
void WriteEventResult(double date, int yearIndex, int rateWhole, int rateTenths, std::string_view ratingWord,
                      std::string_view eventName, const std::array<std::string, 6>& resultLines);
// Record `index` of "TEMPO.HIS".
ResultRecord ReadResultRecord(std::int64_t index);

// Rewrites the file with four records of ten "RECORDS NOT AVAILABLE".
void ResetTitleHistory(char letter);
// Adds a former holder to the front of a title's history in "TEMPO.BHI"
// (title 0..3); the oldest of the ten is lost. "VACANT" adds nothing.
void PushFormerChampion(std::string_view holder, int title);
// Record `title` (0..3) of "TEMPO.BHI".
TitleRecord ReadTitleRecord(int title);

// Copies the working files into save slot 1..4's files, and back.
void SaveHistories(int slot);
void LoadHistories(int slot);
// The new contents of slot 1..4's two history files that SaveHistories writes.
std::vector<FileContent> SavedHistories(int slot);
// The same copies of the working files for any pair of history files (the
// autosave's), and the copy back from such a pair into the working files.
std::vector<FileContent> HistoriesSavedAs(const std::string& results, const std::string& titles);
void LoadHistoriesFrom(const std::string& results, const std::string& titles);

}  // namespace bn
