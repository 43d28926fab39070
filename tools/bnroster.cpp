// Roster files to and from CSV, for editing the wrestlers in a spreadsheet.
//
// Usage:
//   bnroster [-d DATA] export CODE FILE.csv [--all | --regular]
//   bnroster [-d DATA] import CODE FILE.csv
//   bnroster [-d DATA] export-champions FILE.csv
//   bnroster [-d DATA] import-champions FILE.csv
//   bnroster [-d DATA] starter SHARE [--no-rosters]
//
// CODE is ECW, WWF, WCW or FED. DATA is the game's data folder (default: the
// current folder). An export lists the regular wrestlers (records 0..count of
// the size file) and the ten prospects; --all adds the spare records, --regular
// leaves the prospects out. An import checks the whole CSV before it writes
// anything; a bad value is reported with its line and column, and no file
// changes. `starter` gives the data folder what it lacks of the starter files
// in SHARE (an installed share/bn4400 folder: GRAPH.TPU, EGAVGA.BGI and
// rosters/*.csv), as the game does for a new player's data folder: the rosters
// only when it has none of the roster files, and never replacing a file;
// --no-rosters gives the graphics files only. Exit codes: 0 done, 1 refused CSV, 64 bad usage, or the run-time I/O
// error's number when a file cannot be read or written.
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/files.h"
#include "data/game_state.h"
#include "data/roster_csv.h"
#include "data/starter_files.h"
#include "platform/platform.h"

namespace {

constexpr int kUsageError = 64;

int Usage() {
    std::cerr << "usage: bnroster [-d DATA] export CODE FILE.csv [--all | --regular]\n"
                 "       bnroster [-d DATA] import CODE FILE.csv\n"
                 "       bnroster [-d DATA] export-champions FILE.csv\n"
                 "       bnroster [-d DATA] import-champions FILE.csv\n"
                 "       bnroster [-d DATA] starter SHARE [--no-rosters]\n"
                 "CODE: ECW, WWF, WCW or FED; DATA: the game's data folder (default: here)\n";
    return kUsageError;
}

std::string Text(const bn::Bytes& b) { return std::string(b.begin(), b.end()); }
bn::Bytes Bytes(const std::string& s) { return bn::Bytes(s.begin(), s.end()); }

int Refused(const std::filesystem::path& csv, const bn::CsvError& e) {
    std::cerr << csv.string() << ": " << bn::DescribeCsvError(e) << "\nnothing was changed\n";
    return 1;
}

// The starter command: prints what the folder was given and why anything was
// not; exit code 1 when something could not be given.
int Starter(const std::filesystem::path& data, const std::vector<std::string_view>& args) {
    const bool noRosters = args.size() == 3 && args[2] == "--no-rosters";
    if (args.size() != 2 && !noRosters) return Usage();
    const bn::StarterReport report = bn::GiveStarterFiles(
        data, std::filesystem::path(args[1]), noRosters ? bn::StarterRosters::kLeaveOut : bn::StarterRosters::kGive);
    for (const std::string& name : report.given) std::cout << "gave " << (data / name).string() << "\n";
    for (const std::string& problem : report.problems) std::cerr << "bnroster: " << problem << "\n";
    return report.problems.empty() ? 0 : 1;
}

int Run(std::vector<std::string_view> args) {
    std::filesystem::path data = ".";
    if (args.size() >= 2 && args[0] == "-d") {
        data = std::filesystem::path(args[1]);
        args.erase(args.begin(), args.begin() + 2);
    }
    if (args.empty()) return Usage();
    const std::string_view command = args[0];
    if (command == "starter") return Starter(data, args);
    const bool roster = command == "export" || command == "import";
    const bool champions = command == "export-champions" || command == "import-champions";
    if (!roster && !champions) return Usage();

    std::string_view code;
    std::size_t next = 1;
    if (roster) {
        if (args.size() < 3) return Usage();
        code = args[1];
        if (code.size() != 3 || bn::PromotionIndex(code) < 0) {
            std::cerr << "bnroster: unknown promotion \"" << code << "\" (ECW, WWF, WCW or FED)\n";
            return kUsageError;
        }
        next = 2;
    }
    if (args.size() <= next) return Usage();
    // The CSV's path is taken from where the tool was started, before moving
    // into the data folder.
    const std::filesystem::path csv = std::filesystem::absolute(std::filesystem::path(args[next]));
    ++next;
    bn::ExportRange range = bn::ExportRange::kRoster;
    if (command == "export" && args.size() == next + 1) {
        if (args[next] == "--all") {
            range = bn::ExportRange::kAll;
        } else if (args[next] == "--regular") {
            range = bn::ExportRange::kRegular;
        } else {
            return Usage();
        }
        ++next;
    }
    if (args.size() != next) return Usage();

    std::string contents;
    if (command == "import" || command == "import-champions") contents = Text(bn::ReadWholeFile(csv.string()));

    if (::chdir(data.c_str()) != 0) {
        std::cerr << "bnroster: cannot enter the data folder " << data << "\n";
        return bn::kPathNotFound;
    }
    if (command == "export") {
        bn::ReplaceFile(csv.string(), Bytes(bn::ExportRosterCsv(code, range)));
    } else if (command == "export-champions") {
        bn::ReplaceFile(csv.string(), Bytes(bn::ExportChampionsCsv()));
    } else if (command == "import") {
        if (const auto e = bn::ImportRosterCsv(code, contents)) return Refused(csv, *e);
    } else {
        if (const auto e = bn::ImportChampionsCsv(contents)) return Refused(csv, *e);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    try {
        return Run(args);
    } catch (const bn::Halt& h) {
        // A file error: its line is already on stderr.
        return h.code;
    }
}
