// The Time mode's screen played through the built binary: taps, the pause popup, the back key.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "GameScreenRun.h"

namespace {

using nlohmann::json;

/// The game paused at `from` and unpaused at `to`, and at no other tick.
void ExpectPausedBetween(const GameScreenRun& run, int from, int to) {
    const std::vector<json> pauses = run.Named("pause");
    // ASSERT_EQ leaves only this helper, so after a wrong count the calling test still goes on; it
    // keeps the indexing below in range.
    ASSERT_EQ(pauses.size(), 2u);
    EXPECT_EQ(pauses[0].at("frame"), from);
    EXPECT_TRUE(pauses[0].at("isPause"));
    EXPECT_EQ(pauses[1].at("frame"), to);
    EXPECT_FALSE(pauses[1].at("isPause"));
}

TEST(PairlineGameScreen, OpensTheTimeModeThroughTheLoaderAndTwoTappedTwinsMakeAPair) {
    // Two launches with the same seed 5: the first only reads the board to find twins, the second,
    // in a fresh folder, deals it again and taps them.
    TempFolder look;
    const GameScreenRun first = PlayScreen(look, "", 10);
    ASSERT_EQ(first.run.exitCode, 0) << first.run.errors;
    // PlayScreen asks for TimeModeScene when a test names no scene.
    EXPECT_NE(first.run.errors.find("nextScene: TimeModeScene"), std::string::npos);
    const std::vector<json> boards = first.Named("board");
    ASSERT_EQ(boards.size(), 1u);
    const std::optional<CellPair> twins = NeighbouringTwins(boards[0].at("board"));
    ASSERT_TRUE(twins) << "seed 5 has no neighbouring twins: pick another seed";

    TempFolder play;
    const GameScreenRun played = PlayScreen(play,
                                            "frame 20 cell " + std::to_string(twins->row) + " " +
                                                std::to_string(twins->col) + "\nframe 22 cell " +
                                                std::to_string(twins->otherRow) + " " +
                                                std::to_string(twins->otherCol) + "\n",
                                            60);
    ASSERT_EQ(played.run.exitCode, 0) << played.run.errors;
    const std::vector<json> pairs = played.Named("pair");
    ASSERT_EQ(pairs.size(), 1u);
    // a is the cell tapped first and b the second, so the trace keeps the order of the taps.
    EXPECT_EQ(pairs[0].at("a"), (json{twins->row, twins->col}));
    EXPECT_EQ(pairs[0].at("b"), (json{twins->otherRow, twins->otherCol}));
    EXPECT_GT(pairs[0].at("score").get<int>(), 0);
}

TEST(PairlineGameScreen, ThePausePopupStopsTheClockAndTheBoardUntilContinued) {
    TempFolder running;
    // A control run: 200 ticks without a pause show at least three clock changes, so a silent
    // clock in the paused run is the popup's doing.
    const GameScreenRun unpaused = PlayScreen(running, "", 200);
    ASSERT_EQ(unpaused.run.exitCode, 0) << unpaused.run.errors;
    ASSERT_GE(unpaused.ClockFrames().size(), 3u) << "the clock should tick every second";

    TempFolder folder;
    // Pause at 10, a tap on the covered pause button at 20, a tap on a board cell at 40, Continue
    // at 200, then 100 more ticks for the clock to move again.
    const GameScreenRun paused = PlayScreen(folder,
                                            "frame 10 press GameScene.OnPauseClick\n"
                                            "frame 20 down 36 120\nframe 20 up 36 120\n"
                                            "frame 40 cell 1 1\n"
                                            "frame 200 press PausePopup.Continue\n",
                                            300);
    ASSERT_EQ(paused.run.exitCode, 0) << paused.run.errors;
    ExpectPausedBetween(paused, 10, 200);
    for (const int frame : paused.ClockFrames()) {
        // A change on tick 10 itself still counts as before the pause; one on tick 200 is too
        // early, though Continue is pressed then.
        EXPECT_FALSE(frame > 10 && frame <= 200) << "the clock ran while paused, at " << frame;
    }
    ASSERT_FALSE(paused.ClockFrames().empty());
    EXPECT_GT(paused.ClockFrames().back(), 200) << "the clock did not run again";
    for (const json& select : paused.Named("select")) {
        EXPECT_FALSE(select.at("frame") == 40) << "a tap reached the board under the popup";
    }
    // The tap at 20 lands on the pause button, which lies under the popup: it cannot reach it.
    EXPECT_EQ(paused.Named("frame").size(), 2u) << "shown and dismissed, once each";
    EXPECT_EQ(paused.run.errors.find("Frame already shown"), std::string::npos);
}

// The aid buttons act on the board view and their badges follow the counts.
TEST(PairlineGameScreen, TheHintButtonShowsAPairAndCountsItDown) {
    TempFolder folder;
    const GameScreenRun played = PlayScreen(folder, "frame 10 press MapUI.SearchPair\n", 20);
    ASSERT_EQ(played.run.exitCode, 0) << played.run.errors;
    ASSERT_EQ(played.Named("hint").size(), 1u);
    // The last counts line is the one checked, as it holds the state after the hint was taken.
    const std::vector<json> counts = played.Named("counts");
    ASSERT_FALSE(counts.empty());
    EXPECT_EQ(counts.back().at("search"), 4);  // Time at Normal starts with 5 hints
    EXPECT_TRUE(played.Has("label", {{"name", "Count"}, {"text", "4"}}));
}

// Every entry is a copy of one template: a tap must reach the entry's own theme.
TEST(PairlineGameScreen, ALockedThemeInTheChooserOffersItsVideo) {
    TempFolder folder;
    // The chooser gets six ticks to open before the tap. The part after the colon picks one entry
    // among those that share the name ThemeItem.OnClick.
    const GameScreenRun played = PlayScreen(
        folder, "frame 10 press MapUI.OnChangeTheme\nframe 16 press ThemeItem.OnClick:sea\n", 20);
    ASSERT_EQ(played.run.exitCode, 0) << played.run.errors;
    EXPECT_TRUE(played.Has("frame", {{"name", "YesNoPopup"}, {"action", "shown"}}));
}

TEST(PairlineGameScreen, TheBackKeyOpensTheScreensPauseDialogWhichResumes) {
    TempFolder folder;
    const GameScreenRun run = PlayScreen(folder,
                                         "frame 10 key back down\n"
                                         "frame 11 key back up\n"
                                         "frame 60 press GameScene.OnResumeClick\n",
                                         120);
    ASSERT_EQ(run.run.exitCode, 0) << run.run.errors;
    // Paused as the key went down, not as it came up.
    ExpectPausedBetween(run, 10, 60);
    EXPECT_TRUE(run.Named("frame").empty()) << "the back key opened a popup, not the dialog";
    // Shown with the key, hidden once it has shrunk away after the resume.
    const std::vector<json> dialogs = run.Named("dialog");
    ASSERT_EQ(dialogs.size(), 2u);
    // Compared as whole objects: the order of the keys does not matter, but an extra or missing
    // field fails.
    EXPECT_EQ(dialogs[0],
              (json{{"frame", 10}, {"event", "dialog"}, {"name", "PauseDialog"}, {"open", true}}));
    // Tick 90 is 30 ticks after the resume at 60: the dialog takes half a second, at 60 ticks a
    // second, to shrink.
    EXPECT_EQ(dialogs[1],
              (json{{"frame", 90}, {"event", "dialog"}, {"name", "PauseDialog"}, {"open", false}}));
}

// One launch of the parameterized test below: the scene and difficulty to ask for, and the board
// size to expect.
struct SceneCase {
    const char* scene;
    const char* difficulty;
    /// Rows and columns of the board, border included.
    size_t rows, cols;
};

class PairlineGameScenes : public testing::TestWithParam<SceneCase> {};

TEST_P(PairlineGameScenes, EachSceneStartsItsGameAtTheChosenDifficulty) {
    const SceneCase scene = GetParam();
    TempFolder folder;
    const GameScreenRun run =
        PlayScreen(folder, "", 10, {"--scene", scene.scene, "--difficulty", scene.difficulty});
    ASSERT_EQ(run.run.exitCode, 0) << run.run.errors;
    EXPECT_NE(run.run.errors.find(std::string("nextScene: ") + scene.scene), std::string::npos);
    const std::vector<json> boards = run.Named("board");
    // Checked first, as the next lines index into the board.
    ASSERT_EQ(boards.size(), 1u) << scene.scene << " started no game";
    EXPECT_EQ(boards[0].at("board").size(), scene.rows);
    // The columns are read off row 0, a border row, which stands for the width of the whole board.
    EXPECT_EQ(boards[0].at("board")[0].size(), scene.cols);
}

// Normal's 7 by 12 is 5 by 10 cells inside the border, Hard's 10 by 18 is 8 by 16. The size goes
// with the difficulty and not with the scene.
INSTANTIATE_TEST_SUITE_P(FourScenesTwoDifficulties, PairlineGameScenes,
                         testing::Values(SceneCase{"TimeModeScene", "normal", 7, 12},
                                         SceneCase{"TimeModeScene", "hard", 10, 18},
                                         SceneCase{"LeisureModeScene", "normal", 7, 12},
                                         SceneCase{"ChallengeModeScene", "hard", 10, 18},
                                         SceneCase{"SurvivalModeScene", "normal", 7, 12}),
                         [](const auto& info) {
                             // The scene alone would give two tests the same name, which
                             // GoogleTest does not allow; with the difficulty they read
                             // TimeModeScene_normal and TimeModeScene_hard.
                             return std::string(info.param.scene) + "_" + info.param.difficulty;
                         });

}  // namespace
