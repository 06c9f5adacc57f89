/*
 * Runs a program with its standard streams on pipes, so a test can feed it, read it and collect
 * its exit code. The constructor forks, keeps the parent's pipe ends and gives the process id to a
 * ChildTimeLimit, through which Wait gets the exit status. ReadLine and ReadAllOutput share the
 * pending buffer, so a test can read lines first and take the remainder afterwards.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <stdexcept>
#include <thread>
#include <utility>

namespace {

// Setting fd to -1 lets the destructor follow CloseInput without closing a number the system has
// since reused.
void ClosePipe(int& fd) {
    if (fd >= 0) {
        ::close(fd);
        fd = -1;
    }
}

// Returns what arrived before end of file or a read error other than EINTR. End of file comes only
// once every process holding the write end, grandchildren included, has closed it.
std::string ReadToEnd(int fd) {
    std::string all;
    char chunk[65536];
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got > 0) {
            all.append(chunk, static_cast<size_t>(got));
        } else if (got == 0 || errno != EINTR) {
            return all;
        }
    }
}

// The command line, to say which child a failure is about.
std::string ShownCommand(const std::string& program, const std::vector<std::string>& args) {
    std::string line = program;
    for (const std::string& arg : args) {
        line += " " + arg;
    }
    return line;
}

}  // namespace

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& args,
                           Milliseconds limit) {
    // Writing to a child that has quit must fail the write, not kill the test.
    std::signal(SIGPIPE, SIG_IGN);
    // Close-on-exec, so that no other child started meanwhile holds an end open.
    int in[2], out[2], err[2];
    if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0 ||
        ::pipe2(err, O_CLOEXEC) != 0) {
        throw std::runtime_error("pipe failed");
    }
    // Built before the fork, so the child allocates nothing before execv. The pointers borrow from
    // program and args.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    pid = ChildTimeLimit::ForkInOwnGroup();
    if (pid < 0) {
        throw std::runtime_error("fork failed");
    }
    // Copies made by dup2 lose close-on-exec, so the streams survive execv. A failed execv shows
    // up as exit code 127.
    if (pid == 0) {
        ::dup2(in[0], 0);
        ::dup2(out[1], 1);
        ::dup2(err[1], 2);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    ::close(err[1]);
    timeLimit = std::make_unique<ChildTimeLimit>(pid, ShownCommand(program, args), limit);
    input = in[1];
    output = out[0];
    errors = err[0];
}

ChildProcess::~ChildProcess() {
    ClosePipe(input);
    ClosePipe(output);
    ClosePipe(errors);
}

bool ChildProcess::Write(const std::string& bytes) {
    size_t done = 0;
    // A pipe may take only part of the bytes; done marks where the next write continues.
    while (done < bytes.size()) {
        const ssize_t wrote = ::write(input, bytes.data() + done, bytes.size() - done);
        if (wrote < 0 && errno == EINTR) {
            continue;
        }
        if (wrote <= 0) {
            return false;
        }
        done += static_cast<size_t>(wrote);
    }
    return true;
}

void ChildProcess::CloseInput() {
    ClosePipe(input);
}

void ChildProcess::Signal(int number) {
    ::kill(pid, number);
}

// With "ab\ncd" pending, this returns "ab" and keeps "cd". An unfinished last line stays in
// pending for ReadAllOutput.
std::optional<std::string> ChildProcess::ReadLine(int timeoutMs) {
    for (;;) {
        if (const size_t newline = pending.find('\n'); newline != std::string::npos) {
            std::string line = pending.substr(0, newline);
            pending.erase(0, newline + 1);
            return line;
        }
        pollfd ready{output, POLLIN, 0};
        if (::poll(&ready, 1, timeoutMs) <= 0) {
            return std::nullopt;
        }
        char chunk[4096];
        const ssize_t got = ::read(output, chunk, sizeof chunk);
        if (got <= 0) {
            return std::nullopt;
        }
        pending.append(chunk, static_cast<size_t>(got));
    }
}

std::string ChildProcess::ReadAllOutput() {
    std::string all = std::move(pending);
    // A moved-from string has unspecified contents, so it is emptied explicitly.
    pending.clear();
    return all + ReadToEnd(output);
}

std::string ChildProcess::ReadAllErrors() {
    return ReadToEnd(errors);
}

int ChildProcess::Wait() {
    const int status = timeLimit->Wait();
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

ChildRun RunChild(const std::string& program, const std::vector<std::string>& args,
                  const std::string& input, ChildProcess::Milliseconds limit) {
    ChildProcess child(program, args, limit);
    // The child answers while it reads, so feeding and collecting must overlap.
    std::thread feeder([&child, &input] {
        child.Write(input);
        child.CloseInput();
    });
    std::string errors;
    // Without its own reader, a full stderr pipe could block the child before it ends stdout.
    std::thread errorReader([&child, &errors] { errors = child.ReadAllErrors(); });
    std::string output = child.ReadAllOutput();
    // Both threads use this function's locals, and errors is complete only after its reader is
    // joined.
    feeder.join();
    errorReader.join();
    return {child.Wait(), std::move(output), std::move(errors)};
}
