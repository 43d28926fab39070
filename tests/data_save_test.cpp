// Save slots: the slot list, saving and loading a game with its histories.
#include <sys/stat.h>

#include "data_test_util.h"
#include "kill_util.h"

namespace bn {
namespace {

using test::Folder;
using test::FolderNow;
using test::Headless;
using test::ReadBytes;
using test::Slice;
using test::TempDir;

constexpr const char* kClickSlot2 = "click 400 100\n";

// A FED game some way into its second year, with results, title changes and
// the books of its money.
void PlayedGame() {
    test::NewGame("FED");
    game.month = 3.0;
    game.yearIndex = 1;
    game.money = 1000000;
    ResetLedger();
    AddToMoney(-500000, MoneyCause::SigningFees);
    game.month = 3.25;
    game.eventKind = 1;
    game.eventName = "DEMOLISHER 2001";
    game.cardRatingWord = "GOOD";
    CloseLedgerEvent();
    AddToMoney(-501234, MoneyCause::Advertising);
    AppendResultYear('E', 1);
    WriteEventResult(3.0, 1, 2, 4, "GOOD", "DEMOLISHER 2001", {"A WINS", "B WINS", "", "", "", ""});
    PushFormerChampion("TEST DUMMY 9", kPrimaryHistory);
    game.points = 321;
    game.roster[1] = game.pool[4];
    game.roster[1].contractMonths = 30;
    game.rosterEnd = 2;
    game.primaryChampion = "TEST DUMMY 4";
    game.bestPpv = {"DEMOLISHER 2001", 2.5, "MARCH 2001"};
}

// Slot 1 with a new ECW game and books of its own.
Bytes SaveAnotherGameInSlot1() {
    test::NewGame("ECW");
    AddToMoney(99999999 - game.money, MoneyCause::Cheats);
    SaveSlotWithHistories(0);
    return EncodeLedger(Ledger());
}

TEST(SaveAndLoad, RoundTripGivesBackTheStateAndTheWorkingHistories) {
    TempDir dir;
    Headless h(kClickSlot2);
    test::MakeDataFiles();
    const Bytes otherBooks = SaveAnotherGameInSlot1();
    PlayedGame();
    const SaveBytes saved = EncodeSaveRecord(game);
    const Bytes books = EncodeLedger(Ledger());
    const auto his = ReadBytes("TEMPO.HIS");
    const auto bhi = ReadBytes("TEMPO.BHI");
    const auto slotsBefore = ReadBytes("BN4400.SAV");

    ASSERT_FALSE(h.Run(SaveGame).halted);
    const auto slots = ReadBytes("BN4400.SAV");
    ASSERT_EQ(slots.size(), 4u * 8903u);
    EXPECT_EQ(Slice(slots, 8903, 8903), test::Piece(saved.begin(), saved.end()));
    EXPECT_EQ(Slice(slots, 0, 8903), Slice(slotsBefore, 0, 8903));
    EXPECT_EQ(Slice(slots, 2 * 8903, 2 * 8903), Slice(slotsBefore, 2 * 8903, 2 * 8903));
    EXPECT_EQ(ReadBytes("GAMEB.HIS"), his);
    EXPECT_EQ(ReadBytes("GAMEB.BHI"), bhi);
    EXPECT_EQ(ReadBytes("GAMEB.LED"), test::Piece(books.begin(), books.end()));
    EXPECT_EQ(ReadBytes("GAMEA.LED"), test::Piece(otherBooks.begin(), otherBooks.end()));
    EXPECT_FALSE(std::filesystem::exists("GAMEC.LED"));

    // Another game replaces everything; loading slot 2 brings the saved one back.
    test::NewGame("WWF");
    game.currentVenue = 7;
    const auto rosterFile = ReadBytes("BN440E.DAT");
    h.SetScript(kClickSlot2);
    ASSERT_FALSE(h.Run(LoadGame).halted);
    EXPECT_EQ(EncodeSaveRecord(game), saved);
    EXPECT_EQ(game.calendarYear, 2001);
    EXPECT_EQ(game.rosterFileName, "BN440E.DAT");
    EXPECT_EQ(game.currentVenue, 7);  // not part of a save
    EXPECT_EQ(game.month, 3.25);
    EXPECT_EQ(game.bestPpv.value, 2.5);
    EXPECT_EQ(ReadBytes("TEMPO.HIS"), his);
    EXPECT_EQ(ReadBytes("TEMPO.BHI"), bhi);
    EXPECT_EQ(ReadBytes("BN440E.DAT"), rosterFile);
    EXPECT_TRUE(h.Has("DrawText 320 55 12/4 CC \"LOAD GAME\""));
    // The slot's books came back with it, its last event and all; slot 1 keeps its own.
    EXPECT_EQ(EncodeLedger(Ledger()), books);
    ASSERT_EQ(YearEvents(Ledger()).size(), 1u);
    EXPECT_EQ(Ledger().events[0].name, "DEMOLISHER 2001");
    EXPECT_EQ(SumOf(Ledger().open, MoneyCause::Advertising), -501234);
    LoadSlot(0);
    EXPECT_EQ(EncodeLedger(Ledger()), otherBooks);
    EXPECT_EQ(game.money, 99999999);
}

// A slot without books of its own (saved before there were any, or whose
// ledger file is not its own or is damaged) loads with no error and empty
// books from its money.
TEST(SaveAndLoad, ASlotWithoutItsOwnLedgerLoadsWithEmptyBooks) {
    struct Case {
        const char* what;
        std::function<void()> damage;
    };
    const Case cases[] = {
        {"no ledger file", [] { std::filesystem::remove("GAMEB.LED"); }},
        {"slot 1's ledger", [] { std::filesystem::copy_file("GAMEA.LED", "GAMEB.LED", std::filesystem::copy_options::overwrite_existing); }},
        {"a ledger cut short", [] { std::filesystem::resize_file("GAMEB.LED", kLedgerFileSize - 1); }},
        {"books that do not add up", [] {
             auto bytes = ReadBytes("GAMEB.LED");
             bytes[13] ^= 1;  // the open period's first sum
             test::WriteBytes("GAMEB.LED", bytes);
         }},
    };
    for (const Case& c : cases) {
        TempDir dir;
        Headless h(kClickSlot2);
        test::MakeDataFiles();
        SaveAnotherGameInSlot1();
        PlayedGame();
        ASSERT_FALSE(h.Run(SaveGame).halted);
        const SaveBytes saved = EncodeSaveRecord(game);
        c.damage();
        test::NewGame("WWF");
        h.SetScript(kClickSlot2);
        ASSERT_FALSE(h.Run(LoadGame).halted) << c.what;
        EXPECT_EQ(EncodeSaveRecord(game), saved) << c.what;
        EXPECT_EQ(YearEvents(Ledger()).size(), 0u) << c.what;
        EXPECT_EQ(LastEvent(Ledger()), nullptr) << c.what;
        EXPECT_EQ(Ledger().opening, game.money) << c.what;
        EXPECT_EQ(Ledger().yearIndex, 1) << c.what;
        EXPECT_EQ(Ledger().openQuarter, 13) << c.what;
        EXPECT_EQ(YearSoFar(Ledger()), MoneySums{}) << c.what;
    }
}

// The three files of a slot as they stand: its record, its result history
// and its title history.
struct SlotFiles {
    test::Piece record, results, titles, ledger;
    bool operator==(const SlotFiles&) const = default;
};
SlotFiles SlotNow(int slot) {
    const char letter = static_cast<char>('A' + slot);
    return {Slice(ReadBytes("BN4400.SAV"), slot * 8903u, 8903), ReadBytes(ResultHistoryFile(letter)),
            ReadBytes(TitleHistoryFile(letter)), ReadBytes(SlotLedgerFile(slot))};
}

// A save killed after every step that changes the folder, and then the next
// start's completion of it killed after every one of its own steps: each slot
// (its record, histories and ledger) is wholly as it was or wholly as saved,
// and nothing of the save is left.
TEST(SaveAndLoad, ASaveKilledAtAnyStepLeavesEverySlotWhollyOldOrWhollyNew) {
    TempDir dir;
    Headless h(kClickSlot2);
    test::MakeDataFiles();
    PlayedGame();
    ASSERT_FALSE(h.Run(SaveGame).halted);
    // A later state that differs in the record, in both histories and in the books.
    AddToMoney(777 - game.money, MoneyCause::Cheats);
    WriteEventResult(3.5, 1, 1, 1, "POOR", "TV", {"C WINS", "", "", "", "", ""});
    AppendResultYear('E', 2);
    PushFormerChampion("TEST DUMMY 4", kTagTeamHistory);
    const Folder before = FolderNow();
    SlotFiles old[4];
    for (int s = 0; s < 4; ++s) old[s] = SlotNow(s);
    h.SetScript(kClickSlot2);
    ASSERT_FALSE(h.Run(SaveGame).halted);
    const SlotFiles saved = SlotNow(1);
    ASSERT_NE(saved.record, old[1].record);
    ASSERT_NE(saved.results, old[1].results);
    ASSERT_NE(saved.titles, old[1].titles);
    ASSERT_NE(saved.ledger, old[1].ledger);

    auto save = [&] {
        h.SetScript(kClickSlot2);
        return h.Run(SaveGame).halted ? 3 : 0;
    };
    auto finish = [&] { return h.Run(FinishInterruptedSave).halted ? 3 : 0; };
    int mixed = 0, cameOld = 0, cameNew = 0;
    const int kills = test::KillAtEveryStep(before, save, finish, [&](int step, int again) {
        for (int s = 0; s < 4; ++s) {
            const SlotFiles now = SlotNow(s);
            if (now == old[s]) {
                if (s == 1) ++cameOld;
            } else if (s == 1 && now == saved) {
                ++cameNew;
            } else {
                ++mixed;
                ADD_FAILURE() << "slot " << s + 1 << " mixed after a kill at save step " << step
                              << " and completion step " << again;
            }
        }
        for (const auto& [name, bytes] : FolderNow()) {
            EXPECT_FALSE(name.ends_with(".NEW") || name == kJournalFileName) << name << " left behind";
        }
    });
    std::cout << "[ KILLS    ] " << kills << " kills, " << mixed << " mixed slots (" << cameOld << " old, "
              << cameNew << " new)\n";
    EXPECT_EQ(mixed, 0);
    // Kills before the journal was in place and kills after it both happened.
    EXPECT_GT(cameOld, 0);
    EXPECT_GT(cameNew, 0);
}

// A save into a slot one of whose four files the player made read-only
// stops with the run-time error 5 naming that file, and no file of the folder
// has changed: the slot is not half saved.
TEST(SaveAndLoad, ASaveIntoASlotWithAReadOnlyFileChangesNothing) {
    for (const char* file : {"BN4400.SAV", "GAMEB.HIS", "GAMEB.BHI", "GAMEB.LED"}) {
        SCOPED_TRACE(file);
        TempDir dir;
        Headless h(kClickSlot2);
        test::MakeDataFiles();
        PlayedGame();
        if (!std::filesystem::exists(file)) test::WriteBytes(file, {});
        ASSERT_EQ(::chmod(file, 0444), 0);
        const Folder before = FolderNow();
        const auto r = h.Run(SaveGame);
        EXPECT_TRUE(r.halted);
        EXPECT_EQ(r.exitCode, 5);
        EXPECT_TRUE(h.Has("RUNTIME ERROR 5: FILE ACCESS DENIED - " + std::string(file)));
        EXPECT_EQ(FolderNow(), before);
    }
}

TEST(SaveAndLoad, AnEmptySlotComesBackByteForByte) {
    // The start-up state saved into the empty slots (no venue drawn yet) must
    // survive a load and a save unchanged.
    TempDir dir;
    Headless h;
    test::MakeDataFiles();
    const auto empty = Slice(ReadBytes("BN4400.SAV"), 0, 8903);
    test::NewGame("ECW");
    LoadSlot(0);
    SaveSlot(1);
    EXPECT_EQ(Slice(ReadBytes("BN4400.SAV"), 8903, 8903), empty);
    EXPECT_EQ(game.unavailableVenues[1], 0);
}

TEST(SaveAndLoad, LongTvShowNamesComeBackCutToFifteen) {
    TempDir dir;
    Headless h;
    test::MakeDataFiles();
    test::NewGame("WCW");
    game.tvShow1 = "ABCDEFGHIJKLMNOPQRST";
    game.tvShow2 = "SHORT";
    SaveSlot(0);
    game.tvShow1 = "OTHER";
    LoadSlot(0);
    EXPECT_EQ(game.tvShow1, "ABCDEFGHIJKLMNO");
    EXPECT_EQ(game.tvShow2, "SHORT");
}

TEST(SlotList, ShowsEachSlotsInitialsMonthAndYear) {
    TempDir dir;
    Headless h("click 577 420\n");
    test::MakeDataFiles();
    PlayedGame();
    SaveSlot(2);
    game.messageLine = "LOAD GAME";
    const SaveBytes before = EncodeSaveRecord(game);
    ASSERT_FALSE(h.Run(SlotList).halted);
    EXPECT_EQ(game.menuChoice, 'E');
    EXPECT_EQ(SlotNumber(), 4);
    EXPECT_EQ(EncodeSaveRecord(game), before);
    for (const char* line : {
             "DrawText 320 55 12/4 CC \"LOAD GAME\"",
             "DrawText 50 95 9/1 LT \"SLOT 1\"", "DrawText 360 95 9/1 LT \"SLOT 2\"",
             "DrawText 50 245 9/1 LT \"SLOT 3\"", "DrawText 360 245 9/1 LT \"SLOT 4\"",
             "rect 340 230 610 270 12",
             // Slot 3 holds the fantasy promotion under its initials.
             "DrawSmallText 40 290 12/4 LT \"PROMOTION :\"", "DrawSmallText 150 290 9/1 LT \"TCW\"",
             "DrawSmallText 40 310 12/4 LT \"MONTH     :\"", "DrawSmallText 150 310 9/1 LT \"MARCH \"",
             "DrawSmallText 40 330 12/4 LT \"YEAR      :\"", "DrawSmallText 150 330 9/1 LT \"2001\"",
             // Empty slots show "-".
             "DrawSmallText 460 140 9/1 LT \"NON\"", "DrawSmallText 460 160 9/1 LT \"-\"",
             "DrawSmallText 460 180 9/1 LT \"-\"",
             "DrawText 577 422 9/1 CC \"BACK\"", "wait pointer"}) {
        EXPECT_TRUE(h.Has(line)) << line;
    }
}

TEST(SlotList, SlotBoxesGiveTheirLettersAndAShortFileStops) {
    TempDir dir;
    Headless h("click 100 100\nclick 400 250\n");
    test::MakeDataFiles();
    h.Run(SlotList);
    EXPECT_EQ(SlotNumber(), 0);
    h.Run(SlotList);
    EXPECT_EQ(SlotNumber(), 3);

    auto file = ReadBytes("BN4400.SAV");
    file.resize(3 * 8903);
    test::WriteBytes("BN4400.SAV", file);
    h.SetScript("click 100 100\n");
    const auto r = h.Run(SlotList);
    EXPECT_TRUE(r.halted);
    EXPECT_EQ(r.exitCode, 100);
}

}  // namespace
}  // namespace bn
