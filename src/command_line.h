// The program's command line: a bare `bn4400` runs in the current folder and
// takes no arguments; the options below are additions around the game.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace bn {

struct CommandLine {
    bool help = false;
    bool version = false;
    std::optional<std::string> dataFolder;  // --data DIR
    bool continueGame = false;              // --continue: from the autosave
    bool fullscreen = false;                // --fullscreen
    bool playerData = false;                // --player-data
};

// What parsing gave: the options, or the reason the line was refused.
struct ParsedCommandLine {
    CommandLine options;
    std::string error;  // empty when the line was accepted
};

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// The text of --help.
std::string UsageText();
// The text of --version.
std::string VersionText();

// Parses the program's arguments and answers --help and --version. Returns the
// exit code when the program is to end now (after printing the answer, or the
// refusal with the usage on stderr), nothing when the game should start.
std::optional<int> ApplyCommandLine(int argc, char** argv, CommandLine& options);

// Makes the data folder the current folder (the game reads and writes its
// files there): the folder of --data; else the player's data folder when
// --player-data or BN4400_DATA asks for it, created when missing and given
// what it lacks of the installed starter files (see data/starter_files.h);
// else the current folder stays. Called after the environment's files
// (script, transcript, recording) are opened, so their relative names mean the
// folder the program was started in. Returns the exit code when the folder
// cannot be used.
std::optional<int> EnterDataFolder(const CommandLine& options);

// The options file of this run: the one named by BN4400_OPTIONS (a relative
// name means the folder the program was started in, so this is called before
// EnterDataFolder); else, for the window, "BN4400.CFG" in the data folder; a
// headless run without BN4400_OPTIONS reads none (empty).
std::string OptionsFileOfRun(bool headless);

// Reads the options file (none: the plain options), lets the command line's
// --fullscreen win over it, and makes them the options in force, with the file
// as the one a change is written back to. A headless run shows the panel only
// with BN4400_PANEL=1. Problems in the file are reported on stderr; they never
// stop the game.
void ApplyOptions(const std::string& optionsFile, const CommandLine& options, bool headless);

}  // namespace bn
