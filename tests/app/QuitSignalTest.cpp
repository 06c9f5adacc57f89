// A kill, Ctrl+C or a closed terminal ends every run of the game as its own quit would: the
// game is saved, the preferences written, and the process exits 0.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "ChildProcess.h"
#include "ScopedEnvironment.h"
#include "TempFolder.h"

namespace {

using nlohmann::json;

constexpr int kQuitRunFirstLineMs = 20'000;
constexpr auto kQuitRunStartWait = std::chrono::seconds(20);

std::string QuitSignalName(int number) {
    return sigabbrev_np(number);
}

class QuitSignalRun : public testing::Test {
  protected:
    std::filesystem::path Prefs() const { return folder.Path() / "prefs.json"; }
    std::string DataDir() const { return folder.Path().string(); }

    /// Whether the preference file shows up within the wait: the run has started, and its
    /// first change is on disk.
    bool PrefsAppear() const {
        const auto deadline = std::chrono::steady_clock::now() + kQuitRunStartWait;
        while (!std::filesystem::exists(Prefs())) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return true;
    }

    /// A whole preference file and no temporary one beside it.
    void ExpectCleanlyWritten() const {
        std::ifstream file(Prefs());
        std::ostringstream text;
        text << file.rdbuf();
        EXPECT_TRUE(json::parse(text.str(), nullptr, false).is_object()) << text.str();
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / "prefs.json.tmp"));
    }

    TempFolder folder;
};

class SimulationQuitSignal : public QuitSignalRun, public testing::WithParamInterface<int> {};

std::vector<json> SignalledRunLines(const std::string& text) {
    std::vector<json> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(json::parse(line, nullptr, false));
    }
    return lines;
}

TEST_P(SimulationQuitSignal, StopsTheGameWhichThenContinuesWhereItStopped) {
    // A game in time mode is not lost for hours of game time, and writes far more than a
    // pipe holds: once its first line is read, it waits in a write until the test reads on.
    ChildProcess child(PAIRLINE_BIN,
                       {"simulate", "--mode", "time", "--seed", "5", "--data-dir", DataDir()});
    ASSERT_TRUE(child.ReadLine(kQuitRunFirstLineMs));
    child.Signal(GetParam());
    const std::vector<json> lines = SignalledRunLines(child.ReadAllOutput());
    const std::string errors = child.ReadAllErrors();
    ASSERT_EQ(child.Wait(), 0) << errors;
    // Stopped by the signal, not by the longest time a run may take.
    EXPECT_EQ(errors.find("hours of game time"), std::string::npos) << errors;
    ASSERT_FALSE(lines.empty());
    const json& end = lines.back();
    ASSERT_EQ(end.value("event", ""), "end") << end;
    ExpectCleanlyWritten();

    const ChildRun again = RunChild(
        PAIRLINE_BIN, {"simulate", "--continue", "--pairs", "1", "--data-dir", DataDir()}, "");
    ASSERT_EQ(again.exitCode, 0) << again.errors;
    const json restore = json::parse(again.output.substr(0, again.output.find('\n')));
    EXPECT_EQ(restore.at("event"), "restore");
    EXPECT_EQ(restore.at("level"), end.at("level"));
    EXPECT_EQ(restore.at("score"), end.at("score"));
}

INSTANTIATE_TEST_SUITE_P(PairlineSimulate, SimulationQuitSignal,
                         testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const testing::TestParamInfo<int>& info) {
                             return QuitSignalName(info.param);
                         });

/// Runs of the game that would go on for hours: headless, and in a window (SDL's dummy
/// video driver, so no display is needed).
enum class GameRun { Headless, Window };

const char* GameRunLabel(GameRun run) {
    return run == GameRun::Headless ? "Headless" : "Window";
}

void PrintTo(GameRun run, std::ostream* out) {
    *out << GameRunLabel(run);
}

class GameQuitSignal : public QuitSignalRun,
                       public testing::WithParamInterface<std::tuple<GameRun, int>> {};

TEST_P(GameQuitSignal, EndsTheRunWithItsPreferencesWritten) {
    const auto [run, number] = GetParam();
    const ScopedEnvironment video("SDL_VIDEODRIVER", "dummy");
    const ScopedEnvironment audio("SDL_AUDIODRIVER", "dummy");
    std::vector<std::string> args = {"--frames", "1000000000", "--data-dir", DataDir()};
    if (run == GameRun::Headless) {
        args.insert(args.begin(), "--headless");
    }
    ChildProcess child(PAIRLINE_BIN, args);
    ASSERT_TRUE(PrefsAppear());
    child.Signal(number);
    const std::string errors = child.ReadAllErrors();
    EXPECT_EQ(child.Wait(), 0) << errors;
    ExpectCleanlyWritten();
}

std::string GameRunName(const testing::TestParamInfo<std::tuple<GameRun, int>>& info) {
    return GameRunLabel(std::get<0>(info.param)) + QuitSignalName(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Pairline, GameQuitSignal,
                         testing::Combine(testing::Values(GameRun::Headless, GameRun::Window),
                                          testing::Values(SIGTERM, SIGINT, SIGHUP)),
                         GameRunName);

}  // namespace
