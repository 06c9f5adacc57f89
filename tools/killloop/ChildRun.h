// One run of another program, with its output in files, that can be signalled at a moment.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

/// How a child ended: by exit(code) or by a signal.
struct ChildEnd {
    bool signalled = false;
    int code = 0;  // the exit code, or the signal's number

    /// "exit 1" or "signal 9 (Killed)".
    std::string Describe() const;
};

/// A started child process; its stdout and stderr go to files (or /dev/null).
class ChildRun {
  public:
    using Clock = std::chrono::steady_clock;

    /// Starts `program` with `args` (argv[1] on); throws std::runtime_error when it cannot.
    ChildRun(const std::string& program, const std::vector<std::string>& args,
             const std::filesystem::path& output, const std::filesystem::path& errors);
    /// Kills and reaps a child that is still running.
    ~ChildRun();
    ChildRun(const ChildRun&) = delete;
    ChildRun& operator=(const ChildRun&) = delete;

    /// Waits for the child until `deadline`; true when it ended by then (see End()).
    bool WaitUntil(Clock::time_point deadline);
    /// Sends `signal` to a child that has not ended yet.
    void Signal(int signal);
    /// How it ended; valid once WaitUntil returned true.
    const ChildEnd& End() const { return end; }

  private:
    bool Reap(int options);

    pid_t pid;
    bool ended = false;
    ChildEnd end;
};
