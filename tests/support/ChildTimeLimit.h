// Ends a test's child process, and every process it started, once it runs past its limit.
#pragma once

#include <sys/types.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

/// Watches one child from its fork to its reaping. A child still running at its limit is
/// killed with its whole process group, so that a hung child can neither hang the test nor
/// outlive it, and the test fails with a message that names the child.
class ChildTimeLimit {
  public:
    /// The limit of a child whose test names none: far beyond any child's normal run, so
    /// only a hung one meets it.
    static constexpr std::chrono::milliseconds kDefaultLimit{30'000};

    /// fork(), with the child made the leader of a process group of its own (on both sides
    /// of the fork, so that a kill right after it already reaches the group). -1 on failure.
    static pid_t ForkInOwnGroup();

    /// Starts watching `pid`, a child made by ForkInOwnGroup; `name` says which child in
    /// the failure.
    ChildTimeLimit(pid_t pid, std::string name, std::chrono::milliseconds limit = kDefaultLimit);
    /// Kills and reaps the child when Wait() has not.
    ~ChildTimeLimit();
    ChildTimeLimit(const ChildTimeLimit&) = delete;
    ChildTimeLimit& operator=(const ChildTimeLimit&) = delete;

    /// Waits for the child to end, kills whatever it left running in its group, reaps it
    /// and returns its wait status. A child killed at its limit fails the test here.
    int Wait();
    /// Whether the limit ended the child.
    bool Killed() const { return killed; }

  private:
    void Watch();
    void StopWatching();

    pid_t pid;
    std::string name;
    std::chrono::milliseconds limit;
    std::mutex mutex;
    std::condition_variable ended;
    bool stopWatching = false;  // guarded by mutex
    std::atomic<bool> killed = false;
    bool reaped = false;
    int status = 0;
    std::thread watcher;
};
