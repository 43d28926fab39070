// The options file: its keys, comments and bad lines, the defaults written
// when it is missing, and which runs read it.
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "harness.h"
#include "platform/options.h"
#include "program_script.h"

namespace bn {
namespace {

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

bool SameOptions(const Options& a, const Options& b) {
    return a.panel == b.panel && a.scale == b.scale && a.fullscreen == b.fullscreen && a.fast == b.fast &&
           a.autosave == b.autosave;
}

TEST(Options, KeysCommentsAndBadLines) {
    Options allChanged;
    allChanged.panel = false;
    allChanged.scale = ScaleMode::Fit;
    allChanged.fullscreen = true;
    allChanged.fast = true;
    allChanged.autosave = false;
    Options fastOnly;
    fastOnly.fast = true;
    struct Case {
        const char* what;
        std::string text;
        Options expected;
        std::vector<std::string> problems;  // the lines on stderr, in order
    };
    const Case cases[] = {
        {"empty", "", Options{}, {}},
        {"every key changed",
         "panel = off\nscale = fit\nfullscreen = on\nfast = on\nautosave = off\n", allChanged, {}},
        {"comments, blanks, spacing, case, CRLF and a byte-order mark",
         "\xEF\xBB\xBF# a comment\r\n\r\n   \t\r\n  PANEL=OFF  # off for now\r\nScale\t=\tFit\r\n#fast = off\r\n"
         "fullscreen = yes\r\nfast = 1\r\nautosave = false\r\n",
         allChanged, {}},
        {"the later of two lines wins", "fast = off\nfast = on\n", fastOnly, {}},
        {"bad lines are reported with their numbers and change nothing",
         "fast = on\nfsat = on\nscale = huge\nfullscreen\n\n# fine\nautosave =\npanel = on = off\n= on\n"
         "fast = \x01\x02\n",
         fastOnly,
         {"my.cfg:2: unknown key \"fsat\" (ignored)",
          "my.cfg:3: bad value \"huge\" for scale, expected integer or fit (ignored)",
          "my.cfg:4: expected \"key = value\", found \"fullscreen\" (ignored)",
          "my.cfg:7: bad value \"\" for autosave, expected on or off (ignored)",
          "my.cfg:8: bad value \"on = off\" for panel, expected on or off (ignored)",
          "my.cfg:9: expected \"key = value\", found \"= on\" (ignored)",
          "my.cfg:10: bad value \"??\" for fast, expected on or off (ignored)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::ostringstream problems;
        const Options parsed = ParseOptions(c.text, "my.cfg", problems);
        EXPECT_TRUE(SameOptions(parsed, c.expected));
        std::string expected;
        for (const std::string& line : c.problems) expected += line + "\n";
        EXPECT_EQ(problems.str(), expected);
    }
}

TEST(Options, TheDefaultFileNamesEveryKeyUnderItsCommentAndReadsBackAsTheDefaults) {
    const std::string text = DefaultOptionsText();
    std::ostringstream problems;
    EXPECT_TRUE(SameOptions(ParseOptions(text, "BN4400.CFG", problems), Options{}));
    EXPECT_EQ(problems.str(), "");
    const std::string keys[] = {"panel = on", "scale = integer", "fullscreen = off", "fast = off", "autosave = on"};
    std::istringstream lines(text);
    std::string previous, line;
    std::vector<std::string> found;
    while (std::getline(lines, line)) {
        if (!line.empty() && line[0] != '#') {
            found.push_back(line);
            EXPECT_TRUE(previous.starts_with("# ")) << "no comment above " << line;
        }
        previous = line;
    }
    EXPECT_EQ(found, std::vector<std::string>(std::begin(keys), std::end(keys)));
    // Without a file, a run is the game as it is: no autosave.
    EXPECT_FALSE(PlainOptions().autosave);
    EXPECT_FALSE(PlainOptions().fast);
}

TEST(Options, AMissingFileIsWrittenAndAFileThatCannotBeReadGivesTheDefaults) {
    test::TempDir dir;
    std::ostringstream problems;
    EXPECT_TRUE(SameOptions(LoadOptionsFile("BN4400.CFG", problems), Options{}));
    EXPECT_EQ(Slurp("BN4400.CFG"), DefaultOptionsText());
    EXPECT_EQ(problems.str(), "");

    WriteText("BN4400.CFG", "fast = on\nbogus = 1\n");
    Options fastOnly;
    fastOnly.fast = true;
    EXPECT_TRUE(SameOptions(LoadOptionsFile("BN4400.CFG", problems), fastOnly));
    EXPECT_EQ(problems.str(), "BN4400.CFG:2: unknown key \"bogus\" (ignored)\n");

    // A folder or a pipe in the file's place is not opened (a pipe would hold
    // the start-up until somebody wrote into it); a folder it cannot be
    // written into is said once.
    std::filesystem::create_directory("folder.cfg");
    ASSERT_EQ(::mkfifo("pipe.cfg", 0600), 0);
    for (const char* path : {"folder.cfg", "pipe.cfg", "no-such-folder/BN4400.CFG"}) {
        SCOPED_TRACE(path);
        std::ostringstream said;
        EXPECT_TRUE(SameOptions(LoadOptionsFile(path, said), Options{}));
        const std::string text = said.str();
        EXPECT_NE(text.find(path), std::string::npos) << text;
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
    }
}

// A headless run reads no options file unless BN4400_OPTIONS names one, whose
// relative name means the folder the program was started in; a missing one is
// written there. Its problems are said once on stderr, and the game goes on
// with the same transcript.
TEST(Options, HeadlessRunsReadOnlyTheFileTheEnvironmentNames) {
    test::TempDir dir;
    std::filesystem::create_directory("play");
    test::WriteBytes("play/GRAPH.TPU", {'x'});
    test::WriteBytes("play/EGAVGA.BGI", {'x'});
    const std::string script = test::OpeningToNewEcwGame() + test::QuitGame();
    // The first start builds the data files; the second finds them.
    std::string plain, errors;
    ASSERT_EQ(test::RunGameProgramWith("", "--data play", script, &plain, &errors), 1) << errors;
    ASSERT_EQ(test::RunGameProgramWith("", "--data play", script, &plain, &errors), 1) << errors;
    EXPECT_FALSE(std::filesystem::exists("play/BN4400.CFG"));
    EXPECT_FALSE(std::filesystem::exists("BN4400.CFG"));

    std::string trace;
    ASSERT_EQ(test::RunGameProgramWith("BN4400_OPTIONS=mine.cfg", "--data play", script, &trace, &errors), 1);
    EXPECT_EQ(Slurp("mine.cfg"), DefaultOptionsText());
    EXPECT_FALSE(std::filesystem::exists("play/mine.cfg"));
    EXPECT_TRUE(trace == plain);
    EXPECT_EQ(errors, "");

    WriteText("mine.cfg", "fast = on\nloud = on\nscale = 3\n");
    ASSERT_EQ(test::RunGameProgramWith("BN4400_OPTIONS=mine.cfg", "--data play", script, &trace, &errors), 1);
    EXPECT_TRUE(trace == plain);
    const std::string path = (dir.Path() / "mine.cfg").string();
    EXPECT_EQ(errors, path + ":2: unknown key \"loud\" (ignored)\n" + path +
                          ":3: bad value \"3\" for scale, expected integer or fit (ignored)\n");
}

// A change written back (F1 for the panel) sets the line that wins and keeps
// every other line, comment, blank and spacing as it was.
TEST(Options, AChangeIsWrittenIntoItsLineAndKeepsTheRestOfTheFile) {
    struct Case {
        const char* what;
        std::string text;
        std::string changed;
    };
    const Case cases[] = {
        {"the line of the key, its comment kept", "# mine\nfast = on\n  Panel =  on   # beside\nscale = fit\n",
         "# mine\nfast = on\n  Panel =  off   # beside\nscale = fit\n"},
        {"the later of two lines, the one that wins", "panel = on\n#panel = on\npanel=on\n",
         "panel = on\n#panel = on\npanel=off\n"},
        {"an empty value, CRLF and a byte-order mark", "\xEF\xBB\xBFpanel =\r\nfast = on\r\n",
         "\xEF\xBB\xBFpanel = off\r\nfast = on\r\n"},
        {"no line for the key: added at the end", "fast = on", "fast = on\npanel = off\n"},
        {"an empty file", "", "panel = off\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(WithOption(c.text, "panel", "off"), c.changed);
        std::ostringstream problems;
        EXPECT_FALSE(ParseOptions(WithOption(c.text, "panel", "off"), "x", problems).panel);
    }

    // The run's file is replaced as a whole; a run without one writes nothing,
    // and a missing one is written with the defaults and the change.
    test::TempDir dir;
    std::ostringstream problems;
    EXPECT_FALSE(SaveOption("panel", "off", problems));
    SetOptionsFile("BN4400.CFG");
    EXPECT_TRUE(SaveOption("panel", "off", problems));
    EXPECT_EQ(Slurp("BN4400.CFG"), WithOption(DefaultOptionsText(), "panel", "off"));
    WriteText("BN4400.CFG", "# kept\npanel = off\n");
    EXPECT_TRUE(SaveOption("panel", "on", problems));
    EXPECT_EQ(Slurp("BN4400.CFG"), "# kept\npanel = on\n");
    EXPECT_EQ(problems.str(), "");
    EXPECT_FALSE(std::filesystem::exists("BN4400.CFG.new"));
    SetOptionsFile("");
}

}  // namespace
}  // namespace bn
