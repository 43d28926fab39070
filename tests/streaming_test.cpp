// Streamed play: commands pulled one at a time after a wait line, standard
// input and output as the script and the transcript, and the README's example.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "harness.h"
#include "kit/kit.h"
#include "platform/platform.h"

namespace bn {
namespace {

TEST(Streaming, EveryCommandIsAskedForAfterAWaitLine) {
    test::Headless headless;
    std::vector<std::string> commands = {"click 5 5", "type EARLY", "click 577 422"};
    std::vector<std::string> seenBeforeEach;
    std::size_t next = 0;
    SetBackend(MakeStreamingBackend([&]() -> std::optional<std::string> {
        seenBeforeEach.push_back(headless.Transcript());
        if (next >= commands.size()) return std::nullopt;
        return commands[next++];
    }));
    int box = -1;
    const auto result = headless.Run([&] {
        ClearWithBanner();
        DrawButton("NEXT");
        box = WaitForBox({kButtonBox});
    });
    EXPECT_FALSE(result.halted);
    EXPECT_EQ(box, 0);
    ASSERT_EQ(seenBeforeEach.size(), 3u);  // nothing pulled ahead of the game's reads
    // Each pull follows one more wait line than the last, although the game
    // announced its wait only once: the missed click and the typed line are
    // answered by a repeated "wait pointer".
    for (std::size_t i = 0; i < seenBeforeEach.size(); ++i) {
        const std::string& t = seenBeforeEach[i];
        std::size_t waits = 0;
        for (std::size_t at = t.find("wait pointer"); at != std::string::npos; at = t.find("wait pointer", at + 1)) ++waits;
        EXPECT_EQ(waits, i + 1) << t;
        EXPECT_TRUE(t.ends_with("wait pointer\n")) << t;
    }
}

TEST(Streaming, EndOfTheStreamEndsTheRunAsAScriptDoes) {
    test::Headless headless;
    SetBackend(MakeStreamingBackend([]() -> std::optional<std::string> { return std::nullopt; }));
    const auto result = headless.Run([] { ConsoleReadLine(5); });
    EXPECT_TRUE(result.halted);
    EXPECT_EQ(result.exitCode, 90);
    EXPECT_TRUE(headless.Has("wait line"));
}

// The README's example of streamed play, run as it is printed there, against
// this build of the game in a fresh data folder.
TEST(Streaming, ReadmeExampleWorksAsShown) {
    if (std::system("python3 -c pass >/dev/null 2>&1") != 0) GTEST_SKIP() << "python3 not installed";
    std::ifstream readme(std::string(BN_SOURCE_DIR) + "/README.md");
    std::stringstream text;
    text << readme.rdbuf();
    std::smatch m;
    const std::string all = text.str();
    ASSERT_TRUE(std::regex_search(all, m, std::regex("```python\n([^`]*)```"))) << "no python example in README";
    test::TempDir dir;
    std::ofstream("stream.py") << m[1].str();
    std::ofstream("GRAPH.TPU") << "stamp\n";
    std::ofstream("EGAVGA.BGI") << "stamp\n";
    const std::string command = "PATH=" + std::filesystem::path(BN4400_EXE).parent_path().string() +
                                ":$PATH python3 stream.py >stream.out 2>stream.err";
    EXPECT_EQ(std::system(command.c_str()), 0);
    std::ifstream out("stream.out");
    std::stringstream got;
    got << out.rdbuf();
    EXPECT_NE(got.str().find("CHECKING CURRENT FOLDER"), std::string::npos) << got.str();
    EXPECT_NE(got.str().find("DISCLAIMER"), std::string::npos) << got.str();
    EXPECT_NE(got.str().find("exit code 90"), std::string::npos) << got.str();
}

}  // namespace
}  // namespace bn
