/*
 * Checks a game state, and the files it depends on, for broken rules, and returns each problem
 * found as one line of text; an empty result means no problem was found. CheckInvariants runs the
 * seven checks in a fixed order and joins their lines. CheckWrestlers also updates the Census
 * passed in: known holds the records listed by the previous call and gone the records found
 * deleted, so its verdicts depend on the calls before it. Several checks read files from disk, so
 * the results also depend on which files are present when they run.
 */
#include "checks/invariants.h"

#include <cstdint>
#include <cstdio>
#include <limits>
#include <map>
#include <memory>
#include <string_view>

#include "data/files.h"
#include "data/high_scores.h"
#include "data/history.h"
#include "data/money_ledger.h"
#include "data/records.h"
#include "data/roster.h"
#include "data/save_slots.h"

namespace bn {

namespace {

// Wraps a name in double quotes, so blank or space-padded names stay visible in messages.
std::string Quoted(std::string_view s) { return Joined("\"", s) + "\""; }

// An empty name and a single space both count as no name.
bool Blank(std::string_view name) { return name.empty() || name == " "; }

// A calendar position as "3.25".
std::string MonthText(double month) {
    // Always two decimals: month 3.25 prints 3.25 and month 3 prints 3.00.
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", month);
    return text;
}

// The name of record k of the roster file in play, or nullopt-like "?" when
// the file cannot hold it.
std::string RecordName(const GameState& g, int k) {
    const std::string file(g.rosterFileName.View());
    // Records are counted by the wrestler record size, so k must be below that count. The ? answer
    // is not Blank, so a known record that cannot be read is reported as lost by CheckWrestlers
    // instead of being put in gone.
    if (file.empty() || !FileExists(file) || CountRecords(file, kWrestlerRecordSize) <= k) return "?";
    WrestlerBytes bytes{};
    ReadRecordAt(file, k, bytes.data(), bytes.size());
    return std::string(DecodeWrestlerRecord(bytes).name.View());
}

// One row where a wrestler was found, kept with its name for messages.
struct Listing {
    std::string where;
    std::string name;
};

}  // namespace

// Indexes every used roster row and pool row by record number and by name. It reports a record on
// more than one row, a record back after being marked gone, and a name on more than one row. It
// also reports a record known from the last call that is now on no row. Such a missing record goes
// into gone when its entry in the roster file is blank; otherwise it is reported lost. On a first
// call with an empty census, only duplicates can be reported.
std::vector<std::string> CheckWrestlers(const GameState& g, Census& census) {
    std::vector<std::string> out;
    std::map<int, std::vector<Listing>> byRecord;
    std::map<std::string, int> byName;
    // rosterEnd is one past the last used row and is capped at the row count, so a bad value
    // cannot index past the array; CheckRanges reports the value itself.
    const int rosterLast = std::min<int>(g.rosterEnd - 1, kRosterRows);
    for (int r = 1; r <= rosterLast; ++r) {
        const RosterEntry& row = g.roster[static_cast<std::size_t>(r)];
        byRecord[row.recordNumber].push_back({"roster row " + std::to_string(r), std::string(row.name.View())});
        ++byName[std::string(row.name.View())];
    }
    // poolLast is the last used index, so -1 leaves the loop empty.
    const int poolLast = std::min<int>(g.poolLast, kPoolRows - 1);
    for (int p = 0; p <= poolLast; ++p) {
        const RosterEntry& row = g.pool[static_cast<std::size_t>(p)];
        byRecord[row.recordNumber].push_back({"pool row " + std::to_string(p), std::string(row.name.View())});
        ++byName[std::string(row.name.View())];
    }
    for (const auto& [record, places] : byRecord) {
        if (places.size() > 1) {
            std::string where;
            for (const Listing& l : places) where += (where.empty() ? "" : ", ") + l.where + " " + Quoted(l.name);
            out.push_back("record " + std::to_string(record) + " listed " + std::to_string(places.size()) +
                          " times: " + where);
        }
        // places.front() is the first listing found, so a roster row comes before any pool row.
        if (census.gone.count(record) != 0) {
            out.push_back("record " + std::to_string(record) + " " + Quoted(places.front().name) +
                          " is back in " + places.front().where + " after it was gone");
        }
    }
    for (const auto& [name, count] : byName) {
        if (count > 1) out.push_back("name " + Quoted(name) + " listed " + std::to_string(count) + " times");
    }
    // Runs before known is rebuilt, so it compares against the records of the previous call.
    for (int record : census.known) {
        if (byRecord.count(record) != 0) continue;
        const std::string name = RecordName(g, record);
        if (Blank(name)) {
            census.gone.insert(record);
        } else {
            out.push_back("record " + std::to_string(record) + " " + Quoted(name) +
                          " is lost: in neither the roster nor the pool, and not deleted");
        }
    }
    // Rebuilt from this call's listings, ready for the next call.
    census.known.clear();
    for (const auto& [record, places] : byRecord) census.known.insert(record);
    return out;
}

std::vector<std::string> CheckRanges(const GameState& g) {
    std::vector<std::string> out;
    auto bad = [&out](const std::string& what, long long value) {
        out.push_back(what + " out of range: " + std::to_string(value));
    };
    // rosterEnd 1 means an empty roster and kRosterRows + 1 a full one; poolLast -1 means an empty
    // pool.
    if (g.rosterEnd < 1 || g.rosterEnd > kRosterRows + 1) bad("rosterEnd", g.rosterEnd);
    if (g.poolLast < -1 || g.poolLast > kPoolRows - 1) bad("poolLast", g.poolLast);
    for (int r = 1; r <= kRosterRows; ++r) {
        const RosterEntry& row = g.roster[static_cast<std::size_t>(r)];
        // Every used row must have a name, and every row past the end must be blank.
        const bool used = r < g.rosterEnd;
        if (used && Blank(row.name.View())) out.push_back("roster row " + std::to_string(r) + " in use but blank");
        if (!used && !Blank(row.name.View())) {
            out.push_back("roster row " + std::to_string(r) + " past rosterEnd " + std::to_string(g.rosterEnd) +
                          " holds " + Quoted(row.name.View()));
        }
        if (used && (row.recordNumber < 0 || row.recordNumber > kLastProspectRecord)) {
            bad("recordNumber of roster row " + std::to_string(r), row.recordNumber);
        }
    }
    for (int p = 0; p < kPoolRows; ++p) {
        const RosterEntry& row = g.pool[static_cast<std::size_t>(p)];
        const bool used = p <= g.poolLast;
        if (used && Blank(row.name.View())) out.push_back("pool row " + std::to_string(p) + " in use but blank");
        if (!used && !Blank(row.name.View())) {
            out.push_back("pool row " + std::to_string(p) + " past poolLast " + std::to_string(g.poolLast) +
                          " holds " + Quoted(row.name.View()));
        }
        if (used && (row.recordNumber < 0 || row.recordNumber > kLastProspectRecord)) {
            bad("recordNumber of pool row " + std::to_string(p), row.recordNumber);
        }
    }
    // month must be a value that ValidMonth returns unchanged.
    if (ValidMonth(g.month) != g.month) out.push_back("month out of range: " + std::to_string(g.month));
    if (g.yearIndex < 0 || g.yearIndex > 9999) bad("yearIndex", g.yearIndex);
    // yearIndex 3, for example, requires calendarYear 2003.
    if (g.calendarYear != g.yearIndex + 2000) {
        out.push_back("calendarYear " + std::to_string(g.calendarYear) + " is not 2000 + yearIndex " +
                      std::to_string(g.yearIndex));
    }
    if (g.currentVenue < 0 || g.currentVenue > 24) bad("currentVenue", g.currentVenue);
    if (g.currentSponsor < 0 || g.currentSponsor > 15) bad("currentSponsor", g.currentSponsor);
    for (std::size_t i = 0; i < g.sponsorOffers.size(); ++i) {
        if (g.sponsorOffers[i] < 0 || g.sponsorOffers[i] > 15) bad("sponsorOffers[" + std::to_string(i) + "]", g.sponsorOffers[i]);
    }
    if (g.prospectSlot < 1 || g.prospectSlot > 10) bad("prospectSlot", g.prospectSlot);
    if (g.firstProspectSlot < 1 || g.firstProspectSlot > 10) bad("firstProspectSlot", g.firstProspectSlot);
    // Words 0, 7, 14, 21, 28 and 35 hold match types and may be 0..NOBODY. Every other word, word
    // 42 included, must be 0..kRosterRows, UNSET or NOBODY.
    for (int w = 0; w < 43; ++w) {
        const int v = g.card.Word(w);
        if (w % 7 == 0 && w != 42) {
            if (v < 0 || v > NOBODY) bad("card word " + std::to_string(w) + " (match type)", v);
        } else if (v < 0 || v > NOBODY || (v > kRosterRows && v != UNSET && v != NOBODY)) {
            bad("card word " + std::to_string(w), v);
        }
    }
    // The size file is read only when it exists with exactly kSizeFileSize bytes; otherwise
    // default-constructed counts are checked against the same bounds.
    const RosterSizes sizes = FileExists(kSizeFileName) && FileSizeOf(kSizeFileName) == kSizeFileSize
                                  ? ReadSizeFile()
                                  : RosterSizes{};
    for (int i = 0; i < 4; ++i) {
        if (sizes.counts[static_cast<std::size_t>(i)] < kMinRosterCount ||
            sizes.counts[static_cast<std::size_t>(i)] > kMaxRosterCount) {
            bad("size file count " + std::to_string(i), sizes.counts[static_cast<std::size_t>(i)]);
        }
    }
    return out;
}

// A title holder must be VACANT or the name of a used roster or pool row. The tag team name must
// read VACANT exactly when both tag champions do. A named champion beside a vacant partner under
// the team name VACANT is reported, and so is a named team whose two champions are both VACANT.
std::vector<std::string> CheckTitleHolders(const GameState& g) {
    std::vector<std::string> out;
    // A title belongs to a wrestler of the promotion: one under contract, or
    // one of its talent pool (a new game's champions come from the champions
    // file before anybody is signed).
    std::set<std::string> promotion;
    for (int r = 1; r < g.rosterEnd && r <= kRosterRows; ++r) {
        promotion.insert(std::string(g.roster[static_cast<std::size_t>(r)].name.View()));
    }
    for (int p = 0; p <= g.poolLast && p < kPoolRows; ++p) {
        promotion.insert(std::string(g.pool[static_cast<std::size_t>(p)].name.View()));
    }
    const std::pair<const char*, std::string_view> holders[] = {
        {"primary champion", g.primaryChampion.View()},   {"secondary champion", g.secondaryChampion.View()},
        {"tertiary champion", g.tertiaryChampion.View()}, {"tag champion 1", g.tagChampion1.View()},
        {"tag champion 2", g.tagChampion2.View()},
    };
    for (const auto& [what, name] : holders) {
        if (name != "VACANT" && promotion.count(std::string(name)) == 0) {
            out.push_back(std::string(what) + " " + Quoted(name) + " is neither VACANT nor a wrestler of the promotion");
        }
    }
    const bool tagVacant = g.tagChampion1.View() == "VACANT" && g.tagChampion2.View() == "VACANT";
    if (tagVacant != (g.tagTeamName.View() == "VACANT")) {
        out.push_back("tag team name " + Quoted(g.tagTeamName.View()) + " with champions " +
                      Quoted(g.tagChampion1.View()) + " and " + Quoted(g.tagChampion2.View()));
    }
    return out;
}

std::vector<std::string> CheckMoneyAndPoints(const GameState& g) {
    std::vector<std::string> out;
    // Values at or beyond the 32-bit bounds are reported: exactly 2147483647 is flagged as well as
    // anything past it.
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
    for (const auto& [what, value] : {std::pair<const char*, std::int64_t>{"money", g.money}, {"points", g.points}}) {
        if (value >= kMax || value <= kMin) out.push_back(std::string(what) + " at the limit of its width: " + std::to_string(value));
    }
    return out;
}

std::vector<std::string> CheckFileSizes(const GameState& g) {
    std::vector<std::string> out;
    // Reports a file that is missing or whose size differs from the expected number of bytes.
    auto expect = [&out](const std::string& file, std::int64_t size) {
        if (!FileExists(file)) {
            out.push_back(file + " is missing");
        } else if (FileSizeOf(file) != size) {
            out.push_back(file + " has " + std::to_string(FileSizeOf(file)) + " bytes, not " + std::to_string(size));
        }
    };
    // A result history holds whole years of 48 records.
    auto years = [&out](const std::string& file) -> std::int64_t {
        if (!FileExists(file)) {
            out.push_back(file + " is missing");
            return 0;
        }
        // One year is the result record size times the events per year; the file size must be a
        // non-zero multiple of it.
        const std::int64_t year = static_cast<std::int64_t>(kResultRecordSize) * kEventsPerYear;
        const std::int64_t size = FileSizeOf(file);
        if (size == 0 || size % year != 0) {
            out.push_back(file + " has " + std::to_string(size) + " bytes, not a whole number of years of " +
                          std::to_string(year));
        }
        // Returns the whole years held, rounded down, even when the size has been reported as
        // uneven.
        return size / year;
    };
    // The champions file must hold 4 records and each roster file kRecordsPerRoster wrestler
    // records. Each history letter A..E needs 4 title records and whole years of results.
    expect(std::string(kSizeFileName), kSizeFileSize);
    expect("BN4400.CHA", 4 * kChampionsRecordSize);
    expect(std::string(kSaveFileName), kSaveSlots * kSaveRecordSize);
    expect(std::string(kHighScoreFileName), kHighScoreEntries * kHighScoreRecordSize);
    for (const char* file : {"BN4400.DAT", "BN440F.DAT", "BN440W.DAT", "BN440E.DAT"}) {
        expect(file, kRecordsPerRoster * kWrestlerRecordSize);
    }
    for (char letter : {'A', 'B', 'C', 'D', 'E'}) {
        expect(TitleHistoryFile(letter), 4 * kTitleRecordSize);
        years(ResultHistoryFile(letter));
    }
    // A slot's ledger is there once the slot was saved with it.
    for (int slot = 0; slot < kSaveSlots; ++slot) {
        if (FileExists(SlotLedgerFile(slot))) expect(SlotLedgerFile(slot), kLedgerFileSize);
    }
    // The working history must reach the record of the event last played.
    const std::int64_t held = years(ResultHistoryFile('E'));
    if (g.promotionCode.View() != "NON" && g.yearIndex >= held) {
        out.push_back(ResultHistoryFile('E') + " holds " + std::to_string(held) + " years, too few for yearIndex " +
                      std::to_string(g.yearIndex));
    }
    return out;
}

// Encodes the state, decodes it into a fresh GameState, encodes that again and compares the two
// byte arrays. Only the first differing byte is reported, with both of its values.
std::vector<std::string> CheckSaveRoundTrip(const GameState& g) {
    std::vector<std::string> out;
    const SaveBytes first = EncodeSaveRecord(g);
    auto copy = std::make_unique<GameState>();
    DecodeSaveRecord(first, *copy);
    const SaveBytes second = EncodeSaveRecord(*copy);
    for (std::size_t i = 0; i < first.size(); ++i) {
        if (first[i] != second[i]) {
            out.push_back("save record changes in a save and load at byte " + std::to_string(i) + ": " +
                          std::to_string(first[i]) + " becomes " + std::to_string(second[i]));
            break;
        }
    }
    return out;
}

std::vector<std::string> CheckLedger(const GameState& g, const MoneyLedger& l) {
    std::vector<std::string> out;
    if (l.eventCount < 0 || l.eventCount > kLedgerEvents) {
        out.push_back("ledger holds " + std::to_string(l.eventCount) + " events");
    }
    // Replays the year's events from the opening balance. Each event's sums are added, and the
    // running total must match that event's moneyAfter. Each event must also belong to the
    // ledger's year, and quarters must rise strictly.
    std::int64_t money = l.opening;
    int previous = -1;
    for (const LedgerEvent& e : YearEvents(l)) {
        const std::string what = "ledger event " + Quoted(e.name.View()) + " of " + MonthText(EventMonthValue(e)) +
                                 " " + std::to_string(EventCalendarYear(e));
        money += Total(e.sums);
        if (e.moneyAfter != money) {
            out.push_back(what + " leaves " + std::to_string(e.moneyAfter) + ", its books " + std::to_string(money));
        }
        if (e.yearIndex != l.yearIndex) out.push_back(what + " is not of the ledger's year " + std::to_string(l.yearIndex + 2000));
        if (e.quarter <= previous) out.push_back(what + " is out of calendar order");
        previous = e.quarter;
    }
    const auto events = YearEvents(l);
    // The ledger's last event must equal the last of the year's events; an empty year skips this
    // check.
    if (!events.empty() && (LastEvent(l) == nullptr || !(*LastEvent(l) == events.back()))) {
        out.push_back("ledger's last event is not the year's last");
    }
    if (LedgerMoney(l) != g.money) {
        out.push_back("ledger books come to " + std::to_string(LedgerMoney(l)) + ", money is " + std::to_string(g.money));
    }
    // openQuarter counts quarter-months, so quarter 13 must meet month 3.25.
    if (l.openQuarter / 4.0 != g.month) {
        out.push_back("ledger's open period at " + MonthText(l.openQuarter / 4.0) + ", the calendar at " +
                      MonthText(g.month));
    }
    MoneyLedger copy;
    // Decoding must succeed, and encoding the decoded copy must give the same bytes as the
    // original.
    if (!DecodeLedger(EncodeLedger(l), copy) || EncodeLedger(copy) != EncodeLedger(l)) {
        out.push_back("ledger file changes in a save and load");
    }
    return out;
}

// Passes the census to CheckWrestlers and the global ledger to CheckLedger, then joins the lines
// of all seven checks in the order listed.
std::vector<std::string> CheckInvariants(const GameState& g, Census& census) {
    std::vector<std::string> out;
    for (auto part : {CheckWrestlers(g, census), CheckRanges(g), CheckTitleHolders(g), CheckMoneyAndPoints(g),
                      CheckFileSizes(g), CheckSaveRoundTrip(g), CheckLedger(g, Ledger())}) {
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

}  // namespace bn
