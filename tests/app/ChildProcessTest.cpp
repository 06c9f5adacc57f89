// The time limit on the tests' child processes: nothing a child starts outlives it or hangs.
#include "ChildProcess.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <sys/types.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// The shell's own child sleeps in the background and holds the shell's stdout, so only a
// kill of the whole process group ends it. The shell prints its process id first.
const std::vector<std::string> kShellWithSleeper = {"-c", "sleep 600 & echo $!; wait"};

// Alive, as opposed to gone or a zombie: /proc gives the state after the command's ")".
bool IsRunning(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) {
        return false;
    }
    const size_t commandEnd = line.rfind(')');
    return commandEnd != std::string::npos && line.size() > commandEnd + 2 &&
           line[commandEnd + 2] != 'Z';
}

// A kill is delivered on its own time: waits for the process to go, up to a generous bound.
bool Ends(pid_t pid) {
    const auto giveUp = Clock::now() + std::chrono::seconds(30);
    while (IsRunning(pid) && Clock::now() < giveUp) {
        std::this_thread::sleep_for(milliseconds(5));
    }
    return !IsRunning(pid);
}

pid_t SleeperOf(ChildProcess& shell) {
    const std::optional<std::string> line = shell.ReadLine(30'000);
    return line ? static_cast<pid_t>(std::stol(*line)) : 0;
}

// Killed at the limit whether or not sleep has started yet, so no machine is too slow for it.
TEST(ChildTimeLimit, KillsASleepingChildAtItsLimitAndFailsTheTest) {
    constexpr milliseconds kLimit(300);
    const auto started = Clock::now();
    ChildProcess sleeper("/bin/sleep", {"600"}, kLimit);

    int exitCode = 0;
    EXPECT_NONFATAL_FAILURE(
        exitCode = sleeper.Wait(),
        "/bin/sleep 600 was still running after its limit of 300 ms, so it was killed");
    const auto ended = Clock::now();
    EXPECT_EQ(exitCode, -1);
    EXPECT_TRUE(sleeper.Killed());
    EXPECT_GE(ended - started, kLimit);
    EXPECT_LT(ended - started, std::chrono::seconds(60)) << "killed at the limit, not at the end";
    EXPECT_EQ(sleeper.ReadAllOutput(), "");
}

TEST(ChildTimeLimit, AChildThatEndsInTimeKeepsItsExitCodeAndLeavesNothingRunning) {
    ChildProcess shell("/bin/sh", {"-c", "sleep 600 & echo $!; exit 3"});
    const pid_t sleeper = SleeperOf(shell);
    ASSERT_GT(sleeper, 0);
    EXPECT_EQ(shell.Wait(), 3);
    EXPECT_FALSE(shell.Killed());
    EXPECT_TRUE(Ends(sleeper));
}

TEST(ChildTimeLimit, AChildLeftRunningEndsWithItsTest) {
    pid_t sleeper = 0;
    {
        ChildProcess shell("/bin/sh", kShellWithSleeper);
        sleeper = SleeperOf(shell);
    }
    ASSERT_GT(sleeper, 0);
    EXPECT_TRUE(Ends(sleeper));
}

}  // namespace
