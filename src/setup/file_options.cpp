// The file-options screens: add, delete and modify wrestlers in the roster
// file, set its champions, reset a promotion, and reconcile the game's rows
// with the file.
#include "setup/file_options.h"

#include <algorithm>
#include <string>

#include "common/user_error.h"
#include "data/presets.h"
#include "data/roster.h"
#include "kit/kit.h"
#include "setup/wrestler_editor.h"

namespace bn {

namespace {

// The button box with its label, and the prompt at the bottom left.
void DrawPickPrompt(std::string_view button, std::string_view prompt) {
    DrawButton(button);
    SetTextJustify(HJustify::Left, VJustify::Centre);
    DrawText(30, 422, kLightBlue, kBlue, prompt);
}

// Waits for a record 0..count of the list or the button (100).
int PickRecordOrButton(int count) {
    // Clicks on list lines past count are ignored, so the loop ends only on a record 0..count or
    // the button.
    for (;;) {
        const int k = PickFromPoolList();
        if (k == 100 || (k >= 0 && k <= count)) return k;
    }
}

// A default-built value stands for a vacant belt ("VACANT", vacant true). That is what
// ChooseChampion returns when NONE is clicked.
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
    // The fields are copied out of game.record because the next ReadRecord overwrites it.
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

// A wrestler's record has gone: the change is announced while his row is
// marked for removal.
void RemoveDeletedWrestler(RosterEntry& row) {
    ChangeScreen(row.name + " IS DELETED!");
    MarkRowDeleted(row);
    WaitForNext("NEXT");
}

}  // namespace

void AddWrestler() {
    // Only a promotion with a preset index has a count in the size file; any other code does
    // nothing.
    const int promotion = PromotionIndex(game.promotionCode);
    if (promotion < 0) return;
    RosterSizes sizes = ReadSizeFile();
    std::int16_t& count = sizes.counts[static_cast<std::size_t>(promotion)];
    // Refused above 67, so a promotion holds at most 68 records.
    if (count > 67) {
        UserError(kFullyBooked);
        return;
    }
    // The raised count is written to the size file before the editor runs. The new wrestler is
    // then saved as record number count. Example: 40 gives record 41.
    ++count;
    WriteSizeFile(sizes);

    SetNewWrestlerRecord(game.record);
    EditWrestler();
    WriteRecord(count);
}

void DeleteWrestler() {
    const int promotion = PromotionIndex(game.promotionCode);
    if (promotion < 0) return;
    RosterSizes sizes = ReadSizeFile();
    std::int16_t& count = sizes.counts[static_cast<std::size_t>(promotion)];
    // Only the last record, number count, can be deleted, and never below kMinRosterCount.
    if (count == kMinRosterCount) {
        UserError(kMinimumRoster);
        return;
    }
    ReadRecord(count);
    // On "NO" neither the record nor the size file changes.
    if (!AskYesNo("DELETE " + game.record.name + "?")) return;
    EraseRecordName(count);
    --count;
    WriteSizeFile(sizes);
}

void ModifyWrestler() {
    if (PromotionIndex(game.promotionCode) < 0) return;
    // The count from the size file bounds which records can be picked.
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
        // Belts are 40 px high and 80 px apart. Example: belt 3 spans y 290 to 330.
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
    // The two tag champions' names are shown only for a held belt.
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
    // Edits go to this copy and are written once, after BACK, so nothing reaches the file before
    // then.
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
        // NONE for the first partner vacates the whole tag belt without asking for a second.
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
            // Otherwise the team is named from the two nicknames.
            holders.tagTeamName = first.nickname + " & " + second.nickname;
        }
    }
    WriteChampionsRecord(promotion, holders);
}

bool AskResetPromotion(std::string_view code) {
    // The preset check comes first, so an unknown code is never asked about.
    if (PromotionIndex(code) < 0) return false;
    if (!AskYesNo(std::string(code) + " RESET -- ARE YOU SURE?")) return false;
    return ResetPromotion(code);
}

void ReconcileRoster() {
    SortRoster();
    SortPool();
    // Clamped so the loops below stay in range: rosterEnd 1..kRosterRows + 1 (empty to full),
    // poolLast -1..kPoolRows - 1 (-1 is an empty pool).
    game.rosterEnd = static_cast<std::int16_t>(std::clamp<int>(game.rosterEnd, 1, kRosterRows + 1));
    game.poolLast = static_cast<std::int16_t>(std::clamp<int>(game.poolLast, -1, kPoolRows - 1));

    // Renamed wrestlers.
    for (int r = 1; r < game.rosterEnd; ++r) {
        if (RecordRenamed(game.roster[r])) ResetCharacter(RosterTable::Roster, r);
    }
    for (int p = 0; p <= game.poolLast; ++p) {
        if (RecordRenamed(game.pool[static_cast<std::size_t>(p)])) ResetCharacter(RosterTable::Pool, p);
    }

    // Deleted wrestlers on the roster.
    for (int r = 1; r < game.rosterEnd; ++r) {
        if (RecordDeleted(game.roster[r])) RemoveDeletedWrestler(game.roster[r]);
    }
    // Rows are only marked inside the loop and dropped after it, so the indices the loop walks do
    // not shift.
    DropMarkedRosterRows();

    // Deleted wrestlers in the pool. An empty row stands for nobody, so only
    // named rows are checked.
    for (RosterEntry& row : game.pool) {
        if (!row.name.Blank() && RecordDeleted(row)) RemoveDeletedWrestler(row);
    }
    DropMarkedPoolRows();

    // Wrestlers added to the file join the pool.
    const int count = CountFor(ReadSizeFile());
    // Records from the first unlisted one up to count are new. Example: count 45 and first
    // unlisted 43 add 43, 44 and 45. When the pool fills, the rest stay unlisted.
    int next = FirstUnlistedRecord();
    while (next <= count && game.poolLast < kPoolRows - 1) {
        ReadRecord(next);
        ChangeScreen(game.record.name + " HAS BEEN ADDED!");
        AppendPoolRow(next);
        ++next;
        WaitForNext("NEXT");
    }

    // Drops and additions disturb the order, so both tables are sorted once more.
    SortRoster();
    SortPool();
}

}  // namespace bn
