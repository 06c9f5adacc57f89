// --record through the built binary: a recorded headless run and its replay from the
// recording alone write the same trace.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "GameScreenRun.h"
#include "ScopedEnvironment.h"

namespace {

using nlohmann::json;

struct RecordedRun {
    ChildRun recording;
    ChildRun replay;
    std::string recordedTrace;
    std::string replayedTrace;
    std::string recorded;  // the recording itself
};

/// `recording` played in a window, of the dummy video driver.
ChildRun ReplayInAWindow(const std::string& recording) {
    TempFolder folder;
    folder.Write("run.script", recording);
    const ScopedEnvironment video("SDL_VIDEODRIVER", "dummy");
    const ScopedEnvironment audio("SDL_AUDIODRIVER", "dummy");
    return RunChild(PAIRLINE_BIN,
                    {"--frames", "1", "--data-dir", (folder.Path() / "data").string(), "--script",
                     (folder.Path() / "run.script").string()},
                    "");
}

/// Records `frames` ticks of `script` with `options`, then replays the recording with
/// nothing but it as options, each in a fresh data folder.
RecordedRun RecordThenReplay(const std::vector<std::string>& options, const std::string& script,
                             int frames) {
    TempFolder folder;
    folder.Write("script.txt", script);
    const auto in = [&](const char* name) { return (folder.Path() / name).string(); };
    std::vector<std::string> record = {
        "--headless",         "--frames", std::to_string(frames), "--data-dir",
        in("recording-data"), "--script", in("script.txt"),       "--trace",
        in("recorded.jsonl"), "--record", in("run.script")};
    record.insert(record.end(), options.begin(), options.end());
    RecordedRun run{RunChild(PAIRLINE_BIN, record, ""), {}, {}, {}, {}};
    run.replay = RunChild(PAIRLINE_BIN,
                          {"--headless", "--data-dir", in("replay-data"), "--script",
                           in("run.script"), "--trace", in("replayed.jsonl")},
                          "");
    run.recordedTrace = folder.Read("recorded.jsonl");
    run.replayedTrace = folder.Read("replayed.jsonl");
    run.recorded = folder.Read("run.script");
    return run;
}

std::string RecordLine(int frame, const std::string& command) {
    return "frame " + std::to_string(frame) + " " + command + "\n";
}

std::string RecordCell(int frame, int row, int col) {
    return RecordLine(frame, "cell " + std::to_string(row) + " " + std::to_string(col));
}

/// The first pair of twins side by side on the last board `script` shows at seed 5.
CellPair RecordTwinsAfter(const std::string& script, int frames) {
    TempFolder probe;
    const std::vector<json> boards = PlayLaunch(probe, script, frames).Named("board");
    if (boards.empty()) {
        ADD_FAILURE() << "no board by tick " << frames;
        return {};
    }
    const auto twins = NeighbouringTwins(boards.back().at("board"));
    EXPECT_TRUE(twins) << "no twins side by side";
    return twins.value_or(CellPair{});
}

// A run without a seed gets one of its own and records it: its board is replayed too.
TEST(PairlineRecord, ASeedlessGameScreenReplaysToTheSameTrace) {
    const std::string script = RecordCell(40, 1, 1) + RecordCell(50, 2, 3) +
                               RecordLine(60, "back") + RecordLine(80, "key back");
    const RecordedRun run = RecordThenReplay({"--scene", "LeisureModeScene"}, script, 100);
    ASSERT_EQ(run.recording.exitCode, 0) << run.recording.errors;
    ASSERT_EQ(run.replay.exitCode, 0) << run.replay.errors;
    EXPECT_NE(run.recordedTrace.find("\"event\":\"select\""), std::string::npos);
    EXPECT_NE(run.recordedTrace.find("\"event\":\"dialog\""), std::string::npos);
    EXPECT_EQ(run.replayedTrace, run.recordedTrace);
}

// The deal given is recorded with the run (its seed alone would deal other boards), and a
// replay of the deal from the pause popup is played again as it was.
TEST(PairlineRecord, AGivenDealAndItsReplayReplayToTheSameTrace) {
    const std::string script = RecordLine(10, "press GameScene.OnPauseClick") +
                               RecordLine(30, "press PausePopup.ReplayDeal");
    const RecordedRun run =
        RecordThenReplay({"--deal", "03NQ-K8N7", "--scene", "ChallengeModeScene"}, script, 60);
    ASSERT_EQ(run.recording.exitCode, 0) << run.recording.errors;
    ASSERT_EQ(run.replay.exitCode, 0) << run.replay.errors;
    EXPECT_NE(run.recordedTrace.find(R"("event":"deal","code":"03NQ-K8N7")"), std::string::npos);
    EXPECT_EQ(run.replayedTrace, run.recordedTrace);
}

// From the first launch: the statement, the mode choice, Hard, and a pair played.
TEST(PairlineRecord, AGameStartedFromHomeReplaysToTheSameTrace) {
    std::string script = RecordLine(5, "press PrivacyStatement.Accept") +
                         RecordLine(20, "press HomeScene.gameMode:Leisure") +
                         RecordLine(25, "press HomeScene.OnClickHardDifficulLevel");
    const CellPair twins = RecordTwinsAfter(script, 100);
    script +=
        RecordCell(100, twins.row, twins.col) + RecordCell(104, twins.otherRow, twins.otherCol);
    const RecordedRun run = RecordThenReplay({"--seed", "5"}, script, 160);
    ASSERT_EQ(run.recording.exitCode, 0) << run.recording.errors;
    ASSERT_EQ(run.replay.exitCode, 0) << run.replay.errors;
    EXPECT_NE(run.recordedTrace.find("\"event\":\"pair\""), std::string::npos);
    EXPECT_EQ(run.replayedTrace, run.recordedTrace);
}

// A timed game losing the focus pauses; the recording gives the loss back to a headless
// replay, and a window, which cannot lose its focus on cue, refuses it.
TEST(PairlineRecord, AFocusLossIsRecordedForAHeadlessReplayAlone) {
    const RecordedRun run =
        RecordThenReplay({"--seed", "5", "--scene", "TimeModeScene"},
                         RecordLine(30, "focus lost") + RecordLine(60, "focus gained"), 90);
    ASSERT_EQ(run.recording.exitCode, 0) << run.recording.errors;
    ASSERT_EQ(run.replay.exitCode, 0) << run.replay.errors;
    EXPECT_NE(run.recorded.find("frame 30 focus lost\nframe 60 focus gained\n"), std::string::npos)
        << run.recorded;
    EXPECT_NE(run.recordedTrace.find("\"event\":\"pause\""), std::string::npos);
    EXPECT_EQ(run.replayedTrace, run.recordedTrace);
    const ChildRun window = ReplayInAWindow(run.recorded);
    EXPECT_NE(window.exitCode, 0);
    EXPECT_NE(window.errors.find("run.script: focus needs --headless"), std::string::npos)
        << window.errors;
}

}  // namespace
