// The data folder's archive: the ustar bytes it writes, the archives it takes
// (its own, and those of GNU tar), the damaged ones it refuses with the
// reason, and an import that replaces the folder only when everything is right.
#include "data/archive.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "data/game_state.h"
#include "data/records.h"
#include "harness.h"

namespace bn {
namespace {

using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

// The string's characters, with no terminating NUL.
Bytes Text(const std::string& s) { return Bytes(s.begin(), s.end()); }

ArchiveFile File(const std::string& name, const Bytes& content, std::int64_t modified = 1700000000) {
    return {name, content, modified};
}

// A roster file of its exact size, and the size file.
std::vector<ArchiveFile> SmallFolder() {
    // The roster file is filled with 7s, and its size is what DataFolderProblem requires: 19434
    // bytes, going by the later test's message.
    return {File("BN4400.DAT", Bytes(kRecordsPerRoster * kWrestlerRecordSize, 7)),
            File("BN4400.SIZ", Bytes{23, 0, 23, 0, 23, 0, 23, 0}), File("GRAPH.TPU", Text("stamp\n"))};
}

// Lets a test pass a byte vector straight to ReadArchive.
ArchiveReading Read(const Bytes& archive) { return ReadArchive(archive.data(), archive.size()); }

// Sets a header's checksum for its present bytes, as a writer would have.
void Reseal(Bytes& archive, std::size_t header) {
    // The ustar checksum is the sum of all 512 header bytes, with the 8-byte checksum field itself
    // counted as spaces. The largest sum, 512 × 255 = 130560, is 377000 in octal, so six digits
    // always fit. They are written followed by a NUL and a space.
    unsigned sum = 0;
    for (std::size_t i = 0; i < 512; ++i) sum += (i >= 148 && i < 156) ? ' ' : archive[header + i];
    char field[9];
    std::snprintf(field, sizeof field, "%06o", sum);
    std::copy(field, field + 7, archive.begin() + static_cast<std::ptrdiff_t>(header + 148));
    archive[header + 155] = ' ';
}

void SetField(Bytes& archive, std::size_t at, const std::string& value, std::size_t size) {
    // The whole field is zeroed first, so a shorter value replaces a longer old one completely.
    // The value must not be longer than size.
    std::fill(archive.begin() + static_cast<std::ptrdiff_t>(at), archive.begin() + static_cast<std::ptrdiff_t>(at + size), 0);
    std::copy(value.begin(), value.end(), archive.begin() + static_cast<std::ptrdiff_t>(at));
}

TEST(Archive, WritesAUstarHeaderTheContentPaddedAndTwoZeroBlocks) {
    // One 8-byte file gives a header block, one content block and two zero blocks: 4 × 512 bytes.
    const Bytes archive = WriteArchive({File("BN4400.SIZ", Text("ABCDEFGH"))});
    ASSERT_EQ(archive.size(), 4u * 512);
    Bytes header(512, 0);
    auto put = [&header](std::size_t at, const std::string& s) { std::copy(s.begin(), s.end(), header.begin() + static_cast<std::ptrdiff_t>(at)); };
    put(0, "BN4400.SIZ");
    // The mode, uid and gid are octal with a NUL terminator.
    put(100, std::string("0000644\0", 8));
    put(108, std::string("0000000\0", 8));
    put(116, std::string("0000000\0", 8));
    // The size is 8 bytes, octal 10, in 11 digits plus a NUL.
    put(124, std::string("00000000010\0", 12));
    // The default modified time of File, in octal.
    put(136, std::string("14524770400\0", 12));
    // The checksum has six octal digits, a NUL and a space, the same layout that Reseal writes.
    put(148, std::string("007174\0 ", 8));
    // Type flag '0' marks a plain file.
    put(156, "0");
    // The ustar magic with its NUL, then the version "00".
    put(257, std::string("ustar\0", 6));
    put(263, "00");
    EXPECT_EQ(Bytes(archive.begin(), archive.begin() + 512), header);
    Bytes content = Text("ABCDEFGH");
    // The content block is padded with zeros to 512 bytes.
    content.resize(512, 0);
    EXPECT_EQ(Bytes(archive.begin() + 512, archive.begin() + 1024), content);
    EXPECT_EQ(Bytes(archive.begin() + 1024, archive.end()), Bytes(1024, 0));
}

TEST(Archive, ReadsBackWhatItWrote) {
    std::vector<ArchiveFile> files = SmallFolder();
    // An empty file needs no content block, and an exact 512-byte file needs no padding. Modified
    // time 0 must also come back as written.
    files.push_back(File("EMPTY.TXT", {}));
    files.push_back(File("BLOCK.BIN", Bytes(512, 0xff), 0));
    const ArchiveReading r = Read(WriteArchive(files));
    ASSERT_EQ(r.error, "");
    ASSERT_EQ(r.files.size(), files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        EXPECT_EQ(r.files[i].name, files[i].name);
        EXPECT_EQ(r.files[i].content, files[i].content) << files[i].name;
        EXPECT_EQ(r.files[i].modified, files[i].modified) << files[i].name;
    }
    // An archive of no files, just the end blocks, reads without error.
    EXPECT_EQ(Read(WriteArchive({})).error, "");  // an empty folder's archive
}

// The archive is what a desktop player unpacks with tar, and what tar packs
// from a desktop data folder is taken, in GNU tar's own format and in ustar.
TEST(Archive, GnuTarUnpacksOursAndOursReadsGnuTars) {
    // The test is skipped where no tar command runs.
    if (std::system("tar --version >/dev/null 2>&1") != 0) GTEST_SKIP() << "no tar";
    TempDir dir;
    const std::vector<ArchiveFile> files = SmallFolder();
    WriteBytes("ours.tar", WriteArchive(files));
    std::filesystem::create_directory("out");
    ASSERT_EQ(std::system("tar -xf ours.tar -C out"), 0);
    for (const ArchiveFile& f : files) EXPECT_EQ(ReadBytes("out/" + f.name), f.content) << f.name;

    for (const char* format : {"gnu", "ustar"}) {
        SCOPED_TRACE(format);
        // Packing with "-C out ." produces "./" names and a folder entry, which the reader must
        // accept.
        const std::string command = std::string("tar --format=") + format + " -cf theirs.tar -C out .";
        ASSERT_EQ(std::system(command.c_str()), 0);
        const ArchiveReading r = Read(ReadBytes("theirs.tar"));
        ASSERT_EQ(r.error, "");
        ASSERT_EQ(r.files.size(), files.size());
        for (const ArchiveFile& f : files) {
            // Files are looked up by name, so the order of tar's entries does not matter.
            const auto found = std::find_if(r.files.begin(), r.files.end(), [&f](const ArchiveFile& g) { return g.name == f.name; });
            ASSERT_NE(found, r.files.end()) << f.name;
            EXPECT_EQ(found->content, f.content) << f.name;
        }
    }
}

// Each case damages a fresh copy of a good two-file archive. Edits meant to hit a later check are
// resealed, so that the checksum check does not reject them first. The reason is matched as a
// substring, and no files may be returned. Sizes are octal, so 00000010000 is 4096. After the
// second header, 1536 bytes are left: its content block and the two zero blocks. The prefix field
// at 345 is joined to the name, giving "home/B.TXT".
TEST(Archive, RefusesWhatIsNotAWholeArchiveOfPlainFilesWithTheReason) {
    const Bytes good = WriteArchive({File("A.TXT", Text("hello")), File("B.TXT", Text("world"))});
    // The second header is at 1024: the first header plus "hello" padded to one block.
    const std::size_t second = 1024;  // the second header
    struct Case {
        const char* what;
        std::function<void(Bytes&)> damage;
        const char* reason;
    };
    const Case cases[] = {
        {"empty", [](Bytes& a) { a.clear(); }, "the file is empty"},
        {"ragged", [](Bytes& a) { a.push_back(0); }, "not a whole number of 512-byte blocks"},
        {"not a tar", [](Bytes& a) { a.assign(1024, 'x'); }, "the file is not a tar archive (it has no ustar mark)"},
        {"no end blocks", [](Bytes& a) { a.resize(a.size() - 1024); }, "ends without the zero blocks"},
        {"cut in a file", [](Bytes& a) { a.resize(512); }, "cut short: \"A.TXT\" needs 5 bytes, and only 0 are left"},
        {"checksum", [](Bytes& a) { a[3] ^= 1; }, "the header of entry 1 has a wrong checksum"},
        {"second magic", [second](Bytes& a) { a[second + 257] = 'X'; }, "entry 2 has no ustar mark"},
        {"garbage after the end", [](Bytes& a) { a.back() = 1; }, "the archive has data after its end"},
        {"size not a number", [second](Bytes& a) { SetField(a, second + 124, "12x", 12); Reseal(a, second); },
         "the size of \"B.TXT\" is not a number"},
        {"size past the end", [second](Bytes& a) { SetField(a, second + 124, "00000010000", 12); Reseal(a, second); },
         "\"B.TXT\" needs 4096 bytes, and only 1536 are left"},
        {"symbolic link", [second](Bytes& a) { a[second + 156] = '2'; Reseal(a, second); },
         "\"B.TXT\", which is not a plain file"},
        {"pax header", [second](Bytes& a) { a[second + 156] = 'x'; Reseal(a, second); }, "which is not a plain file"},
        {"a sub-folder", [second](Bytes& a) { SetField(a, second, "SAVES/", 100); a[second + 156] = '5'; SetField(a, second + 124, "0", 12); Reseal(a, second); },
         "holds a folder, \"SAVES/\""},
        {"a path", [second](Bytes& a) { SetField(a, second, "SAVES/B.TXT", 100); Reseal(a, second); },
         "\"SAVES/B.TXT\", which is not a file of the data folder itself"},
        {"outside the folder", [second](Bytes& a) { SetField(a, second, "../B.TXT", 100); Reseal(a, second); },
         "\"../B.TXT\", which is not a file of the data folder itself"},
        {"ustar prefix", [second](Bytes& a) { SetField(a, second + 345, "home", 155); Reseal(a, second); },
         "\"home/B.TXT\", which is not a file"},
        {"twice", [second](Bytes& a) { SetField(a, second, "A.TXT", 100); Reseal(a, second); },
         "holds \"A.TXT\" twice"},
    };
    for (const Case& c : cases) {
        Bytes archive = good;
        c.damage(archive);
        const ArchiveReading r = Read(archive);
        EXPECT_NE(r.error.find(c.reason), std::string::npos) << c.what << ": " << r.error;
        EXPECT_TRUE(r.files.empty()) << c.what;
    }
}

TEST(Archive, TakesTheFolderEntryAndDotSlashNamesOfTarDashC) {
    // The "./" entry becomes a folder entry once its type flag is set to '5' and the header
    // resealed. The reader drops it and strips "./" from the file's name.
    Bytes archive = WriteArchive({File("./", {}), File("./A.TXT", Text("hello"))});
    archive[156] = '5';
    Reseal(archive, 0);
    const ArchiveReading r = Read(archive);
    ASSERT_EQ(r.error, "");
    ASSERT_EQ(r.files.size(), 1u);
    EXPECT_EQ(r.files[0].name, "A.TXT");
}

TEST(Archive, DataFilesMustHaveTheirExactSizes) {
    EXPECT_EQ(DataFolderProblem(SmallFolder()), "");
    EXPECT_EQ(DataFolderProblem({File("NOTES.TXT", Text("x"))}), "the archive holds none of the game's data files");
    EXPECT_EQ(DataFolderProblem({File("BN4400.DAT", Bytes(100))}), "BN4400.DAT has 100 bytes, not 19434");
    // A year of results is 48 records, and a history file must be a whole, nonzero number of
    // years.
    const std::int64_t year = 48 * static_cast<std::int64_t>(kResultRecordSize);
    EXPECT_EQ(DataFileSizeProblem("TEMPO.HIS", 2 * year), "");
    EXPECT_EQ(DataFileSizeProblem("GAMEB.HIS", 0), "GAMEB.HIS has 0 bytes, not a whole number of years of 98592");
    EXPECT_EQ(DataFileSizeProblem("GAMEC.BHI", 10240), "");
    EXPECT_EQ(DataFileSizeProblem("HIGHSCOR.DAT", 299), "HIGHSCOR.DAT has 299 bytes, not 300");
    // A name of this form ending in .png is accepted at any size, here 5 bytes.
    EXPECT_EQ(DataFileSizeProblem("BN4400-20000101-000000-000.png", 5), "");
    EXPECT_TRUE(IsDataFileName("BN4400.SAV"));
    // .JNL is not among the data file names.
    EXPECT_FALSE(IsDataFileName("BN4400.JNL"));
}

TEST(Archive, ImportReplacesTheFolderOnlyWhenTheWholeArchiveIsRight) {
    TempDir dir;
    std::filesystem::create_directory("data");
    WriteBytes("data/OLD.TXT", {'o', 'l', 'd'});
    WriteBytes("data/BN4400.SIZ", {1, 2, 3, 4, 5, 6, 7, 8});
    std::string error;
    const std::vector<ArchiveFile> before = FolderFiles("data", error);
    ASSERT_EQ(error, "");
    ASSERT_EQ(before.size(), 2u);

    // Refused: the second data file is one byte short. Nothing changes.
    std::vector<ArchiveFile> files = SmallFolder();
    // files[0] is BN4400.DAT, which drops to 19433 bytes.
    files[0].content.pop_back();
    const Bytes bad = WriteArchive(files);
    // The import returns the size problem, and the folder keeps its two old files with their old
    // contents.
    EXPECT_EQ(ImportFolderArchive("data", bad.data(), bad.size()), "BN4400.DAT has 19433 bytes, not 19434");
    const std::vector<ArchiveFile> unchanged = FolderFiles("data", error);
    ASSERT_EQ(unchanged.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(unchanged[i].content, before[i].content);

    // Taken: the folder holds exactly the archive's files.
    const Bytes good = WriteArchive(SmallFolder());
    EXPECT_EQ(ImportFolderArchive("data", good.data(), good.size()), "");
    const std::vector<ArchiveFile> after = FolderFiles("data", error);
    ASSERT_EQ(after.size(), 3u);
    for (const ArchiveFile& f : SmallFolder()) EXPECT_EQ(ReadBytes("data/" + f.name), f.content) << f.name;
    // A file that is not in the archive is gone after the import.
    EXPECT_FALSE(std::filesystem::exists("data/OLD.TXT"));

    // Export and import again give the same files.
    const Bytes again = WriteArchive(after);
    // Archiving the imported files and importing them again leaves the same contents.
    EXPECT_EQ(ImportFolderArchive("data", again.data(), again.size()), "");
    const std::vector<ArchiveFile> same = FolderFiles("data", error);
    ASSERT_EQ(same.size(), after.size());
    for (std::size_t i = 0; i < after.size(); ++i) EXPECT_EQ(same[i].content, after[i].content);
}

}  // namespace
}  // namespace bn
