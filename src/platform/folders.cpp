#include "platform/folders.h"

#include <system_error>

namespace bn {

namespace {

// A variable that is set and not empty.
const char* Named(const EnvironmentLookup& lookup, const char* name) {
    const char* value = lookup(name);
    return value != nullptr && *value != '\0' ? value : nullptr;
}

}  // namespace

bool DataFolderNamedByEnvironment(const EnvironmentLookup& lookup) {
    return Named(lookup, "BN4400_DATA") != nullptr;
}

std::optional<std::filesystem::path> PlayerDataFolder(const EnvironmentLookup& lookup) {
    if (const char* data = Named(lookup, "BN4400_DATA")) return std::filesystem::path(data);
    if (const char* xdg = Named(lookup, "XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/') {
        return std::filesystem::path(xdg) / "bn4400";
    }
    if (const char* home = Named(lookup, "HOME")) return std::filesystem::path(home) / ".local/share/bn4400";
    return std::nullopt;
}

std::filesystem::path InstalledDataFolderOf(const std::filesystem::path& program) {
    return (program.parent_path().parent_path() / "share/bn4400").lexically_normal();
}

std::filesystem::path InstalledDataFolder() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || program.empty()) return {};
    // A program run from its build folder finds the data the build lays out
    // beside it (BUILD/share/bn4400) when there is no installed data.
    const std::filesystem::path installed = InstalledDataFolderOf(program);
    const std::filesystem::path built = program.parent_path() / "share/bn4400";
    if (!std::filesystem::is_directory(installed, error) && std::filesystem::is_directory(built, error)) return built;
    return installed;
}

}  // namespace bn
