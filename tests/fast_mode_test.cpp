// Fast mode: a tenth of every pause, the game's clock moved on by the whole
// pause, so a fast run is the same game as a run at the normal pace.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "harness.h"
#include "kill_util.h"
#include "platform/options.h"
#include "program_script.h"

namespace bn {
namespace {

// A back end that notes the pauses asked of it, on a clock of its own that
// they move on. A short pause may be ended early, as a click ends one.
class PauseNotingBackend final : public Backend {
public:
    std::vector<int> delays, shortPauses;
    std::uint32_t now = 5000;
    int clickAfter = -1;  // a short pause ends after this many ms; -1: never

    void Present(const Framebuffer&) override {}
    PointerState ReadPointer(const Framebuffer&, const KeyClicks&) override { return {}; }
    char ReadChar(const Framebuffer&) override { return '\r'; }
    void SetPointerVisible(bool) override {}
    void Delay(const Framebuffer&, int milliseconds) override {
        delays.push_back(milliseconds);
        now += static_cast<std::uint32_t>(milliseconds);
    }
    void ShortPause(const Framebuffer&, int milliseconds) override {
        shortPauses.push_back(milliseconds);
        now += static_cast<std::uint32_t>(clickAfter >= 0 ? std::min(clickAfter, milliseconds) : milliseconds);
    }
    std::uint32_t RealMillis() override { return now; }
    void ShowFatal(std::string_view) override {}
};

TEST(FastMode, APauseTakesATenthWhileTheClockMovesOnByTheWholePause) {
    struct Case {
        const char* what;
        bool fixedClock, fast;
        int clickAfter;
        std::vector<int> delays, shortPauses;
        std::uint32_t clockMoved;
    };
    // Pauses of 350, 350 and 5 ms. A fixed clock also moves on by 10 at the
    // first reading.
    const Case cases[] = {
        {"normal pace, fixed clock", true, false, -1, {350, 350, 5}, {}, 715},
        {"normal pace, real clock", false, false, -1, {350, 350, 5}, {}, 705},
        {"fast, fixed clock", true, true, -1, {}, {35, 35, 1}, 715},
        {"fast, real clock", false, true, -1, {}, {35, 35, 1}, 705},
        {"fast, real clock, a click in every pause", false, true, 3, {}, {35, 35, 1}, 705},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetPlatform();
        auto owned = std::make_unique<PauseNotingBackend>();
        PauseNotingBackend& backend = *owned;
        backend.clickAfter = c.clickAfter;
        SetBackend(std::move(owned));
        if (c.fixedClock) SetFixedClock(1);
        else SetRealClock();
        Options options = PlainOptions();
        options.fast = c.fast;
        SetOptions(options);
        std::ostringstream trace;
        SetTrace(&trace);

        const std::uint32_t before = ClockMillis();
        for (int pause : {350, 350, 5}) Delay(pause);
        EXPECT_EQ(ClockMillis() - before, c.clockMoved);
        EXPECT_EQ(backend.delays, c.delays);
        EXPECT_EQ(backend.shortPauses, c.shortPauses);
        // The transcript names the pauses the game asked for.
        EXPECT_EQ(trace.str(), "delay 350\ndelay 350\ndelay 5\n");
        SetTrace(nullptr);
    }
    ResetPlatform();
    SetBackend(nullptr);
}

void PlayFolder(const std::string& name) {
    std::filesystem::create_directory(name);
    test::WriteBytes(name + "/GRAPH.TPU", {'x'});
    test::WriteBytes(name + "/EGAVGA.BGI", {'x'});
}

test::Folder FilesOf(const std::string& folder) {
    const auto here = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    test::Folder files = test::FolderNow();
    std::filesystem::current_path(here);
    return files;
}

// The same script in three data folders: without an options file, with fast
// mode off and with it on. Sixteen wrestlers are hired through their
// profiles (160 pauses of the skill bars) and the first pay-per-view runs its
// six matches: every transcript is the same, and so is every file (the two
// runs with an options file also keep the autosave).
TEST(FastMode, AFastRunGivesTheSameTranscriptAndFilesAsARunAtTheNormalPace) {
    test::TempDir dir;
    for (const char* folder : {"plain", "normal", "fast"}) PlayFolder(folder);
    {
        std::ofstream("normal.cfg") << "fast = off\n";
        std::ofstream("fast.cfg") << "fast = on\n";
    }
    const std::string script =
        test::OpeningToNewEcwGame() + test::HireFromProfiles(16) + test::FirstPayPerView() + test::QuitGame();
    std::string plain, normal, fast, errors;
    ASSERT_EQ(test::RunGameProgramWith("", "--data plain", script, &plain, &errors), 1) << errors;
    ASSERT_EQ(test::RunGameProgramWith("BN4400_OPTIONS=normal.cfg", "--data normal", script, &normal, &errors), 1)
        << errors;
    ASSERT_EQ(test::RunGameProgramWith("BN4400_OPTIONS=fast.cfg", "--data fast", script, &fast, &errors), 1)
        << errors;

    EXPECT_EQ(std::count(plain.begin(), plain.end(), '\n'), std::count(fast.begin(), fast.end(), '\n'));
    EXPECT_TRUE(plain == normal);
    EXPECT_TRUE(plain == fast);
    std::size_t pauses = 0;
    for (std::size_t at = 0; (at = fast.find("\ndelay 350\n", at)) != std::string::npos; ++at) ++pauses;
    EXPECT_EQ(pauses, 160u);
    EXPECT_NE(fast.find("\"FINAL STATISTICS\""), std::string::npos);
    EXPECT_NE(fast.find("\"RESULTS FROM HOLIDAY HELL\""), std::string::npos);

    const test::Folder normalFiles = FilesOf("normal");
    EXPECT_TRUE(FilesOf("fast") == normalFiles);
    test::Folder withoutAutosave = normalFiles;
    EXPECT_EQ(std::erase_if(withoutAutosave, [](const auto& f) { return f.first.starts_with("AUTOSAVE."); }), 4u);
    EXPECT_TRUE(FilesOf("plain") == withoutAutosave);
}

}  // namespace
}  // namespace bn
