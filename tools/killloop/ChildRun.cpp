/*
 * Starts a program with fork and exec, sends its output to files and follows it until it ends. The
 * constructor opens the files and forks, WaitUntil polls Reap without blocking, and Reap alone
 * records the end. Once the child is reaped its pid is not used again, since the system may give
 * that number to another process.
 */
#include "ChildRun.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <stdexcept>
#include <thread>

namespace {

// Polling is fine grained enough for a kill at a chosen millisecond and costs nothing.
constexpr std::chrono::microseconds kPollInterval{200};

// Close-on-exec keeps these descriptors out of the new program; the copies dup2 makes as 1 and 2
// do not carry the flag and stay open.
int OpenForOutput(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        throw std::runtime_error("cannot open " + path.string() + ": " + std::strerror(errno));
    }
    return fd;
}

// A failed exec ends the child with code 127, which the parent sees as a normal exit. _exit leaves
// the stdio buffers copied from the parent unflushed.
[[noreturn]] void ExecChild(const std::string& program, const std::vector<std::string>& args,
                            int output, int errors) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    const int nothing = ::open("/dev/null", O_RDONLY);
    ::dup2(nothing, 0);
    ::dup2(output, 1);
    ::dup2(errors, 2);
    // A probe started in the background by a script inherits ignored SIGINT and SIGQUIT
    // (and may block signals): the game must start with the signals a terminal would send.
    for (const int number : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
        ::signal(number, SIG_DFL);
    }
    // The signal mask survives exec, so a blocked SIGTERM would otherwise stay pending in the
    // game.
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
}

}  // namespace

std::string ChildEnd::Describe() const {
    if (!signalled) {
        return "exit " + std::to_string(code);
    }
    return "signal " + std::to_string(code) + " (" + strsignal(code) + ")";
}

ChildRun::ChildRun(const std::string& program, const std::vector<std::string>& args,
                   const std::filesystem::path& output, const std::filesystem::path& errors) {
    const int out = OpenForOutput(output);
    const int err = OpenForOutput(errors);
    pid = ::fork();
    if (pid == 0) {
        ExecChild(program, args, out, err);
    }
    ::close(out);
    ::close(err);
    if (pid < 0) {
        throw std::runtime_error(std::string("cannot fork: ") + std::strerror(errno));
    }
}

ChildRun::~ChildRun() {
    if (!ended) {
        ::kill(pid, SIGKILL);
        // Blocks until the kill has taken effect, so that no zombie is left.
        Reap(0);
    }
}

// Reap comes before the clock, so even a deadline already past gets one check.
bool ChildRun::WaitUntil(Clock::time_point deadline) {
    while (!ended && !Reap(WNOHANG)) {
        if (Clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
    return true;
}

void ChildRun::Signal(int signal) {
    if (!ended) {
        ::kill(pid, signal);
    }
}

// With WNOHANG, waitpid returns 0 while the child runs, which gives false here.
bool ChildRun::Reap(int options) {
    int status = 0;
    pid_t got;
    do {
        got = ::waitpid(pid, &status, options);
    } while (got < 0 && errno == EINTR);
    if (got != pid) {
        return false;
    }
    ended = true;
    end.signalled = WIFSIGNALED(status);
    end.code = end.signalled ? WTERMSIG(status) : WEXITSTATUS(status);
    return true;
}
