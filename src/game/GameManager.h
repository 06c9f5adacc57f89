// Runs one game on a game screen: the board, the level, the score, the clock and the counts.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/Cell.h"
#include "board/DifficultLevel.h"
#include "board/GameStrategy.h"
#include "board/IGameStrategy.h"
#include "board/Matrix.h"
#include "board/PairRecord.h"
#include "engine/core/Component.h"
#include "engine/routine/Routine.h"
#include "flow/CustomFSMManager.h"
#include "flow/GeneralOptions.h"
#include "flow/StateHandlerOwner.h"
#include "flow/StateMachineChangeDelegate.h"
#include "game/GameMode.h"
#include "game/GameState.h"

class ClearableBoardDraw;
class GameScene;
class GameStatsRecorder;
class IBoardView;
struct GameFigures;

/// One per game screen; the screen hands it the option bag ("difficultLevel",
/// "gameMode", "isSavedGame", and optionally the uint64_t "deal" a new game plays) through
/// Initialize. It draws nothing: the board view `mapUI` shows what it decides and shares its
/// matrix. The four modes derive from it and override the virtual operations. State changes
/// go through StateMachineChange; the handlers are found by name in StateHandlers().
class GameManager : public engine::Component, public StateHandlerOwner {
  public:
    GameManager();
    ~GameManager() override;

    /// The manager of the current screen: the cached one while it exists, otherwise the
    /// first active one in the world, found once and cached. Null when there is none.
    static GameManager* Instance();

    // Counts of shuffles, hints and extra time. Every write publishes the value on
    // EventDispatcher::Instance() under SHUFFE_CHANGE, SEARCH_CHANGE or TIME_CHANGE.
    int ShuffeNum() const { return shuffeNum; }
    void SetShuffeNum(int value);
    int SearchNum() const { return searchNum; }
    void SetSearchNum(int value);
    int TimeNum() const { return timeNum; }
    void SetTimeNum(int value);

    virtual void Initialize(const GeneralOptions& options, GameScene* gameScene);
    /// Builds a board for the current level and hands it to the view.
    virtual void NewGame();
    /// Removes the joinable pair cell1-cell2 and shifts the rest by the level's strategy.
    virtual void DoPair(const Cell& cell1, const Cell& cell2);
    /// After a removal: cleared level, lost game, automatic reshuffle or play on.
    virtual void CheckGameState();
    virtual void StateMachineEnter_StartGame(GameState state, const GeneralOptions* options);

    void SetupRowColOfBoard(DifficultLevel difficultLevel);
    GameStrategy GetGameStrategy(int level) const;
    /// The path joining the two cells, empty when they cannot be joined.
    std::vector<Cell> CheckPairTwoCell(const Cell& cell1, const Cell& cell2) const;
    void UpdateGuide();
    void decreaseSearchNum();
    /// Reshuffles until a pair is joinable; currentPairCellIds holds it afterwards.
    virtual void ResetMap();
    void Swap(const Cell& cell1, const Cell& cell2);
    /// State ResetMap, 2 s of game time, ResetMap(), state EnterLevel.
    engine::Routine ResetMapWithNotice();
    /// Writes the game under the current save mode; nothing before the first board exists.
    /// Runs on every new level and after every pair as well as on the application's pause,
    /// resume and quit and the manager's destruction, so that a crash loses little play.
    void SaveGame();
    /// Rebuilds the current level (a control of the screen); obj is not used.
    void forlife(const void* obj);

    /// Restores the game saved under the current save mode. A stored game that fails
    /// SavedGameCheck is not restored: a warning says why, a copy of the stored values is
    /// kept aside, and a new game starts.
    void StateMachineEnter_LoadSavedGame(GameState state, const GeneralOptions* options);
    void StateMachineExit_StartGame(GameState state, const GeneralOptions* options);
    void StateMachineEnter_EndLevel(GameState state, const GeneralOptions* options);
    void StateMachineEnter_CreateNextLevel(GameState state, const GeneralOptions* options);
    void StateMachineEnter_EndGame(GameState state, const GeneralOptions* options);

