// Roster files and the champions file to and from CSV, and the starter rosters.
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <sys/wait.h>

#include "booking/booking.h"
#include "booking_clicks.h"
#include "data/match_types.h"
#include "data/roster_csv.h"
#include "data_test_util.h"
#include "match_test_util.h"

namespace bn {
namespace {

using test::Headless;
using test::ReadBytes;
using test::TempDir;

namespace fs = std::filesystem;

// The order matters: index p matches ReadSizeFile().counts[p] and ReadChampionsRecord(p), as in
// counts[2] and record 2 for WCW.
constexpr const char* kCodes[] = {"ECW", "WWF", "WCW", "FED"};

std::string ReadText(const fs::path& path) {
    // Binary mode returns the bytes unchanged, line endings included, so exports can be compared
    // exactly with the committed starter files.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Starter CSVs are read from the source tree's rosters folder, not from the test's temporary
// folder.
fs::path StarterFile(const std::string& name) { return fs::path(BN_SOURCE_DIR) / "rosters" / name; }

// Every file of the current folder with its bytes.
std::map<std::string, std::vector<unsigned char>> FolderContents() {
    std::map<std::string, std::vector<unsigned char>> files;
    // Keyed by file name, so comparing two maps checks the set of files and every byte of each.
    for (const auto& entry : fs::directory_iterator(fs::current_path())) {
        files[entry.path().filename().string()] = ReadBytes(entry.path().string());
    }
    return files;
}

// A CSV as a grid of cells, to change one cell and write it back.
struct Grid {
    std::vector<std::vector<std::string>> rows;

    // Splits on newlines and then on commas without reading quotes. Cells that the tests fill with
    // quoted text are written back raw by Csv.
    static Grid Of(const std::string& csv) {
        Grid g;
        std::istringstream in(csv);
        std::string line;
        while (std::getline(in, line)) {
            std::vector<std::string> cells;
            std::string cell;
            std::istringstream l(line);
            while (std::getline(l, cell, ',')) cells.push_back(cell);
            // getline drops an empty last field, so a line like "a,b," would give two cells
            // without this step; it adds the third, empty one.
            if (!line.empty() && line.back() == ',') cells.emplace_back();
            g.rows.push_back(cells);
        }
        return g;
    }
    // The position of name in the header row.
    std::size_t Column(const std::string& name) const {
        return static_cast<std::size_t>(std::find(rows[0].begin(), rows[0].end(), name) - rows[0].begin());
    }
    // Row r of the data (0 = the first row after the header).
    std::string& Cell(std::size_t r, const std::string& column) { return rows[r + 1][Column(column)]; }
    // Ends every row, the last one included, with a newline.
    std::string Csv() const {
        std::string s;
        for (const auto& row : rows) {
            for (std::size_t i = 0; i < row.size(); ++i) s += (i ? "," : "") + row[i];
            s += "\n";
        }
        return s;
    }
};

// Record k of the current roster file.
WrestlerRecord Record(std::string_view file, int k) {
    WrestlerBytes b{};
    // Reads record k's raw bytes from the named file and decodes them into fields.
    ReadRecordAt(file, k, b.data(), b.size());
    return DecodeWrestlerRecord(b);
}

// ---------------------------------------------------------------------------
// Round trips.

TEST(RosterCsv, ResetFileRoundTripsByteForByteInEveryRange) {
    Headless h;
    TempDir dir;
    test::MakeDataFiles();
    // The folder's state right after the data files are made. Each import below must reproduce it
    // exactly.
    const auto before = FolderContents();
    const std::string roster = "BN440F.DAT";
    // Every range, including those that leave records out, restores the folder byte for byte, so
    // records missing from a CSV keep their bytes.
    for (ExportRange range : {ExportRange::kRoster, ExportRange::kRegular, ExportRange::kAll}) {
        const std::string csv = ExportRosterCsv("WWF", range);
        const auto error = ImportRosterCsv("WWF", csv);
        ASSERT_FALSE(error) << DescribeCsvError(*error);
        EXPECT_EQ(FolderContents(), before) << static_cast<int>(range);
    }
    // Into a folder that has no roster file yet, the full export rebuilds it.
    const std::string all = ExportRosterCsv("WWF", ExportRange::kAll);
    // A new TempDir gives an empty current folder. Only the kAll export holds every record, and it
    // rebuilds both the WWF roster file and the size file.
    TempDir fresh;
    ASSERT_FALSE(ImportRosterCsv("WWF", all));
    EXPECT_EQ(ReadBytes(roster), before.at(roster));
    EXPECT_EQ(ReadBytes("BN4400.SIZ"), before.at("BN4400.SIZ"));
}

TEST(RosterCsv, ExportListsTheRangeAsked) {
    Headless h;
    TempDir dir;
    test::MakeDataFiles();
    auto records = [](ExportRange range) {
        std::vector<std::string> firsts;
        for (auto& row : Grid::Of(ExportRosterCsv("ECW", range)).rows) firsts.push_back(row[0]);
        return firsts;
    };
    // ECW's test data has 23 regular wrestlers, records 0 to 22, and prospects from record 69. The
    // kRoster export gives the header plus those 23 plus 10 prospects. kRegular drops the
    // prospects, and kAll gives all 79 records from 0 to 78.
    const auto roster = records(ExportRange::kRoster);
    ASSERT_EQ(roster.size(), 1u + 23 + 10);
    EXPECT_EQ(roster[0], "record");
    EXPECT_EQ(roster[23], "22");
    EXPECT_EQ(roster[24], "69");
    EXPECT_EQ(records(ExportRange::kRegular).size(), 1u + 23);
    EXPECT_EQ(records(ExportRange::kAll).size(), 1u + 79);
}

// Text bytes beyond a text's length are not in the CSV: an import keeps those
// of the file it replaces, and a shorter name leaves the old letters behind.
TEST(RosterCsv, ImportKeepsTheUnusedBytesOfTheFileItReplaces) {
    Headless h;
    TempDir dir;
    test::MakeDataFiles();
    Grid g = Grid::Of(ExportRosterCsv("ECW", ExportRange::kRoster));
    g.Cell(3, "name") = "OX";
    ASSERT_FALSE(ImportRosterCsv("ECW", g.Csv()));
    const auto file = ReadBytes("BN4400.DAT");
    // A text is a length byte followed by its letters. Renaming record 3 to OX writes length 2,
    // and the bytes after it still hold the old "ST DUMMY 3" from "TEST DUMMY 3".
    const std::string name(file.begin() + 3 * kWrestlerRecordSize + 1, file.begin() + 3 * kWrestlerRecordSize + 13);
    EXPECT_EQ(file[3 * kWrestlerRecordSize], 2);
    EXPECT_EQ(name, std::string("OXST DUMMY 3"));
}

TEST(RosterCsv, ImportSetsTheCountAndSparesTheRecordsPastIt) {
    Headless h;
    TempDir dir;
    test::MakeDataFiles();
    // 30 wrestlers first, then a CSV of the first 25 only.
    Grid g = Grid::Of(ExportRosterCsv("WCW", ExportRange::kAll));
    // Naming the rows for records 23 to 29 turns them into wrestlers. The count, which holds the
    // index of the last used record, becomes 29.
    for (int k = 23; k < 30; ++k) g.Cell(static_cast<std::size_t>(k), "name") = "ADDED " + std::to_string(k);
    ASSERT_FALSE(ImportRosterCsv("WCW", g.Csv()));
    EXPECT_EQ(ReadSizeFile().counts[2], 29);

    Grid regular = Grid::Of(ExportRosterCsv("WCW", ExportRange::kRegular));
    // Keeps the header and records 0 to 24. Importing this sets the count to 24, blanks records 25
    // to 29, and leaves ECW's count and the prospects as they were.
    regular.rows.resize(1 + 25);
    ASSERT_FALSE(ImportRosterCsv("WCW", regular.Csv()));
    const RosterSizes sizes = ReadSizeFile();
    EXPECT_EQ(sizes.counts[2], 24);
    EXPECT_EQ(sizes.counts[0], 22);
    EXPECT_EQ(Record("BN440W.DAT", 24).name, "ADDED 24");
    EXPECT_TRUE(Record("BN440W.DAT", 25).name.Empty());
    EXPECT_TRUE(Record("BN440W.DAT", 29).name.Empty());
    EXPECT_EQ(Record("BN440W.DAT", 69).name, ProspectRecord(69).name);
}

// Quoted texts keep their commas and quotes; the spaces at either end of a
// text, quoted or not, are not stored (a text that fits only without them is
// taken).
TEST(RosterCsv, QuotedTextsRoundTripAndSpacesAtTheEndsAreNotStored) {
    Headless h;
    TempDir dir;
    test::MakeDataFiles();
    Grid g = Grid::Of(ExportRosterCsv("FED", ExportRange::kRoster));
    // The CSV form of SMITH, "THE AXE" with its comma and doubled quotes.
    g.Cell(0, "name") = "\"SMITH, \"\"THE AXE\"\"\"";
    g.Cell(1, "weapon") = "\" CHAIR \"";
    // Twenty-three characters with the spaces, but only the 19 letters and inner spaces are
    // stored, which fits the limit of 20.
    g.Cell(2, "name") = "  TWENTY LETTERS LONG  ";
    g.Cell(3, "nickname") = "\" NICK\"";
    g.Cell(4, "teamName") = "X ";
    // The inner double space is kept; only the spaces at the ends are dropped.
    g.Cell(5, "primaryFinisher") = " THE  DROP ";
    ASSERT_FALSE(ImportRosterCsv("FED", g.Csv()));
    EXPECT_EQ(Record("BN440E.DAT", 0).name, "SMITH, \"THE AXE\"");
    EXPECT_EQ(Record("BN440E.DAT", 1).weapon, "CHAIR");
    EXPECT_EQ(Record("BN440E.DAT", 2).name, "TWENTY LETTERS LONG");
    EXPECT_EQ(Record("BN440E.DAT", 3).nickname, "NICK");
    EXPECT_EQ(Record("BN440E.DAT", 4).teamName, "X");
    EXPECT_EQ(Record("BN440E.DAT", 5).primaryFinisher, "THE  DROP");
    // Byte for byte: the record's text is its length byte and the letters.
    const auto bytes = ReadBytes("BN440E.DAT");
    EXPECT_EQ(bytes[2 * kWrestlerRecordSize], 19);
    EXPECT_EQ(std::string(bytes.begin() + 2 * kWrestlerRecordSize + 1, bytes.begin() + 2 * kWrestlerRecordSize + 20),
              "TWENTY LETTERS LONG");
    // A kAll export followed by an import gives back the same bytes. This shows the trimmed and
    // quoted texts export in a form that imports unchanged.
    ASSERT_FALSE(ImportRosterCsv("FED", ExportRosterCsv("FED", ExportRange::kAll)));
    EXPECT_EQ(ReadBytes("BN440E.DAT"), bytes);
}

// ---------------------------------------------------------------------------
// Refused CSVs.

struct BadCase {
    const char* what;
    // Edits the parsed grid of the good export and returns the CSV text to import.
    std::function<std::string(Grid&)> change;  // gives the CSV to import
    int line;
    int column;
    const char* expected;  // a piece of the message
};

TEST(RosterCsv, BadInputIsRefusedWithItsLineAndColumnAndChangesNoFile) {
    // Builds a change that writes one value into data row `row` of the named column.
    auto set = [](std::size_t row, const char* column, const char* value) {
        return [=](Grid& g) {
            g.Cell(row, column) = value;
            return g.Csv();
        };
    };
    // The WWF reset export: header on line 1, record k on line k + 2, prospects
    // from line 25. Columns: 1 record, 2 name, 5 brawling, 26 tapsOut, 33 style.
    const BadCase cases[] = {
        {"missing column",
         [](Grid& g) {
             // With speed removed from every row, the error points at the header's column 7, where
             // speed stood.
             const std::size_t c = g.Column("speed");
             for (auto& row : g.rows) row.erase(row.begin() + static_cast<std::ptrdiff_t>(c));
             return g.Csv();
         },
         1, 7, "column named speed"},
        {"unknown column", [](Grid& g) { g.rows[0][4] = "brawl"; return g.Csv(); }, 1, 5, "column names"},
        {"text too long", set(3, "name", "ABCDEFGHIJKLMNOPQRSTU"), 5, 2, "at most 20"},
        {"nickname too long", set(0, "nickname", "ELEVENCHARS"), 2, 3, "at most 10"},
        {"skill 11", set(5, "brawling", "11"), 7, 5, "from 0 to 10"},
        {"negative skill", set(5, "speed", "-1"), 7, 7, "from 0 to 10"},
        {"not a number", set(5, "tagRating", "7.5"), 7, 13, "whole number"},
        {"unknown style", set(7, "style", "11"), 9, 33, "style from 1 to 10"},
        {"style by name", set(7, "style", "HARDCORE"), 9, 33, "5 HARDCORE"},
        {"bad byte flag", set(2, "tapsOut", "2"), 4, 26, "0 or 1"},
        {"bad disposition", set(2, "disposition", "GOOD"), 4, 9, "FACE, HEEL or BOTH"},
        {"bad manager category", set(2, "managerCategory", "X"), 4, 28, "M (male manager)"},
        {"wage above the limit", set(2, "wage", "250001"), 4, 21, "from 0 to 250000"},
        {"lower-case none", set(2, "weapon", "x"), 4, 30, "upper-case X"},
        {"empty finisher", set(2, "primaryFinisher", ""), 4, 14, "not empty"},
        {"submission off the top rope",
         [](Grid& g) {
             g.Cell(4, "primaryFinisherSubmission") = "1";
             g.Cell(4, "primaryFinisherTopRope") = "1";
             return g.Csv();
         },
         6, 15, "submission"},
        {"name used twice", set(9, "name", "TEST DUMMY 2"), 11, 2, "line 4"},
        {"name used twice in another case", set(9, "name", "Test Dummy 2"), 11, 2, "\"TEST DUMMY 2\" is on line 4"},
        {"name used twice with spaces at its ends", set(3, "name", "  TEST DUMMY 0 "), 5, 2, "letter case and spaces"},
        {"name of a prospect the file leaves as it is",
         [](Grid& g) {
             // With only the regular rows imported, the prospects stay in the file. A regular name
             // that matches a prospect's name in another case still clashes.
             g.rows.resize(1 + 23);  // the regular wrestlers only: the prospects stay
             std::string name = ProspectRecord(72).name.Str();
             for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
             g.Cell(6, "name") = name;
             return g.Csv();
         },
         8, 2, "the prospect of record 72"},
        {"accented name", set(3, "name", "JOSÉ"), 5, 2, "only ASCII letters, digits, punctuation and spaces"},
        {"accented text", set(4, "weapon", "CHAÎNE"), 6, 30, "only ASCII letters, digits, punctuation"},
        {"gap in the records", set(6, "record", "7"), 8, 1, "record 6"},
        {"prospect before a regular record",
         [](Grid& g) {
             std::swap(g.rows[23], g.rows[24]);
             return g.Csv();
         },
         25, 1, "from 70 to 78"},
        {"too many rows",
         [](Grid& g) {
             g.rows.push_back(g.rows.back());
             return g.Csv();
         },
         35, 1, "no more rows"},
        {"too few wrestlers",
         [](Grid& g) {
             // Removes record 22, which leaves 22 regular wrestlers, one fewer than the 23
             // required.
             g.rows.erase(g.rows.begin() + 23);
             return g.Csv();
         },
         23, 2, "at least 23"},
        {"short row",
         [](Grid& g) {
             g.rows[5].resize(20);
             return g.Csv();
         },
         6, 21, "33 fields"},
        {"unclosed quote", set(2, "nickname", "\"OPEN"), 4, 3, "closing quote"},
        {"empty file", [](Grid&) { return std::string(); }, 1, 1, "header"},
    };

    Headless h;
    TempDir dir;
    test::MakeDataFiles();
    const std::string good = ExportRosterCsv("WWF", ExportRange::kRoster);
    const auto before = FolderContents();
    // Every refused import leaves the folder exactly as it was. The whole CSV is judged before any
    // file is written.
    for (const BadCase& c : cases) {
        Grid g = Grid::Of(good);
        const auto error = ImportRosterCsv("WWF", c.change(g));
        ASSERT_TRUE(error) << c.what;
        EXPECT_EQ(error->line, c.line) << c.what << ": " << DescribeCsvError(*error);
        EXPECT_EQ(error->column, c.column) << c.what << ": " << DescribeCsvError(*error);
        EXPECT_NE(error->message.find(c.expected), std::string::npos) << c.what << ": " << DescribeCsvError(*error);
        EXPECT_EQ(FolderContents(), before) << c.what;
    }

    // In a folder without the files, a refused import creates none.
    TempDir empty;
    Grid g = Grid::Of(good);
    // The same refused CSV in an empty folder creates no file at all.
    ASSERT_TRUE(ImportRosterCsv("WWF", set(5, "brawling", "11")(g)));
    EXPECT_TRUE(FolderContents().empty());
}

// ---------------------------------------------------------------------------
// The champions file.

TEST(ChampionsCsv, RoundTripsAndChecksEveryChampionAgainstTheRoster) {
    Headless h;
    TempDir dir;
    test::MakeDataFiles();
    const auto before = FolderContents();
    // An export imported straight back leaves every file unchanged.
    ASSERT_FALSE(ImportChampionsCsv(ExportChampionsCsv()));
    EXPECT_EQ(FolderContents(), before);

    const std::string header =
        "promotion,primaryChampion,secondaryChampion,tagTeamName,tagChampion1,tagChampion2,tertiaryChampion\n";
    struct Case {
        std::string row;
        int column;
        const char* expected;
    } cases[] = {
        {"WWF,TEST DUMMY 40,VACANT,VACANT,VACANT,VACANT,VACANT", 2, "regular wrestler"},
        {"WWF,VACANT,VACANT,THE TWENTY-FIVE LETTER TEAM,VACANT,VACANT,VACANT", 4, "at most 24"},
        {"WWF,VACANT,VACANT,A TEAM,TEST DUMMY 3,TEST DUMMY 3,VACANT", 6, "other than the first"},
        {"XFL,VACANT,VACANT,VACANT,VACANT,VACANT,VACANT", 1, "ECW, WWF, WCW or FED"},
    };
    for (const Case& c : cases) {
        const auto error = ImportChampionsCsv(header + c.row + "\n");
        ASSERT_TRUE(error) << c.row;
        EXPECT_EQ(error->line, 2) << c.row;
        EXPECT_EQ(error->column, c.column) << DescribeCsvError(*error);
        EXPECT_NE(error->message.find(c.expected), std::string::npos) << DescribeCsvError(*error);
        EXPECT_EQ(FolderContents(), before) << c.row;
    }

    // Spaces at the ends of champion and team names are dropped. Only the WCW record, index 2,
    // changes, while WWF's record 1 stays VACANT.
    ASSERT_FALSE(ImportChampionsCsv(header + "WCW, TEST DUMMY 4 ,VACANT,A TEAM ,TEST DUMMY 1,TEST DUMMY 2,VACANT\n"));
    const ChampionsRecord wcw = ReadChampionsRecord(2);
    EXPECT_EQ(wcw.primaryChampion, "TEST DUMMY 4");
    EXPECT_EQ(wcw.tagTeamName, "A TEAM");
    EXPECT_EQ(ReadChampionsRecord(1).primaryChampion, "VACANT");
}

// ---------------------------------------------------------------------------
// The starter rosters.

// Imports the starter rosters and champions into the current folder.
void ImportStarters() {
    // Rosters are imported before the champions, because each champion is checked against the
    // roster files.
    for (const char* code : kCodes) {
        const auto error = ImportRosterCsv(code, ReadText(StarterFile(std::string(code) + ".csv")));
        ASSERT_FALSE(error) << code << ": " << DescribeCsvError(*error);
    }
    const auto error = ImportChampionsCsv(ReadText(StarterFile("champions.csv")));
    ASSERT_FALSE(error) << DescribeCsvError(*error);
}

TEST(StarterRosters, RoundTripByteForByteAndAreExactlyWhatTheToolWrites) {
    Headless h;
    TempDir first;
    ImportStarters();
    const auto files = FolderContents();
    for (const char* code : kCodes) {
        // The committed starter CSVs must equal what a kRoster export writes now.
        const std::string committed = ReadText(StarterFile(std::string(code) + ".csv"));
        EXPECT_EQ(ExportRosterCsv(code, ExportRange::kRoster), committed) << code;
        const std::string all = ExportRosterCsv(code, ExportRange::kAll);
        ASSERT_FALSE(ImportRosterCsv(code, all)) << code;
        EXPECT_EQ(FolderContents(), files) << code;
    }
    // Importing the starters into a second empty folder gives the same files, so the result does
    // not depend on files already present.
    TempDir second;
    ImportStarters();
    EXPECT_EQ(FolderContents(), files);
}

TEST(StarterRosters, AreVariedAndCarryTheProspects) {
    Headless h;
    TempDir dir;
    ImportStarters();
    std::set<std::string> everyName;
    for (int p = 0; p < 4; ++p) {
        SCOPED_TRACE(kCodes[p]);
        const std::string_view file = RosterFileNameFor(kCodes[p]);
        // counts[p] holds the index of the last wrestler, so count + 1 is the number of wrestlers,
        // here required to be 40 to 60.
        const int count = ReadSizeFile().counts[static_cast<std::size_t>(p)];
        EXPECT_GE(count + 1, 40);
        EXPECT_LE(count + 1, 60);
        std::set<int> styles, categories;
        std::set<std::string> dispositions, managerKinds;
        std::map<std::string, int> teams, stables;
        bool interferes = false, weapon = false, submission = false, topRope = false, neverTaps = false,
             taps = false, silent = false;
        for (int k = 0; k <= count; ++k) {
            const WrestlerRecord r = Record(file, k);
            ASSERT_FALSE(r.name.Blank()) << k;
            // The set gathers names across all four promotions, so a name used in two rosters
            // fails here.
            EXPECT_TRUE(everyName.insert(r.name.Str()).second) << r.name.Str() << " is in two rosters";
            EXPECT_EQ(r.name.View().find("TEST DUMMY"), std::string_view::npos);
            styles.insert(r.style);
            categories.insert(r.category);
            dispositions.insert(r.disposition.Str());
            // "X" marks no team, no stable, no manager or no weapon.
            if (r.teamName != "X") ++teams[r.teamName.Str()];
            if (r.stableName != "X") ++stables[r.stableName.Str()];
            if (r.managerName != "X") managerKinds.insert(std::string(1, r.managerCategory));
            interferes |= r.managerName != "X" && r.managerInterferes;
            weapon |= r.weapon != "X";
            submission |= r.primaryFinisherSubmission == 1;
            topRope |= r.primaryFinisherTopRope == 1;
            neverTaps |= r.tapsOut == 0;
            taps |= r.tapsOut == 1;
            silent |= r.speaks == 0;
        }
        EXPECT_EQ(styles.size(), 10u);
        EXPECT_EQ(categories.size(), 3u);
        EXPECT_EQ(dispositions, (std::set<std::string>{"BOTH", "FACE", "HEEL"}));
        EXPECT_EQ(managerKinds.size(), 3u);
        EXPECT_GE(std::count_if(teams.begin(), teams.end(), [](const auto& t) { return t.second >= 2; }), 3);
        EXPECT_GE(std::count_if(stables.begin(), stables.end(), [](const auto& s) { return s.second >= 3; }), 2);
        EXPECT_TRUE(interferes && weapon && submission && topRope && neverTaps && taps && silent);
        // Records between the last wrestler and the first prospect stay empty. Every prospect
        // encodes to the same bytes as ProspectRecord.
        for (int k = count + 1; k < kFirstProspectRecord; ++k) EXPECT_TRUE(Record(file, k).name.Empty()) << k;
        for (int k = kFirstProspectRecord; k <= kLastProspectRecord; ++k) {
            EXPECT_EQ(EncodeWrestlerRecord(Record(file, k)), EncodeWrestlerRecord(ProspectRecord(k))) << k;
        }
        // The tag champions are a team of the roster.
        const ChampionsRecord c = ReadChampionsRecord(p);
        EXPECT_NE(c.primaryChampion, "VACANT");
        // The tag champions' team name belongs to exactly two wrestlers of the roster.
        EXPECT_EQ(teams[c.tagTeamName.Str()], 2);
    }
}

TEST(StarterRosters, FillTheFirstNewGamesHiringPool) {
    Headless h;
    TempDir dir;
    test::MakeDataFiles();
    ImportStarters();
    test::NewGame("WCW");
    const int count = ReadSizeFile().counts[2];
    // Both values are last indices, so equal values mean the pool holds every wrestler in the WCW
    // roster file.
    ASSERT_EQ(game.poolLast, count);
    std::set<std::string> pool, file;
    for (int p = 0; p <= game.poolLast; ++p) pool.insert(game.pool[p].name.Str());
    for (int k = 0; k <= count; ++k) file.insert(Record("BN440W.DAT", k).name.Str());
    EXPECT_EQ(pool, file);
    const ChampionsRecord c = ReadChampionsRecord(2);
    EXPECT_EQ(game.primaryChampion, c.primaryChampion);
    EXPECT_EQ(game.tagTeamName, c.tagTeamName);
}

// A pay-per-view booked with starter wrestlers: the commentary names their
// own finishers, and their managers or weapons come into play.
TEST(StarterRosters, APayPerViewShowsTheirFinishersAndTheirManagersOrWeapons) {
    using namespace test;
    const auto pick = [](std::initializer_list<int> list) {
        std::string s;
        for (int r : list) s += PickRow(r);
        return s;
    };
    // Six matches pick rows 1 to 16 in turn, so each of the sixteen signed wrestlers appears once.
    // NextClicks pads the script so the run does not halt early.
    Headless h(PickVenueBox(1) + Yes() + Next() + PickRow(14) + GoOn() + MatchType(SINGLES) + pick({1, 2}) +
               GoOn() + MatchType(SINGLES_STREETFIGHT) + pick({3, 4}) + GoOn() + MatchType(SINGLES) +
               pick({5, 6}) + GoOn() + MatchType(TAG_TEAM) + pick({7, 8, 9, 10}) + GoOn() +
               MatchType(TAG_TEAM_STREETFIGHT) + pick({11, 12, 13, 14}) + GoOn() + MatchType(SINGLES) +
               pick({15, 16}) + NextClicks(100));
    TempDir dir;
    test::MakeDataFiles();
    ImportStarters();
    game.promotionCode = "ECW";
    game.promoterName = "TERRY TESTWORTH";
    ApplyPreset();
    StartPromotion(1.0, 2000);
    ResetTitleHistory('E');
    ResetResultHistory('E', 0);

    // Sign sixteen of the pool, those with an interfering manager or a
    // weapon first.
    std::vector<int> order;
    for (int p = 0; p <= game.poolLast; ++p) order.push_back(p);
    auto colourful = [](int p) {
        const WrestlerRecord r = Record("BN4400.DAT", game.pool[p].recordNumber);
        return (r.managerName != "X" && r.managerInterferes) || r.weapon != "X";
    };
    // Keeps the pool order within each group while moving the wrestlers with an interfering
    // manager or a weapon to the front.
    std::stable_partition(order.begin(), order.end(), colourful);
    // A copy is needed because the compaction loop below overwrites game.pool rows that it still
    // has to read.
    std::array<RosterEntry, kPoolRows> pool = game.pool;
    std::set<int> signed_;
    for (int r = 1; r <= 16; ++r) {
        game.roster[r] = pool[order[r - 1]];
        game.roster[r].contractMonths = 12;
        signed_.insert(order[r - 1]);
    }
    // Moves the unsigned rows up to close the gaps, clears the rows after them, and sets poolLast
    // to the last one kept.
    int next = 0;
    for (int p = 0; p < kPoolRows; ++p) {
        if (p <= game.poolLast && !signed_.count(p)) game.pool[next++] = pool[p];
    }
    for (int p = next; p < kPoolRows; ++p) ClearRow(game.pool[p]);
    game.poolLast = static_cast<std::int16_t>(next - 1);
    // Rows 1 to 16 are used, so rosterEnd is one past them.
    game.rosterEnd = 17;
    SortRoster();
    game.unavailableVenues = {0, 0, 0, 0, 0, 0};
    game.month = 2.0;

    ASSERT_FALSE(h.Run([] { StartNextEvent(); }).halted);
    // Running the event advances the month from 2.0 to 2.25.
    EXPECT_EQ(game.month, 2.25);
    std::set<std::string> finishers, extras;
    for (int r = 1; r <= 16; ++r) {
        const WrestlerRecord w = Record("BN4400.DAT", game.roster[r].recordNumber);
        // Finishers are counted as seen when the log contains their text anywhere.
        for (const auto& move : {w.primaryFinisher, w.secondaryFinisher, w.tagFinisher}) {
            if (h.Has(move.Str())) finishers.insert(move.Str());
        }
        if (w.managerName != "X" && h.Has(w.managerName.Str())) extras.insert(w.managerName.Str());
        if (w.weapon != "X" && h.Has(w.weapon.Str())) extras.insert(w.weapon.Str());
    }
    EXPECT_GE(finishers.size(), 3u);
    EXPECT_FALSE(extras.empty());
}

// ---------------------------------------------------------------------------
// The roster tool: paths are taken from where it starts, files in the data folder.

int RunTool(const std::string& args, std::string* errors = nullptr) {
    // The error file sits in the current folder, so the tool's stderr can be read and the file
    // removed.
    const std::string err = (fs::current_path() / "tool-errors.txt").string();
    // Runs the tool through the shell with the path in single quotes and stderr redirected to the
    // file.
    const int status = std::system((std::string("'") + BNROSTER_EXE + "' " + args + " 2> '" + err + "'").c_str());
    if (errors) *errors = ReadText(err);
    fs::remove(err);
    // Gives the tool's exit status, or -1 when it did not exit normally.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(RosterTool, ExportsAndImportsInTheDataFolderAndRefusesBadInput) {
    Headless h;
    TempDir dir;
    fs::create_directory("data");
    {
        // Makes the data files inside data, then returns to the starting folder, because the tool
        // is run from there.
        const fs::path here = fs::current_path();
        fs::current_path("data");
        test::MakeDataFiles();
        fs::current_path(here);
    }
    ASSERT_EQ(RunTool("-d data export ECW ecw.csv"), 0);
    const std::string csv = ReadText("ecw.csv");
    ASSERT_NE(csv.find("TEST DUMMY 22"), std::string::npos);
    // The -d folder holds the roster files only. The CSV path is taken from where the tool starts.
    EXPECT_FALSE(fs::exists("data/ecw.csv"));

    Grid g = Grid::Of(csv);
    g.Cell(5, "brawling") = "11";
    std::ofstream("bad.csv") << g.Csv();
    const auto before = ReadBytes("data/BN4400.DAT");
    std::string errors;
    // A refused CSV gives exit status 1, a message with its line, column and column name, and an
    // unchanged roster file.
    EXPECT_EQ(RunTool("-d data import ECW bad.csv", &errors), 1);
    EXPECT_NE(errors.find("line 7, column 5 (brawling): expected a whole number from 0 to 10"), std::string::npos)
        << errors;
    EXPECT_EQ(ReadBytes("data/BN4400.DAT"), before);

    g.Cell(5, "brawling") = "9";
    g.Cell(8, "name") = "test dummy 1 ";
    std::ofstream("same.csv") << g.Csv();
    EXPECT_EQ(RunTool("-d data import ECW same.csv", &errors), 1);
    EXPECT_NE(errors.find("line 10, column 2 (name): expected a name used once in the roster (letter case and "
                          "spaces at either end do not make a new name); \"TEST DUMMY 1\" is on line 3"),
              std::string::npos)
        << errors;
    EXPECT_EQ(ReadBytes("data/BN4400.DAT"), before);

    g.Cell(8, "name") = "TEST DUMMY 8";
    std::ofstream("good.csv") << g.Csv();
    EXPECT_EQ(RunTool("-d data import ECW good.csv"), 0);
    EXPECT_NE(ReadBytes("data/BN4400.DAT"), before);
    // An unknown promotion code gives 64 and a missing CSV gives 2, both different from the 1 for
    // a refused CSV.
    EXPECT_EQ(RunTool("-d data import XYZ good.csv"), 64);
    EXPECT_EQ(RunTool("-d data import ECW missing.csv"), 2);
}

}  // namespace
}  // namespace bn
