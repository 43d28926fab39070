// Where the game's files are on a desktop: the player's data folder, and the
// data installed with the program.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>

namespace bn {

// Reads an environment variable: its value, or nullptr when it is not set.
using EnvironmentLookup = std::function<const char*(const char* name)>;

// The player's data folder: $BN4400_DATA when it is set and not empty; else
// $XDG_DATA_HOME/bn4400 when XDG_DATA_HOME is an absolute path (a relative one
// is ignored, as the XDG base directories ask); else $HOME/.local/share/bn4400.
// Nothing when none of them can be formed (no HOME).
std::optional<std::filesystem::path> PlayerDataFolder(const EnvironmentLookup& lookup);

// Whether BN4400_DATA names a folder (set and not empty).
bool DataFolderNamedByEnvironment(const EnvironmentLookup& lookup);

// The data installed with the program at `program` (PREFIX/bin/bn4400):
// PREFIX/share/bn4400. Found from the program's own place, so an installation
// under any prefix, or a package unpacked anywhere, finds its data.
std::filesystem::path InstalledDataFolderOf(const std::filesystem::path& program);

// The same for the running program (through /proc/self/exe); empty when the
// program's place cannot be read. A program in a build folder with no
// installed data finds the copy the build lays out beside it.
std::filesystem::path InstalledDataFolder();

}  // namespace bn