    const HandlerTable& StateHandlers() const override;

    /// The machine's current state; Entry before Initialize.
    GameState CurrentState() const;

    /// The deal number of this game (see DealDraws); 0 before its start or restore.
    uint64_t Deal() const { return deal; }

    // Fields, in the order the game describes them.
    std::shared_ptr<Matrix> matrix;  // shared with the view
    IBoardView* mapUI = nullptr;     // setting: the board view of the same screen
    int notBarrier = 0;
    int pairNum = 0;
    float remainTime = 0.0f;
    PairRecord currentPairCellIds;
    int level = 1;
    int score = 0;
    std::unique_ptr<IGameStrategy> gameStrategy;
    CustomFSMManager<GameState>* fsm = nullptr;
    StateMachineChangeDelegate<GameState> StateMachineChange;
    int row = 14;
    int col = 20;
    GameMode gameMode = GameMode::Leisure;
    DifficultLevel difficultLevel = DifficultLevel::Normal;
    bool isPause = false;
    bool isSavedGame = false;
    int increaseScore = 100;
    GameScene* gameScene = nullptr;
    float matchTime = 0.0f;
    /// Setting: whether this game counts in the player's statistics (the game screens of
    /// the four modes); read by Initialize. Off for the demo and simulated games.
    bool keepsStatistics = false;
    /// Setting: whether this game may hold each new level until the solver finds a board
    /// it can clear, when the player's ClearableBoards choice is on (the game screens of the
    /// four modes). Off for the demo and simulated games.
    bool offersClearableBoards = false;

    /// Called at the end of every ResetMap, once currentPairCellIds is set. For observers
    /// outside the game (the simulation reports reshuffles through it); empty by default.
    std::function<void()> onMapReset;

  protected:
    /// A mode's Initialize: publishes the start values of `mode` on the difficulty in the
    /// options, sets matchTime, then runs the shared Initialize.
    void InitializeMode(const GeneralOptions& options, GameScene* gameScene, GameMode mode);
    /// NewGame without touching the clock: a new board with a joinable pair, the level's
    /// strategy, and the view told.
    void BuildBoard();
    /// The start of every mode's CheckGameState, once the pair is scored: false when the
    /// game is lost or the level is cleared (EndLevel requested); otherwise the game is saved
    /// and currentPairCellIds is the board's next pair, empty when it is stuck.
    bool LookForNextPair();
    /// The end of a pair where a stuck board costs a shuffle: cleared level, reshuffle
    /// after a pause while shuffles last, otherwise the game is lost.
    void CheckGameStateSpendingShuffles();
    /// StateMachineChange without options.
    void RequestState(GameState state);
    /// The game has ended in EndGame, where it stays.
    bool GameIsLost() const { return CurrentState() == GameState::EndGame; }

    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

  private:
    /// Starts a game as StartGame does when the stored game cannot be restored.
    void StartNewGameInstead(const std::string& reason);
    /// Makes `number` this game's deal, and says so in the trace.
    void TakeDeal(uint64_t number);
    /// One more of the statistics' figure, when this game keeps them.
    void CountForStatistics(int GameFigures::*figure);
    /// The new level's board, saved, and play.
    void StartLevel();
    /// Searches a clearable board a frame's slice at a time, then starts the level on it
    /// (or on the level's ordinary board when none was found in time).
    engine::Routine StartLevelOnClearableBoard();

    static inline GameManager* instance = nullptr;  // cache of Instance(); cleared on destroy
    GameStatsRecorder* statistics = nullptr;        // beside the manager; null without statistics
    int shuffeNum = 0;
    int searchNum = 0;
    int timeNum = 0;
    uint64_t deal = 0;
    /// The deal the options ask a new game to play ("deal"), if any.
    std::optional<uint64_t> chosenDeal;
    /// While the next level waits for a clearable board; the game is not saved meanwhile,
    /// so the store keeps the last played position.
    std::unique_ptr<ClearableBoardDraw> boardSearch;
    /// The board the next BuildBoard takes instead of drawing one.
    std::optional<Matrix> preparedBoard;
};
