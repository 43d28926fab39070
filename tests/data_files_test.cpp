// The file layer: run-time errors and whole-file replacement.
#include <filesystem>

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

TEST(FileExists, MatchesTheExactNameOnly) {
    TempDir dir;
    WriteBytes("BN4400.SIZ", {});
    EXPECT_TRUE(FileExists("BN4400.SIZ"));
    EXPECT_FALSE(FileExists("bn4400.siz"));
    EXPECT_FALSE(FileExists(""));
}

}  // namespace
}  // namespace bn
