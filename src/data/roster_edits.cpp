// The record work behind the file options: a new wrestler's record, a deleted
// record, and the rows of the roster and pool brought in line with the file.
#include <algorithm>

#include "data/roster.h"
#include "data/titles.h"

namespace bn {

namespace {

// The name a row carries between its wrestler's removal and its clearing.
constexpr char kDeletedMark[] = "ZZZZZZZZZZ";

bool IsMarked(const RosterEntry& row) { return row.name == kDeletedMark; }

// Moves the marked rows among rows first..last behind the others, keeping the
// order of both; returns how many there are. After a sort by name they are
// already last unless a name sorts after the mark, which must not leave a
// wrestler stranded behind the cleared rows.
template <std::size_t N>
int GatherMarkedRows(std::array<RosterEntry, N>& rows, int first, int last) {
    if (last < first) return 0;
    auto begin = rows.begin() + first;
    auto end = rows.begin() + last + 1;
    auto split = std::stable_partition(begin, end, [](const RosterEntry& e) { return !IsMarked(e); });
    return static_cast<int>(end - split);
}

}  // namespace

void SetNewWrestlerRecord(WrestlerRecord& r) {
    r.name = "DEFAULT NAME";
    r.nickname = "DEFAULT";
    r.brawling = r.technical = r.speed = r.drawingPower = 5;
    r.disposition = "BOTH";
    r.teamName = "X";
    r.stableName = "X";
    r.singlesRating = 5;
    r.tagRating = 5;
    r.managerName = "X";  // the manager's kind and interference stay as they were
    r.weapon = "X";
    r.speaks = 1;
    r.takesBumps = 0;
    r.tapsOut = 1;
    r.primaryFinisher = "POWERBOMB";
    r.primaryFinisherTopRope = 0;
    r.primaryFinisherSubmission = 0;
    r.secondaryFinisher = "SUPER KICK";
    r.secondaryFinisherSubmission = 0;
    r.tagFinisher = "SLEEPER HOLD";
    r.tagFinisherSubmission = 1;
    r.style = 2;
    r.wage = 100000;
    r.primaryTitles = r.secondaryTitles = r.tagTitles = r.tertiaryTitles = 0;
    r.category = 1;
}

void EraseRecordName(int k) {
    game.record.name.length = 0;  // the other bytes of the record stay
    WriteRecord(k);
}

bool RecordRenamed(const RosterEntry& row) {
    ReadRecord(row.recordNumber);
    return !(game.record.name == row.name) && !game.record.name.Blank();
}

bool RecordDeleted(const RosterEntry& row) {
    ReadRecord(row.recordNumber);
    return game.record.name.Blank();
}

void MarkRowDeleted(RosterEntry& row) {
    const Text<20> name = row.name;
    VacateTitlesOf(name);
    if (game.injuredName == name) game.injuredName = "";
    if (game.onLeaveName == name) game.onLeaveName = "";
    row.name = kDeletedMark;
}

void DropMarkedRosterRows() {
    SortRoster();
    const int rosterLast = game.rosterEnd - 1;
    const int removed = GatherMarkedRows(game.roster, 1, rosterLast);
    for (int r = rosterLast - removed + 1; r <= rosterLast; ++r) ClearRow(game.roster[r]);
    game.rosterEnd = static_cast<std::int16_t>(game.rosterEnd - removed);
}

void DropMarkedPoolRows() {
    SortPool();
    int lastNamed = -1;
    for (int p = 0; p < kPoolRows; ++p) {
        if (!game.pool[static_cast<std::size_t>(p)].name.Blank()) lastNamed = p;
    }
    const int gone = GatherMarkedRows(game.pool, 0, lastNamed);
    // A removed row becomes an empty row, so that nothing of the deleted
    // wrestler passes to whoever fills it next.
    for (int p = lastNamed - gone + 1; p <= lastNamed; ++p) ClearRow(game.pool[static_cast<std::size_t>(p)]);
    game.poolLast = static_cast<std::int16_t>(std::max(-1, game.poolLast - gone));
}

int FirstUnlistedRecord() {
    int next = game.poolLast + game.rosterEnd;
    for (int p = 0; p <= game.poolLast; ++p) {
        if (game.pool[static_cast<std::size_t>(p)].recordNumber >= kFirstProspectRecord) --next;
    }
    for (int r = 1; r < game.rosterEnd; ++r) {
        if (game.roster[r].recordNumber >= kFirstProspectRecord) --next;
    }
    return next;
}

void AppendPoolRow(int k) {
    const int row = game.poolLast + 1;
    if (row >= kPoolRows) return;
    FillPoolRow(row, k);
    RosterEntry& e = game.pool[static_cast<std::size_t>(row)];
    e.morale = std::min<std::int16_t>(e.morale, 100);
    ++game.poolLast;
}

bool MoveRosterRowToPool(int r) {
    if (r < 1 || r >= game.rosterEnd || r > kRosterRows) return false;
    if (game.poolLast >= kPoolRows - 1) return false;
    RosterEntry& row = game.roster[static_cast<std::size_t>(r)];
    game.poolLast = static_cast<std::int16_t>(game.poolLast + 1);
    game.pool[static_cast<std::size_t>(game.poolLast)] = row;
    const int last = game.rosterEnd - 1;
    row = game.roster[static_cast<std::size_t>(last)];
    ClearRow(game.roster[static_cast<std::size_t>(last)]);
    game.rosterEnd = static_cast<std::int16_t>(game.rosterEnd - 1);
    return true;
}

}  // namespace bn
