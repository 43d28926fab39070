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

}  // namespace bn::test
