#include "data/starter_files.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <system_error>

#include "data/files.h"
#include "data/presets.h"
#include "data/roster.h"
#include "data/roster_csv.h"

namespace bn {

namespace fs = std::filesystem;

namespace {

constexpr const char* kGraphicsFiles[] = {"GRAPH.TPU", "EGAVGA.BGI"};
constexpr const char* kPromotionCodes[] = {"ECW", "WWF", "WCW", "FED"};

// A scratch folder inside the data folder, entered for the imports and removed
// with everything in it when done; the folder the program was in is entered
// again, whatever happens in between.
class ScratchFolder {
public:
    explicit ScratchFolder(const fs::path& inside) {
        std::string pattern = (inside / ".starter.XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
        else error_ = std::strerror(errno);
    }
    ~ScratchFolder() {
        Leave();
        std::error_code ignored;
        if (!path_.empty()) fs::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const fs::path& Path() const { return path_; }
    const std::string& Error() const { return error_; }

    bool Enter() {
        previous_ = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (previous_ < 0 || ::chdir(path_.c_str()) != 0) {
            error_ = std::strerror(errno);
            return false;
        }
        return true;
    }
    void Leave() {
        if (previous_ < 0) return;
        if (::fchdir(previous_) != 0) std::perror("cannot go back to the folder the program started in");
        ::close(previous_);
        previous_ = -1;
    }

private:
    fs::path path_;
    std::string error_;
    int previous_ = -1;
};

// Moves `from` to `to` unless `to` exists: a hard link claims the name only
// when it is free. On a file system without hard links the name is checked
// first and the file renamed. Returns an empty text when moved, "exists" when
// the name was taken, or the reason it could not be moved.
std::string MoveWithoutReplacing(const fs::path& from, const fs::path& to) {
    if (::link(from.c_str(), to.c_str()) == 0) {
        ::unlink(from.c_str());
        return {};
    }
    if (errno == EEXIST) return "exists";
    std::error_code error;
    if (fs::exists(fs::symlink_status(to, error))) return "exists";
    fs::rename(from, to, error);
    return error ? error.message() : std::string();
}

std::string ReadText(const fs::path& path) {
    const Bytes bytes = ReadWholeFile(path.string());
    return std::string(bytes.begin(), bytes.end());
}

bool Present(const fs::path& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

// Imports the starter rosters into the current folder: nothing when every CSV
// was taken, otherwise why one was not.
std::string ImportStarterRosters(const fs::path& rosters) {
    for (const char* code : kPromotionCodes) {
        const fs::path csv = rosters / (std::string(code) + ".csv");
        if (!Present(csv)) return csv.string() + " is missing";
        if (const auto error = ImportRosterCsv(code, ReadText(csv))) return csv.string() + ": " + DescribeCsvError(*error);
    }
    const fs::path champions = rosters / "champions.csv";
    if (!Present(champions)) return champions.string() + " is missing";
    if (const auto error = ImportChampionsCsv(ReadText(champions))) {
        return champions.string() + ": " + DescribeCsvError(*error);
    }
    return {};
}

}  // namespace

const std::vector<std::string>& RosterFileNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list = {std::string(kSizeFileName), std::string(kChampionsFileName)};
        for (const char* code : kPromotionCodes) list.emplace_back(RosterFileNameFor(code));
        return list;
    }();
    return names;
}

StarterReport GiveStarterFiles(const fs::path& dataFolder, const fs::path& installedData, StarterRosters rosters) {
    StarterReport report;
    const fs::path installed = fs::absolute(installedData);
    std::vector<std::string> wanted;
    for (const char* name : kGraphicsFiles) {
        if (!Present(dataFolder / name)) wanted.emplace_back(name);
    }
    bool wantRosters = rosters == StarterRosters::kGive;
    for (const std::string& name : RosterFileNames()) {
        if (Present(dataFolder / name)) wantRosters = false;
    }
    if (wanted.empty() && !wantRosters) return report;

    ScratchFolder scratch(dataFolder);
    if (scratch.Path().empty()) {
        report.problems.push_back("cannot make a scratch folder in " + dataFolder.string() + ": " + scratch.Error());
        return report;
    }
    std::vector<std::string> ready;
    for (const std::string& name : wanted) {
        std::error_code error;
        fs::copy_file(installed / name, scratch.Path() / name, error);
        if (error) report.problems.push_back("cannot copy " + (installed / name).string() + ": " + error.message());
        else ready.push_back(name);
    }
    if (wantRosters) {
        if (!scratch.Enter()) {
            report.problems.push_back("cannot enter " + scratch.Path().string() + ": " + scratch.Error());
        } else {
            const std::string refused = ImportStarterRosters(installed / "rosters");
            scratch.Leave();
            if (refused.empty()) {
                ready.insert(ready.end(), RosterFileNames().begin(), RosterFileNames().end());
            } else {
                report.problems.push_back("no starter rosters: " + refused);
            }
        }
    }
    for (const std::string& name : ready) {
        const std::string moved = MoveWithoutReplacing(scratch.Path() / name, dataFolder / name);
        if (moved.empty()) report.given.push_back(name);
        else if (moved != "exists") report.problems.push_back("cannot put " + name + " in place: " + moved);
    }
    return report;
}

}  // namespace bn
