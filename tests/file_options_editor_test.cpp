// The file options' add, modify and delete with the wrestler editor, and the
// reconciliation of the game's rows with the edited roster file.
#include "data/roster.h"
#include "kit/kit.h"
#include "roster/hiring.h"
#include "roster_test_util.h"
#include "setup/file_options.h"
#include "setup/wrestler_editor.h"

namespace bn {
namespace {

using test::Headless;
using test::TempDir;

// Both names click the same point, the NEXT button's place, so a script can say which step it
// means.
const char* const kNext = "click 577 422\n";
const char* const kExit = "click 577 422\n";

// Editor clicks that rename the wrestler and make him a super star.
std::string Rename(const std::string& name, const std::string& nickname) {
    return "click 320 65\ntype " + name + "\ntype " + nickname + "\nclick 520 400\n";
}

TEST(EditedRosterFile, AddedWrestlerJoinsThePool) {
    TempDir dir;
    Headless h;
    test::NewRosterGame();
    // The click at 170 310 followed by typing 42000 sets the wage that is checked below.
    h.SetScript(Rename("NEW GUY", "NEWBIE") + "click 170 310\ntype 42000\n" + kExit);
    ASSERT_FALSE(h.Run([] { AddWrestler(); }).halted);
    // The size file counts one more record, and the new wrestler is record 23.
    EXPECT_EQ(CountFor(ReadSizeFile()), 23);
    ReadRecord(23);
    EXPECT_EQ(game.record.name, "NEW GUY");
    EXPECT_EQ(game.record.nickname, "NEWBIE");
    EXPECT_EQ(game.record.category, 2);
    EXPECT_EQ(game.record.wage, 42000);

    h.SetScript(kNext);
    h.ClearTranscript();
    // Reconciling finds the new record and adds it to the pool with status 2.
    ASSERT_FALSE(h.Run([] { ReconcileRoster(); }).halted);
    EXPECT_TRUE(h.Has("NEW GUY HAS BEEN ADDED!"));
    const int p = test::PoolRowOf("NEW GUY");
    ASSERT_GE(p, 0);
    EXPECT_EQ(game.pool[static_cast<std::size_t>(p)].recordNumber, 23);
    EXPECT_EQ(game.pool[static_cast<std::size_t>(p)].status, 2);
    test::ExpectOneRowPerWrestler();
}

// A roster of three with the first a primary and tag champion, then his record
// renamed through "MODIFY WRESTLER".
std::string RenameTheChampion(Headless& h) {
    test::NewRosterGame();
    // Each call places the pool's row 0 on the roster. After sorting, row 1 is the one made
    // champion of both titles.
    for (int i = 0; i < 3; ++i) PlaceNewWrestler(0);
    SortRoster();
    RosterEntry& champ = game.roster[1];
    const std::string old = champ.name.Str();
    game.primaryChampion = old;
    game.tagTeamName = "DANGER ZONE";
    game.tagChampion1 = old;
    game.tagChampion2 = game.roster[2].name;
    champ.singlesWins = 9;
    champ.push = 2;
    const int k = champ.recordNumber;
    // The editor's list row for record k is at y 52 + 15k; record 4 is clicked at y 112.
    h.SetScript("click 100 " + std::to_string(52 + 15 * k) + "\n" + Rename("THE RENAMED", "RENAMED") + kExit);
    EXPECT_FALSE(h.Run([] { ModifyWrestler(); }).halted);
    return old;
}

TEST(EditedRosterFile, RenamedChampionAnsweringNoKeepsEverythingUnderTheNewName) {
    TempDir dir;
    Headless h;
    const std::string old = RenameTheChampion(h);
    // The click at 377 142 answers the reset question, and the test expects the answer kept under
    // the new name.
    h.SetScript("click 377 142\n");
    h.ClearTranscript();
    ASSERT_FALSE(h.Run([] { ReconcileRoster(); }).halted);
    EXPECT_TRUE(h.Has(old + " IS NOW THE RENAMED! RESET CHARACTER?"));
    EXPECT_EQ(game.primaryChampion, "THE RENAMED");
    EXPECT_EQ(game.tagChampion1, "THE RENAMED");
    EXPECT_EQ(game.tagTeamName, "DANGER ZONE");
    const int r = test::RosterRowOf("THE RENAMED");
    ASSERT_GT(r, 0);
    EXPECT_EQ(game.roster[static_cast<std::size_t>(r)].singlesWins, 9);
    EXPECT_EQ(game.roster[static_cast<std::size_t>(r)].push, 2);
    // History 2 is the tag history. No vacating is written there, so its last holder stays the
    // placeholder.
    EXPECT_EQ(test::LastFormerHolder(2), "RECORDS NOT AVAILABLE");
    test::ExpectOneRowPerWrestler();
}

TEST(EditedRosterFile, RenamedChampionAnsweringYesLosesOnlyTheTagTitles) {
    TempDir dir;
    Headless h;
    RenameTheChampion(h);
    // The other answer resets the character: the record counts go to zero and the tag titles are
    // vacated.
    h.SetScript("click 263 142\n");
    ASSERT_FALSE(h.Run([] { ReconcileRoster(); }).halted);
    EXPECT_EQ(game.primaryChampion, "THE RENAMED");
    EXPECT_EQ(game.tagTeamName, "VACANT");
    EXPECT_EQ(game.tagChampion1, "VACANT");
    EXPECT_EQ(game.tagChampion2, "VACANT");
    EXPECT_EQ(test::LastFormerHolder(2), "DANGER ZONE (VACATED)");
    // The primary history gets no entry, because the primary title moves to the new name.
    EXPECT_EQ(test::LastFormerHolder(0), "RECORDS NOT AVAILABLE");
    const int r = test::RosterRowOf("THE RENAMED");
    ASSERT_GT(r, 0);
    EXPECT_EQ(game.roster[static_cast<std::size_t>(r)].singlesWins, 0);
    EXPECT_EQ(game.roster[static_cast<std::size_t>(r)].push, 0);
    EXPECT_EQ(game.roster[static_cast<std::size_t>(r)].status, 2);
    test::ExpectOneRowPerWrestler();
}

TEST(EditedRosterFile, DeletedWrestlerOnTheRosterIsRemovedAndHisTitlesVacated) {
    TempDir dir;
    Headless h;
    test::NewRosterGame();
    // One script covers the editor's exit and the acknowledgement of the reconciliation notice.
    h.SetScript(Rename("SHORT TIMER", "SHORTY") + kExit + kNext);
    ASSERT_FALSE(h.Run([] {
                     AddWrestler();
                     ReconcileRoster();
                 }).halted);
    const int p = test::PoolRowOf("SHORT TIMER");
    ASSERT_GE(p, 0);
    // Moved from the pool to the roster, so that deletion must also remove a roster row and vacate
    // a title.
    PlaceNewWrestler(p);
    ASSERT_GT(test::RosterRowOf("SHORT TIMER"), 0);
    game.tertiaryChampion = "SHORT TIMER";

    // The click at 263 272 answers the delete prompt; kNext acknowledges the reconciliation
    // notice.
    h.SetScript(std::string("click 263 272\n") + kNext);
    h.ClearTranscript();
    ASSERT_FALSE(h.Run([] {
                     DeleteWrestler();
                     ReconcileRoster();
                 }).halted);
    EXPECT_TRUE(h.Has("SHORT TIMER IS DELETED!"));
    EXPECT_EQ(test::RosterRowOf("SHORT TIMER"), -1);
    EXPECT_EQ(test::PoolRowOf("SHORT TIMER"), -1);
    // The roster is back to no rows, since rows start at 1.
    EXPECT_EQ(game.rosterEnd, 1);
    EXPECT_EQ(game.tertiaryChampion, "VACANT");
    // History 3 records the vacated tertiary title under the deleted wrestler's name.
    EXPECT_EQ(test::LastFormerHolder(3), "SHORT TIMER (VACATED)");
    test::ExpectOneRowPerWrestler();
}

}  // namespace
}  // namespace bn
