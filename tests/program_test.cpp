// The game program as a whole: its ends, its signals and its display.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "harness.h"

namespace bn {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

void GraphicsFiles() {
    test::WriteBytes("GRAPH.TPU", {'x'});
    test::WriteBytes("EGAVGA.BGI", {'x'});
}

std::string Slurp(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Starts the game program in the current folder with the environment changed:
// "NAME=VALUE" sets, a bare "NAME" removes. Its stderr goes to "program.err".
pid_t StartGame(const std::vector<std::string>& environment) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        for (const std::string& e : environment) {
            const auto eq = e.find('=');
            if (eq == std::string::npos) ::unsetenv(e.c_str());
            else ::setenv(e.substr(0, eq).c_str(), e.substr(eq + 1).c_str(), 1);
        }
        const int err = ::open("program.err", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (err >= 0) ::dup2(err, STDERR_FILENO);
        ::execl(BN4400_EXE, BN4400_EXE, static_cast<char*>(nullptr));
        ::_exit(127);
    }
    return pid;
}

// The wait status of a child that ends within the limit; a child still running
// then is killed, and there is no status.
std::optional<int> EndsWithin(pid_t pid, std::chrono::milliseconds limit) {
    const auto end = Clock::now() + limit;
    for (;;) {
        int status = 0;
        if (::waitpid(pid, &status, WNOHANG) == pid) return status;
        if (Clock::now() > end) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            return std::nullopt;
        }
        std::this_thread::sleep_for(5ms);
    }
}

// Waits until the transcript file holds the piece.
bool TranscriptReaches(const char* path, const std::string& piece, std::chrono::milliseconds limit) {
    const auto end = Clock::now() + limit;
    while (Clock::now() < end) {
        if (Slurp(path).find(piece) != std::string::npos) return true;
        std::this_thread::sleep_for(10ms);
    }
    return false;
}

TEST(Program, ScriptEndAndQuitGiveTheirExitCodes) {
    test::TempDir dir;
    GraphicsFiles();
    std::string errors;
    EXPECT_EQ(test::RunGameProgram("", nullptr, &errors), 90);
    EXPECT_NE(errors.find("SCRIPT ENDED"), std::string::npos);
}

// SIGTERM ends the game within a second wherever it is: waiting at a screen,
// waiting for a typed line, in the pauses of the profile's skill bars, and in
// the window. The headless player reads its script from a pipe that is kept
// open, so the game really waits for more.
TEST(Program, SigtermEndsTheGameAtOnceInEveryState) {
    const std::string next = "click 577 420\n";
    struct Case {
        const char* what;
        std::string script;       // through the pipe; none for the window
        const char* lastLine;     // the transcript line of the state
        std::vector<std::string> environment;
    };
    std::vector<Case> cases = {
        {"at a screen", "", "wait pointer", {"BN4400_SEED=1"}},
        {"typing", next + next + next + "click 320 270\nclick 65 65\n", "wait line", {"BN4400_SEED=1"}},
        // On the real clock the ten pauses of 350 ms take their time.
        {"during the skill bars", next + next + next + "click 320 120\n" + next + next + "click 320 250\nclick 100 50\n",
         "delay 350", {"BN4400_SEED"}},
    };
#ifdef BN_HAVE_WINDOW
    cases.push_back({"in the window", "", "wait pointer", {"SDL_VIDEODRIVER=dummy", "BN4400_SCRIPT"}});
#endif
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir dir;
        GraphicsFiles();
        std::vector<std::string> environment = c.environment;
        environment.push_back("BN4400_TRACE=game.trace");
        environment.push_back("BN4400_RECORD");
        const bool piped = c.environment.back() != "BN4400_SCRIPT";
        if (piped) {
            ASSERT_EQ(::mkfifo("script.fifo", 0600), 0);
            environment.push_back("BN4400_SCRIPT=script.fifo");
        }
        const pid_t game = StartGame(environment);
        int pipe = -1;
        if (piped) {
            // The game opens the pipe for reading as it starts.
            const auto end = Clock::now() + 10s;
            while ((pipe = ::open("script.fifo", O_WRONLY | O_NONBLOCK)) < 0 && Clock::now() < end) {
                std::this_thread::sleep_for(5ms);
            }
            ASSERT_GE(pipe, 0);
            ASSERT_EQ(::write(pipe, c.script.data(), c.script.size()), static_cast<ssize_t>(c.script.size()));
        }
        const bool reached = TranscriptReaches("game.trace", c.lastLine, 20s);
        EXPECT_TRUE(reached) << Slurp("program.err");
        ::kill(game, SIGTERM);
        const auto status = EndsWithin(game, 1s);
        if (pipe >= 0) ::close(pipe);
        ASSERT_TRUE(status.has_value()) << "still running a second after SIGTERM";
        EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == SIGTERM) << *status;
    }
}

