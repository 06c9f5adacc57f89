// Saving the game in the preference store and restoring it on a new game screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <limits>

#include "GameFixture.h"
#include "TempFolder.h"
#include "board/CoreGame.h"
#include "board/YCenterStrategy.h"
#include "engine/app/PrefsFlusher.h"
#include "engine/log/Log.h"
#include "settings/Settings.h"

namespace game_test {
namespace {

using Vorp::EventType;

// Plays short games through the fixture, lets the screen save them in the preference store, and
// checks either the stored keys or the game that a new screen builds from them. Restart ends the
// current screen, which saves on its way out; a Start whose last argument is true then continues
// from the store. That order matters throughout: a test that wants to alter a save does so after
// Restart and before Start. Saves that cannot be used must lead to a new game that takes over none
// of their values.
std::vector<int32_t> RowMajor(const Matrix& matrix) {
    std::vector<int32_t> values;
    for (int r = 0; r < matrix.Rows(); ++r) {
        for (int c = 0; c < matrix.Cols(); ++c) {
            values.push_back(matrix(r, c));
        }
    }
    return values;
}

using SavedGameTest = GameFixture;

TEST_F(SavedGameTest, SavingWritesTheGameUnderTheCurrentSaveModeOnly) {
    // The save mode has to be set before Start, because a start stores its first board at once.
    // Set later, the keys ending in 0 would already exist and the last checks would fail.
    Settings::SetSaveMode(1);
    // The test sets this key itself; the 1 expected below shows that saving leaves it set.
    store->SetInt("HAS_SAVE1", 1);
    Start(GameMode::Time, DifficultLevel::Hard);
    ASSERT_NO_FATAL_FAILURE(PlayPair());
    manager->level = 12;
    manager->score = 4300;
    // The store holds whole seconds and the fraction is cut, not rounded: 59.9 is stored as 59.
    manager->remainTime = 59.9f;
    manager->SetSearchNum(2);
    manager->SetShuffeNum(7);
    manager->SetTimeNum(1);

    manager->SaveGame();
    // A Hard board has 8 x 16 = 128 cards inside its border, or 64 pairs; one pair was played, so
    // 63 are left.
    const std::pair<const char*, int> kExpected[] = {
        {"GAME_MODE1", 1},    {"DIFFICULT_LEVER1", 1}, {"LEVEL1", 12},     {"SCORE1", 4300},
        {"REMAIN_TIME1", 59}, {"SEARCH_NUM1", 2},      {"SHUFFE_NUM1", 7}, {"PAIR_NUM1", 63},
        {"TIME_NUM1", 1},     {"HAS_SAVE1", 1},
    };
    for (const auto& [key, value] : kExpected) {
        EXPECT_EQ(Stored(key), value) << key;
    }
    EXPECT_EQ(Settings::Matrix(), RowMajor(*manager->matrix));
    // The border is stored too: 10 x 18 = 180 values.
    EXPECT_EQ(Settings::Matrix().size(), 180u);
    EXPECT_FALSE(store->HasKey("SCORE0"));
    EXPECT_FALSE(store->HasKey("MATRIX0"));
}

TEST_F(SavedGameTest, TheStoredBoardIsTheRowMajorIntArrayText) {
    Start(GameMode::Leisure, DifficultLevel::Normal);
    // A tiny board with a negative value pins down the exact text, which existing saves depend on.
    // No real deal looks like this, so it is put in place by hand.
    manager->matrix = std::make_shared<Matrix>(1, 2);
    (*manager->matrix)(0, 0) = 1;
    (*manager->matrix)(0, 1) = -2;

    manager->SaveGame();
    EXPECT_EQ(store->GetString("MATRIX0"), "AQEAAAD+////");
    // After the save, row and col give the size of the replaced board, no longer the 7 x 12 it
    // started with.
    EXPECT_EQ(manager->row, 1);
    EXPECT_EQ(manager->col, 2);
}

// The parameter is the save mode, so the same restore runs on the keys ending in 0 and on those
// ending in 1.
class Restore : public GameFixture, public ::testing::WithParamInterface<int> {};

TEST_P(Restore, ANewScreenContinuesTheSavedGameExactly) {
    Settings::SetSaveMode(GetParam());
    Start(GameMode::Time, DifficultLevel::Normal);
    manager->level = 12;
    manager->forlife(nullptr);
    ASSERT_NO_FATAL_FAILURE(PlayPair());
    manager->score = 1200;
    manager->remainTime = 59.9f;
    manager->SetSearchNum(2);
    manager->SetShuffeNum(7);
    manager->SetTimeNum(1);
    // A copy of the cells, since the manager that owns this board goes with the screen.
    const Matrix saved = *manager->matrix;

    Restart();  // the screen saves as it goes
    // Cleared after the old screen has gone, so that the list compared below holds only what the
    // restoring start sends.
    counts.events.clear();
    const int clipsBefore = PlayedCount("levelComplete");
    engine::LogCapture log;
    Start(GameMode::Time, DifficultLevel::Normal, true);

    EXPECT_EQ(State(), GameState::EnterLevel);
    EXPECT_EQ(manager->level, 12);
    EXPECT_EQ(manager->score, 1200);
    // The fraction of 59.9 was lost in the store, so the clock resumes at 59 exactly.
    EXPECT_EQ(manager->remainTime, 59.0f);
    EXPECT_EQ(manager->pairNum, 24);
    EXPECT_EQ(*manager->matrix, saved);
    // Compares the pointers, not the cells: view and manager must share one board, or later moves
    // would show in only one of them.
    EXPECT_EQ(view->matrix, manager->matrix);
    // The strategy has to match the restored level 12, in the manager and in the view alike.
    EXPECT_NE(dynamic_cast<YCenterStrategy*>(manager->gameStrategy.get()), nullptr);
    EXPECT_EQ(view->gameStrategy, GameStrategy::YCenter);
    EXPECT_EQ(manager->currentPairCellIds, CoreGame::GetAvailablePair(saved));
    // The mode's start values first, then the stored counts over them.
    EXPECT_EQ(counts.events, (std::vector<CountEvent>{{EventType::SHUFFE_CHANGE, 10},
                                                      {EventType::SEARCH_CHANGE, 5},
                                                      {EventType::TIME_CHANGE, 3},
                                                      {EventType::SEARCH_CHANGE, 2},
                                                      {EventType::SHUFFE_CHANGE, 7},
                                                      {EventType::TIME_CHANGE, 1}}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "StateMachineEnter_LoadSavedGame"));
    // The board's length is logged as a warning even when the load succeeds; 84 is 7 x 12.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "length: 84"));
    // Restoring must not sound like finishing a level.
    EXPECT_EQ(PlayedCount("levelComplete"), clipsBefore);
}

INSTANTIATE_TEST_SUITE_P(EverySaveMode, Restore, ::testing::Values(0, 1));

TEST_F(SavedGameTest, ARestoredStuckBoardIsShownAsItWas) {
    Start(GameMode::Challenge, DifficultLevel::Normal);
    *manager->matrix = StuckNormalBoard();
    Restart();
    Start(GameMode::Challenge, DifficultLevel::Normal, true);

    EXPECT_EQ(State(), GameState::EnterLevel);
    EXPECT_EQ(*manager->matrix, StuckNormalBoard());
    // No pair can be taken, yet the board is neither reshuffled nor replaced on restoring.
    EXPECT_TRUE(manager->currentPairCellIds.Empty());
}

struct UnusableSave {
    const char* name;
    std::function<void(engine::PrefsStore&)> store;
    const char* lengthLine;
};

TEST_F(SavedGameTest, AnUnusableSaveStartsANewGameInstead) {
    // The first three cases fail on the board's length, where 84 values are needed. The last has
    // the right length, so there the level is what makes it unusable.
    const UnusableSave kCases[] = {
        {"absent", [](engine::PrefsStore&) {}, "length: 0"},
        {"damaged", [](engine::PrefsStore& prefs) { prefs.SetString("MATRIX0", "AQIDBAUG"); },
         "length: 0"},
        {"other size", [](engine::PrefsStore&) { Settings::SetMatrix(std::vector<int32_t>(180)); },
         "length: 180"},
        {"level 0",
         [](engine::PrefsStore& prefs) {
             prefs.SetInt("LEVEL0", 0);
             Settings::SetMatrix(std::vector<int32_t>(84));
         },
         "length: 84"},
    };
    for (const UnusableSave& test : kCases) {
        SCOPED_TRACE(test.name);
        // The old screen saves as it goes, so it must be gone before the store is emptied;
        // otherwise its game would be written back.
        Restart();
        store->DeleteAll();
        // The rest of a save that has run out of everything.
        store->SetInt("LEVEL0", 7);
        store->SetInt("SCORE0", 5000);
        store->SetInt("SHUFFE_NUM0", 0);
        store->SetInt("SEARCH_NUM0", 0);
        // Runs after the common values, so that a case can overwrite them, as "level 0" does with
        // the 7.
        test.store(*store);
        engine::LogCapture log;

        Start(GameMode::Time, DifficultLevel::Normal, true);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, test.lengthLine));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "starting a new game"));
        EXPECT_FALSE(manager->isSavedGame);
        EXPECT_EQ(State(), GameState::EnterLevel);
        // Everything from here on must be a new game's value, not the 7, 5000 and zeros put in the
        // store above.
        EXPECT_EQ(manager->level, 1);
        EXPECT_EQ(manager->score, 0);
        EXPECT_EQ(manager->ShuffeNum(), 10);
        EXPECT_EQ(manager->SearchNum(), 5);
        EXPECT_EQ(manager->remainTime, 135.0f);
        EXPECT_EQ(Pictures(*manager->matrix).size(), 50u);
    }
}

