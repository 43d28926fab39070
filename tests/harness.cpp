/*
 * Provides the test harness: a temporary working folder held for a scope, an in-process headless
 * runner and a runner that starts the game executable as a separate process. Headless clears the
 * global game state, the ledger and the platform, fixes the clock and random seed, installs a
 * headless back end fed by the script and sends the trace into its own string stream. Its
 * destructor detaches both before that stream goes away. The program runner writes test.script,
 * test.trace and test.err into the current folder, which a TempDir makes disposable.
 */
#include "harness.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>

namespace bn::test {

TempDir::TempDir() {
    previous_ = std::filesystem::current_path();
    std::random_device rd;
    // create_directory returns false when the folder already exists, so a clash just draws another
    // random number and tries again.
    for (;;) {
        path_ = std::filesystem::temp_directory_path() / ("bn4400-test-" + std::to_string(rd()));
        if (std::filesystem::create_directory(path_)) break;
    }
    // The working folder belongs to the whole process, so relative paths used by the game and by
    // the tests land in the temporary folder.
    std::filesystem::current_path(path_);
}

TempDir::~TempDir() {
    // The error_code overloads keep the destructor from throwing; a failed restore or removal is
    // silently ignored.
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
    std::filesystem::remove_all(path_, ignored);
}

Headless::Headless(const std::string& script, std::uint32_t seed) {
    game = GameState{};
    ResetLedger();
    ResetPlatform();
    SetFixedClock(seed);
    SetRandomSeed(seed);
    SetBackend(MakeHeadlessBackend(script, "test-script"));
    SetTrace(&trace_);
}

Headless::~Headless() {
    // The trace is detached first so nothing writes into trace_ after this object is destroyed.
    SetTrace(nullptr);
    SetBackend(nullptr);
}

void Headless::SetScript(const std::string& script) { SetBackend(MakeHeadlessBackend(script, "test-script")); }

RunResult Headless::Run(const std::function<void()>& fn) {
    RunResult result;
    try {
        fn();
    } catch (const Halt& halt) {
        result.halted = true;
        result.exitCode = halt.code;
    }
    return result;
}

std::vector<std::string> Headless::Lines() const {
    std::vector<std::string> lines;
    // Splits a copy of the whole transcript on every call, so Find and Has re-scan everything each
    // time.
    std::istringstream in(trace_.str());
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

std::vector<std::string> Headless::Find(const std::string& piece) const {
    std::vector<std::string> found;
    for (const auto& line : Lines()) {
        if (line.find(piece) != std::string::npos) found.push_back(line);
    }
    return found;
}

int RunGameProgram(const std::string& script, std::string* transcript, std::string* errors, std::uint32_t seed) {
    return RunGameProgramWith("", "", script, transcript, errors, seed);
}

int RunGameProgramWith(const std::string& environment, const std::string& arguments, const std::string& script,
                       std::string* transcript, std::string* errors, std::uint32_t seed) {
    {
        std::ofstream out("test.script", std::ios::trunc);
        out << script;
    }
    // With empty environment and arguments and seed 1 this becomes " BN4400_SCRIPT=test.script
    // BN4400_TRACE=test.trace BN4400_SEED=1 <exe>  2>test.err".
    const std::string command = environment + " BN4400_SCRIPT=test.script BN4400_TRACE=test.trace BN4400_SEED=" +
                                std::to_string(seed) + " " + BN4400_EXE + " " + arguments + " 2>test.err";
    const int status = std::system(command.c_str());
    auto slurp = [](const char* path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    if (transcript) *transcript = slurp("test.trace");
    if (errors) *errors = slurp("test.err");
    // std::system returns a wait status; a program killed by a signal is reported as -1 instead of
    // an exit code.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<unsigned char> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::string& path, const std::vector<unsigned char>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace bn::test