#ifdef BN_HAVE_WINDOW
// A virtual display of its own (the Xvfb server): its process and its number,
// no process when it could not start.
struct VirtualDisplay {
    pid_t server = -1;
    std::string number;
};

VirtualDisplay StartVirtualDisplay() {
    VirtualDisplay display;
    int fds[2];
    if (::pipe(fds) != 0) return display;
    display.server = ::fork();
    if (display.server == 0) {
        ::close(fds[0]);
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDERR_FILENO);
        const std::string fd = std::to_string(fds[1]);
        ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0", "800x600x24",
                 static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(fds[1]);
    char ch = 0;
    while (::read(fds[0], &ch, 1) == 1 && ch != '\n') display.number += ch;
    ::close(fds[0]);
    return display;
}

void StopVirtualDisplay(const VirtualDisplay& display) {
    if (display.server <= 0) return;
    ::kill(display.server, SIGKILL);
    ::waitpid(display.server, nullptr, 0);
}

// With no display, or one that cannot be reached, the window does not start
// in a driver that shows nothing: the program says why and ends with code 1.
TEST(Program, WithoutADisplayTheGameSaysWhyAndEndsWithCode1) {
    for (const char* display : {"DISPLAY", "DISPLAY=:1999"}) {
        SCOPED_TRACE(display);
        test::TempDir dir;
        GraphicsFiles();
        // Without a Wayland socket either.
        const pid_t game = StartGame(
            {display, "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER", "BN4400_SCRIPT", "BN4400_SEED"});
        const auto status = EndsWithin(game, 20s);
        ASSERT_TRUE(status.has_value()) << "the game kept running without a display";
        EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 1) << *status;
        EXPECT_NE(Slurp("program.err").find("cannot open a window"), std::string::npos) << Slurp("program.err");
    }
}

// A virtual display that goes away while the game waits in its window: the
// game ends at once with code 1 (it must not spin on the dead connection).
// Needs the Xvfb server.
TEST(Program, LosingTheDisplayEndsTheGameWithCode1) {
    if (std::system("command -v Xvfb >/dev/null 2>&1") != 0) GTEST_SKIP() << "no Xvfb";
    for (int attempt = 0; attempt < 3; ++attempt) {
        test::TempDir dir;
        GraphicsFiles();
        const VirtualDisplay display = StartVirtualDisplay();
        ASSERT_FALSE(display.number.empty()) << "Xvfb did not start";

        const pid_t game = StartGame({"DISPLAY=:" + display.number, "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR",
                                      "SDL_VIDEODRIVER", "BN4400_SCRIPT", "BN4400_SEED", "BN4400_TRACE=game.trace"});
        const bool waiting = TranscriptReaches("game.trace", "wait pointer", 20s);
        StopVirtualDisplay(display);
        ASSERT_TRUE(waiting) << Slurp("program.err");
        const auto status = EndsWithin(game, 5s);
        ASSERT_TRUE(status.has_value()) << "the game kept running after its display went away";
        EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 1) << *status;
        EXPECT_NE(Slurp("program.err").find("connection to the display was lost"), std::string::npos);
    }
}

