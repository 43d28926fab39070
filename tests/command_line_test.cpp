// The command line: what it accepts, what it refuses, and what the program
// does with it before the game starts.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "command_line.h"
#include "harness.h"

namespace bn {
namespace {

// Each case gives the arguments and a piece of the expected error, or "" when the arguments are
// accepted. Accepted cases also give the parsed data folder and flags.
TEST(CommandLine, AcceptsItsOptionsAndRefusesTheRest) {
    struct Case {
        std::vector<std::string> arguments;
        std::string error;  // a piece of the message, "" when accepted
        std::string dataFolder;
        bool continueGame = false, fullscreen = false;
    };
    // Both --data DIR and --data=DIR set the folder. Refused: a missing or empty value, any other
    // word (including -h and bare names), a value on a flag, and --player-data together with
    // --data.
    const Case cases[] = {
        {{}, "", ""},
        {{"--data", "/tmp/x"}, "", "/tmp/x"},
        {{"--data=/tmp/y"}, "", "/tmp/y"},
        {{"--data"}, "needs a value (DIR)", ""},
        {{"--data="}, "needs a value (DIR)", ""},
        {{"--bogus"}, "unknown option '--bogus'", ""},
        {{"-h"}, "unknown option '-h'", ""},
        {{"somefile"}, "unknown option 'somefile'", ""},
        {{"--help=yes"}, "takes no value", ""},
        {{"--continue"}, "", "", true, false},
        {{"--fullscreen", "--data", "d", "--continue"}, "", "d", true, true},
        {{"--continue=1"}, "takes no value", ""},
        {{"--fullscreen", "--windowed"}, "unknown option '--windowed'", ""},
        {{"--player-data"}, "", ""},
        {{"--player-data", "--data", "d"}, "name two data folders", ""},
        {{"--player-data=x"}, "takes no value", ""},
    };
    for (const Case& c : cases) {
        const ParsedCommandLine parsed = ParseCommandLine(c.arguments);
        SCOPED_TRACE(c.arguments.empty() ? "(none)" : c.arguments.front());
        if (c.error.empty()) {
            EXPECT_EQ(parsed.error, "");
            // value_or turns an unset folder into "", so cases with no --data compare equal.
            EXPECT_EQ(parsed.options.dataFolder.value_or(""), c.dataFolder);
            EXPECT_EQ(parsed.options.continueGame, c.continueGame);
            EXPECT_EQ(parsed.options.fullscreen, c.fullscreen);
        } else {
            // Only a substring is checked, so the full message may say more than the piece.
            EXPECT_NE(parsed.error.find(c.error), std::string::npos) << parsed.error;
        }
    }
    // The help, version and player-data flags are checked outside the table, which has no fields
    // for them.
    EXPECT_TRUE(ParseCommandLine({"--help"}).options.help);
    EXPECT_TRUE(ParseCommandLine({"--version"}).options.version);
    EXPECT_TRUE(ParseCommandLine({"--player-data"}).options.playerData);
    EXPECT_FALSE(ParseCommandLine({}).options.playerData);
}

TEST(CommandLine, UsageListsEveryOption) {
    const std::string usage = UsageText();
    for (const char* option : {"--data DIR", "--player-data", "--continue", "--fullscreen", "--help", "--version",
                               "BN4400_DATA", "XDG_DATA_HOME"}) {
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    }
}

// Runs the game program with the arguments; its exit code, stdout and stderr.
struct GameRun {
    // Stays -1 when the program did not exit normally.
    int code = -1;
    std::string out;
    std::string err;
};
// Runs the program through the shell with its output sent to cl.out and cl.err in the current
// directory, then reads both files back whole.
GameRun RunGame(const std::string& arguments) {
    const std::string command = std::string(BN4400_EXE) + " " + arguments + " >cl.out 2>cl.err";
    const int status = std::system(command.c_str());
    auto slurp = [](const char* path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    GameRun run;
    // On POSIX std::system returns a wait status, so WIFEXITED and WEXITSTATUS pull out the exit
    // code.
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = slurp("cl.out");
    run.err = slurp("cl.err");
    return run;
}

// --help and --version print to stdout and exit 0. An unknown option or a missing data folder
// exits 2 with the message on stderr, and for the unknown option the usage follows the message.
TEST(CommandLine, TheProgramAnswersBeforeTheGameStarts) {
    test::TempDir dir;
    const GameRun help = RunGame("--help");
    EXPECT_EQ(help.code, 0);
    EXPECT_EQ(help.out, UsageText());

    const GameRun version = RunGame("--version");
    EXPECT_EQ(version.code, 0);
    EXPECT_EQ(version.out, VersionText());
    EXPECT_TRUE(version.out.starts_with("bn4400 "));

    const GameRun unknown = RunGame("--fast-please");
    EXPECT_EQ(unknown.code, 2);
    EXPECT_EQ(unknown.out, "");
    EXPECT_NE(unknown.err.find("unknown option '--fast-please'"), std::string::npos);
    EXPECT_NE(unknown.err.find(UsageText()), std::string::npos);

    const GameRun missing = RunGame("--data no-such-folder");
    EXPECT_EQ(missing.code, 2);
    EXPECT_NE(missing.err.find("no-such-folder"), std::string::npos);
    // Nothing was written anywhere: the game never started.
    EXPECT_FALSE(std::filesystem::exists("TEMPO.HIS"));
}

// Only the two start-up files are placed in play; the script gives nothing but a seed.
TEST(CommandLine, DataFolderIsWhereTheGameRuns) {
    test::TempDir dir;
    std::filesystem::create_directory("play");
    test::WriteBytes("play/GRAPH.TPU", {'x'});
    test::WriteBytes("play/EGAVGA.BGI", {'x'});
    {
        std::ofstream script("script.txt");
        script << "seed 1\n";
    }
    // The script (named from the folder the program starts in) ends at the
    // file check's first wait: the start-up files are then in the data
    // folder, not in the current one.
    const std::string command = std::string("BN4400_SCRIPT=script.txt ") + BN4400_EXE + " --data play 2>/dev/null";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 90);
    // The save file appears in play and not in the current folder, so the program did its start-up
    // work inside the data folder.
    EXPECT_TRUE(std::filesystem::exists("play/BN4400.SAV"));
    EXPECT_FALSE(std::filesystem::exists("BN4400.SAV"));
}

}  // namespace
}  // namespace bn
