/*
 * Renames a roster or pool wrestler after his record has been edited, then lets the player choose
 * between a full reset and a rename only. The row is looked up in game.roster or game.pool and its
 * old name is kept. The new name and career figures come from the record buffer game.record.
 * Singles title holders are renamed before the question is drawn, so they follow the new name
 * whichever answer is given. The tag titles, injury and leave slots are matched by the old name.
 */
#include <algorithm>
#include <string>

#include "data/game_state.h"
#include "data/history.h"
#include "data/titles.h"
#include "kit/kit.h"
#include "setup/wrestler_editor.h"

namespace bn {

void ResetCharacter(RosterTable table, int row) {
    const bool roster = table == RosterTable::Roster;
    // Roster rows run 1..kRosterRows and pool rows 0..kPoolRows-1; any other row returns before
    // anything is drawn or changed.
    if (roster ? (row < 1 || row > kRosterRows) : (row < 0 || row >= kPoolRows)) return;
    RosterEntry& e = roster ? game.roster[static_cast<std::size_t>(row)] : game.pool[static_cast<std::size_t>(row)];
    // Copied by value because e.name is overwritten later, while oldName must still be compared
    // against the tag, injury and leave names.
    const Text<20> oldName = e.name;
    const WrestlerRecord& record = game.record;
    const Text<20> newName = record.name;

    ClearWithBanner();
    for (Text<20>* holder : {&game.primaryChampion, &game.secondaryChampion, &game.tertiaryChampion}) {
        if (*holder == oldName) *holder = newName;
    }

    SetTextJustify(HJustify::Left, VJustify::Top);
    DrawSmallText(30, 220, kLightBlue, kBlue, "SELECTING YES WILL COMPLETELY RESET THE CHARACTER TO");
    DrawSmallText(30, 240, kLightBlue, kBlue, "THE STATISTICS YOU SPECIFIED WHEN CREATING HIM.");
    DrawSmallText(30, 260, kLightBlue, kBlue, "SELECTING NO WILL KEEP HIM AS HE IS IN YOUR CURRENT");
    DrawSmallText(30, 280, kLightBlue, kBlue, "GAME, ONLY CHANGING HIS NAME.");

    SetTextJustify(HJustify::Centre, VJustify::Centre);
    DrawSmallText(320, 95, kLightRed, kRed,
                  oldName + " IS NOW " + newName + "!" + " RESET CHARACTER?");
    const bool reset = PickOfTwo(120, "YES", "NO");

    if (reset) {
        // On a reset the tag titles are vacated rather than renamed, and the injury and leave
        // slots are emptied.
        if (game.tagChampion1 == oldName || game.tagChampion2 == oldName) VacateTagTitles();
        if (game.injuredName == oldName) game.injuredName = "";
        if (game.onLeaveName == oldName) game.onLeaveName = "";
        e.name = newName;
        e.push = 0;
        e.status = record.category;
        e.singlesWins = e.singlesDraws = e.singlesLosses = 0;
        e.tagWins = e.tagDraws = e.tagLosses = 0;
        // A pool entry restarts at -100 year points and a roster entry at 0.
        e.yearPoints = roster ? 0 : -100;
        e.primaryTitles = record.primaryTitles;
        e.secondaryTitles = record.secondaryTitles;
        e.tagTitles = record.tagTitles;
        e.tertiaryTitles = record.tertiaryTitles;
    } else {
        if (game.tagChampion1 == oldName) game.tagChampion1 = newName;
        if (game.tagChampion2 == oldName) game.tagChampion2 = newName;
        if (game.injuredName == oldName) game.injuredName = newName;
        if (game.onLeaveName == oldName) game.onLeaveName = newName;
        e.name = newName;
    }
}

}  // namespace bn