// Counts the lines of a transcript that start with the piece.
std::size_t LinesStartingWith(const std::string& transcript, const std::string& piece) {
    std::size_t n = 0;
    for (std::size_t at = 0; at < transcript.size();) {
        if (transcript.compare(at, piece.size(), piece) == 0) ++n;
        const std::size_t end = transcript.find('\n', at);
        if (end == std::string::npos) break;
        at = end + 1;
    }
    return n;
}

// Waits until the game has read `releases` button releases and waits again.
bool WaitsAfterReleases(std::size_t releases, std::chrono::milliseconds limit) {
    const auto end = Clock::now() + limit;
    while (Clock::now() < end) {
        const std::string trace = Slurp("game.trace");
        const std::size_t last = trace.rfind('\n', trace.size() > 1 ? trace.size() - 2 : 0);
        const bool waiting = trace.compare(last == std::string::npos ? 0 : last + 1, 4, "wait") == 0;
        if (waiting && LinesStartingWith(trace, "input release") >= releases) return true;
        std::this_thread::sleep_for(20ms);
    }
    return false;
}

// Typing in the window, as a player's keyboard sends it (UTF-8 text events):
// the promoter's name "José Núñez" with an emoji and a CJK character after it
// is kept, traced and recorded as "Jose Nunez". Needs the Xvfb server and
// xdotool. xdotool types a letter the keyboard map lacks by remapping a spare
// key for it, and on a busy machine the window can read a key under the map of
// the letter before; so a run that lost a letter that way is tried again.
TEST(Program, TheWindowKeepsTypedAccentsAsPlainLetters) {
    if (std::system("command -v Xvfb >/dev/null 2>&1 && command -v xdotool >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "no Xvfb or xdotool";
    }
    std::string failure = "not run";
    for (int attempt = 0; attempt < 3 && !failure.empty(); ++attempt) {
        test::TempDir dir;
        GraphicsFiles();
        const VirtualDisplay display = StartVirtualDisplay();
        ASSERT_FALSE(display.number.empty()) << "Xvfb did not start";
        const pid_t game = StartGame({"DISPLAY=:" + display.number, "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR",
                                      "SDL_VIDEODRIVER", "BN4400_SCRIPT", "BN4400_SEED", "BN4400_TRACE=game.trace",
                                      "BN4400_RECORD=game.rec"});
        const std::string xdotool = "DISPLAY=:" + display.number + " xdotool ";
        auto click = [&](int x, int y) {
            const std::string command = xdotool + "search --sync --name 'Bruiser Nation 4400' mousemove --window %1 " +
                                        std::to_string(x) + " " + std::to_string(y) + " click 1";
            return std::system(command.c_str()) == 0;
        };
        // Check, disclaimer, logo, the WWF on the start menu, then the promoter's name.
        const std::pair<int, int> clicks[] = {{577, 420}, {577, 420}, {577, 420}, {320, 170}, {165, 145}};
        bool ready = WaitsAfterReleases(0, 20s);
        for (std::size_t i = 0; ready && i < std::size(clicks); ++i) {
            ready = click(clicks[i].first, clicks[i].second) && WaitsAfterReleases(i + 1, 20s);
        }
        failure.clear();
        if (!ready) {
            failure = "the clicks were not read:\n" + Slurp("game.trace") + Slurp("program.err");
        } else if (!TranscriptReaches("game.trace", "wait line", 5s)) {
            failure = "the game did not wait for a typed line";
        } else {
            const std::string type = xdotool + "type --delay 40 'José Núñez😀王' && " + xdotool + "key Return";
            if (std::system(type.c_str()) != 0) {
                failure = "xdotool failed";
            } else if (!TranscriptReaches("game.trace", "input line \"Jose Nunez\"\n", 20s)) {
                failure = "the typed line:\n" + Slurp("game.trace");
            } else if (Slurp("game.rec").find("\ntype Jose Nunez\n") == std::string::npos) {
                failure = "the recorded line:\n" + Slurp("game.rec");
            }
        }
        ::kill(game, SIGKILL);
        ::waitpid(game, nullptr, 0);
        StopVirtualDisplay(display);
    }
    EXPECT_EQ(failure, "");
}
#endif

}  // namespace
}  // namespace bn
