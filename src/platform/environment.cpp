// Start-up configuration of the platform from the environment.
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"

namespace bn {

namespace {

bool ParseSeed(const char* text, std::uint32_t& seed) {
    if (text == nullptr || *text == '\0') return false;
    char* end = nullptr;
    const unsigned long long v = std::strtoull(text, &end, 10);
    if (*end != '\0' || v > 0xffffffffull) return false;
    seed = static_cast<std::uint32_t>(v);
    return true;
}

// Reads the script's lines up to its first command; when that command is
// "seed N", its value. The lines read are handed to the player, which reads
// the rest as the game asks for input.
bool ReadScriptSeed(std::istream& script, std::vector<std::string>& readAhead, std::uint32_t& seed) {
    std::string line;
    while (std::getline(script, line)) {
        readAhead.push_back(line);
        std::istringstream words(line);
        std::string command, value;
        words >> command;
        if (command.empty() || command[0] == '#') continue;
        if (command != "seed") return false;
        words >> value;
        return ParseSeed(value.c_str(), seed);
    }
    return false;
}

}  // namespace

bool ConfigurePlatformFromEnvironment() {
    static std::ofstream trace;
    static std::ofstream record;

    if (const char* path = std::getenv("BN4400_TRACE"); path != nullptr && std::string_view(path) == "-") {
        SetTrace(&std::cout);
    } else if (path != nullptr && *path != '\0') {
        trace.open(path, std::ios::out | std::ios::trunc);
        if (trace) SetTrace(&trace);
        else std::cerr << "cannot write the transcript " << path << '\n';
    }

    std::uint32_t seed = 0;
    bool seeded = ParseSeed(std::getenv("BN4400_SEED"), seed);
    if (seeded) SetFixedClock(seed);

    bool scripted = false;
    if (const char* path = std::getenv("BN4400_SCRIPT"); path != nullptr && std::string_view(path) == "-") {
        // Streamed play: one line of standard input per command, read only
        // when the game asks for input. A first "seed N" cannot be looked
        // ahead at here; BN4400_SEED fixes the clock instead.
        SetBackend(MakeStreamingBackend(
            []() -> std::optional<std::string> {
                std::string line;
                if (!std::getline(std::cin, line)) return std::nullopt;
                return line;
            },
            "stdin"));
        scripted = true;
    } else if (path != nullptr && *path != '\0') {
        auto in = std::make_unique<std::ifstream>(path, std::ios::binary);
        if (!*in) {
            std::cerr << "cannot read the script " << path << '\n';
            HaltProgram(2);
        }
        // The environment's seed wins; without one the script's first command
        // is read now, for its own.
        std::vector<std::string> readAhead;
        if (!seeded && ReadScriptSeed(*in, readAhead, seed)) {
            SetFixedClock(seed);
            seeded = true;
        }
        SetBackend(MakeHeadlessBackend(std::move(in), path, std::move(readAhead)));
        scripted = true;
    }

    if (const char* path = std::getenv("BN4400_RECORD"); path != nullptr && *path != '\0') {
        record.open(path, std::ios::out | std::ios::trunc);
        if (record) {
            // A recorded session runs on a fixed clock so its replay draws the
            // same random numbers; the seed heads the recording.
            if (!seeded) {
                seed = static_cast<std::uint32_t>(std::time(nullptr));
                SetFixedClock(seed);
            }
            record << "seed " << seed << '\n';
            record.flush();
            SetRecording(&record);
        } else {
            std::cerr << "cannot write the recording " << path << '\n';
        }
    }
    return scripted;
}

}  // namespace bn
