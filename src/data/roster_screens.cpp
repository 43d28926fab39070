// The file-options screens: list, add, delete and modify wrestlers in the
// roster file, set its champions, and reconcile the game's rows with it.
#include <algorithm>
#include <string>

#include "booking/user_error.h"
#include "data/history.h"
#include "data/titles.h"
#include "data/presets.h"
#include "data/roster.h"
#include "kit/kit.h"
#include "setup/wrestler_editor.h"

namespace bn {

namespace {

constexpr int kListedRecords = 69;  // records or rows 0..68: three columns of 23
constexpr char kDeletedMark[] = "ZZZZZZZZZZ";

// Line k of the three-column list: its frame and, when given, its name.
void DrawListLine(int k, const std::string_view* name) {
    const int column = k / 23;
    const int y = 50 + 15 * (k % 23);
    SetColour(kLightRed);
    Rectangle(30 + 190 * column, y - 5, 200 + 190 * column, y + 10);
    if (name != nullptr) DrawSmallText(35 + 190 * column, y, kLightBlue, kBlue, *name);
}

// The button box with its label, and the prompt at the bottom left.
void DrawPickPrompt(std::string_view button, std::string_view prompt) {
    DrawButton(button);
    SetTextJustify(HJustify::Left, VJustify::Centre);
    DrawText(30, 422, kLightBlue, kBlue, prompt);
}

// Waits for a record 0..count of the list or the button (100).
int PickRecordOrButton(int count) {
    for (;;) {
        const int k = PickFromPoolList();
        if (k == 100 || (k >= 0 && k <= count)) return k;
    }
}

struct ChosenChampion {
    bool vacant = true;
    Text<20> name{"VACANT"};
    Text<10> nickname;
    Text<20> teamName;
    Text<20> stableName;
};

ChosenChampion ChooseChampion(int count) {
    ListRosterFile();
    DrawPickPrompt("NONE", "SELECT CHAMPION");
    ChosenChampion chosen;
    const int k = PickRecordOrButton(count);
    if (k == 100) return chosen;
    ReadRecord(k);
    chosen.vacant = false;
    chosen.name = game.record.name;
    chosen.nickname = game.record.nickname;
    chosen.teamName = game.record.teamName;
    chosen.stableName = game.record.stableName;
    return chosen;
}

// The screen that announces a change the reconciliation has made. Its texts
// start at x 30, so they are drawn from the left: centred on x 30 they would
// run off the screen.
void ChangeScreen(const std::string& line) {
    ClearWithBanner();
    SetTextJustify(HJustify::Left, VJustify::Top);
    DrawText(30, 100, kLightBlue, kBlue, line);
    DrawText(30, 140, kLightRed, kRed, "CHANGES INCORPORATED");
}

// A wrestler's record has gone: his titles are vacated with a history entry,
// his injury or leave ends, and his row is marked for removal.
void RemoveDeletedWrestler(RosterEntry& row) {
    const Text<20> name = row.name;
    ChangeScreen(name + " IS DELETED!");
    VacateTitlesOf(name);
    if (game.injuredName == name) game.injuredName = "";
    if (game.onLeaveName == name) game.onLeaveName = "";
    row.name = kDeletedMark;
    WaitForNext("NEXT");
}

bool RecordIsDeleted(const RosterEntry& row) {
    ReadRecord(row.recordNumber);
    return game.record.name.Blank();
}

// Moves the marked rows among rows first..last behind the others, keeping the
// order of both; returns how many there are. After a sort by name they are
// already last unless a name sorts after the mark, which must not leave a
// wrestler stranded behind the cleared rows.
template <std::size_t N>
int GatherMarkedRows(std::array<RosterEntry, N>& rows, int first, int last) {
    if (last < first) return 0;
    auto begin = rows.begin() + first;
    auto end = rows.begin() + last + 1;
    auto split = std::stable_partition(begin, end, [](const RosterEntry& e) { return !(e.name == kDeletedMark); });
    return static_cast<int>(end - split);
}

}  // namespace

void ListRosterFile() {
    ClearWithBanner();
    SetTextJustify(HJustify::Left, VJustify::Top);
    for (int k = 0; k < kListedRecords; ++k) {
        ReadRecord(k);
        const std::string_view name = game.record.name.View();
        DrawListLine(k, &name);
    }
}

void ListPool() {
    ClearWithBanner();
    SetTextJustify(HJustify::Left, VJustify::Top);
    for (int k = 0; k < kListedRecords; ++k) {
        const std::string_view name = game.pool[static_cast<std::size_t>(k)].name.View();
        DrawListLine(k, k <= game.poolLast ? &name : nullptr);
    }
}

void AddWrestler() {
    const int promotion = PromotionIndex(game.promotionCode);
    if (promotion < 0) return;
    RosterSizes sizes = ReadSizeFile();
    std::int16_t& count = sizes.counts[static_cast<std::size_t>(promotion)];
    if (count > 67) {
        UserError(kFullyBooked);
        return;
    }
    ++count;
    WriteSizeFile(sizes);

    WrestlerRecord& r = game.record;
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

    EditWrestler();
    WriteRecord(count);
}

void DeleteWrestler() {
    const int promotion = PromotionIndex(game.promotionCode);
    if (promotion < 0) return;
    RosterSizes sizes = ReadSizeFile();
    std::int16_t& count = sizes.counts[static_cast<std::size_t>(promotion)];
    if (count == kMinRosterCount) {
        UserError(kMinimumRoster);
        return;
    }
    ReadRecord(count);
    if (!AskYesNo("DELETE " + game.record.name + "?")) return;
    game.record.name.length = 0;  // the other bytes of the record stay
    WriteRecord(count);
    --count;
    WriteSizeFile(sizes);
}

void ModifyWrestler() {
    if (PromotionIndex(game.promotionCode) < 0) return;
    const int count = CountFor(ReadSizeFile());
    ListRosterFile();
    DrawPickPrompt("BACK", "SELECT WRESTLER");
    const int k = PickRecordOrButton(count);
    if (k == 100) return;
    ReadRecord(k);
    EditWrestler();
    WriteRecord(k);
}

int BeltScreen(const ChampionsRecord& holders, std::string_view caption) {
    ClearWithBanner();
    Box belts[5];
    for (int i = 0; i < 4; ++i) {
        belts[i] = Box{40, 50 + 80 * i, 600, 90 + 80 * i};
        DrawButtonFrame(belts[i]);
    }
    belts[4] = kButtonBox;
    DrawButton("BACK");

    const std::string initials = game.initials.Str() + " ";
    DrawText(320, 72, kLightBlue, kBlue, initials + game.titleNames[0].fullName + " CHAMPION");
    DrawText(320, 152, kLightBlue, kBlue, initials + game.titleNames[1].fullName + " CHAMPION");
    DrawText(320, 232, kLightBlue, kBlue, initials + game.titleNames[2].fullName + " CHAMPION");
    DrawText(320, 312, kLightBlue, kBlue, initials + game.titleNames[3].fullName + " CHAMPIONS");
    DrawText(320, 112, kLightRed, kRed, holders.primaryChampion.View());
    DrawText(320, 192, kLightRed, kRed, holders.secondaryChampion.View());
    DrawText(320, 272, kLightRed, kRed, holders.tertiaryChampion.View());
    DrawText(320, 352, kLightRed, kRed, holders.tagTeamName.View());
    if (!(holders.tagTeamName == "VACANT")) {
        DrawSmallText(320, 375, kLightRed, kRed, holders.tagChampion1 + " AND " + holders.tagChampion2);
    }
    SetTextJustify(HJustify::Left, VJustify::Centre);
    DrawText(30, 422, kLightBlue, kBlue, caption);
    return WaitForBox(belts, 5);
}

void NewChampions() {
    const int promotion = PromotionIndex(game.promotionCode);
    if (promotion < 0) return;
    ChampionsRecord holders = ReadChampionsRecord(promotion);
    const int count = CountFor(ReadSizeFile());
    for (;;) {
        const int belt = BeltScreen(holders, "SELECT A BELT TO CHANGE");
        if (belt == 4) break;
        if (belt < 3) {
            Text<20>* const holder[3] = {&holders.primaryChampion, &holders.secondaryChampion,
                                         &holders.tertiaryChampion};
            *holder[belt] = ChooseChampion(count).name;
            continue;
        }
        const ChosenChampion first = ChooseChampion(count);
        holders.tagChampion1 = first.name;
        if (first.vacant) {
            holders.tagChampion2 = "VACANT";
            holders.tagTeamName = "VACANT";
            continue;
        }
        const ChosenChampion second = ChooseChampion(count);
        holders.tagChampion2 = second.name;
        if (second.vacant) {
            holders.tagTeamName = first.name + " & VACANT";
        } else if (first.teamName == second.teamName && !(first.teamName == "X")) {
            holders.tagTeamName = first.teamName;
        } else if (first.stableName == second.stableName && !(first.stableName == "X")) {
            holders.tagTeamName = first.stableName;
        } else {
            holders.tagTeamName = first.nickname + " & " + second.nickname;
        }
    }
    WriteChampionsRecord(promotion, holders);
}

void ReconcileRoster() {
    SortRoster();
    SortPool();
    game.rosterEnd = static_cast<std::int16_t>(std::clamp<int>(game.rosterEnd, 1, kRosterRows + 1));
    game.poolLast = static_cast<std::int16_t>(std::clamp<int>(game.poolLast, -1, kPoolRows - 1));

    // Renamed wrestlers.
    for (int r = 1; r < game.rosterEnd; ++r) {
        ReadRecord(game.roster[r].recordNumber);
        if (!(game.record.name == game.roster[r].name) && !game.record.name.Blank()) {
            ResetCharacter(RosterTable::Roster, r);
        }
    }
    for (int p = 0; p <= game.poolLast; ++p) {
        ReadRecord(game.pool[static_cast<std::size_t>(p)].recordNumber);
        if (!(game.record.name == game.pool[static_cast<std::size_t>(p)].name) && !game.record.name.Blank()) {
            ResetCharacter(RosterTable::Pool, p);
        }
    }

    // Deleted wrestlers on the roster.
    for (int r = 1; r < game.rosterEnd; ++r) {
        if (RecordIsDeleted(game.roster[r])) RemoveDeletedWrestler(game.roster[r]);
    }
    SortRoster();
    const int rosterLast = game.rosterEnd - 1;
    const int removed = GatherMarkedRows(game.roster, 1, rosterLast);
    for (int r = rosterLast - removed + 1; r <= rosterLast; ++r) ClearRow(game.roster[r]);
    game.rosterEnd = static_cast<std::int16_t>(game.rosterEnd - removed);

    // Deleted wrestlers in the pool. An empty row stands for nobody, so only
    // named rows are checked.
    for (RosterEntry& row : game.pool) {
        if (!row.name.Blank() && RecordIsDeleted(row)) RemoveDeletedWrestler(row);
    }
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

    // Wrestlers added to the file join the pool.
    const int count = CountFor(ReadSizeFile());
    int next = game.poolLast + game.rosterEnd;
    for (int p = 0; p <= game.poolLast; ++p) {
        if (game.pool[static_cast<std::size_t>(p)].recordNumber >= kFirstProspectRecord) --next;
    }
    for (int r = 1; r < game.rosterEnd; ++r) {
        if (game.roster[r].recordNumber >= kFirstProspectRecord) --next;
    }
    while (next <= count && game.poolLast < kPoolRows - 1) {
        ReadRecord(next);
        ChangeScreen(game.record.name + " HAS BEEN ADDED!");
        const int row = game.poolLast + 1;
        FillPoolRow(row, next);
        RosterEntry& e = game.pool[static_cast<std::size_t>(row)];
        e.morale = std::min<std::int16_t>(e.morale, 100);
        ++game.poolLast;
        ++next;
        WaitForNext("NEXT");
    }

    SortRoster();
    SortPool();
}

}  // namespace bn
