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
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t server = ::fork();
        if (server == 0) {
            ::close(fds[0]);
            const int null = ::open("/dev/null", O_WRONLY);
            ::dup2(null, STDERR_FILENO);
            const std::string fd = std::to_string(fds[1]);
            ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0", "800x600x24",
                     static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(fds[1]);
        std::string number;
        char ch = 0;
        while (::read(fds[0], &ch, 1) == 1 && ch != '\n') number += ch;
        ::close(fds[0]);
        ASSERT_FALSE(number.empty()) << "Xvfb did not start";

        const pid_t game = StartGame({"DISPLAY=:" + number, "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER",
                                      "BN4400_SCRIPT", "BN4400_SEED", "BN4400_TRACE=game.trace"});
        const bool waiting = TranscriptReaches("game.trace", "wait pointer", 20s);
        ::kill(server, SIGKILL);
        ::waitpid(server, nullptr, 0);
        ASSERT_TRUE(waiting) << Slurp("program.err");
        const auto status = EndsWithin(game, 5s);
        ASSERT_TRUE(status.has_value()) << "the game kept running after its display went away";
        EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 1) << *status;
        EXPECT_NE(Slurp("program.err").find("connection to the display was lost"), std::string::npos);
    }
}
#endif

}  // namespace
}  // namespace bn
