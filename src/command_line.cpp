/*
 * Turns the program's arguments into a CommandLine, using a table of option rows that drives both
 * parsing and the usage text. It answers --help and --version or refuses a bad line with exit code
 * 2. The options file is chosen while relative names still mean the starting folder. Then the data
 * folder becomes the current folder; it is created and given starter files when the player's
 * folder is asked for. Finally the options file's settings are combined with the command line and
 * put in force.
 */
#include "command_line.h"

#include <unistd.h>

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string_view>

#include "platform/options.h"
#include "data/starter_files.h"
#include "platform/folders.h"

#ifndef BN_VERSION
// Used when the build defines no version of its own.
#define BN_VERSION "0.0.0"
#endif

namespace bn {

namespace {

// One option: its name, whether it takes a value, and where it goes.
struct OptionRow {
    const char* name;
    const char* value;  // the value's name in the usage, nullptr for a flag
    const char* help;
    // The option lambdas capture nothing, so each one converts to this plain function pointer.
    void (*set)(CommandLine& options, const std::string& value);
};

// The rows appear in the usage text in this order.
const OptionRow kOptions[] = {
    {"--data", "DIR", "use DIR as the data folder (default: the current folder)",
     [](CommandLine& o, const std::string& v) { o.dataFolder = v; }},
    {"--continue", nullptr, "go on with the game saved after the last event (the autosave)",
     [](CommandLine& o, const std::string&) { o.continueGame = true; }},
    {"--fullscreen", nullptr, "start in full screen",
     [](CommandLine& o, const std::string&) { o.fullscreen = true; }},
    {"--player-data", nullptr, "use the player's data folder (below)",
     [](CommandLine& o, const std::string&) { o.playerData = true; }},
    {"--help", nullptr, "show this help and exit", [](CommandLine& o, const std::string&) { o.help = true; }},
    {"--version", nullptr, "show the version and exit",
     [](CommandLine& o, const std::string&) { o.version = true; }},
};

// Only an exact match counts, so abbreviations and single-dash forms are reported as unknown.
const OptionRow* FindOption(const std::string& name) {
    for (const OptionRow& row : kOptions) {
        if (name == row.name) return &row;
    }
    return nullptr;
}

}  // namespace

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    ParsedCommandLine parsed;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string name = arguments[i];
        std::optional<std::string> value;
        // "--data=DIR" is the same as "--data DIR".
        if (const auto eq = name.find('='); name.starts_with("--") && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name.resize(eq);
        }
        const OptionRow* row = FindOption(name);
        if (row == nullptr) {
            // The whole argument is quoted, including any "=value" part.
            parsed.error = "unknown option '" + arguments[i] + "'";
            return parsed;
        }
        if (row->value == nullptr) {
            if (value) {
                parsed.error = "option '" + name + "' takes no value";
                return parsed;
            }
            // Flag setters ignore their value, so an empty string is enough.
            row->set(parsed.options, "");
            continue;
        }
        if (!value) {
            if (i + 1 >= arguments.size()) {
                parsed.error = "option '" + name + "' needs a value (" + row->value + ")";
                return parsed;
            }
            // The next argument is taken whatever it looks like: "--data --continue" makes
            // "--continue" the folder.
            value = arguments[++i];
        }
        // An empty value is refused whether it came after '=' or as a separate argument.
        if (value->empty()) {
            parsed.error = "option '" + name + "' needs a value (" + row->value + ")";
            return parsed;
        }
        row->set(parsed.options, *value);
    }
    // Checked only after the whole line is read, so the order of the two options does not matter.
    // A repeated --data keeps the last one.
    if (parsed.options.dataFolder && parsed.options.playerData) {
        parsed.error = "options '--data' and '--player-data' name two data folders";
    }
    return parsed;
}

std::string UsageText() {
    std::string text =
        "Usage: bn4400 [OPTION]...\n"
        "Bruiser Nation 4400: run a professional-wrestling promotion in the year 2000.\n"
        "Without options the game runs in the current folder, which holds its data files.\n"
        "\n"
        "Options:\n";
    for (const OptionRow& row : kOptions) {
        std::string left = std::string("  ") + row.name;
        if (row.value != nullptr) left += std::string(" ") + row.value;
        // Example: "  --data DIR" is 12 characters and is padded to 20. Anything of 20 or more
        // gets two spaces instead, so the help text never touches it.
        if (left.size() < 20) left.resize(20, ' ');
        else left += "  ";
        text += left + row.help + "\n";
    }
    text +=
        "\n"
        "The player's data folder is $BN4400_DATA, or else $XDG_DATA_HOME/bn4400\n"
        "(by default ~/.local/share/bn4400); setting BN4400_DATA also chooses it.\n"
        "It is created when missing and given the starter rosters and the graphics\n"
        "files from the installed data; no file that is there is ever replaced.\n";
    return text;
}

std::string VersionText() { return std::string("bn4400 ") + BN_VERSION + "\n"; }

