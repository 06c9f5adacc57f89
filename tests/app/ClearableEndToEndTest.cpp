// The clearable-boards setting through the binary: each new level's board clears and is the
// same for the same deal, the switch is stored and read back with its badge on the game
// screen; and the lose popup's answer to whether the lost board could have been cleared.
#include <gtest/gtest.h>

#include <cstdint>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "GameScreenRun.h"
#include "Screenshot.h"
#include "TempFolder.h"
#include "board/BoardSolver.h"
#include "board/GameStrategy.h"
#include "rules/BoardJson.h"
#include "settings/IntArrayEncoding.h"

namespace {

using nlohmann::json;

constexpr int kClearableNormalRows = 7;
constexpr int kClearableNormalCols = 12;

/// The saved Time game at Normal, at `level`, its board only `cards` (row, col, picture).
json StoredTimeGame(int level, const std::vector<std::vector<int>>& cards) {
    json stored = StoredGameOf("TimeModeScene");
    std::vector<int32_t> board(kClearableNormalRows * kClearableNormalCols, 0);
    for (const std::vector<int>& card : cards) {
        board[card[0] * kClearableNormalCols + card[1]] = card[2];
    }
    stored["strings"]["MATRIX0"] = IntArrayEncoding::Encode(board);
    stored["ints"]["PAIR_NUM0"] = static_cast<int>(cards.size() / 2);
    stored["ints"]["LEVEL0"] = level;
    return stored;
}

json WithClearableBoards(json prefs) {
    prefs["ints"]["ClearableBoards"] = 1;
    return prefs;
}

struct NewLevelCase {
    const char* name;
    json prefs;
    std::string script;
    std::vector<std::string> extra;
    int level;
    friend void PrintTo(const NewLevelCase& c, std::ostream* out) { *out << c.name; }
};

class ClearableNewLevelTest : public ::testing::TestWithParam<NewLevelCase> {
  protected:
    /// The board the run laid out for the case's level.
    json BoardOfLevel() {
        TempFolder folder;
        WriteStoredPrefs(folder, WithClearableBoards(GetParam().prefs));
        const GameScreenRun run = PlayScreen(folder, GetParam().script, 150, GetParam().extra);
        EXPECT_EQ(run.run.exitCode, 0) << run.run.errors;
        EXPECT_TRUE(run.Has("clearable", {{"level", GetParam().level}, {"found", true}}));
        json board;
        for (const json& line : run.Named("board")) {
            if (line["level"] == GetParam().level) {
                board = line["board"];
            }
        }
        return board;
    }
};

TEST_P(ClearableNewLevelTest, IsABoardTheSolverClearsTheSameForTheSameDeal) {
    const json board = BoardOfLevel();
    ASSERT_FALSE(board.is_null()) << "no board of level " << GetParam().level;
    BoardSolver solver(BoardJson::Read(board), GameStrategyForLevel(GetParam().level), 1000000);
    EXPECT_EQ(solver.Run(), SolveStatus::Solvable);
    EXPECT_EQ(BoardOfLevel(), board);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, ClearableNewLevelTest,
    ::testing::Values(
        NewLevelCase{
            "NewHardGame", json::object(), "", {"--difficulty", "hard", "--deal", "7NP2-F30A"}, 1},
        NewLevelCase{"NewLeisureGame", json::object(), "", {"--scene", "LeisureModeScene"}, 1},
        // The last pair of level 5 cleared: level 6's board slides rows left and right.
        NewLevelCase{"AfterAClearedLevel",
                     StoredTimeGame(5, {{1, 1, 3}, {1, 2, 3}}),
                     "frame 20 cell 1 1\nframe 22 cell 1 2\n",
                     {"--continue"},
                     6}),
    [](const auto& info) { return std::string(info.param.name); });

// The badge's rectangle in the 1280 x 720 window: on the top bar, left of the clock.
constexpr int kBadgeX0 = 215, kBadgeY0 = 2, kBadgeX1 = 365, kBadgeY1 = 38;

TEST(ClearableBoardsSwitch, IsStoredAndAfterARestartTheGameScreenShowsItsBadge) {
    TempFolder folder;
    WriteStoredPrefs(folder, {{"ints", {{"PrivacyStatement", 1}}}});
    const GameScreenRun home = PlayLaunch(folder,
                                          "frame 5 press HomeScene.OnSettingClick\n"
                                          "frame 40 press ComfortSwitch.Toggle:ClearableBoards\n",
                                          50);
    ASSERT_EQ(home.run.exitCode, 0) << home.run.errors;
    EXPECT_EQ(json::parse(folder.Read("data/prefs.json"))["ints"].value("ClearableBoards", -1), 1);

    const GameScreenRun on = PlayScreen(folder, ShootAt(folder, 20), 21);
    ASSERT_EQ(on.run.exitCode, 0) << on.run.errors;
    EXPECT_TRUE(on.Has("clearable", {{"level", 1}})) << "the stored choice was not read back";
    TempFolder plain;
    const GameScreenRun off = PlayScreen(plain, ShootAt(plain, 20), 21);
    ASSERT_EQ(off.run.exitCode, 0) << off.run.errors;
    EXPECT_TRUE(off.Named("clearable").empty()) << "searched with the switch off";
    const Screenshot withBadge(folder, 20), without(plain, 20);
    ASSERT_TRUE(withBadge.Loaded() && without.Loaded());
    EXPECT_GT(withBadge.DifferencesIn(without, kBadgeX0, kBadgeY0, kBadgeX1, kBadgeY1), 40);
}

struct LostBoardCase {
    const char* name;
    std::vector<std::vector<int>> cards;
    std::string answer;
    friend void PrintTo(const LostBoardCase& c, std::ostream* out) { *out << c.name; }
};

class LostBoardAnswerTest : public ::testing::TestWithParam<LostBoardCase> {};

// The Time game runs out of time on the board: the popup opens at once saying it works,
// then answers, and a board that could be cleared gets its first pair marked.
TEST_P(LostBoardAnswerTest, TheLosePopupSaysWhetherTheBoardCouldBeCleared) {
    TempFolder folder;
    json stored = StoredTimeGame(1, GetParam().cards);
    stored["ints"]["REMAIN_TIME0"] = 1;
    WriteStoredPrefs(folder, stored);
    const GameScreenRun run = PlayScreen(folder, "", 150, {"--continue"});
    ASSERT_EQ(run.run.exitCode, 0) << run.run.errors;
    std::vector<json> answers;
    for (const json& label : run.Named("label")) {
        if (label["name"] == "Cleared") {
            answers.push_back(label);
        }
    }
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0]["text"], "Could it be cleared? Working...");
    EXPECT_EQ(answers[0]["frame"],
              run.FrameOf("frame", {{"name", "LosePopup"}, {"action", "shown"}}));
    EXPECT_EQ(answers[1]["text"], GetParam().answer);

    BoardSolver solver(BoardJson::Read(run.Named("board").back()["board"]), GameStrategy::Normal,
                       1000000);
    const std::vector<json> marked = run.Named("marked");
    if (solver.Run() != SolveStatus::Solvable) {
        EXPECT_TRUE(marked.empty());
        return;
    }
    ASSERT_EQ(marked.size(), 1u);
    const BoardSolver::Pair first = solver.Pairs().front();
    EXPECT_EQ(marked[0]["a"], json::array({first.a.row, first.a.col}));
    EXPECT_EQ(marked[0]["b"], json::array({first.b.row, first.b.col}));
}

INSTANTIATE_TEST_SUITE_P(
    Boards, LostBoardAnswerTest,
    ::testing::Values(
        // Three pairs, the 4s around the 5s.
        LostBoardCase{"Clearable",
                      {{1, 1, 4}, {1, 2, 5}, {1, 3, 5}, {1, 4, 4}, {3, 6, 7}, {3, 7, 7}},
                      "Yes: the 3 pairs left could all have been cleared, starting with the two "
                      "cards now marked"},
        // Two pictures crossed in a square: with nothing sliding neither pair can go first.
        LostBoardCase{"Crossed",
                      {{1, 1, 1}, {1, 2, 2}, {2, 1, 2}, {2, 2, 1}},
                      "No: this board could not be cleared without a shuffle"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
