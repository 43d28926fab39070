// The result history and the title history files.
#include <algorithm>

#include "data_test_util.h"

namespace bn {
namespace {

using test::ExpectedBytes;
using test::Headless;
using test::Piece;
using test::ReadBytes;
using test::Slice;
using test::TempDir;

Piece BlankResult(int year) {
    ExpectedBytes r(2054);
    r.Int16(0, year).Text(6, "UNKNOWN");
    return r.bytes;
}

TEST(ResultHistory, ResetWritesABlankYear) {
    TempDir dir;
    Headless h;
    ResetResultHistory('C', 3);
    const auto file = ReadBytes("GAMEC.HIS");
    ASSERT_EQ(file.size(), 48u * 2054u);
    for (int i = 0; i < 48; ++i) EXPECT_EQ(Slice(file, 2054u * i, 2054), BlankResult(2003)) << i;
    ResetResultHistory('E', 0);
    EXPECT_EQ(Slice(ReadBytes("TEMPO.HIS"), 0, 2054), BlankResult(2000));
}

TEST(ResultHistory, RecordIndexOfEachEvent) {
    struct Case { double date; int year; std::int64_t index; };
    const Case cases[] = {{1.0, 0, 0}, {1.25, 0, 1}, {1.75, 0, 3}, {2.0, 0, 4},
                          {12.75, 0, 47}, {1.0, 1, 48}, {3.5, 1, 58}, {12.75, 2, 143}};
    for (const Case& c : cases) EXPECT_EQ(ResultRecordIndex(c.date, c.year), c.index) << c.date << " " << c.year;
}

TEST(ResultHistory, AnEventFillsItsRecordAndAYearEndAppendsTheNextYear) {
    TempDir dir;
    Headless h;
    ResetResultHistory('E', 0);
    const std::array<std::string, 6> lines = {"LINE 1", "LINE 2", "LINE 3", "LINE 4", "", ""};
    WriteEventResult(1.0, 0, 3, 7, "GOOD", "ROYAL RUMBLE", lines);
    auto file = ReadBytes("TEMPO.HIS");
    ExpectedBytes first(2054);
    first.Int16(0, 2000).Int16(2, 3).Int16(4, 7).Text(6, "GOOD").Text(262, "ROYAL RUMBLE");
    for (int i = 0; i < 4; ++i) first.Text(518u + 256u * i, "LINE " + std::to_string(i + 1));
    EXPECT_EQ(Slice(file, 0, 2054), first.bytes);
    for (int i = 1; i < 48; ++i) EXPECT_EQ(Slice(file, 2054u * i, 2054), BlankResult(2000)) << i;

    AppendResultYear('E', 1);
    file = ReadBytes("TEMPO.HIS");
    ASSERT_EQ(file.size(), 96u * 2054u);
    EXPECT_EQ(Slice(file, 0, 2054), first.bytes);
    for (int i = 48; i < 96; ++i) EXPECT_EQ(Slice(file, 2054u * i, 2054), BlankResult(2001)) << i;

    // The second TV show of March 2001.
    WriteEventResult(3.5, 1, 1, 2, "POOR", "SMACKDOWN", lines);
    const ResultRecord r = ReadResultRecord(58);
    EXPECT_EQ(r.year, 2001);
    EXPECT_EQ(r.texts[1], "SMACKDOWN");
    EXPECT_EQ(ReadResultRecord(57).texts[0], "UNKNOWN");

    // A year that is not in the file cannot be written.
    const auto out = h.Run([&] { WriteEventResult(1.0, 3, 0, 0, "X", "X", lines); });
    EXPECT_TRUE(out.halted);
    EXPECT_EQ(out.exitCode, 100);
    EXPECT_EQ(ReadBytes("TEMPO.HIS").size(), 96u * 2054u);
}

// A working result history damaged into a part-year (a year, five records
// and a few bytes): an event's result written into that part-year keeps its
// records and completes the year with blank records of it; a new year starts
// after the last whole year. Either way the file holds whole years.
TEST(ResultHistory, WritesIntoADamagedFileLeaveWholeYears) {
    TempDir dir;
    Headless h;
    std::vector<unsigned char> damaged;
    for (int i = 0; i < 48 + 5; ++i) {
        Piece r = BlankResult(2000 + i / 48);
        r[2] = static_cast<unsigned char>(i + 1);  // rate, to tell the records apart
        damaged.insert(damaged.end(), r.begin(), r.end());
    }
    damaged.insert(damaged.end(), 3, 0x55);
    const std::array<std::string, 6> lines = {"A", "", "", "", "", ""};

    test::WriteBytes("TEMPO.HIS", damaged);
    WriteEventResult(1.5, 1, 4, 0, "GOOD", "TV", lines);  // record 50
    auto file = ReadBytes("TEMPO.HIS");
    ASSERT_EQ(file.size(), 96u * 2054u);
    EXPECT_TRUE(std::equal(damaged.begin(), damaged.begin() + 50 * 2054, file.begin()));
    EXPECT_EQ(ReadResultRecord(50).texts[1], "TV");
    EXPECT_EQ(Slice(file, 51u * 2054u, 2 * 2054u), Slice(damaged, 51u * 2054u, 2 * 2054u));
    for (int i = 53; i < 96; ++i) EXPECT_EQ(Slice(file, 2054u * i, 2054), BlankResult(2001)) << i;

    test::WriteBytes("TEMPO.HIS", damaged);
    AppendResultYear('E', 1);
    file = ReadBytes("TEMPO.HIS");
    ASSERT_EQ(file.size(), 96u * 2054u);
    EXPECT_TRUE(std::equal(damaged.begin(), damaged.begin() + 48 * 2054, file.begin()));
    for (int i = 48; i < 96; ++i) EXPECT_EQ(Slice(file, 2054u * i, 2054), BlankResult(2001)) << i;
}

TEST(TitleHistory, PushesKeepTheLastTenAndVacantAddsNothing) {
    TempDir dir;
    Headless h;
    ResetTitleHistory('E');
    auto file = ReadBytes("TEMPO.BHI");
    ASSERT_EQ(file.size(), 4u * 2560u);
    ExpectedBytes fresh(2560);
    for (int i = 0; i < 10; ++i) fresh.Text(256u * i, "RECORDS NOT AVAILABLE");
    for (int t = 0; t < 4; ++t) EXPECT_EQ(Slice(file, 2560u * t, 2560), fresh.bytes);

    for (int n = 1; n <= 11; ++n) PushFormerChampion("HOLDER " + std::to_string(n), kTagTeamHistory);
    const auto before = ReadBytes("TEMPO.BHI");
    PushFormerChampion("VACANT", kTagTeamHistory);
    EXPECT_EQ(ReadBytes("TEMPO.BHI"), before);

    const TitleRecord tag = ReadTitleRecord(kTagTeamHistory);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(tag.entries[i], "HOLDER " + std::to_string(11 - i)) << i;
    // The other titles are untouched.
    for (int t : {0, 1, 3}) EXPECT_EQ(Slice(before, 2560u * t, 2560), fresh.bytes) << t;
    PushFormerChampion("ACE (VACATED)", kTertiaryHistory);
    EXPECT_EQ(ReadTitleRecord(kTertiaryHistory).entries[0], "ACE (VACATED)");
    EXPECT_EQ(ReadTitleRecord(kTertiaryHistory).entries[1], "RECORDS NOT AVAILABLE");
}

TEST(Histories, SavingAndLoadingASlotGivesIdenticalFiles) {
    TempDir dir;
    Headless h;
    for (char letter = 'A'; letter <= 'E'; ++letter) {
        ResetResultHistory(letter, 0);
        ResetTitleHistory(letter);
    }
    WriteEventResult(2.25, 0, 1, 1, "OK", "RAW IS WAR", {"A", "", "", "", "", ""});
    AppendResultYear('E', 1);
    WriteEventResult(1.0, 1, 2, 2, "GOOD", "ROYAL RUMBLE", {"B", "", "", "", "", ""});
    PushFormerChampion("FORMER", kPrimaryHistory);
    const auto his = ReadBytes("TEMPO.HIS");
    const auto bhi = ReadBytes("TEMPO.BHI");

    SaveHistories(2);
    EXPECT_EQ(ReadBytes("GAMEB.HIS"), his);
    EXPECT_EQ(ReadBytes("GAMEB.BHI"), bhi);

    ResetResultHistory('E', 0);
    ResetTitleHistory('E');
    LoadHistories(2);
    EXPECT_EQ(ReadBytes("TEMPO.HIS"), his);
    EXPECT_EQ(ReadBytes("TEMPO.BHI"), bhi);
    // The other slots were not touched.
    EXPECT_EQ(ReadBytes("GAMEA.HIS").size(), 48u * 2054u);
}


// A slot's result history that ends in a fragment (records, or bytes of one,
// that make no whole year) is loaded as its whole years only; a file shorter
// than a year gives the blank year of a reset.
TEST(Histories, LoadingCopiesWholeYearsOnly) {
    TempDir dir;
    Headless h;
    ResetTitleHistory('E');
    ResetTitleHistory('C');
    struct Case { int records; int extraBytes; int yearsKept; };
    const Case cases[] = {{48 + 5, 0, 1}, {96 + 47, 100, 2}, {96, 0, 2}, {20, 0, 0}, {0, 7, 0}};
    for (const auto& c : cases) {
        std::vector<unsigned char> slot;
        for (int i = 0; i < c.records; ++i) {
            Piece r = BlankResult(2000 + i / 48);
            r[2] = static_cast<unsigned char>(i % 200 + 1);  // rate, to tell the records apart
            slot.insert(slot.end(), r.begin(), r.end());
        }
        slot.insert(slot.end(), static_cast<std::size_t>(c.extraBytes), 0x55);
        test::WriteBytes("GAMEC.HIS", slot);

        LoadHistories(3);
        const auto working = ReadBytes("TEMPO.HIS");
        SCOPED_TRACE(c.records);
        if (c.yearsKept == 0) {
            ASSERT_EQ(working.size(), 48u * 2054u);
            for (int i = 0; i < 48; ++i) EXPECT_EQ(Slice(working, i * 2054u, 2054), BlankResult(2001)) << i;
        } else {
            const std::size_t kept = static_cast<std::size_t>(c.yearsKept) * 48u * 2054u;
            ASSERT_EQ(working.size(), kept);
            EXPECT_TRUE(std::equal(working.begin(), working.end(), slot.begin()));
        }
    }
}

}  // namespace
}  // namespace bn
