// A child process with pipes on its stdin, stdout and stderr, for end-to-end tests.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

class ChildProcess {
  public:
    /// Starts `program` with `args` (argv[1] on).
    ChildProcess(const std::string& program, const std::vector<std::string>& args);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// Writes all of `bytes` to the child's stdin; false when the child stopped reading.
    bool Write(const std::string& bytes);
    /// Closes the child's stdin: its end of input.
    void CloseInput();
    /// The next line of stdout without its newline, or nothing at the end of output or
    /// when no line arrives within `timeoutMs`.
    std::optional<std::string> ReadLine(int timeoutMs);
    /// All of stdout that is still to come, up to its end.
    std::string ReadAllOutput();
    /// All of stderr, up to its end.
    std::string ReadAllErrors();
    /// Waits for the child and returns its exit code, or -1 when a signal ended it.
    int Wait();

  private:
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
/// output until it exits.
ChildRun RunChild(const std::string& program, const std::vector<std::string>& args,
                  const std::string& input);
