// The scripted seasons played through the whole program: from the first
// screen, a saved game is loaded and every event is booked with the season
// test's script, by a player that reads the game as it goes. The inputs it
// gave are recorded; the recording, replayed by the game program from the same
// files, gives the same transcript and the same files.
//
// When BN_WEB_GAME names the web build's bn4400.js, the same recordings are
// replayed by that build under node as well: the game compiled to WebAssembly
// must give the same transcript and the same files, byte for byte.
#include <sys/wait.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <streambuf>
#include <string>

#include "data/save_slots.h"
#include "frame/program.h"
#include "harness.h"
#include "season_script.h"

namespace bn {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::TempDir;

// A script whose lines are made as the game asks for them.
class MadeScript : public std::istream {
public:
    explicit MadeScript(std::function<std::optional<std::string>()> next) : std::istream(&buffer_), buffer_(std::move(next)) {}

private:
    class Buffer : public std::streambuf {
    public:
        explicit Buffer(std::function<std::optional<std::string>()> next) : next_(std::move(next)) {}

    protected:
        int_type underflow() override {
            if (gptr() == egptr()) {
                const std::optional<std::string> line = next_();
                if (!line) return traits_type::eof();
                text_ = *line + "\n";
                setg(text_.data(), text_.data(), text_.data() + text_.size());
            }
            return traits_type::to_int_type(*gptr());
        }

