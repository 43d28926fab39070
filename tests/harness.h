// Shared helpers for tests: a fresh working folder, a fresh game state and a
// scripted headless player whose transcript can be searched.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "data/game_state.h"
#include "platform/platform.h"

namespace bn::test {

// Creates an empty temporary folder and makes it the current folder for the
// lifetime of the object; the previous folder is restored and the temporary
// one removed afterwards.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
    std::filesystem::path previous_;
};

// Result of running game code under the headless player.
struct RunResult {
    bool halted = false;  // the code ended the program
    int exitCode = 0;     // the halt's code when halted
};

// Resets the game state and the platform, installs the headless back end with
// the given script (one command a line, see README) and captures the
// transcript. Fixed seed 1 unless told otherwise.
class Headless {
public:
    explicit Headless(const std::string& script = "", std::uint32_t seed = 1);
    ~Headless();
    Headless(const Headless&) = delete;
    Headless& operator=(const Headless&) = delete;

    // Replaces the rest of the script (the state of the game is kept).
    void SetScript(const std::string& script);
    // Runs fn, turning a halt into the result instead of an escaping exception.
    RunResult Run(const std::function<void()>& fn);

    std::string Transcript() const { return trace_.str(); }
    std::vector<std::string> Lines() const;
    // Lines of the transcript that contain the piece.
    std::vector<std::string> Find(const std::string& piece) const;
    bool Has(const std::string& piece) const { return !Find(piece).empty(); }
    void ClearTranscript() { trace_.str(""); trace_.clear(); }

private:
    std::ostringstream trace_;
};

// Runs the game program itself in the current folder with the script, a fixed
// seed and a transcript; returns its exit code. The transcript and what the
// program wrote on stderr are handed back when asked for.
int RunGameProgram(const std::string& script, std::string* transcript = nullptr, std::string* errors = nullptr,
                   std::uint32_t seed = 1);
// The same with more of the environment ("NAME=VALUE ...", before the program)
// and the program's arguments.
int RunGameProgramWith(const std::string& environment, const std::string& arguments, const std::string& script,
                       std::string* transcript = nullptr, std::string* errors = nullptr, std::uint32_t seed = 1);

// Reads a whole file as bytes (empty when missing).
std::vector<unsigned char> ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::vector<unsigned char>& bytes);

}  // namespace bn::test