/// One value of a sound save changed into one the game cannot hold.
struct DamagedSave {
    const char* name;
    // Names the entry that `damage` changes, so that the copy kept aside can be checked for the
    // same bad value.
    const char* key;
    std::function<void(engine::PrefsStore&)> damage;
    const char* reason;
};

/// The store of a copy of the only file kept aside in `folder`, read as the game would.
std::unique_ptr<engine::PrefsStore> OpenOnlyAsideCopy(const TempFolder& folder,
                                                      const TempFolder& copyFolder) {
    const std::vector<std::string> aside = folder.NamesStartingWith("prefs.json.corrupt-");
    // A function that returns a value cannot use ASSERT_EQ, so a missing file is reported here and
    // returned as null, which the caller must check.
    EXPECT_EQ(aside.size(), 1u);
    if (aside.empty()) {
        return nullptr;
    }
    // The store reads a file named prefs.json, so the kept file is copied under that name into a
    // folder of its own, away from the live store's file.
    std::filesystem::copy_file(folder.Path() / aside.front(), copyFolder.Path() / "prefs.json");
    return std::make_unique<engine::PrefsStore>(copyFolder.Path());
}

TEST_F(SavedGameTest, ADamagedSaveIsKeptAsideAndANewGameTakesNoneOfItsValues) {
    constexpr int kLargestInt = std::numeric_limits<int>::max();
    const DamagedSave kCases[] = {
        {"level at the int's end", "LEVEL0",
         [](engine::PrefsStore& prefs) { prefs.SetInt("LEVEL0", kLargestInt); },
         "the saved level 2147483647 is not from 1 to 1000000"},
        {"score at the int's end", "SCORE0",
         [](engine::PrefsStore& prefs) { prefs.SetInt("SCORE0", kLargestInt); },
         "the saved score 2147483647"},
        {"negative shuffles", "SHUFFE_NUM0",
         [](engine::PrefsStore& prefs) { prefs.SetInt("SHUFFE_NUM0", -1); },
         "the saved shuffle count -1"},
        {"more time than a level has", "REMAIN_TIME0",
         [](engine::PrefsStore& prefs) { prefs.SetInt("REMAIN_TIME0", 500); },
         "the saved time left 500 is not from 0 to 135"},
        {"pairs that are not on the board", "PAIR_NUM0",
         [](engine::PrefsStore& prefs) { prefs.SetInt("PAIR_NUM0", 25); },
         "the saved pair count 25 is not the 24 pairs on the board"},
        {"a card past the pictures", "MATRIX0",
         [](engine::PrefsStore&) {
             // Every card becomes 31, one past the largest picture, while empty cells stay 0.
             // Size, border and pair count remain right, so only the card range is broken. The
             // expected reason stops before the row, which depends on the deal.
             std::vector<int32_t> board = Settings::Matrix();
             std::ranges::replace_if(
                 board, [](int32_t value) { return value > 0; }, 31);
             Settings::SetMatrix(board);
         },
         "the saved board holds 31 at row "},
    };
    for (const DamagedSave& test : kCases) {
        SCOPED_TRACE(test.name);
        // A new folder for each case, because copy_file fails when the target already exists.
        const TempFolder copyFolder;
        Restart();
        store->DeleteAll();
        // Files kept by earlier cases are removed, since exactly one is expected after this case.
        for (const std::string& name : folder.NamesStartingWith("prefs.json.corrupt-")) {
            std::filesystem::remove(folder.Path() / name);
        }
        Start(GameMode::Time, DifficultLevel::Normal);
        // One pair fewer leaves 24 on the board, which makes the damaged pair count of 25 wrong
        // although it would fit a full board.
        ASSERT_NO_FATAL_FAILURE(PlayPair());
        manager->score = 4000;
        manager->SetShuffeNum(2);
        Restart();
        // Must follow Restart, whose save would overwrite the damage.
        test.damage(*store);
        // The key may hold a number or a text. Both readings are taken here, before the new game
        // overwrites the entry, and the same two are made on the copy.
        const int damagedInt = store->GetInt(test.key);
        const std::string damagedText = store->GetString(test.key);
        engine::LogCapture log;

        Start(GameMode::Time, DifficultLevel::Normal, true);
        EXPECT_TRUE(log.Contains(
            engine::LogLevel::Warning,
            std::string("GameManager::StateMachineEnter_LoadSavedGame : ") + test.reason))
            << test.reason;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "; starting a new game"));
        EXPECT_EQ(manager->level, 1);
        EXPECT_EQ(manager->score, 0);
        EXPECT_EQ(manager->ShuffeNum(), 10);
        EXPECT_EQ(manager->SearchNum(), 5);
        EXPECT_EQ(manager->remainTime, 135.0f);
        EXPECT_EQ(manager->pairNum, 25);
        // The new game is in the store at once; the damaged one in the copy.
        EXPECT_EQ(Stored("LEVEL0"), 1);
        EXPECT_EQ(Stored("SCORE0"), 0);
        const std::unique_ptr<engine::PrefsStore> copy = OpenOnlyAsideCopy(folder, copyFolder);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->GetInt(test.key), damagedInt);
        EXPECT_EQ(copy->GetString(test.key), damagedText);
        // The copy holds the whole old game, not just the bad entry: its score is still 4000
        // unless the score was what was damaged. The key is compared as std::string because two
        // char pointers would compare addresses.
        EXPECT_EQ(copy->GetInt("SCORE0"), test.key == std::string("SCORE0") ? kLargestInt : 4000);
    }
}

