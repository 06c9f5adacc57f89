// A child process with pipes on its stdin, stdout and stderr, for end-to-end tests.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ChildTimeLimit.h"

/// Every child runs under a time limit (see ChildTimeLimit): one that hangs is killed, which
/// ends its output and fails the test, instead of hanging the test run.
class ChildProcess {
  public:
    using Milliseconds = std::chrono::milliseconds;

    /// Starts `program` with `args` (argv[1] on), killed once it runs longer than `limit`.
    ChildProcess(const std::string& program, const std::vector<std::string>& args,
                 Milliseconds limit = ChildTimeLimit::kDefaultLimit);
    /// Kills the child if it is still running.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// Writes all of `bytes` to the child's stdin; false when the child stopped reading.
    bool Write(const std::string& bytes);
    /// Closes the child's stdin: its end of input.
    void CloseInput();
    /// Sends `number` to the child, as a terminal or kill(1) would.
    void Signal(int number);
    /// The next line of stdout without its newline, or nothing at the end of output or
    /// when no line arrives within `timeoutMs`.
    std::optional<std::string> ReadLine(int timeoutMs);
    /// All of stdout that is still to come, up to its end.
    std::string ReadAllOutput();
    /// All of stderr, up to its end.
    std::string ReadAllErrors();
    /// Waits for the child and returns its exit code, or -1 when a signal ended it; a child
    /// killed at its limit also fails the test.
    int Wait();
    /// Whether the child ran into its limit and was killed.
    bool Killed() const { return timeLimit->Killed(); }

  private:
    std::unique_ptr<ChildTimeLimit> timeLimit;
    pid_t pid = -1;
    int input = -1;
    int output = -1;
    int errors = -1;
    std::string pending;  ///< stdout read but not yet returned by ReadLine
};

/// How a whole run of the child went.
struct ChildRun {
    int exitCode;
    std::string output;
    std::string errors;
};

/// Runs `program` with `args`, feeds it `input` and closes its stdin, then collects its
/// output until it exits or is killed at `limit`.
ChildRun RunChild(const std::string& program, const std::vector<std::string>& args,
                  const std::string& input,
                  ChildProcess::Milliseconds limit = ChildTimeLimit::kDefaultLimit);
