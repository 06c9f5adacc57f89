// The built binary losing the window's focus in each kind of game, and Leisure's undo button.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "GameScreenRun.h"
#include "Screenshot.h"

namespace {

using nlohmann::json;

// The two taps that play a pair, two ticks apart. Twins at (1, 2) and (1, 3) with frame 20 give
// "frame 20 cell 1 2" and "frame 22 cell 1 3". Both lines end in a newline, so callers can append
// further script directly.
std::string TapsOn(const CellPair& twins, int frame) {
    return "frame " + std::to_string(frame) + " cell " + std::to_string(twins.row) + " " +
           std::to_string(twins.col) + "\nframe " + std::to_string(frame + 2) + " cell " +
           std::to_string(twins.otherRow) + " " + std::to_string(twins.otherCol) + "\n";
}

struct FocusCase {
    const char* scene;
    bool pauses;
};

TEST(PairlineFocusLoss, PausesATimedGameForGoodAndLeavesLeisureRunning) {
    const FocusCase cases[] = {
        {"TimeModeScene", true},
        {"ChallengeModeScene", true},
        {"SurvivalModeScene", true},
        {"LeisureModeScene", false},
    };
    // The window's focus, and the application going to the background, which loses it too.
    const char* scripts[] = {
        "frame 30 focus lost\nframe 60 focus gained\nframe 90 focus lost\n",
        "frame 30 app paused\nframe 60 app resumed\nframe 90 app paused\n",
    };
    for (const char* script : scripts) {
        for (const FocusCase& c : cases) {
            SCOPED_TRACE(std::string(c.scene) + ": " + script);
            TempFolder folder;
            const GameScreenRun run = PlayScreen(folder, script, 200, {"--scene", c.scene});
            ASSERT_EQ(run.run.exitCode, 0) << run.run.errors;
            const std::vector<json> pauses = run.Named("pause");
            if (!c.pauses) {
                EXPECT_TRUE(pauses.empty());
                EXPECT_TRUE(run.Named("frame").empty()) << "a popup opened";
                continue;
            }
            // Once, at the loss, heard before tick 30 as a window's event pump delivers it;
            // coming back, or losing it again while paused, changes nothing.
            ASSERT_EQ(pauses.size(), 1u);
            EXPECT_EQ(pauses[0].at("frame"), 29);
            EXPECT_TRUE(pauses[0].at("isPause"));
            EXPECT_TRUE(
                run.Has("frame", {{"frame", 29}, {"name", "PausePopup"}, {"action", "shown"}}));
            // The run lasts to tick 200, past the regain at 60, so a clock that started again with
            // the focus would show up here.
            for (const int frame : run.ClockFrames()) {
                EXPECT_LE(frame, 29) << "the clock ran after the focus was lost";
            }
        }
    }
}

/// Two neighbouring twins of seed 5's first board on `scene`.
CellPair TwinsOf(const std::string& scene) {
    // The look gets a folder of its own, so nothing it stores reaches the caller's launch. Both
    // launches use PlayLaunch's seed 5, which is why twins found here lie in the same cells there.
    TempFolder look;
    const GameScreenRun first = PlayScreen(look, "", 10, {"--scene", scene});
    const std::vector<json> boards = first.Named("board");
    const std::optional<CellPair> twins =
        boards.size() == 1 ? NeighbouringTwins(boards[0].at("board")) : std::nullopt;
    // EXPECT, because ASSERT cannot be used in a function that returns a value; the caller then
    // goes on with a default CellPair.
    EXPECT_TRUE(twins) << "seed 5 has no neighbouring twins on " << scene;
    return twins.value_or(CellPair{});
}

TEST(PairlineFocusLoss, DuringARemovalLeavesTheGameRunning) {
    const CellPair twins = TwinsOf("TimeModeScene");
    TempFolder folder;
    // The second tap comes at tick 22, so the focus goes two ticks later, while the pair is still
    // being removed.
    const GameScreenRun run = PlayScreen(folder, TapsOn(twins, 20) + "frame 24 focus lost\n", 120);
    ASSERT_EQ(run.run.exitCode, 0) << run.run.errors;
    // Without a pair there was no removal, and the missing pause below would say nothing about
    // one.
    ASSERT_EQ(run.Named("pair").size(), 1u);
    EXPECT_TRUE(run.Named("pause").empty());
}

/// How the player asks for the undo: the button, or Ctrl+Z.
class PairlineUndo : public testing::TestWithParam<const char*> {};

TEST_P(PairlineUndo, TakesThePairBackSoItCanBePlayedAgain) {
    const std::string undo = GetParam();
    const CellPair twins = TwinsOf("LeisureModeScene");
    TempFolder folder;
    // Pair at 20 and 22, undo at 90, a second undo at 95, then the same two cells again at 100 and
    // 102.
    const GameScreenRun run =
        PlayScreen(folder,
                   TapsOn(twins, 20) + "frame 90 " + undo + "\n" + "frame 95 " + undo +
                       " # nothing left to take back\n" + TapsOn(twins, 100),
                   180, {"--scene", "LeisureModeScene"});
    ASSERT_EQ(run.run.exitCode, 0) << run.run.errors;
    const std::vector<json> boards = run.Named("board");
    // The undo brings the cards back within the same board: it is traced as its own event and not
    // as a newly laid out board.
    ASSERT_EQ(boards.size(), 1u);
    const std::vector<json> undos = run.Named("undo");
    ASSERT_EQ(undos.size(), 1u);
    EXPECT_EQ(undos[0].at("frame"), 90);
    EXPECT_EQ(undos[0].at("board"), boards[0].at("board"));
    EXPECT_EQ(undos[0].at("score"), 0);
    const std::vector<json> pairs = run.Named("pair");
    ASSERT_EQ(pairs.size(), 2u) << "the pair could not be made again";
    EXPECT_EQ(pairs[1].at("board"), pairs[0].at("board"));
    EXPECT_EQ(pairs[1].at("score"), pairs[0].at("score"));
}

INSTANTIATE_TEST_SUITE_P(ButtonAndKey, PairlineUndo,
                         testing::Values("press LeisureModeScene.Undo", "key undo"),
                         [](const auto& info) { return info.index == 0 ? "Button" : "CtrlZ"; });

/// The Leisure game of seed 5 stored at its first board, continued at `level`, whose
/// shift kind is the level's number.
GameScreenRun LeisureAtLevel(const TempFolder& folder, int level, const std::string& script,
                             int frames) {
    // A copy, since StoredGameOf hands out its cached object, which later calls share.
    json stored = StoredGameOf("LeisureModeScene");
    stored["ints"]["LEVEL0"] = level;
    WriteStoredPrefs(folder, stored);
    return PlayScreen(folder, script, frames, {"--scene", "LeisureModeScene", "--continue"});
}

// Each shift kind moves other cards than the pair's; once the pair is taken back, every card
// shows again exactly the picture it showed before the pair.
TEST(PairlineUndoPictures, AfterEachShiftKindTheCardsShowTheRestoredBoard) {
    const CellPair twins = TwinsOf("LeisureModeScene");
    // Ticks of the script: 19 is the last before the taps at 20 and 22, 60 comes well after them,
    // and 91 is the very next tick after the undo, so the pictures must be right at once. The run
    // takes kAfterUndo + 1 = 92 frames to include it.
    constexpr int kBefore = 19, kAfterPair = 60, kUndo = 90, kAfterUndo = kUndo + 1;
    for (int level = 1; level <= 9; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        TempFolder folder;
        const GameScreenRun run = LeisureAtLevel(
            folder, level,
            ShootAt(folder, kBefore) + TapsOn(twins, kBefore + 1) + ShootAt(folder, kAfterPair) +
                "frame " + std::to_string(kUndo) + " key undo\n" + ShootAt(folder, kAfterUndo),
            kAfterUndo + 1);
        ASSERT_EQ(run.run.exitCode, 0) << run.run.errors;
        const std::vector<json> boards = run.Named("board");
        ASSERT_EQ(boards.size(), 1u);
        // The shift kind must follow the level, or the nine passes would not try nine kinds.
        ASSERT_EQ(boards[0].at("strategy"), level);
        ASSERT_EQ(run.Named("pair").size(), 1u);
        ASSERT_EQ(run.Named("undo").size(), 1u);
        const BoardLayout layout = BoardLayout::Of(boards[0]);
        const Screenshot before(folder, kBefore), paired(folder, kAfterPair),
            undone(folder, kAfterUndo);
        ASSERT_TRUE(before.Loaded() && paired.Loaded() && undone.Loaded());
        // The pair has to change the picture first; otherwise a screen that never changed would
        // pass the comparison after the undo.
        EXPECT_GT(paired.DifferencesInCell(before, layout, twins.row, twins.col), 0)
            << "the pair still shows";
        int misdrawn = 0;
        // Skips the border cells: on Normal's 7 by 12 board that leaves rows 1 to 5 and columns 1
        // to 10. A cell counts once however much of it differs.
        for (int r = 1; r + 1 < static_cast<int>(layout.board.size()); ++r) {
            for (int c = 1; c + 1 < static_cast<int>(layout.board[r].size()); ++c) {
                misdrawn += undone.DifferencesInCell(before, layout, r, c) > 0 ? 1 : 0;
            }
        }
        EXPECT_EQ(misdrawn, 0) << "cells drawn otherwise than before the pair";
    }
}

TEST(PairlineTimedUndo, TheTimedModesOfferNoUndoButtonAndCtrlZDoesNothing) {
    for (const char* scene : {"TimeModeScene", "ChallengeModeScene", "SurvivalModeScene"}) {
        SCOPED_TRACE(scene);
        TempFolder folder;
        const GameScreenRun run =
            PlayScreen(folder, "frame 10 key undo\nframe 20 press LeisureModeScene.Undo\n", 60,
                       {"--scene", scene});
        // The press at tick 20 finds no button and ends the run with an error, the expected
        // outcome here. The key at tick 10 comes before it, so an undo would already be in the
        // trace.
        EXPECT_NE(run.run.exitCode, 0);
        EXPECT_NE(run.run.errors.find("no visible button LeisureModeScene.Undo"), std::string::npos)
            << run.run.errors;
        EXPECT_TRUE(run.Named("undo").empty());
    }
}

}  // namespace
