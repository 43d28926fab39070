// The first start of a player's data folder: where the folder and the
// installed data are, and what a new folder is given from the installed data.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/files.h"
#include "data/roster_csv.h"
#include "data/starter_files.h"
#include "harness.h"
#include "platform/folders.h"

namespace bn {
namespace {

namespace fs = std::filesystem;

using Files = std::map<std::string, std::vector<unsigned char>>;

// Every file directly in the folder (sub-folders too, marked "/"), with its bytes.
Files FilesIn(const fs::path& folder) {
    Files files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // A sub-folder is kept as its name with a trailing "/" and no bytes, so comparing two of
        // these maps also catches a folder left behind, such as the scratch folder of the starter
        // import.
        if (entry.is_directory()) files[name + "/"] = {};
        else files[name] = test::ReadBytes(entry.path().string());
    }
    return files;
}

// Copies the characters of the text without any terminating zero, so the result compares equal to
// the bytes of a file written with exactly that text.
std::vector<unsigned char> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

std::string Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    // Reads the whole file in binary; a file that cannot be opened yields an empty string rather
    // than an error.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// An installed share/bn4400 folder under `prefix`, made from the starter
// rosters of the source tree and two graphics stamps.
fs::path MakeInstalledData(const fs::path& prefix) {
    // The path is relative to `prefix`, which the tests give as a relative name inside their
    // temporary folder, so every installed file stays inside that folder.
    const fs::path share = prefix / "share/bn4400";
    fs::create_directories(share / "rosters");
    for (const char* csv : {"ECW.csv", "WWF.csv", "WCW.csv", "FED.csv", "champions.csv"}) {
        fs::copy_file(fs::path(BN_SOURCE_DIR) / "rosters" / csv, share / "rosters" / csv);
    }
    test::WriteBytes((share / "GRAPH.TPU").string(), Bytes("installed graphics unit\n"));
    test::WriteBytes((share / "EGAVGA.BGI").string(), Bytes("installed graphics driver\n"));
    return share;
}

// The six roster files as the roster tool's import of the starter CSVs makes
// them in an empty folder.
Files ImportedStarterRosters(const fs::path& installed) {
    const fs::path here = fs::current_path();
    // Made absolute before the change of folder below; a relative "prefix/share/bn4400" would no
    // longer resolve once the current folder is the scratch folder.
    const fs::path share = fs::absolute(installed);
    const fs::path folder = here / "imported";
    fs::create_directory(folder);
    // The imports write their roster files into the current folder, so they run inside a scratch
    // folder of their own.
    fs::current_path(folder);
    for (const char* code : {"ECW", "WWF", "WCW", "FED"}) {
        EXPECT_FALSE(ImportRosterCsv(code, Slurp(share / "rosters" / (std::string(code) + ".csv"))));
    }
    EXPECT_FALSE(ImportChampionsCsv(Slurp(share / "rosters/champions.csv")));
    // The current folder is restored before the scratch folder is read and removed, so the
    // caller's folder and later checks are unaffected.
    fs::current_path(here);
    Files files = FilesIn(folder);
    fs::remove_all(folder);
    return files;
}

TEST(StarterFiles, ANewFolderGetsTheGraphicsFilesAndTheStarterRosters) {
    test::TempDir dir;
    const fs::path share = MakeInstalledData("prefix");
    fs::create_directory("data");
    const StarterReport report = GiveStarterFiles("data", share);

    // The message is streamed only when the check fails, so front() is reached only when there is
    // at least one problem.
    EXPECT_TRUE(report.problems.empty()) << report.problems.front();
    // The graphics files come first, then the six roster files, in this order; the report's list
    // must match it exactly.
    const std::vector<std::string> given = {"GRAPH.TPU",  "EGAVGA.BGI", "BN4400.SIZ", "BN4400.CHA",
                                            "BN4400.DAT", "BN440F.DAT", "BN440W.DAT", "BN440E.DAT"};
    EXPECT_EQ(report.given, given);
    Files expected = ImportedStarterRosters(share);
    // The four promotion rosters plus BN4400.SIZ and BN4400.CHA; with the two graphics stamps
    // added below, eight files are expected in the data folder.
    ASSERT_EQ(expected.size(), 6u);
    expected["GRAPH.TPU"] = Bytes("installed graphics unit\n");
    expected["EGAVGA.BGI"] = Bytes("installed graphics driver\n");
    // Exactly these files, byte for byte: no scratch folder is left behind.
    EXPECT_EQ(FilesIn("data"), expected);
    // Neither the starter copy nor the reference import may leave the process in another folder.
    EXPECT_EQ(fs::current_path(), dir.Path());
}

TEST(StarterFiles, NoFileIsReplacedAndOnlyAFolderWithoutRosterFilesGetsTheRosters) {
    struct Case {
        const char* what;
        Files before;
        StarterRosters rosters;
        std::vector<std::string> given;
    };
    const std::vector<std::string> rosterFiles = {"BN4400.SIZ", "BN4400.CHA", "BN4400.DAT",
                                                  "BN440F.DAT", "BN440W.DAT", "BN440E.DAT"};
    // Joins two name lists; `first` is taken by value so the shared rosterFiles list is never
    // changed.
    auto with = [](std::vector<std::string> first, const std::vector<std::string>& rest) {
        first.insert(first.end(), rest.begin(), rest.end());
        return first;
    };
    // Rules the cases hold: an existing file is never replaced, and the six roster files are given
    // only when none of them is present. A save file does not count as a roster file, and
    // kLeaveOut gives no rosters even to an empty folder.
    const Case cases[] = {
        {"own graphics unit", {{"GRAPH.TPU", Bytes("mine")}}, StarterRosters::kGive,
         with({"EGAVGA.BGI"}, rosterFiles)},
        {"one roster file", {{"BN440W.DAT", Bytes("edited")}}, StarterRosters::kGive, {"GRAPH.TPU", "EGAVGA.BGI"}},
        {"only the champions", {{"BN4400.CHA", Bytes("c")}, {"GRAPH.TPU", Bytes("g")}}, StarterRosters::kGive,
         {"EGAVGA.BGI"}},
        {"rosters left out", {}, StarterRosters::kLeaveOut, {"GRAPH.TPU", "EGAVGA.BGI"}},
        {"a save but no rosters", {{"BN4400.SAV", Bytes("s")}}, StarterRosters::kGive,
         with({"GRAPH.TPU", "EGAVGA.BGI"}, rosterFiles)},
        {"everything there",
         {{"GRAPH.TPU", Bytes("g")}, {"EGAVGA.BGI", Bytes("e")}, {"BN4400.SIZ", Bytes("s")}},
         StarterRosters::kGive,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir dir;
        const fs::path share = MakeInstalledData("prefix");
        fs::create_directory("data");
        for (const auto& [name, bytes] : c.before) test::WriteBytes("data/" + name, bytes);

        const StarterReport report = GiveStarterFiles("data", share, c.rosters);
        EXPECT_TRUE(report.problems.empty());
        EXPECT_EQ(report.given, c.given);
        const Files after = FilesIn("data");
        // The count rules out any extra file, and any file that was both present before and given
        // again.
        EXPECT_EQ(after.size(), c.before.size() + c.given.size());
        for (const auto& [name, bytes] : c.before) EXPECT_EQ(after.at(name), bytes) << name;
    }
}

// Reading the rosters is all or nothing: one unreadable CSV means none of the six roster files is
// written, while the graphics files are still given.
TEST(StarterFiles, ARosterThatCannotBeReadGivesNoRosterFileAtAll) {
    struct Case {
        const char* what;
        const char* file;      // in the installed rosters/
        const char* contents;  // nullptr: the file is removed
        const char* problem;
    };
    const Case cases[] = {
        {"bad value", "WCW.csv", "record,name\n0,\n", "WCW.csv: line"},
        {"missing roster", "FED.csv", nullptr, "FED.csv is missing"},
        {"unknown champion", "champions.csv", "promotion,primaryChampion\nWWF,NOBODY AT ALL\n", "champions.csv: line"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir dir;
        const fs::path share = MakeInstalledData("prefix");
        if (c.contents != nullptr) test::WriteBytes((share / "rosters" / c.file).string(), Bytes(c.contents));
        else fs::remove(share / "rosters" / c.file);
        fs::create_directory("data");

        const StarterReport report = GiveStarterFiles("data", share);
        ASSERT_EQ(report.problems.size(), 1u);
        EXPECT_NE(report.problems[0].find(c.problem), std::string::npos) << report.problems[0];
        EXPECT_EQ(report.given, (std::vector<std::string>{"GRAPH.TPU", "EGAVGA.BGI"}));
        // Only the two graphics files remain, so no roster file from a partly finished import is
        // left in the folder.
        EXPECT_EQ(FilesIn("data").size(), 2u);
    }

    // No installed data at all: nothing given, every lack named, nothing left behind.
    test::TempDir dir;
    fs::create_directory("data");
    // The installed folder does not exist at all; three problems are expected and the data folder
    // must stay empty.
    const StarterReport report = GiveStarterFiles("data", "no-such-prefix/share/bn4400");
    EXPECT_TRUE(report.given.empty());
    EXPECT_EQ(report.problems.size(), 3u);
    EXPECT_TRUE(FilesIn("data").empty());
}

TEST(Folders, ThePlayersDataFolderFollowsTheEnvironment) {
    struct Case {
        std::map<std::string, std::string> environment;
        const char* folder;  // "" when there is none
    };
    // Order of choice: a non-empty BN4400_DATA is used as it stands, even when relative ("here").
    // Next comes an absolute, non-empty XDG_DATA_HOME plus "/bn4400", then HOME plus
    // "/.local/share/bn4400"; with none of these there is no folder.
    const Case cases[] = {
        {{{"HOME", "/home/ann"}}, "/home/ann/.local/share/bn4400"},
        {{{"HOME", "/home/ann"}, {"XDG_DATA_HOME", "/data/ann"}}, "/data/ann/bn4400"},
        {{{"HOME", "/home/ann"}, {"XDG_DATA_HOME", "relative/ignored"}}, "/home/ann/.local/share/bn4400"},
        {{{"HOME", "/home/ann"}, {"XDG_DATA_HOME", ""}}, "/home/ann/.local/share/bn4400"},
        {{{"HOME", "/home/ann"}, {"XDG_DATA_HOME", "/x"}, {"BN4400_DATA", "/games/bn"}}, "/games/bn"},
        {{{"HOME", "/home/ann"}, {"BN4400_DATA", ""}}, "/home/ann/.local/share/bn4400"},
        {{{"BN4400_DATA", "here"}}, "here"},
        {{{"XDG_DATA_HOME", "/data/ann"}}, "/data/ann/bn4400"},
        {{}, ""},
    };
    for (const Case& c : cases) {
        // Stands in for the environment: a name missing from the case map reads as unset
        // (nullptr), while an entry of "" reads as set but empty.
        auto lookup = [&c](const char* name) -> const char* {
            const auto found = c.environment.find(name);
            return found == c.environment.end() ? nullptr : found->second.c_str();
        };
        const auto folder = PlayerDataFolder(lookup);
        EXPECT_EQ(folder ? folder->string() : "", c.folder);
        // Only a non-empty BN4400_DATA counts as naming the folder; an XDG_DATA_HOME or HOME
        // default does not.
        EXPECT_EQ(DataFolderNamedByEnvironment(lookup),
                  c.environment.contains("BN4400_DATA") && !c.environment.at("BN4400_DATA").empty());
    }
}

TEST(Folders, TheInstalledDataIsBesideTheProgramsFolder) {
    const std::pair<const char*, const char*> cases[] = {
        {"/usr/bin/bn4400", "/usr/share/bn4400"},
        {"/usr/games/bn4400", "/usr/share/bn4400"},
        {"/home/ann/.local/bin/bn4400", "/home/ann/.local/share/bn4400"},
        {"/tmp/unpacked/usr/games/bn4400", "/tmp/unpacked/usr/share/bn4400"},
    };
    // The data is found from the parent of the program's folder: for example, /usr/games/bn4400
    // gives /usr, and so /usr/share/bn4400.
    for (const auto& [program, data] : cases) EXPECT_EQ(InstalledDataFolderOf(program), fs::path(data)) << program;
}

// The game run straight from its build folder (not installed) uses the data
// the build lays out beside it, so --player-data works there too.
TEST(Folders, AProgramInItsBuildFolderFindsTheDataLaidOutThere) {
    // On Linux this names the running test program, which sits in the build folder.
    const fs::path program = fs::read_symlink("/proc/self/exe");
    ASSERT_TRUE(fs::is_directory(program.parent_path() / "share/bn4400"));
    // The installed layout beside the program's parent does not exist here, so InstalledDataFolder
    // must fall back to the share/bn4400 beside the program itself.
    ASSERT_FALSE(fs::exists(InstalledDataFolderOf(program)));
    EXPECT_EQ(InstalledDataFolder(), program.parent_path() / "share/bn4400");
}

// Runs a copy of the game installed under PREFIX, in an empty HOME, with a
// script that ends at the start-up check's first wait. Its exit code.
int RunInstalledGame(const std::string& environment, const std::string& arguments) {
    // env -u drops XDG_DATA_HOME and BN4400_DATA inherited from the test's own environment, so
    // only what `environment` sets applies. The script and trace paths start with "../" because
    // the command runs inside home.
    const std::string command = "cd home && env -u XDG_DATA_HOME -u BN4400_DATA HOME=" + fs::absolute("home").string() +
                                " BN4400_SCRIPT=../script.txt BN4400_TRACE=../trace.txt " + environment +
                                " ../prefix/bin/bn4400 " + arguments + " 2>../stderr.txt";
    const int status = std::system(command.c_str());
    // A run killed by a signal, or one that did not exit normally, reports -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(StarterFiles, TheInstalledGameGivesThePlayersDataFolderItsFilesOnTheFirstStart) {
    test::TempDir dir;
    MakeInstalledData("prefix");
    fs::create_directories("prefix/bin");
    fs::copy_file(BN4400_EXE, "prefix/bin/bn4400");
    fs::create_directory("home");
    test::WriteBytes("script.txt", Bytes("seed 1\n"));

    EXPECT_EQ(RunInstalledGame("", "--player-data"), 90);
    // With only HOME set, the default of the Folders test applies: HOME/.local/share/bn4400.
    const fs::path data = "home/.local/share/bn4400";
    ASSERT_TRUE(fs::is_directory(data));
    // The new data folder is created with owner-only permissions.
    EXPECT_EQ((fs::status(data).permissions() & fs::perms::all), fs::perms::owner_all);
    EXPECT_EQ(test::ReadBytes((data / "GRAPH.TPU").string()), Bytes("installed graphics unit\n"));
    // The start-up check found the starter rosters and built the rest.
    const std::string trace = Slurp("trace.txt");
    for (const char* present : {"BN4400.SIZ IS PRESENT", "BN4400.DAT IS PRESENT", "BN440E.DAT IS PRESENT",
                                "BN4400.CHA IS PRESENT"}) {
        EXPECT_NE(trace.find(present), std::string::npos) << present;
    }
    EXPECT_NE(trace.find("SAVE SLOT RESET DUE TO MISSING FILE - BN4400.SAV!"), std::string::npos);
    EXPECT_TRUE(fs::exists(data / "BN4400.SAV"));
    // The program names on stderr the files it gave, in the same order as the report: graphics
    // files first, then the rosters.
    EXPECT_NE(Slurp("stderr.txt").find("GRAPH.TPU EGAVGA.BGI BN4400.SIZ"), std::string::npos) << Slurp("stderr.txt");

    // The next start gives nothing more and replaces nothing.
    test::WriteBytes((data / "GRAPH.TPU").string(), Bytes("changed"));
    EXPECT_EQ(RunInstalledGame("", "--player-data"), 90);
    EXPECT_EQ(test::ReadBytes((data / "GRAPH.TPU").string()), Bytes("changed"));
    // With nothing given on the second start, the note about given files does not appear.
    EXPECT_EQ(Slurp("stderr.txt").find("got from"), std::string::npos) << Slurp("stderr.txt");

    // BN4400_DATA names the folder and chooses it without the option; XDG_DATA_HOME moves the default.
    EXPECT_EQ(RunInstalledGame("BN4400_DATA=../chosen", ""), 90);
    EXPECT_TRUE(fs::exists("chosen/BN440F.DAT"));
    EXPECT_TRUE(fs::exists("chosen/BN4400.SAV"));
    EXPECT_EQ(RunInstalledGame("XDG_DATA_HOME=" + fs::absolute("xdg").string(), "--player-data"), 90);
    EXPECT_TRUE(fs::exists("xdg/bn4400/BN440W.DAT"));
    // Without either, the game keeps to the current folder, which has no graphics files.
    EXPECT_EQ(RunInstalledGame("", ""), 90);
    EXPECT_NE(Slurp("trace.txt").find("GAME CANNOT RUN AS GRAPH.TPU IS MISSING"), std::string::npos);
    EXPECT_FALSE(fs::exists("home/GRAPH.TPU"));
}

}  // namespace
}  // namespace bn
