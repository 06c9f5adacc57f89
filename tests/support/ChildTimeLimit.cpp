/*
 * Runs a forked child under a time limit, in a process group of its own so that its descendants
 * can be killed with it. A watcher thread starts on construction and kills the group once the
 * limit passes, unless `Wait` stops it first. `Wait` collects the exit status, and the destructor
 * kills and collects a child nobody waited for.
 */
#include "ChildTimeLimit.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

pid_t ChildTimeLimit::ForkInOwnGroup() {
    const pid_t pid = ::fork();
    // Parent and child both set the group, as either may run first after the fork.
    if (pid == 0) {
        ::setpgid(0, 0);
    } else if (pid > 0) {
        ::setpgid(pid, pid);
    }
    return pid;
}

ChildTimeLimit::ChildTimeLimit(pid_t pid, std::string name, std::chrono::milliseconds limit)
    : pid(pid), name(std::move(name)), limit(limit), watcher([this] { Watch(); }) {}

ChildTimeLimit::~ChildTimeLimit() {
    if (!reaped) {
        ::kill(-pid, SIGKILL);
        Wait();
    }
}

int ChildTimeLimit::Wait() {
    if (reaped) {
        return status;
    }
    // Left unreaped, the ended child keeps its process id and group, so no kill can reach
    // a process that reused them.
    siginfo_t info{};
    while (::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT) != 0 &&
           errno == EINTR) {
    }
    // The watcher is joined before `waitpid` frees the process id, so it cannot signal a reused
    // one. After the join, `killed` can be read without the lock.
    StopWatching();
    ::kill(-pid, SIGKILL);
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    reaped = true;
    if (killed) {
        ADD_FAILURE() << name << " was still running after its limit of " << limit.count()
                      << " ms, so it was killed";
    }
    return status;
}

void ChildTimeLimit::Watch() {
    std::unique_lock lock(mutex);
    // False means the limit passed without a stop request.
    if (!ended.wait_for(lock, limit, [this] { return stopWatching; })) {
        killed = true;
        ::kill(-pid, SIGKILL);
    }
}

void ChildTimeLimit::StopWatching() {
    {
        std::lock_guard lock(mutex);
        stopWatching = true;
    }
    ended.notify_one();
    watcher.join();
}
