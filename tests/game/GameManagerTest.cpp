// The shared game manager: a new game, the counts and their events, the best score, the
// accessor and the rebuilt level.
#include "game/GameManager.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "GameFixture.h"
#include "board/BoardSize.h"
#include "board/CoreGame.h"
#include "board/NormalStrategy.h"
#include "engine/app/Application.h"
#include "engine/log/Log.h"
#include "engine/trace/Trace.h"
#include "settings/Settings.h"

namespace game_test {
namespace {

using Vorp::EventType;

// Drives the manager through the fixture and checks what it leaves in its own fields, the view,
// the preference store, the event log and the trace. A parameterised test covers the start of a
// game from the table of mode starts; the others take one behaviour each. Tests of the counts, the
// frame settings and the accessor only create a screen, while those that need a board or a level
// start a game as well.
class FreshGame : public GameFixture, public ::testing::WithParamInterface<ModeStart> {};

TEST_P(FreshGame, StartsLevelOneOnAFullBoardWithTheModesCountsAndClock) {
    const ModeStart& start = GetParam();
    Start(start.mode, start.difficulty);

    EXPECT_EQ(State(), GameState::EnterLevel);
    EXPECT_EQ(manager->level, 1);
    EXPECT_EQ(manager->score, 0);
    EXPECT_EQ(manager->pairNum, start.pairNum);
    const Matrix& board = *manager->matrix;
    const BoardSize size = *BoardSize::ForDifficulty(start.difficulty);
    ASSERT_EQ(board.Rows(), size.row);
    ASSERT_EQ(board.Cols(), size.col);
    // Every pair fills two cells, so a board of 25 pairs holds 50 pictures.
    EXPECT_EQ(Pictures(board).size(), static_cast<size_t>(2 * start.pairNum));
    EXPECT_FALSE(manager->currentPairCellIds.Empty());
    // The recorded pair must be the one a search of this very board finds; a pair left over from
    // another board would point at the wrong cells.
    EXPECT_EQ(manager->currentPairCellIds, CoreGame::GetAvailablePair(board));
    // The manager holds the strategy as an object and the view as an enum value, so both are
    // checked to agree on Normal for level one.
    EXPECT_NE(dynamic_cast<NormalStrategy*>(manager->gameStrategy.get()), nullptr);
    EXPECT_EQ(view->matrix, manager->matrix);
    EXPECT_EQ(view->gameStrategy, GameStrategy::Normal);

    // Comparing whole vectors also fixes the order, shuffles, hints, then extra times, and that a
    // start publishes each count just once.
    EXPECT_EQ(counts.events, (std::vector<CountEvent>{{EventType::SHUFFE_CHANGE, start.shuffeNum},
                                                      {EventType::SEARCH_CHANGE, start.searchNum},
                                                      {EventType::TIME_CHANGE, start.timeNum}}));
    EXPECT_EQ(manager->ShuffeNum(), start.shuffeNum);
    EXPECT_EQ(manager->SearchNum(), start.searchNum);
    EXPECT_EQ(manager->TimeNum(), start.timeNum);
    EXPECT_EQ(manager->matchTime, start.matchTime);
    EXPECT_EQ(manager->remainTime, start.matchTime);
    // A start plays the clip twice. Later expectations build on that: a level rebuilt once brings
    // the count to 3.
    EXPECT_EQ(PlayedCount("levelComplete"), 2);
    EXPECT_EQ(PlayedCount("lose"), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryMode, FreshGame, ::testing::ValuesIn(kModeStarts),
                         [](const auto& info) {
                             return Describe(info.param.mode, info.param.difficulty);
                         });

using GameManagerTest = GameFixture;

TEST_F(GameManagerTest, EveryWriteOfACountPublishesItOnceEvenWhenUnchanged) {
    // Pointers to the setter and getter let one loop run the same check on each count with its own
    // key.
    struct Count {
        void (GameManager::*set)(int);
        int (GameManager::*get)() const;
        EventType key;
    };
    const Count kCounts[] = {
        {&GameManager::SetSearchNum, &GameManager::SearchNum, EventType::SEARCH_CHANGE},
        {&GameManager::SetShuffeNum, &GameManager::ShuffeNum, EventType::SHUFFE_CHANGE},
        {&GameManager::SetTimeNum, &GameManager::TimeNum, EventType::TIME_CHANGE},
    };
    GameManager& game = CreateScreen(GameMode::Time);
    for (const Count& count : kCounts) {
        SCOPED_TRACE(Vorp::ToString(count.key));
        counts.events.clear();
        (game.*count.set)(4);
        (game.*count.set)(4);
        EXPECT_EQ((game.*count.get)(), 4);
        // Two equal writes must give two events; a setter that skipped unchanged values would
        // publish only the first.
        EXPECT_EQ(counts.events, (std::vector<CountEvent>{{count.key, 4}, {count.key, 4}}));
    }
}

TEST_F(GameManagerTest, UsingAHintCountsDownToZeroAndNoFurther) {
    GameManager& game = CreateScreen(GameMode::Time);
    game.SetSearchNum(1);
    counts.events.clear();

    game.decreaseSearchNum();
    EXPECT_EQ(counts.events, (std::vector<CountEvent>{{EventType::SEARCH_CHANGE, 0}}));
    counts.events.clear();
    // At zero the call must neither go on to -1 nor publish anything. The log was cleared just
    // before, so it would show even an event that repeats 0.
    game.decreaseSearchNum();
    EXPECT_EQ(game.SearchNum(), 0);
    EXPECT_TRUE(counts.events.empty());
}

TEST_F(GameManagerTest, CreatingTheManagerTurnsVSyncOffAndAsksForSixtyFrames) {
    // Both settings start from other values than the expected ones, so the check cannot pass on
    // what was there before.
    engine::Application::SetVSyncCount(1);
    engine::Application::SetTargetFrameRate(30);
    CreateScreen(GameMode::Leisure);
    EXPECT_EQ(engine::Application::VSyncCount(), 0);
    EXPECT_EQ(engine::Application::TargetFrameRate(), 60);
}

TEST_F(GameManagerTest, InstanceKeepsTheManagerItFoundUntilThatOneIsDestroyed) {
    EXPECT_EQ(GameManager::Instance(), nullptr);
    GameManager& first = CreateScreen(GameMode::Time);
    EXPECT_EQ(GameManager::Instance(), &first);
    GameManager& second = CreateScreen(GameMode::Leisure);
    // A search would pass over an inactive object; the cached manager is kept.
    first.Object().SetActive(false);
    EXPECT_EQ(GameManager::Instance(), &first);

    engine::GameObject::Destroy(first.Object());
    // The accessor is asked again after a frame has run. It must then find the second manager and
    // not hold on to the address of the destroyed one.
    driver->RunFrames(1);
    EXPECT_EQ(GameManager::Instance(), &second);
}

TEST_F(GameManagerTest, ForlifeRebuildsTheSameLevelWithAFreshBoardAndClock) {
    Start(GameMode::Time, DifficultLevel::Normal);
    ASSERT_NO_FATAL_FAILURE(PlayPair());
    manager->remainTime = 50.0f;
    // Holding the old board keeps it alive, so the new one cannot be given the same address and
    // the comparison below really tells them apart.
    const std::shared_ptr<Matrix> before = manager->matrix;

    manager->forlife(nullptr);
    EXPECT_EQ(State(), GameState::EnterLevel);
    EXPECT_EQ(manager->level, 1);
    // The 100 points of the pair played before stay, while the board goes from 24 pairs back to 25
    // and the clock from 50 s back to 135 s.
    EXPECT_EQ(manager->score, 100);
    EXPECT_NE(manager->matrix, before);
    EXPECT_EQ(view->matrix, manager->matrix);
    EXPECT_EQ(Pictures(*manager->matrix).size(), 50u);
    EXPECT_EQ(manager->pairNum, 25);
    EXPECT_EQ(manager->remainTime, 135.0f);
    EXPECT_EQ(PlayedCount("levelComplete"), 3);
}

// An empty `stored` means that the key is absent before the loss, an empty `expected` that it must
// still be absent afterwards.
struct BestScoreCase {
    GameMode mode;
    DifficultLevel difficulty;
    const char* key;
    std::optional<int> stored;
    int score;
    std::optional<int> expected;
};

TEST_F(GameManagerTest, ALostGameKeepsTheBestScoreUnderTheModeAndDifficulty) {
    // The rows cover a score of 0 that writes nothing, a first score, a lower one that leaves 900
    // alone and a higher one that replaces 500 by 700. Each has its own key, since the store's
    // contents survive Restart.
    const BestScoreCase kCases[] = {
        {GameMode::Leisure, DifficultLevel::Normal, "LeisureNormal", std::nullopt, 0, std::nullopt},
        {GameMode::Time, DifficultLevel::Hard, "TimeHard", std::nullopt, 700, 700},
        {GameMode::Challenge, DifficultLevel::Normal, "ChallengeNormal", 900, 700, 900},
        {GameMode::Survival, DifficultLevel::Hard, "SurvivalHard", 500, 700, 700},
    };
    for (const BestScoreCase& test : kCases) {
        SCOPED_TRACE(test.key);
        Restart();
        if (test.stored) {
            store->SetInt(test.key, *test.stored);
        }
        // Written as 1 beforehand, so the 0 expected below shows a change and not merely a
        // default.
        store->SetInt("HAS_SAVE0", 1);
        Start(test.mode, test.difficulty);
        manager->score = test.score;
        // Only the difference counts, so clips played for earlier rows do not matter.
        const int losesBefore = PlayedCount("lose");
        engine::LogCapture log;

        manager->StateMachineChange(GameState::EndGame, nullptr);
        EXPECT_EQ(Stored(test.key), test.expected);
        // The warning naming the key is expected in each case, even where no best score is stored.
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, test.key));
        EXPECT_EQ(PlayedCount("lose"), losesBefore + 1);
        EXPECT_EQ(Stored("HAS_SAVE0"), 0);
    }
}

}  // namespace
// The trace names every state entered, nested ones in the order they were entered.
TEST_F(GameManagerTest, EveryStateEnteredIsTraced) {
    std::string error;
    ASSERT_TRUE(engine::Trace::Open(folder.Path() / "trace.jsonl", error)) << error;
    Start(GameMode::Time, DifficultLevel::Normal);
    ClearLevel();
    // The trace is closed before it is read, so that the file is complete when the lines are
    // parsed.
    engine::Trace::Close();
    std::vector<std::string> states;
    std::istringstream lines(folder.Read("trace.jsonl"));
    for (std::string line; std::getline(lines, line);) {
        const nlohmann::json event = nlohmann::json::parse(line);
        // Each line is a JSON object of its own; events of other kinds are passed over.
        if (event["event"] == "state") {
            states.push_back(event["state"]);
        }
    }
    const std::vector<std::string> start = {"StartGame", "CreateNextLevel", "EnterLevel"};
    // With fewer than six states the two ranges of three below would overlap or reach outside the
    // vector, so the test stops here. Only the two ends are compared because the states between
    // them depend on how often the board had to be reshuffled.
    ASSERT_GE(states.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(states.begin(), states.begin() + 3), start);
    EXPECT_EQ(std::vector<std::string>(states.end() - 3, states.end()),
              (std::vector<std::string>{"EndLevel", "CreateNextLevel", "EnterLevel"}));
}

}  // namespace game_test
