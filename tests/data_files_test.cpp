// The file layer: run-time errors and whole-file replacement.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <thread>

#include "checks/invariants.h"
#include "data/roster_csv.h"
#include "data_test_util.h"

namespace bn {
namespace {

using test::Headless;
using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

TEST(FileErrors, MissingShortAndFarOutGiveTheirRunTimeErrors) {
    TempDir dir;
    Headless h;
    WriteBytes("TEN.DAT", std::vector<unsigned char>(25, 7));  // two whole records of 10 and a half
    std::uint8_t buffer[10];
    struct Case { const char* what; std::function<void()> run; int code; };
    const Case cases[] = {
        {"missing", [&] { ReadRecordAt("NONE.DAT", 0, buffer, 10); }, 2},
        {"half record", [&] { ReadRecordAt("TEN.DAT", 2, buffer, 10); }, 100},
        {"negative", [&] { ReadRecordAt("TEN.DAT", -1, buffer, 10); }, 100},
        {"write far out", [&] { WriteRecordAt("TEN.DAT", 4, buffer, 10); }, 100},
        {"write missing", [&] { WriteRecordAt("NONE.DAT", 0, buffer, 10); }, 2},
        {"folder", [&] { ReadWholeFile("."); }, 5},
    };
    for (const Case& c : cases) {
        const auto r = h.Run(c.run);
        EXPECT_TRUE(r.halted) << c.what;
        EXPECT_EQ(r.exitCode, c.code) << c.what;
    }
    EXPECT_TRUE(h.Has("halt 100"));
    // Nothing was changed by the failed writes.
    EXPECT_EQ(ReadBytes("TEN.DAT"), std::vector<unsigned char>(25, 7));
    EXPECT_FALSE(FileExists("NONE.DAT"));
}

TEST(FileWrites, RecordsArePatchedOrAppendedThroughAWholeNewFile) {
    TempDir dir;
    Headless h;
    WriteBytes("R.DAT", {1, 1, 2, 2});
    const std::uint8_t two[2] = {9, 8};
    WriteRecordAt("R.DAT", 1, two, 2);
    EXPECT_EQ(ReadBytes("R.DAT"), (std::vector<unsigned char>{1, 1, 9, 8}));
    WriteRecordAt("R.DAT", 2, two, 2);  // just after the last record
    EXPECT_EQ(ReadBytes("R.DAT"), (std::vector<unsigned char>{1, 1, 9, 8, 9, 8}));
    EXPECT_EQ(CountRecords("R.DAT", 4), 1);
    EXPECT_FALSE(std::filesystem::exists(TemporaryNameFor("R.DAT")));
}

TEST(FileWrites, AFailedWriteLeavesTheOldFileWhole) {
    TempDir dir;
    Headless h;
    WriteBytes("KEEP.DAT", {1, 2, 3});
    // The temporary file cannot be made: the replacement must stop before the
    // old content is touched.
    std::filesystem::create_directory(TemporaryNameFor("KEEP.DAT"));
    const auto r = h.Run([] { ReplaceFile("KEEP.DAT", {4, 5, 6, 7}); });
    EXPECT_TRUE(r.halted);
    EXPECT_EQ(r.exitCode, 5);
    EXPECT_EQ(ReadBytes("KEEP.DAT"), (std::vector<unsigned char>{1, 2, 3}));
}

// What a start finds of a stopped replacement of two files: a whole journal
// is carried out; a torn one, or new files without a journal, are removed and
// the old files stay.
TEST(FileWrites, AStartFinishesAWholeJournalAndDropsEverythingElse) {
    struct Case { const char* what; std::string journal; bool done; };
    const Case cases[] = {
        {"whole journal", "REPLACE\nA.DAT\nB.DAT\nEND\n", true},
        {"torn journal", "REPLACE\nA.DAT\nB.D", false},
        {"no journal", "", false},
        // A NUL ends a name where the system reads it: "A.DAT\0" + ".NEW"
        // would name A.DAT itself, and its removal as a leftover would delete it.
        {"name with a NUL", std::string("REPLACE\nA.DAT\0\nB.DAT\nEND\n", 25), false},
        {"name with a control character", "REPLACE\nA.DAT\r\nB.DAT\nEND\n", false},
    };
    for (const Case& c : cases) {
        TempDir dir;
        Headless h;
        WriteBytes("A.DAT", {1});
        WriteBytes("B.DAT", {2});
        // One new file already in its place, the other still beside it.
        WriteBytes("B.DAT.NEW", {4});
        if (c.done) WriteBytes("A.DAT", {3});
        else WriteBytes("A.DAT.NEW", {3});
        if (!c.journal.empty()) WriteBytes("BN4400.JNL", {c.journal.begin(), c.journal.end()});
        ASSERT_FALSE(h.Run([] { FinishReplacements({"A.DAT", "B.DAT"}); }).halted) << c.what;
        EXPECT_EQ(ReadBytes("A.DAT"), std::vector<unsigned char>{static_cast<unsigned char>(c.done ? 3 : 1)}) << c.what;
        EXPECT_EQ(ReadBytes("B.DAT"), std::vector<unsigned char>{static_cast<unsigned char>(c.done ? 4 : 2)}) << c.what;
        for (const char* gone : {"A.DAT.NEW", "B.DAT.NEW", "BN4400.JNL"}) {
            EXPECT_FALSE(FileExists(gone)) << c.what << ": " << gone;
        }
    }
}

// The names in the folder with their contents.
using Folder = std::map<std::string, std::vector<unsigned char>>;
Folder FolderNow() {
    Folder f;
    for (const auto& e : std::filesystem::directory_iterator(".")) {
        const std::string name = e.path().filename().string();
        f[name] = e.is_regular_file() ? ReadBytes(name) : std::vector<unsigned char>{};
    }
    return f;
}
void PutFolder(const Folder& f) {
    for (const auto& e : std::filesystem::directory_iterator(".")) std::filesystem::remove_all(e.path());
    for (const auto& [name, bytes] : f) WriteBytes(name, bytes);
}

// A read-only file, as the player protects it: a replacement of it, alone or
// among others, stops with the run-time error 5 naming it before anything is
// written. The test runs as root in CI, for whom the system grants every
// write: a file with no write permission bit is read-only for root as well.
TEST(FileWrites, AReadOnlyFileIsNeverReplaced) {
    const std::uint8_t two[2] = {9, 9};
    struct Case { const char* what; std::function<void()> write; };
    const Case cases[] = {
        {"whole file", [] { ReplaceFile("RO.DAT", {5, 5}); }},
        {"record", [&] { WriteRecordAt("RO.DAT", 0, two, 2); }},
        {"together, last", [] { ReplaceFilesTogether({{"OK.DAT", {7}}, {"RO.DAT", {7}}}); }},
        {"together, first", [] { ReplaceFilesTogether({{"RO.DAT", {7}}, {"OK.DAT", {7}}}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        Headless h;
        WriteBytes("RO.DAT", {1, 2, 3, 4});
        WriteBytes("OK.DAT", {1});
        ASSERT_EQ(::chmod("RO.DAT", 0444), 0);
        const Folder before = FolderNow();
        const auto r = h.Run(c.write);
        EXPECT_TRUE(r.halted);
        EXPECT_EQ(r.exitCode, 5);
        EXPECT_TRUE(h.Has("RUNTIME ERROR 5: FILE ACCESS DENIED - RO.DAT"));
        EXPECT_EQ(FolderNow(), before);  // nothing written, nothing left beside
    }
    // The same file once writable is replaced as usual.
    TempDir dir;
    Headless h;
    WriteBytes("RO.DAT", {1});
    ASSERT_EQ(::chmod("RO.DAT", 0200), 0);
    ASSERT_FALSE(h.Run([] { ReplaceFile("RO.DAT", {5}); }).halted);
    EXPECT_EQ(ReadBytes("RO.DAT"), std::vector<unsigned char>{5});
}

// Runs fn in a child process: its exit code (a halt's code, 0 when fn returns),
// or nullopt when it was still running after the limit and had to be killed.
// The limit only catches a hang; it is no measure of speed. The child's stderr
// goes to "child.err".
std::optional<int> ExitCodeOrHang(const std::function<void()>& fn) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int err = ::open("child.err", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (err >= 0) ::dup2(err, STDERR_FILENO);
        try {
            fn();
        } catch (const Halt& halt) {
            ::_exit(halt.code);
        }
        ::_exit(0);
    }
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    int status = 0;
    while (::waitpid(pid, &status, WNOHANG) != pid) {
        if (std::chrono::steady_clock::now() > end) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return WIFEXITED(status) ? std::optional<int>(WEXITSTATUS(status)) : std::optional<int>(-1);
}

// A FIFO, a folder or a device where a data file belongs: every read and write
// of it stops with the run-time error 5 naming it, instead of blocking in the
// open (a FIFO's open waits for the other end) or replacing what is there.
// The start-up check still finds it present.
TEST(FileErrors, AFifoAFolderOrADeviceInPlaceOfADataFileIsRefused) {
    struct Kind { const char* what; std::function<void()> make; };
    const Kind kinds[] = {
        {"fifo", [] { ASSERT_EQ(::mkfifo("X.DAT", 0644), 0); }},
        {"folder", [] { std::filesystem::create_directory("X.DAT"); }},
        {"device", [] { std::filesystem::create_symlink("/dev/null", "X.DAT"); }},
    };
    std::uint8_t buffer[2] = {3, 3};
    struct Operation { const char* what; std::function<void()> run; };
    const Operation operations[] = {
        {"read whole", [] { ReadWholeFile("X.DAT"); }},
        {"read record", [&] { ReadRecordAt("X.DAT", 0, buffer, 2); }},
        {"count records", [] { CountRecords("X.DAT", 2); }},
        {"write record", [&] { WriteRecordAt("X.DAT", 0, buffer, 2); }},
        {"replace", [] { ReplaceFile("X.DAT", {1, 2}); }},
        {"replace together", [] { ReplaceFilesTogether({{"OK.DAT", {2}}, {"X.DAT", {1, 2}}}); }},
    };
    for (const Kind& k : kinds) {
        for (const Operation& o : operations) {
            SCOPED_TRACE(std::string(k.what) + ": " + o.what);
            TempDir dir;
            Headless h;
            WriteBytes("OK.DAT", {1});
            k.make();
            const std::optional<int> code = ExitCodeOrHang(o.run);
            ASSERT_TRUE(code.has_value()) << "hangs";
            EXPECT_EQ(*code, 5);
            std::ifstream err("child.err");
            const std::string line((std::istreambuf_iterator<char>(err)), std::istreambuf_iterator<char>());
            EXPECT_EQ(line, "RUNTIME ERROR 5: FILE ACCESS DENIED - X.DAT\n");
            EXPECT_TRUE(FileExists("X.DAT"));
            EXPECT_FALSE(std::filesystem::is_regular_file("X.DAT"));
            EXPECT_EQ(ReadBytes("OK.DAT"), std::vector<unsigned char>{1});
            for (const char* gone : {"OK.DAT.NEW", "X.DAT.NEW", "BN4400.JNL"}) EXPECT_FALSE(FileExists(gone)) << gone;
        }
    }
}

// The start finds the temporary file of every data file's stopped write and
// removes it; files of other names are not the game's to remove.
TEST(FileWrites, AStartRemovesTheLeftoversOfStoppedWritesOfEveryDataFile) {
    TempDir dir;
    Headless h;
    test::MakeDataFiles();
    const Folder data = FolderNow();
    const std::vector<std::string> games = {
        "BN4400.DAT", "BN440F.DAT", "BN440W.DAT", "BN440E.DAT", "BN4400.SIZ", "BN4400.CHA", "HIGHSCOR.DAT",
        "BN4400.SAV", "GAMEA.HIS",  "GAMEB.HIS",  "GAMEC.HIS",  "GAMED.HIS",  "GAMEA.BHI",  "GAMEB.BHI",
        "GAMEC.BHI",  "GAMED.BHI",  "TEMPO.HIS",  "TEMPO.BHI",  "BN4400.JNL"};
    const std::vector<std::string> others = {"NOTES.TXT.NEW", "bn4400.siz.new", "BN4400.SIZ.new", "BN4400.SIZ.OLD",
                                             "BN4400.SIZ.NEW.NEW", "GAMEE.HIS.NEW", "BN4400.SAV.NEW2"};
    for (const std::string& name : games) WriteBytes(TemporaryNameFor(name), {9});
    for (const std::string& name : others) WriteBytes(name, {8});
    ASSERT_FALSE(h.Run(FinishInterruptedSave).halted);
    for (const std::string& name : games) EXPECT_FALSE(FileExists(TemporaryNameFor(name))) << name;
    Folder expected = data;
    for (const std::string& name : others) expected[name] = {8};
    EXPECT_EQ(FolderNow(), expected);
}

// Whatever size a data file had (a damaged or hand-made file), every write of
// the game leaves it at the exact size of its format, with the same bytes as
// the same write into a file of the right size; reading from it works as
// before.
TEST(FileWrites, EveryDataFileIsWrittenAtItsExactSizeWhateverItHeld) {
    TempDir dir;
    Headless h;
    test::MakeDataFiles();
    test::NewGame("WWF");
    const Folder base = FolderNow();
    const std::array<std::string, 6> lines = {"A", "B", "", "", "", ""};
    struct Case {
        const char* what;
        const char* file;
        std::size_t record;
        std::size_t exact;
        std::function<void()> write;
    };
    const std::size_t year = 48u * 2054u;
    const Case cases[] = {
        {"save slot", "BN4400.SAV", 8903, 4u * 8903u, [] { SaveSlot(2); }},
        {"saved slot's record", "BN4400.SAV", 8903, 4u * 8903u, [] { SaveSlotWithHistories(1); }},
        {"saved slot's title history", "GAMEB.BHI", 2560, 4u * 2560u, [] { SaveSlotWithHistories(1); }},
        {"loaded title history", "TEMPO.BHI", 2560, 4u * 2560u, [] { LoadHistories(3); }},
        {"former champion", "TEMPO.BHI", 2560, 4u * 2560u, [] { PushFormerChampion("X", kTagTeamHistory); }},
        {"event result", "TEMPO.HIS", 2054, year, [&] { WriteEventResult(2.25, 0, 1, 2, "GOOD", "TV", lines); }},
        {"new year", "TEMPO.HIS", 2054, 2 * year, [] { AppendResultYear('E', 1); }},
        {"size file", "BN4400.SIZ", 8, 8, [] { WriteSizeFile(ReadSizeFile()); }},
        {"roster record", "BN440F.DAT", 246, 79u * 246u, [] {
             ReadRecord(5);
             game.record.brawling = 9;
             WriteRecord(5);
         }},
        {"champions record", "BN4400.CHA", 130, 520, [] { WriteChampionsRecord(3, VacantChampions()); }},
        {"champions import", "BN4400.CHA", 130, 520, [] { ASSERT_FALSE(ImportChampionsCsv(ExportChampionsCsv())); }},
        {"high scores", "HIGHSCOR.DAT", 30, 300, [] { InsertHighScore("NEW", 640); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PutFolder(base);
        ASSERT_FALSE(h.Run(c.write).halted);
        const auto right = ReadBytes(c.file);
        ASSERT_EQ(right.size(), c.exact);
        // One byte too many; a record and a part of one too many (for a
        // result history: a part-year).
        for (std::size_t extra : {std::size_t{1}, c.record + 7}) {
            PutFolder(base);
            auto long_ = ReadBytes(c.file);
            long_.resize(long_.size() + extra, 0x5A);
            WriteBytes(c.file, long_);
            ASSERT_FALSE(h.Run(c.write).halted) << extra;
            EXPECT_EQ(ReadBytes(c.file), right) << extra;
        }
    }
    // The example of a save file one byte too long: loading and listing its
    // slots work as before, and a save writes it back at four slots.
    PutFolder(base);
    auto save = ReadBytes("BN4400.SAV");
    save.push_back(0);
    WriteBytes("BN4400.SAV", save);
    ASSERT_EQ(ReadBytes("BN4400.SAV").size(), 35613u);
    h.SetScript("click 577 420\n");
    EXPECT_FALSE(h.Run([] { LoadSlot(3); SlotList(); }).halted);
    ASSERT_FALSE(h.Run([] { SaveSlotWithHistories(0); }).halted);
    EXPECT_EQ(ReadBytes("BN4400.SAV").size(), 35612u);
    EXPECT_TRUE(CheckFileSizes(game).empty());
}

TEST(FileExists, MatchesTheExactNameOnly) {
    TempDir dir;
    WriteBytes("BN4400.SIZ", {});
    EXPECT_TRUE(FileExists("BN4400.SIZ"));
    EXPECT_FALSE(FileExists("bn4400.siz"));
    EXPECT_FALSE(FileExists(""));
}

}  // namespace
}  // namespace bn