    private:
        std::function<std::optional<std::string>()> next_;
        std::string text_;
    };
    Buffer buffer_;
};

// The transcript as it is written, with the screen since the last clear.
class Screen : public std::streambuf {
public:
    std::string transcript;
    bool mainScreen = false;  // the screen shown is the main screen
    int clears = 0;

protected:
    int_type overflow(int_type c) override {
        if (c == traits_type::eof()) return c;
        transcript += static_cast<char>(c);
        line_ += static_cast<char>(c);
        if (c == '\n') {
            if (line_ == "clear\n") {
                ++clears;
                mainScreen = false;
            }
            if (line_.find("\"MAIN SCREEN\"") != std::string::npos) mainScreen = true;
            line_.clear();
        }
        return c;
    }

private:
    std::string line_;
};

struct Scenario {
    const char* name;
    std::uint32_t seed;
    std::function<void()> setUp;  // the game that is saved into slot 1
    std::function<bool()> done;   // true at the main screen when the season is over
    int events;                   // the events it takes
};

void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

std::map<std::string, std::vector<unsigned char>> FolderContent(const fs::path& folder) {
    std::map<std::string, std::vector<unsigned char>> files;
    for (const auto& entry : fs::directory_iterator(folder)) files[entry.path().filename().string()] = ReadBytes(entry.path().string());
    return files;
}

// The first venue of the list that can be booked.
int FirstOpenVenue() {
    for (int venue = 1; venue <= 24; ++venue) {
        bool taken = false;
        for (int i = 1; i <= 5; ++i) taken = taken || game.unavailableVenues[static_cast<std::size_t>(i)] == venue;
        if (!taken) return venue;
    }
    return 1;
}

// Queues the lines of a script text.
void Queue(std::deque<std::string>& queue, const std::string& script) {
    std::istringstream in(script);
    for (std::string line; std::getline(in, line);) queue.push_back(line);
}

// The data folder of the scenario: the program's own first start (which
// builds every file), then the scenario's game saved into slot 1.
void PrepareFolder(const Scenario& s, const fs::path& folder) {
    fs::create_directories(folder);
    fs::current_path(folder);
    test::WriteBytes("GRAPH.TPU", {'x'});
    test::WriteBytes("EGAVGA.BGI", {'x'});
    {
        test::Headless h("click 577 420\nclick 577 420\nclick 577 420\nclick 577 420\nclick 263 270\n", s.seed);
        ASSERT_EQ(h.Run([] { RunProgram(); }).exitCode, 1);
    }
    test::Headless h("", s.seed);
    s.setUp();
    SaveSlotWithHistories(0);
}

// Plays the scenario through the program in the current folder; returns the
// number of events played, the recording of its inputs and the transcript.
int PlayAndRecord(const Scenario& s, std::string& recording, std::string& transcript) {
    std::ostringstream record;
    record << "seed " << s.seed << "\n";
    Screen screen;
    std::ostream trace(&screen);
    game = GameState{};
    ResetPlatform();
    SetFixedClock(s.seed);
    SetTrace(&trace);
    SetRecording(&record);
    std::deque<std::string> queue;
    // The opening screens and a new game (any), then, at the main screen, the
    // saved game is loaded from slot 1 and the events are played.
    Queue(queue, "click 577 420\nclick 577 420\nclick 577 420\nclick 320 120\nclick 577 420\nclick 577 420\n");
    bool loaded = false;
    int plannedAt = -1;
    int events = 0;
    auto next = [&]() -> std::optional<std::string> {
        if (screen.mainScreen && screen.clears != plannedAt) {
            // Back at the main screen: what is left of the last event's clicks is dropped.
            plannedAt = screen.clears;
            queue.clear();
            if (!loaded) {
                Queue(queue, "click 320 310\nclick 320 220\nclick 165 100\nclick 577 420\n");  // options, load, slot 1, back
                loaded = true;
            } else if (s.done()) {
                Queue(queue, "click 577 420\nclick 263 270\n");  // exit, yes
            } else {
                Queue(queue, "click 320 130\n" + test::BookingScript(FirstOpenVenue()));  // next event
                ++events;
            }
        }
        if (queue.empty()) return std::nullopt;
        std::string line = queue.front();
        queue.pop_front();
        return line;
    };
    SetBackend(MakeHeadlessBackend(std::make_unique<MadeScript>(next), "season player"));
    int code = 0;
    try {
        RunProgram();
    } catch (const Halt& halt) {
        code = halt.code;
    }
    SetRecording(nullptr);
    SetTrace(nullptr);
    SetBackend(nullptr);
    EXPECT_EQ(code, 1) << s.name << ": the season did not end at the quit";
    recording = record.str();
    transcript = screen.transcript;
    return events;
}

// Runs a game program (the native one, or node with the web build) in the
// folder with the script; the transcript is written beside the folder.
int Replay(const std::string& program, const fs::path& folder, const fs::path& script, const fs::path& trace) {
    const std::string command = "cd '" + folder.string() + "' && BN4400_SCRIPT='" + script.string() + "' BN4400_TRACE='" +
                                trace.string() + "' " + program + " 2>'" + trace.string() + ".err'";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void ExpectSameFolders(const fs::path& expected, const fs::path& actual, const std::string& what) {
    const auto want = FolderContent(expected);
    const auto got = FolderContent(actual);
    ASSERT_EQ(got.size(), want.size()) << what;
    for (const auto& [name, bytes] : want) {
        ASSERT_EQ(got.count(name), 1u) << what << ": " << name << " missing";
        EXPECT_TRUE(got.at(name) == bytes) << what << ": " << name << " differs";
    }
}

const Scenario kScenarios[] = {
    // January 2000 to January 2001, both whole, with the year end between.
    {"ecw-season", 2024, [] { test::NewSeason(); }, [] { return game.yearIndex == 1 && game.month == 2.0; }, 52},
    {"wwf-january", 7,
     [] {
         test::StartPresetGame("WWF", 22);
         WriteDefaultHighScores();
         ResetTitleHistory('E');
         ResetResultHistory('E', 0);
         for (int r = 1; r < game.rosterEnd; ++r) game.roster[static_cast<std::size_t>(r)].contractMonths = 40;
     },
     [] { return game.month == 1.25; }, 1},
};

TEST(SeasonReplay, RecordedSeasonsReplayToTheSameTranscriptAndFiles) {
    const char* named = std::getenv("BN_WEB_GAME");
    const std::string web = named != nullptr && *named != '\0' ? fs::absolute(named).string() : "";
    for (const Scenario& s : kScenarios) {
        SCOPED_TRACE(s.name);
        TempDir dir;
        const fs::path root = dir.Path();
        PrepareFolder(s, root / "start");
        fs::copy(root / "start", root / "played");
        fs::current_path(root / "played");
        std::string recording, transcript;
        EXPECT_EQ(PlayAndRecord(s, recording, transcript), s.events);
        fs::current_path(root);
        WriteFile(root / "season.script", recording);

        std::vector<std::pair<std::string, std::string>> programs = {{"native", BN4400_EXE}};
        if (!web.empty()) programs.push_back({"web", "node '" + web + "'"});
        for (const auto& [what, program] : programs) {
            SCOPED_TRACE(what);
            fs::copy(root / "start", root / what);
            const fs::path trace = root / (what + ".trace");
            const int code = Replay(program, root / what, root / "season.script", trace);
            const auto errors = ReadBytes(trace.string() + ".err");
            EXPECT_EQ(code, 1) << std::string(errors.begin(), errors.end());
            const auto replayed = ReadBytes(trace.string());
            EXPECT_TRUE(std::string(replayed.begin(), replayed.end()) == transcript) << "the transcripts differ";
            ExpectSameFolders(root / "played", root / what, what);
        }
        if (web.empty()) std::cout << "[ SKIPPED  ] the web build's replay: BN_WEB_GAME is not set\n";
    }
}

}  // namespace
}  // namespace bn
