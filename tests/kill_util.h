// Helpers for the tests that stop the program halfway through a change of the
// folder: the folder's files as they stand, putting them back, and running
// code in a child process that is killed right after its n-th step on disk.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/files.h"
#include "harness.h"

namespace bn::test {

using Folder = std::map<std::string, std::vector<unsigned char>>;

inline Folder FolderNow() {
    Folder f;
    for (const auto& e : std::filesystem::directory_iterator(".")) {
        f[e.path().filename().string()] = ReadBytes(e.path().filename().string());
    }
    return f;
}

inline void PutFolder(const Folder& f) {
    for (const auto& e : std::filesystem::directory_iterator(".")) std::filesystem::remove_all(e.path());
    for (const auto& [name, bytes] : f) WriteBytes(name, bytes);
}

inline int stepsBeforeKill = 0;
inline void KillAtStep() {
    if (--stepsBeforeKill == 0) ::raise(SIGKILL);
}

// Runs fn in a child process that is killed right after its step-th change of
// the folder. True when it was killed; false when fn ended first.
inline bool KilledAtStep(int step, const std::function<int()>& fn) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        stepsBeforeKill = step;
        SetDiskStepHook(KillAtStep);
        ::_exit(fn());
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return true;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "step " << step;
    return false;
}

// Puts `start` in place and runs `change` killed after its first, second, ...
// step on disk, until it runs to its end. After each of those kills, the next
// start's completion `finish` is killed after each of its own steps in turn,
// then run whole, and `look(step, again)` examines the folder. Returns the
// number of kills.
inline int KillAtEveryStep(const Folder& start, const std::function<int()>& change,
                           const std::function<int()>& finish, const std::function<void(int, int)>& look) {
    int kills = 0;
    for (int step = 1;; ++step) {
        PutFolder(start);
        if (!KilledAtStep(step, change)) break;
        const Folder killed = FolderNow();
        for (int again = 1;; ++again) {
            PutFolder(killed);
            const bool killedAgain = KilledAtStep(again, finish);
            EXPECT_EQ(finish(), 0);  // the start after that
            ++kills;
            look(step, again);
            if (!killedAgain) break;
        }
    }
    return kills;
}

}  // namespace bn::test