TEST_F(SavedGameTest, EveryNewLevelAndEveryPairIsSavedAsItHappensAndWrittenSoonAfter) {
    engine::PrefsFlusher flusher(*loop, *store);
    Start(GameMode::Time, DifficultLevel::Normal);
    manager->isPause = true;  // the clock must not move while the automatic reshuffles wait
    // Looks at the store in memory; only the end of the test looks at the file.
    auto expectStored = [this](int level, int score, int pairNum) {
        EXPECT_EQ(Stored("LEVEL0"), level);
        EXPECT_EQ(Stored("SCORE0"), score);
        EXPECT_EQ(Stored("PAIR_NUM0"), pairNum);
        EXPECT_EQ(Settings::Matrix(), RowMajor(*manager->matrix));
    };
    {
        SCOPED_TRACE("the first board");
        expectStored(1, 0, 25);
    }
    ASSERT_NO_FATAL_FAILURE(PlayPair());
    {
        SCOPED_TRACE("a pair");
        expectStored(1, 100, 24);
    }
    // Clears the remaining 24 pairs. With the first that is 25 pairs at 100 points, hence the 2500
    // expected on level 2.
    ASSERT_NO_FATAL_FAILURE(ClearLevel());
    {
        SCOPED_TRACE("the next level");
        expectStored(2, 2500, 25);
    }
    // Runs just past the flush delay, so the write is due without anyone asking for it.
    driver->RunFor(engine::PrefsStore::kAutoFlushDelay + 0.1);
    // A second store on the same folder sees only what has reached the disk.
    const engine::PrefsStore file(folder.Path());
    EXPECT_EQ(file.GetInt("LEVEL0"), 2);
    EXPECT_EQ(file.GetString("MATRIX0"), store->GetString("MATRIX0"));
}

