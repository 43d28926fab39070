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

TEST(FileExists, MatchesTheExactNameOnly) {
    TempDir dir;
    WriteBytes("BN4400.SIZ", {});
    EXPECT_TRUE(FileExists("BN4400.SIZ"));
    EXPECT_FALSE(FileExists("bn4400.siz"));
    EXPECT_FALSE(FileExists(""));
}

}  // namespace
}  // namespace bn
