// Roster rows, the record work of the file options, and their screens.
#include "data_test_util.h"
#include "kit/kit.h"

namespace bn {
namespace {

using test::ExpectedBytes;
using test::Headless;
using test::ReadBytes;
using test::Slice;
using test::TempDir;

// The click on line k of the three-column list.
std::string ClickLine(int k) {
    // Column k / 23 moves 190 pixels right from x 100, and row k % 23 moves 15 pixels down from y
    // 52. ClickLine(30) gives "click 290 157" and ClickLine(5) gives "click 100 127".
    return "click " + std::to_string(100 + 190 * (k / 23)) + " " + std::to_string(52 + 15 * (k % 23)) + "\n";
}
// The bottom-right button; depending on the screen, the tests use it as EXIT, BACK, NONE or to go
// on.
constexpr const char* kClickButton = "click 577 420\n";
// YES and NO of a confirmation dialog.
constexpr const char* kClickYes = "click 263 272\n";
constexpr const char* kClickNo = "click 377 272\n";

// How many transcript lines contain piece.
std::size_t Count(const Headless& h, const std::string& piece) { return h.Find(piece).size(); }

// Signs pool row p: his row moves to the end of the roster.
void Hire(int p) {
    // roster[rosterEnd] is the first free roster row. The pool's last row fills the hole before it
    // is cleared and poolLast drops, then the pool is sorted again. When p is the last row, it is
    // copied onto itself and then cleared.
    game.roster[game.rosterEnd] = game.pool[p];
    ++game.rosterEnd;
    game.pool[p] = game.pool[game.poolLast];
    ClearRow(game.pool[game.poolLast]);
    --game.poolLast;
    SortPool();
}

// Scans all kPoolRows, blank rows included, and returns -1 when the name is absent.
int PoolRowOf(const std::string& name) {
    for (int p = 0; p < kPoolRows; ++p) {
        if (game.pool[p].name == name) return p;
    }
    return -1;
}

// Each test gets a temporary directory and a headless screen. Both are built as members before
// SetUp writes fresh data files and starts a WWF game in them.
class FileOptions : public ::testing::Test {
protected:
    void SetUp() override {
        test::MakeDataFiles();
        test::NewGame("WWF");
    }
    TempDir dir_;
    Headless h_;
};

// Two rows share a name, and their record numbers tell them apart. "" and " " both count as blank
// and must sort after the named rows, while the equal names keep their order (records 1 then 3).
TEST(Rows, SortingKeepsEqualNamesInOrderAndEmptyRowsLast) {
    Headless h;
    const char* names[] = {"BOB", "AL", "BO", "AL", "", " "};
    for (int i = 0; i < 6; ++i) {
        game.pool[i].name = names[i];
        game.pool[i].recordNumber = static_cast<std::int16_t>(i);
    }
    for (int i = 6; i < kPoolRows; ++i) game.pool[i].name = " ";
    SortPool();
    const char* sorted[] = {"AL", "AL", "BO", "BOB"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(game.pool[i].name, sorted[i]) << i;
    EXPECT_EQ(game.pool[0].recordNumber, 1);
    EXPECT_EQ(game.pool[1].recordNumber, 3);
    EXPECT_TRUE(game.pool[4].name.Blank());
    EXPECT_TRUE(game.pool[5].name.Blank());
}

// Pool rows 0..poolLast and roster rows 1..rosterEnd - 1 are ranked, so roster[3], at rosterEnd,
// is left out. Scores fall, and the tie at 7 keeps pool row C before roster row D.
TEST(Rows, RankingListOrdersByYearPointsAndKeepsTies) {
    Headless h;
    const std::pair<const char*, int> pool[] = {{"A", 5}, {"B", -100}, {"C", 7}};
    for (int i = 0; i < 3; ++i) {
        game.pool[i].name = pool[i].first;
        game.pool[i].yearPoints = static_cast<std::int16_t>(pool[i].second);
    }
    game.poolLast = 2;
    game.roster[1].name = "D";
    game.roster[1].yearPoints = 7;
    game.roster[2].name = "E";
    game.roster[2].yearPoints = 0;
    game.roster[3].name = "NOT SIGNED";
    game.roster[3].yearPoints = 99;
    game.rosterEnd = 3;
    BuildRankingList();
    ASSERT_EQ(game.rankingCount, 5);
    const std::pair<const char*, int> expected[] = {{"C", 7}, {"D", 7}, {"A", 5}, {"E", 0}, {"B", -100}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(game.rankingNames[i], expected[i].first) << i;
        EXPECT_EQ(game.rankingScores[i], expected[i].second) << i;
    }
}

TEST_F(FileOptions, ProspectJoinsThePoolWithZeroYearPoints) {
    // Prospect 2 becomes record 70, so prospect n is record 68 + n. The new row goes after the 23
    // dummies, at pool row 23, and its record is loaded into game.record.
    AddProspectToPool(2);
    ASSERT_EQ(game.poolLast, 23);
    const RosterEntry& row = game.pool[23];
    EXPECT_EQ(row.name, "SHADOW");
    EXPECT_EQ(row.recordNumber, 70);
    EXPECT_EQ(row.disposition, "HEEL");
    EXPECT_EQ(row.status, 1);
    EXPECT_EQ(row.yearPoints, 0);
    EXPECT_GE(row.morale, 50);
    EXPECT_LE(row.morale, 99);
    EXPECT_EQ(game.record.name, "SHADOW");

    // A full pool takes nobody, but the news can still name him.
    game.poolLast = 78;
    // Pool row 78 is the last one. It stays as it was, while game.record still changes to prospect
    // 3's record.
    game.pool[78].name = "LAST ROW";
    AddProspectToPool(3);
    EXPECT_EQ(game.poolLast, 78);
    EXPECT_EQ(game.pool[78].name, "LAST ROW");
    EXPECT_EQ(game.record.name, "DALE CORRIGAN");
}

// The record work below runs without any screen.
class RecordWork : public FileOptions {};

TEST_F(RecordWork, RenamedAndDeletedRecordsAreToldApart) {
    // A copy of the row is kept, because the renaming and erasing below change only the file and
    // the row's name is the reference.
    const RosterEntry row = game.pool[PoolRowOf("TEST DUMMY 4")];
    ReadRecord(row.recordNumber);
    const Text<10> nickname = game.record.nickname;
    EXPECT_FALSE(RecordRenamed(row));
    EXPECT_FALSE(RecordDeleted(row));

    // A record whose name differs from its row counts as renamed, not deleted.
    game.record.name = "NEW FACE";
    WriteRecord(row.recordNumber);
    EXPECT_TRUE(RecordRenamed(row));
    EXPECT_FALSE(RecordDeleted(row));

    // Erasing keeps every other byte of the record.
    EraseRecordName(row.recordNumber);
    // Once the name is erased, the record counts as deleted and no longer as renamed.
    EXPECT_FALSE(RecordRenamed(row));
    EXPECT_TRUE(RecordDeleted(row));
    EXPECT_EQ(game.record.nickname, nickname);
}

TEST_F(RecordWork, MarkedRowsAreVacatedClearedAndDropped) {
    // Four on the roster; the last name sorts after the removal mark.
    for (const char* name : {"TEST DUMMY 1", "TEST DUMMY 2", "TEST DUMMY 3"}) Hire(PoolRowOf(name));
    // Row 4 copies row 3, so rosterEnd 5 is set by hand instead of by a fourth Hire.
    game.roster[4] = game.roster[3];
    game.roster[4].name = "ZZZZZZZZZZZ";
    game.rosterEnd = 5;
    game.roster[2].singlesWins = 7;
    game.primaryChampion = "TEST DUMMY 2";
    game.onLeaveName = "TEST DUMMY 2";
    game.injuredName = "TEST DUMMY 1";

    // Marking vacates the row's title and writes "(VACATED)" at the head of its history. It also
    // clears the matching leave name and leaves another wrestler's injury alone.
    MarkRowDeleted(game.roster[2]);
    EXPECT_EQ(game.primaryChampion, "VACANT");
    EXPECT_EQ(game.onLeaveName, "");
    EXPECT_EQ(game.injuredName, "TEST DUMMY 1");
    EXPECT_EQ(ReadTitleRecord(kPrimaryHistory).entries[0], "TEST DUMMY 2 (VACATED)");

    // Marked rows go and the rest close up in order. rosterEnd falls by one, and the freed row
    // becomes " " with its stats zeroed.
    DropMarkedRosterRows();
    EXPECT_EQ(game.rosterEnd, 4);
    const char* kept[] = {"TEST DUMMY 1", "TEST DUMMY 3", "ZZZZZZZZZZZ"};
    for (int r = 0; r < 3; ++r) EXPECT_EQ(game.roster[r + 1].name, kept[r]) << r;
    EXPECT_EQ(game.roster[4].name, " ");
    EXPECT_EQ(game.roster[4].singlesWins, 0);

    // In the pool the marked row leaves an empty row behind the named ones.
    const int last = game.poolLast;
    // The freed row at the old poolLast must be blank with no stats, not a copy of the marked row.
    game.pool[0].tagWins = 5;
    MarkRowDeleted(game.pool[0]);
    DropMarkedPoolRows();
    EXPECT_EQ(game.poolLast, last - 1);
    for (int p = 0; p <= game.poolLast; ++p) EXPECT_FALSE(game.pool[p].name.Blank()) << p;
    EXPECT_EQ(game.pool[last].name, " ");
    EXPECT_EQ(game.pool[last].tagWins, 0);
}

TEST_F(RecordWork, RecordsAddedToTheFileJoinThePool) {
    // Records 0..22 are listed; a prospect's record does not count.
    EXPECT_EQ(FirstUnlistedRecord(), 23);
    AddProspectToPool(2);
    Hire(PoolRowOf("TEST DUMMY 1"));
    EXPECT_EQ(FirstUnlistedRecord(), 23);

    game.record = WrestlerRecord{};
    game.record.managerName = "KEPT";
    game.record.managerInterferes = 1;
    // The defaults replace the name with DEFAULT NAME and the manager name with X, but keep
    // managerInterferes.
    SetNewWrestlerRecord(game.record);
    EXPECT_EQ(game.record.name, "DEFAULT NAME");
    EXPECT_EQ(game.record.managerName, "X");
    EXPECT_EQ(game.record.managerInterferes, 1);
    WriteRecord(23);

    const int last = game.poolLast;
    // Record 23 becomes a new pool row at poolLast + 1, after which 24 is the first unlisted
    // record.
    AppendPoolRow(23);
    ASSERT_EQ(game.poolLast, last + 1);
    const RosterEntry& row = game.pool[static_cast<std::size_t>(last + 1)];
    EXPECT_EQ(row.name, "DEFAULT NAME");
    EXPECT_EQ(row.recordNumber, 23);
    EXPECT_LE(row.morale, 100);
    EXPECT_EQ(FirstUnlistedRecord(), 24);

    // A full pool takes no more rows.
    game.poolLast = kPoolRows - 1;
    const RosterEntry lastRow = game.pool[kPoolRows - 1];
    AppendPoolRow(23);
    EXPECT_EQ(game.poolLast, kPoolRows - 1);
    EXPECT_EQ(game.pool[kPoolRows - 1].name, lastRow.name);
}

TEST_F(FileOptions, ListRosterFileDrawsRecords0To68InThreeColumns) {
    // Draws a box for each of records 0..68, in three columns of 23 at x 30, 220 and 410, stepping
    // 15 pixels down from y 50. Record 22 lands at y 380, and records past the used ones show
    // empty names.
    h_.Run(ListRosterFile);
    const auto lines = h_.Lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "clear");
    EXPECT_EQ(Count(h_, "rect "), 69u);
    for (const char* line : {"rect 30 45 200 60 12", "DrawSmallText 35 50 9/1 LT \"TEST DUMMY 0\"",
                             "DrawSmallText 35 380 9/1 LT \"TEST DUMMY 22\"", "rect 220 45 390 60 12",
                             "DrawSmallText 225 50 9/1 LT \"\"", "rect 410 375 580 390 12",
                             "DrawSmallText 415 380 9/1 LT \"\""}) {
        EXPECT_TRUE(h_.Has(line)) << line;
    }
    EXPECT_FALSE(h_.Has("SHADOW"));  // prospects are not listed

    h_.ClearTranscript();
    game.poolLast = 1;
    // ListPool keeps all 69 boxes but writes names only for rows 0..poolLast, so just two with
    // poolLast 1; row 1 is at y 65.
    h_.Run(ListPool);
    EXPECT_EQ(Count(h_, "rect "), 69u);
    EXPECT_EQ(Count(h_, "DrawSmallText"), 2u);
    EXPECT_TRUE(h_.Has("DrawSmallText 35 65 9/1 LT \"" + game.pool[1].name.Str() + "\""));
}

TEST_F(FileOptions, AddThenDeleteMoveTheCountAndTheLastRecord) {
    // Size slot 1 holds the last record's index, 22 for 23 records. Deleting at that count is
    // refused with the MINIMUM error and leaves both files alone.
    const auto rosterFile = ReadBytes("BN440F.DAT");
    h_.SetScript(kClickButton);
    h_.Run(DeleteWrestler);  // 23 wrestlers is the minimum
    EXPECT_TRUE(h_.Has("DrawText 40 100 12/4 LT \"ERROR : \" MINIMUM \"\""));
    EXPECT_EQ(ReadBytes("BN440F.DAT"), rosterFile);
    EXPECT_EQ(ReadBytes("BN4400.SIZ"), (std::vector<unsigned char>{22, 0, 22, 0, 22, 0, 22, 0}));

    // The manager category and interferes values set here carry into the record that Add writes.
    game.record = WrestlerRecord{};
    game.record.managerCategory = 'T';  // kept by the defaults
    game.record.managerInterferes = 1;
    h_.SetScript(kClickButton);  // EXIT from the editor
    h_.Run(AddWrestler);
    // Slot 1 goes to 23 and record 23 is appended with the default values; records 0..22 are
    // untouched.
    EXPECT_EQ(ReadBytes("BN4400.SIZ"), (std::vector<unsigned char>{22, 0, 23, 0, 22, 0, 22, 0}));
    ExpectedBytes added(246);
    added.Text(0, "DEFAULT NAME").Text(21, "DEFAULT").Int16(32, 1);
    for (std::size_t at : {34, 36, 38, 40, 89, 91}) added.Int16(at, 5);
    added.Text(42, "BOTH").Text(47, "X").Text(68, "X").Text(93, "POWERBOMB").Text(126, "SUPER KICK");
    added.Text(158, "SLEEPER HOLD").Byte(189, 1).Int32(190, 100000).Byte(202, 1).Text(203, "X");
    added.Byte(224, 'T').Byte(225, 1).Text(226, "X").Byte(243, 1).Int16(244, 2);
    const auto afterAdd = ReadBytes("BN440F.DAT");
    EXPECT_EQ(Slice(afterAdd, 23 * 246, 246), added.bytes);
    EXPECT_EQ(Slice(afterAdd, 0, 23 * 246), Slice(rosterFile, 0, 23 * 246));

    // NO at the DELETE prompt for the last record changes nothing.
    h_.SetScript(kClickNo);
    h_.Run(DeleteWrestler);
    EXPECT_TRUE(h_.Has("DrawText 320 225 12/4 CC \"DELETE DEFAULT NAME?\""));
    EXPECT_EQ(ReadBytes("BN440F.DAT"), afterAdd);
    EXPECT_EQ(ReadSizeFile().counts[1], 23);

    // YES lowers the count back to 22 and changes only record 23's length byte.
    h_.SetScript(kClickYes);
    h_.Run(DeleteWrestler);
    EXPECT_EQ(ReadBytes("BN4400.SIZ"), (std::vector<unsigned char>{22, 0, 22, 0, 22, 0, 22, 0}));
    auto deleted = added.bytes;
    deleted[0] = 0;  // only the name's length changes
    EXPECT_EQ(Slice(ReadBytes("BN440F.DAT"), 23 * 246, 246), deleted);
}

TEST_F(FileOptions, AddingToAFullFileIsRefused) {
    RosterSizes sizes = ReadSizeFile();
    // A count of 68 is the largest the size file allows, so Add stops with FULLY BOOKED before
    // touching either file.
    sizes.counts[1] = 68;
    WriteSizeFile(sizes);
    const auto rosterFile = ReadBytes("BN440F.DAT");
    h_.SetScript(kClickButton);
    EXPECT_FALSE(h_.Run(AddWrestler).halted);
    EXPECT_TRUE(h_.Has("\"ERROR : \" FULLY BOOKED \"\""));
    EXPECT_EQ(ReadSizeFile().counts[1], 68);
    EXPECT_EQ(ReadBytes("BN440F.DAT"), rosterFile);
}

TEST_F(FileOptions, ModifyWritesThePickedRecordBack) {
    // A damaged style reads as 1; writing the record back shows which record
    // went through the editor.
    auto file = ReadBytes("BN440F.DAT");
    // Style bytes of records 5 and 6 become 0, which decodes as 1. Only a record that passes
    // through the editor is written back with 1.
    file[5 * 246 + 244] = 0;
    file[6 * 246 + 244] = 0;
    test::WriteBytes("BN440F.DAT", file);
    // A record beyond the regular ones is not accepted; record 5 is.
    h_.SetScript(ClickLine(30) + ClickLine(5) + kClickButton);  // EXIT from the editor
    EXPECT_FALSE(h_.Run(ModifyWrestler).halted);
    EXPECT_TRUE(h_.Has("DrawText 30 422 9/1 LC \"SELECT WRESTLER\""));
    EXPECT_TRUE(h_.Has("DrawText 577 422 9/1 CC \"BACK\""));
    const auto after = ReadBytes("BN440F.DAT");
    EXPECT_EQ(after[5 * 246 + 244], 1);
    EXPECT_EQ(after[6 * 246 + 244], 0);

    // Clicking BACK straight away writes nothing.
    h_.SetScript(kClickButton);
    h_.Run(ModifyWrestler);
    EXPECT_EQ(ReadBytes("BN440F.DAT"), after);
}

TEST_F(FileOptions, NewChampionsEditsTheFileNotTheGame) {
    game.primaryChampion = "IN THE GAME";
    // Belt A at y 70 takes record 3 and belt B at y 150 takes NONE. The tag belt at y 310 takes
    // records 1 and 2, and the final button leaves.
    const std::string script = std::string("click 320 70\n") + ClickLine(3) +  // belt A: record 3
                               "click 320 150\n" + kClickButton +             // belt B: NONE
                               "click 320 310\n" + ClickLine(1) + ClickLine(2) + kClickButton;
    h_.SetScript(script);
    EXPECT_FALSE(h_.Run(NewChampions).halted);
    // Slot 1 of the champions file is WWF's. The game's own holder and slot 0 stay as they were.
    const ChampionsRecord c = ReadChampionsRecord(1);
    EXPECT_EQ(c.primaryChampion, "TEST DUMMY 3");
    EXPECT_EQ(c.secondaryChampion, "VACANT");
    EXPECT_EQ(c.tagChampion1, "TEST DUMMY 1");
    EXPECT_EQ(c.tagChampion2, "TEST DUMMY 2");
    // With no shared team or stable name, the tag team is named from the nicknames, here "1" and
    // "2".
    EXPECT_EQ(c.tagTeamName, "1 & 2");
    EXPECT_EQ(c.tertiaryChampion, "VACANT");
    EXPECT_EQ(game.primaryChampion, "IN THE GAME");
    EXPECT_EQ(ReadChampionsRecord(0).primaryChampion, "VACANT");
    for (const char* line : {"DrawText 320 72 9/1 CC \"WWF WORLD HEAVYWEIGHT CHAMPION\"",
                             "DrawText 320 152 9/1 CC \"WWF INTERCONTINENTAL CHAMPION\"",
                             "DrawText 320 232 9/1 CC \"WWF HARDCORE CHAMPION\"",
                             "DrawText 320 312 9/1 CC \"WWF WORLD TAG TEAM CHAMPIONS\"",
                             "DrawText 320 112 12/4 CC \"TEST DUMMY 3\"", "rect 40 290 600 330 12",
                             "DrawText 30 422 9/1 LC \"SELECT A BELT TO CHANGE\"",
                             "DrawText 30 422 9/1 LC \"SELECT CHAMPION\"", "DrawText 577 422 9/1 CC \"NONE\"",
                             "DrawSmallText 320 375 12/4 CC \"TEST DUMMY 1 AND TEST DUMMY 2\""}) {
        EXPECT_TRUE(h_.Has(line)) << line;
    }
}

TEST_F(FileOptions, TagTeamNameFromTeamStableOrNicknames) {
    // setGroups writes team and stable names into a record.
    auto setGroups = [](int k, const char* team, const char* stable) {
        ReadRecord(k);
        game.record.teamName = team;
        game.record.stableName = stable;
        WriteRecord(k);
    };
    setGroups(1, "THE DUO", "THE GANG");
    setGroups(2, "THE DUO", "THE GANG");
    setGroups(3, "X", "THE GANG");
    setGroups(4, "X", "THE GANG");
    struct Case { int first, second; const char* team; };
    // A shared team beats a shared stable, and a team of X counts as none. With no shared group,
    // the nicknames are joined with " & ". NONE for the second partner joins the first's full name
    // with VACANT. NONE for the first makes the team and the second holder VACANT.
    const Case cases[] = {{1, 2, "THE DUO"}, {3, 4, "THE GANG"}, {1, 3, "THE GANG"}, {5, 6, "5 & 6"},
                          {7, -1, "TEST DUMMY 7 & VACANT"}, {-1, -1, "VACANT"}};
    for (const Case& c : cases) {
        std::string script = "click 320 310\n";
        // NONE for the first partner skips the second pick.
        script += c.first < 0 ? kClickButton : ClickLine(c.first);
        if (c.first >= 0) script += c.second < 0 ? kClickButton : ClickLine(c.second);
        script += kClickButton;
        h_.SetScript(script);
        EXPECT_FALSE(h_.Run(NewChampions).halted);
        const ChampionsRecord r = ReadChampionsRecord(1);
        EXPECT_EQ(r.tagTeamName, c.team) << c.first << "," << c.second;
        if (c.first < 0) {
            EXPECT_EQ(r.tagChampion2, "VACANT");
        }
    }
}

TEST_F(FileOptions, ReconcileAddsANewWrestlerToThePool) {
    // Adds record 23; the reconcile screen then reports it, and the button goes on.
    h_.SetScript(kClickButton);  // EXIT from the editor
    h_.Run(AddWrestler);
    h_.SetScript(kClickButton);
    EXPECT_FALSE(h_.Run(ReconcileRoster).halted);
    // Drawn from the left edge of their position, so they stay on the screen.
    EXPECT_TRUE(h_.Has("DrawText 30 100 9/1 LT \"DEFAULT NAME HAS BEEN ADDED!\""));
    EXPECT_TRUE(h_.Has("DrawText 30 140 12/4 LT \"CHANGES INCORPORATED\""));
    // The new row joins the 23 dummies and the pool is sorted, so DEFAULT NAME comes first.
    EXPECT_EQ(game.poolLast, 23);
    const int p = PoolRowOf("DEFAULT NAME");
    ASSERT_GE(p, 0);
    EXPECT_EQ(game.pool[p].recordNumber, 23);
    EXPECT_LE(game.pool[p].morale, 100);
    EXPECT_EQ(p, 0);  // the pool is sorted by name

    // Nothing more to do the next time.
    h_.ClearTranscript();
    h_.SetScript("");
    // A second run finds nothing to do and does not clear the screen.
    EXPECT_FALSE(h_.Run(ReconcileRoster).halted);
    EXPECT_FALSE(h_.Has("clear"));
    EXPECT_EQ(game.poolLast, 23);
}

TEST_F(FileOptions, ReconcileRemovesADeletedChampionFromTheRoster) {
    h_.SetScript(kClickButton);  // EXIT from the editor
    h_.Run(AddWrestler);
    h_.SetScript(kClickButton);
    h_.Run(ReconcileRoster);
    // DEFAULT NAME and TEST DUMMY 9 are hired and sorted, so DEFAULT NAME is roster row 1.
    Hire(PoolRowOf("DEFAULT NAME"));
    Hire(PoolRowOf("TEST DUMMY 9"));
    ASSERT_EQ(game.rosterEnd, 3);
    SortRoster();
    game.primaryChampion = "DEFAULT NAME";
    game.tagTeamName = "THE TEAM";
    game.tagChampion1 = "TEST DUMMY 9";
    game.tagChampion2 = "DEFAULT NAME";
    game.injuredName = "DEFAULT NAME";

    // YES deletes the last record, 23, which is DEFAULT NAME; the button is left for the reconcile
    // screen.
    h_.SetScript(std::string(kClickYes) + kClickButton);
    h_.Run(DeleteWrestler);
    EXPECT_FALSE(h_.Run(ReconcileRoster).halted);
    EXPECT_TRUE(h_.Has("DrawText 30 100 9/1 LT \"DEFAULT NAME IS DELETED!\""));
    EXPECT_TRUE(h_.Has("DrawText 30 140 12/4 LT \"CHANGES INCORPORATED\""));
    // The deleted holder's belt and the whole tag team are vacated, his injury entry is cleared,
    // and histories get "(VACATED)" entries. A title not involved still shows "RECORDS NOT
    // AVAILABLE".
    EXPECT_EQ(game.primaryChampion, "VACANT");
    EXPECT_EQ(game.tagTeamName, "VACANT");
    EXPECT_EQ(game.tagChampion1, "VACANT");
    EXPECT_EQ(game.tagChampion2, "VACANT");
    EXPECT_EQ(game.injuredName, "");
    EXPECT_EQ(game.rosterEnd, 2);
    EXPECT_EQ(game.roster[1].name, "TEST DUMMY 9");
    EXPECT_EQ(game.roster[2].name, " ");
    // 24 pool rows less the two hired leave rows 0..21.
    EXPECT_EQ(game.poolLast, 21);
    EXPECT_EQ(ReadTitleRecord(kPrimaryHistory).entries[0], "DEFAULT NAME (VACATED)");
    EXPECT_EQ(ReadTitleRecord(kTagTeamHistory).entries[0], "THE TEAM (VACATED)");
    EXPECT_EQ(ReadTitleRecord(kSecondaryHistory).entries[0], "RECORDS NOT AVAILABLE");
}

TEST_F(FileOptions, ReconcileRemovesADeletedPoolWrestlerOnce) {
    h_.SetScript(kClickButton);  // EXIT from the editor
    h_.Run(AddWrestler);
    // The first button goes to the reconcile, YES to the delete, and the last button to the second
    // reconcile.
    h_.SetScript(std::string(kClickButton) + kClickYes + kClickButton);
    h_.Run(ReconcileRoster);
    // The wins show that the freed row is cleared, not just renamed.
    game.pool[PoolRowOf("DEFAULT NAME")].singlesWins = 9;
    h_.Run(DeleteWrestler);
    EXPECT_FALSE(h_.Run(ReconcileRoster).halted);
    EXPECT_TRUE(h_.Has("DEFAULT NAME IS DELETED!"));
    // poolLast falls from 23 to 22, leaving row 23 blank.
    EXPECT_EQ(game.poolLast, 22);
    EXPECT_EQ(PoolRowOf("DEFAULT NAME"), -1);
    for (int p = 0; p <= 22; ++p) EXPECT_FALSE(game.pool[p].name.Blank()) << p;
    EXPECT_EQ(game.pool[23].name, " ");
    EXPECT_EQ(game.pool[23].singlesWins, 0);

    // The emptied row is not taken for another deletion later.
    h_.ClearTranscript();
    h_.SetScript("");
    // The blank row 23 is not counted as another deletion, so a second run reports nothing.
    EXPECT_FALSE(h_.Run(ReconcileRoster).halted);
    EXPECT_FALSE(h_.Has("IS DELETED!"));
    EXPECT_EQ(game.poolLast, 22);
}

TEST_F(FileOptions, ReconcileAsksAboutRenamedWrestlers) {
    // TEST DUMMY 5 goes to the roster while TEST DUMMY 8 stays in the pool. Both records are then
    // renamed and given 3 primary titles.
    Hire(PoolRowOf("TEST DUMMY 5"));
    game.roster[1].singlesWins = 4;
    game.roster[1].yearPoints = 12;
    game.roster[1].push = 2;
    game.primaryChampion = "TEST DUMMY 5";
    game.tagTeamName = "PAIR";
    game.tagChampion1 = "TEST DUMMY 5";
    game.tagChampion2 = "TEST DUMMY 6";
    game.injuredName = "TEST DUMMY 8";
    const int otherRow = PoolRowOf("TEST DUMMY 8");
    const RosterEntry otherBefore = game.pool[otherRow];
    for (const auto& [k, name] : {std::pair{5, "NEW FACE"}, std::pair{8, "OTHER GUY"}}) {
        ReadRecord(k);
        game.record.name = name;
        game.record.primaryTitles = 3;
        WriteRecord(k);
    }

    // YES for the roster wrestler, NO for the pool wrestler.
    h_.SetScript("click 263 142\nclick 377 142\n");
    EXPECT_FALSE(h_.Run(ReconcileRoster).halted);
    EXPECT_TRUE(h_.Has("DrawSmallText 320 95 12/4 CC \"TEST DUMMY 5 IS NOW NEW FACE! RESET CHARACTER?\""));
    EXPECT_TRUE(h_.Has("DrawSmallText 30 220 9/1 LT \"SELECTING YES WILL COMPLETELY RESET THE CHARACTER TO\""));
    EXPECT_TRUE(h_.Has("DrawText 263 142 9/1 CC \"YES\""));

    const RosterEntry& renamed = game.roster[1];
    // YES zeroes wins, year points and push but takes primaryTitles from the record. The primary
    // belt follows the new name, while the tag team and its second holder are vacated with a
    // "(VACATED)" history entry.
    EXPECT_EQ(renamed.name, "NEW FACE");
    EXPECT_EQ(renamed.singlesWins, 0);
    EXPECT_EQ(renamed.yearPoints, 0);
    EXPECT_EQ(renamed.push, 0);
    EXPECT_EQ(renamed.primaryTitles, 3);
    EXPECT_EQ(game.primaryChampion, "NEW FACE");
    EXPECT_EQ(game.tagTeamName, "VACANT");
    EXPECT_EQ(game.tagChampion2, "VACANT");
    EXPECT_EQ(ReadTitleRecord(kTagTeamHistory).entries[0], "PAIR (VACATED)");

    const int p = PoolRowOf("OTHER GUY");
    ASSERT_GE(p, 0);
    // NO keeps the morale, but yearPoints becomes -100 and primaryTitles 0 instead of the record's
    // 3. The injury name follows the rename.
    EXPECT_EQ(game.pool[p].morale, otherBefore.morale);
    EXPECT_EQ(game.pool[p].yearPoints, -100);
    EXPECT_EQ(game.pool[p].primaryTitles, 0);
    EXPECT_EQ(game.injuredName, "OTHER GUY");
    // Hiring one of the 23 dummies leaves pool rows 0..21.
    EXPECT_EQ(game.poolLast, 21);
}

}  // namespace
}  // namespace bn