TEST_F(SavedGameTest, AScreenLeftBeforeItsFirstBoardLeavesTheStoredGameAlone) {
    store->SetInt("SCORE0", 4300);
    Settings::SetMatrix(std::vector<int32_t>{1, -2});
    const std::string storedBoard = store->GetString("MATRIX0");
    GameManager& early = CreateScreen(GameMode::Time);

    // Three occasions to save follow: a direct call, a pause and the screen's destruction. None
    // may write while there is no board.
    early.SaveGame();
    loop->NotifyPause(true);
    engine::GameObject::Destroy(early.Object());
    driver->RunFrames(1);
    EXPECT_EQ(Stored("SCORE0"), 4300);
    EXPECT_EQ(store->GetString("MATRIX0"), storedBoard);
    // These keys were never set, so even a default value written by a save would show up here.
    EXPECT_FALSE(store->HasKey("LEVEL0"));
    EXPECT_FALSE(store->HasKey("SHUFFE_NUM0"));
}

TEST_F(SavedGameTest, TheGameIsSavedOnPauseResumeQuitAndLeavingTheScreen) {
    const std::pair<const char*, std::function<void()>> kTriggers[] = {
        {"pause", [this] { loop->NotifyPause(true); }},
        {"resume", [this] { loop->NotifyPause(false); }},
        {"quit", [this] { loop->Quit(); }},
        {"destroy",
         [this] {
             engine::GameObject::Destroy(manager->Object());
             driver->RunFrames(1);
         }},
    };
    int score = 1000;
    for (const auto& [name, trigger] : kTriggers) {
        SCOPED_TRACE(name);
        Restart();
        Start(GameMode::Time, DifficultLevel::Normal);
        // Setting the score does not save it, so only the trigger can bring it into the store. It
        // differs for each trigger, 1001 to 1004, so a value left by an earlier one cannot pass.
        manager->score = ++score;
        trigger();
        EXPECT_EQ(Stored("SCORE0"), score);
    }
}

}  // namespace
}  // namespace game_test