std::optional<int> ApplyCommandLine(int argc, char** argv, CommandLine& options) {
    std::vector<std::string> arguments;
    // argv[0] is the program itself and is skipped.
    for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
    const ParsedCommandLine parsed = ParseCommandLine(arguments);
    // A refusal comes before --help, and --help comes before --version, so "--help --bogus" prints
    // the error.
    if (!parsed.error.empty()) {
        std::cerr << "bn4400: " << parsed.error << "\n" << UsageText();
        return 2;
    }
    options = parsed.options;
    if (options.help) {
        std::cout << UsageText();
        return 0;
    }
    if (options.version) {
        std::cout << VersionText();
        return 0;
    }
    return std::nullopt;
}

namespace {

// Wrapped as a function so that the folder lookups can be handed any source of environment values.
const char* Environment(const char* name) { return std::getenv(name); }

// Creates the folder and any missing parents, private to the player as the XDG
// base directories ask. Returns false (with errno) when one cannot be made.
bool MakeFolders(const std::filesystem::path& folder) {
    // Each component is created in turn. A folder that already exists is accepted and keeps its
    // own mode; only newly made ones get 0700.
    std::filesystem::path partial;
    for (const auto& part : folder) {
        partial /= part;
        if (::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    return true;
}

// The player's data folder, created when missing and given the installed
// starter files it lacks; nothing (after the reason on stderr) when it cannot be made.
std::optional<std::string> PreparePlayerDataFolder() {
    const auto folder = PlayerDataFolder(Environment);
    if (!folder) {
        std::cerr << "bn4400: no player's data folder: neither BN4400_DATA, XDG_DATA_HOME nor HOME is set\n";
        return std::nullopt;
    }
    if (!MakeFolders(*folder)) {
        std::cerr << "bn4400: cannot create the data folder '" << folder->string() << "': " << std::strerror(errno)
                  << "\n";
        return std::nullopt;
    }
    const std::filesystem::path installed = InstalledDataFolder();
    // Without the installed folder, the player's folder is still used, just without starter files.
    if (installed.empty()) {
        std::cerr << "bn4400: the program's own place is unknown, so the data folder gets no starter files\n";
        return folder->string();
    }
    const StarterReport report = GiveStarterFiles(*folder, installed);
    if (!report.given.empty()) {
        std::cerr << "bn4400: the data folder " << folder->string() << " got from " << installed.string() << ":";
        for (const std::string& name : report.given) std::cerr << ' ' << name;
        std::cerr << "\n";
    }
    // Problems while copying are reported, but the folder is used anyway.
    for (const std::string& problem : report.problems) std::cerr << "bn4400: " << problem << "\n";
    return folder->string();
}

}  // namespace

std::optional<int> EnterDataFolder(const CommandLine& options) {
    std::optional<std::string> folder = options.dataFolder;
    // --data always wins. The parser already refuses it together with --player-data, so only
    // BN4400_DATA can be overridden here without a message.
    if (!folder && (options.playerData || DataFolderNamedByEnvironment(Environment))) {
        folder = PreparePlayerDataFolder();
        if (!folder) return 2;
    }
    // A relative --data is taken from the folder the program was started in, because the current
    // folder has not changed yet.
    if (folder && ::chdir(folder->c_str()) != 0) {
        std::cerr << "bn4400: cannot use the data folder '" << *folder << "': " << std::strerror(errno) << "\n";
        return 2;
    }
    return std::nullopt;
}

std::string OptionsFileOfRun(bool headless) {
    if (const char* path = std::getenv("BN4400_OPTIONS"); path != nullptr && *path != '\0') {
        std::error_code error;
        // Made absolute so the later chdir does not change which file it names; if that fails, the
        // name is kept as given.
        const std::filesystem::path absolute = std::filesystem::absolute(path, error);
        return error ? std::string(path) : absolute.string();
    }
    // The window's name stays relative, so it is looked up in whatever folder is current when it
    // is read.
    return headless ? std::string() : std::string(kOptionsFileName);
}

void ApplyOptions(const std::string& optionsFile, const CommandLine& options, bool headless) {
    Options chosen = optionsFile.empty() ? PlainOptions() : LoadOptionsFile(optionsFile, std::cerr);
    // The command line can only turn full screen on; a file's fullscreen setting cannot be turned
    // off from here.
    if (options.fullscreen) chosen.fullscreen = true;
    // Headless, the panel is off whatever the file says, so every transcript
    // stays as it is, unless BN4400_PANEL=1 asks for it.
    if (headless) {
        const char* panel = std::getenv("BN4400_PANEL");
        // Any value other than exactly "1" leaves the panel off.
        chosen.panel = panel != nullptr && std::string_view(panel) == "1";
    }
    SetOptions(chosen);
    // Records where later changes are written back; an empty name means a headless run with no
    // options file.
    SetOptionsFile(optionsFile);
}

}  // namespace bn
