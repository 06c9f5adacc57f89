#include "ChildProcess.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <stdexcept>
#include <thread>
#include <utility>

namespace {

void ClosePipe(int& fd) {
    if (fd >= 0) {
        ::close(fd);
        fd = -1;
    }
}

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

}  // namespace

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& args) {
    // Writing to a child that has quit must fail the write, not kill the test.
    std::signal(SIGPIPE, SIG_IGN);
    int in[2], out[2], err[2];
    if (::pipe(in) != 0 || ::pipe(out) != 0 || ::pipe(err) != 0) {
        throw std::runtime_error("pipe failed");
    }
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    pid = ::fork();
    if (pid == 0) {
        ::dup2(in[0], 0);
        ::dup2(out[1], 1);
        ::dup2(err[1], 2);
        for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) {
            ::close(fd);
        }
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    ::close(err[1]);
    input = in[1];
    output = out[0];
    errors = err[0];
}

ChildProcess::~ChildProcess() {
    ClosePipe(input);
    ClosePipe(output);
    ClosePipe(errors);
    if (pid > 0) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
}

bool ChildProcess::Write(const std::string& bytes) {
    size_t done = 0;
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
    pending.clear();
    return all + ReadToEnd(output);
}

std::string ChildProcess::ReadAllErrors() {
    return ReadToEnd(errors);
}

int ChildProcess::Wait() {
    int status = 0;
    ::waitpid(pid, &status, 0);
    pid = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

ChildRun RunChild(const std::string& program, const std::vector<std::string>& args,
                  const std::string& input) {
    ChildProcess child(program, args);
    // The child answers while it reads, so feeding and collecting must overlap.
    std::thread feeder([&child, &input] {
        child.Write(input);
        child.CloseInput();
    });
    std::string errors;
    std::thread errorReader([&child, &errors] { errors = child.ReadAllErrors(); });
    std::string output = child.ReadAllOutput();
    feeder.join();
    errorReader.join();
    return {child.Wait(), std::move(output), std::move(errors)};
}
