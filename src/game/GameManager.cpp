#include "game/GameManager.h"

#include <any>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

#include "ads/Media.h"
#include "audio/SoundBase.h"
#include "board/BaseUtil.h"
#include "board/BoardSize.h"
#include "board/CoreGame.h"
#include "board/MapShuffler.h"
#include "board/StrategyFactory.h"
#include "engine/app/Application.h"
#include "engine/core/GameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/trace/Trace.h"
#include "events/EventDispatcher.h"
#include "game/ClearableBoardDraw.h"
#include "game/DealCode.h"
#include "game/DealDraws.h"
#include "game/DifficultLevelNames.h"
#include "game/GameFigures.h"
#include "game/GameStatsRecorder.h"
#include "game/IBoardView.h"
#include "game/ModeStartValues.h"
#include "game/SaturatingAdd.h"
#include "game/SavedGameCheck.h"
#include "game/SolverSlices.h"
#include "game/StoredGame.h"
#include "settings/Settings.h"

namespace {

// Every count change passes here once, so the trace's "counts" line is written here.
void Publish(const GameManager& manager, Vorp::EventType key, int value) {
    if (engine::Trace::Enabled()) {
        engine::Trace::Emit("counts", {{"search", manager.SearchNum()},
                                       {"shuffe", manager.ShuffeNum()},
                                       {"time", manager.TimeNum()}});
    }
    EventDispatcher::Instance().Dispatch(key, std::any(value));
}

// Effects are optional: a screen opened without the sound holder plays nothing.
void PlayOnce(engine::AudioClip SoundBase::*clip) {
    if (const SoundBase* sound = SoundBase::Instance()) {
        sound->PlayOneShot(sound->*clip);
    }
}

/// Every cell, row-major, border included: the saved game's form of the board.
std::vector<int32_t> RowMajorValues(const Matrix& matrix) {
    std::vector<int32_t> values;
    values.reserve(static_cast<size_t>(matrix.Rows()) * matrix.Cols());
    for (int i = 0; i < matrix.Rows(); ++i) {
        for (int j = 0; j < matrix.Cols(); ++j) {
            values.push_back(matrix(i, j));
        }
    }
    return values;
}

/// The board of rows x cols stored row-major in values, which hold exactly that many.
Matrix FromRowMajor(std::span<const int32_t> values, int rows, int cols) {
    Matrix matrix(rows, cols);
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < cols; ++j) {
            matrix(i, j) = values[static_cast<size_t>(i) * cols + j];
        }
    }
    return matrix;
}

}  // namespace

GameManager::GameManager() = default;

GameManager::~GameManager() {
    if (instance == this) {
        instance = nullptr;
    }
}

GameManager* GameManager::Instance() {
    if (instance != nullptr && !instance->IsDestroyed()) {
        return instance;
    }
    engine::GameLoop* loop = engine::GameLoop::Current();
    instance = loop != nullptr ? loop->GetWorld().FindComponent<GameManager>() : nullptr;
    return instance;
}

void GameManager::SetShuffeNum(int value) {
    shuffeNum = value;
    Publish(*this, Vorp::EventType::SHUFFE_CHANGE, value);
}

void GameManager::SetSearchNum(int value) {
    searchNum = value;
    Publish(*this, Vorp::EventType::SEARCH_CHANGE, value);
}

void GameManager::SetTimeNum(int value) {
    // Extra time only goes down when the player takes some; the restore sets it before play.
    if (value < timeNum && CurrentState() != GameState::Entry &&
        CurrentState() != GameState::LoadSavedGame) {
        CountForStatistics(&GameFigures::extraTimesUsed);
    }
    timeNum = value;
    Publish(*this, Vorp::EventType::TIME_CHANGE, value);
}

void GameManager::Initialize(const GeneralOptions& options, GameScene* scene) {
    gameScene = scene;
    difficultLevel = options.Get<DifficultLevel>("difficultLevel");
    gameMode = options.Get<GameMode>("gameMode");
    isSavedGame = options.Get<bool>("isSavedGame");
    if (options.contains("deal")) {
        chosenDeal = options.Get<uint64_t>("deal");
    }
    if (keepsStatistics) {
        statistics = &Object().AddComponent<GameStatsRecorder>();
        statistics->manager = this;
    }
    SetupRowColOfBoard(difficultLevel);
    fsm = &Object().AddComponent<CustomFSMManager<GameState>>();
    fsm->Initialize(*this, false);
    fsm->onStateEntered = [](GameState state) {
        engine::Trace::Emit("state", {{"state", EnumName(state)}});
    };
    StateMachineChange = [this](GameState state, const GeneralOptions* stateOptions) {
        fsm->StateMachineChange(state, stateOptions);
    };
    RequestState(isSavedGame ? GameState::LoadSavedGame : GameState::StartGame);
}

void GameManager::InitializeMode(const GeneralOptions& options, GameScene* scene, GameMode mode) {
    difficultLevel = options.Get<DifficultLevel>("difficultLevel");
    const ModeStartValues start = ModeStartValues::Of(mode, difficultLevel);
    SetShuffeNum(start.shuffeNum);
    SetSearchNum(start.searchNum);
    SetTimeNum(start.timeNum);
    matchTime = start.matchTime;
    GameManager::Initialize(options, scene);
}

void GameManager::NewGame() {
    BuildBoard();
    remainTime = matchTime;
}

void GameManager::BuildBoard() {
    pairNum = (row - 2) * (col - 2) / 2;
    matrix = std::make_shared<Matrix>(preparedBoard ? std::move(*preparedBoard)
                                                    : CoreGame::CreateMatrix(row, col));
    preparedBoard.reset();
    currentPairCellIds = CoreGame::GetAvailablePair(*matrix);
    if (currentPairCellIds.Empty()) {
        ResetMap();
    }
    gameStrategy = StrategyFactory::CreateInstance(GetGameStrategy(level));
    if (mapUI != nullptr) {
        mapUI->Initialize(matrix, *this, GetGameStrategy(level));
    }
}

void GameManager::DoPair(const Cell& cell1, const Cell& cell2) {
    pairNum -= 1;
    CountForStatistics(&GameFigures::pairsRemoved);
    gameStrategy->DoPair(*matrix, cell1, cell2);
}

void GameManager::CheckGameState() {}

bool GameManager::LookForNextPair() {
    // The clock may run out while the removal plays; that game stays lost.
    if (GameIsLost()) {
        return false;
    }
    // A cleared board is not saved: the next level's board is, as soon as it exists.
    if (pairNum <= 0) {
        RequestState(GameState::EndLevel);
        return false;
    }
    SaveGame();
    currentPairCellIds = CoreGame::GetAvailablePair(*matrix);
    return true;
}

void GameManager::CheckGameStateSpendingShuffles() {
    if (!LookForNextPair()) {
        return;
    }
    if (!currentPairCellIds.Empty()) {
        UpdateGuide();
        return;
    }
    if (ShuffeNum() != 0) {
        SetShuffeNum(ShuffeNum() - 1);
        CountForStatistics(&GameFigures::shufflesUsed);
        StartRoutine(ResetMapWithNotice());
        UpdateGuide();
        return;
    }
    RequestState(GameState::EndGame);
}

void GameManager::SetupRowColOfBoard(DifficultLevel difficulty) {
    if (const std::optional<BoardSize> size = BoardSize::ForDifficulty(difficulty)) {
        row = size->row;
        col = size->col;
    }
}

GameStrategy GameManager::GetGameStrategy(int levelNumber) const {
    return GameStrategyForLevel(levelNumber);
}

std::vector<Cell> GameManager::CheckPairTwoCell(const Cell& cell1, const Cell& cell2) const {
    return CoreGame::GetWayBetweenTwoCell(*matrix, cell1, cell2);
}

void GameManager::UpdateGuide() {
    const auto [keyId, valueId] = currentPairCellIds.First().value_or(std::make_pair(0, 0));
    const std::string text = BaseUtil::GetCellById(keyId, 0, col).ToString() + "-" +
                             BaseUtil::GetCellById(valueId, 0, col).ToString();
    if (mapUI != nullptr) {
        mapUI->UpdateGuideText(text);
    }
}

void GameManager::decreaseSearchNum() {
    // Called once for every hint shown, one paid by a video included.
    CountForStatistics(&GameFigures::hintsUsed);
    if (searchNum > 0) {
        SetSearchNum(searchNum - 1);
    }
}

void GameManager::ResetMap() {
    // During play a reshuffle is the player's; the game makes its own in other states (a
    // new board, or one stuck for the pause of ResetMapWithNotice).
    if (CurrentState() == GameState::EnterLevel || CurrentState() == GameState::Matching) {
        CountForStatistics(&GameFigures::shufflesUsed);
    }
    currentPairCellIds = MapShuffler::ResetMap(
        *matrix, [this](const Cell& cell1, const Cell& cell2) { Swap(cell1, cell2); });
    if (mapUI != nullptr) {
        mapUI->Reshuffled(*matrix);
    }
    if (onMapReset) {
        onMapReset();
    }
}

void GameManager::Swap(const Cell& cell1, const Cell& cell2) {
    std::swap((*matrix)[cell1], (*matrix)[cell2]);
    if (mapUI != nullptr) {
        mapUI->SwapCard(cell1, cell2);
    }
}

engine::Routine GameManager::ResetMapWithNotice() {
    RequestState(GameState::ResetMap);
    co_await engine::WaitForSeconds{2.0};
    // The clock runs on during the pause; a game lost meanwhile stays lost.
    if (GameIsLost()) {
        co_return;
    }
    ResetMap();
    RequestState(GameState::EnterLevel);
}

void GameManager::SaveGame() {
    // Before the first board or restore there is nothing of this game to keep, and writing
    // the empty counts would destroy the game stored earlier.
    if (matrix == nullptr || boardSearch != nullptr) {
        return;
    }
    Settings::SetGameMode(static_cast<int>(gameMode));
    Settings::SetDifficultLevel(static_cast<int>(difficultLevel));
    Settings::SetLevel(level);
    Settings::SetScore(score);
    Settings::SetRemainTime(static_cast<int>(remainTime));
    Settings::SetSearchNum(searchNum);
    Settings::SetShuffeNum(shuffeNum);
    Settings::SetPairNum(pairNum);
    Settings::SetTimeNum(timeNum);
    row = matrix->Rows();
    col = matrix->Cols();
    Settings::SetMatrix(RowMajorValues(*matrix));
    Settings::SetDeal(DealCode::Encode(deal));
    if (statistics != nullptr) {
        statistics->keeper.Report(score, level);
    }
}

void GameManager::forlife(const void* /*obj*/) {
    PlayOnce(&SoundBase::levelComplete);
    NewGame();
    RequestState(GameState::EnterLevel);
}

void GameManager::StateMachineEnter_StartGame(GameState /*state*/,
                                              const GeneralOptions* /*options*/) {
    level = 0;
    TakeDeal(chosenDeal ? *chosenDeal : DealDraws::NewDeal());
    if (statistics != nullptr) {
        statistics->keeper.Begin(gameMode, difficultLevel);
    }
    RequestState(GameState::CreateNextLevel);
}

void GameManager::StateMachineExit_StartGame(GameState /*state*/,
                                             const GeneralOptions* /*options*/) {
    PlayOnce(&SoundBase::levelComplete);
}

void GameManager::StateMachineEnter_CreateNextLevel(GameState /*state*/,
                                                    const GeneralOptions* /*options*/) {
    level = SaturatingAdd(level, 1);
    // Each level's board and reshuffles come from the deal and the level alone, so a game
    // continued from a save deals its next levels as the game that saved it would have.
    DealDraws::Start(deal, level);
    PlayOnce(&SoundBase::levelComplete);
    if (offersClearableBoards && Settings::ClearableBoards()) {
        StartRoutine(StartLevelOnClearableBoard());
    } else {
        StartLevel();
    }
}

void GameManager::StartLevel() {
    NewGame();
    // At once, so that no older board (of a lost game) is ever stored beside this game.
    SaveGame();
    RequestState(GameState::EnterLevel);
}

engine::Routine GameManager::StartLevelOnClearableBoard() {
    boardSearch = std::make_unique<ClearableBoardDraw>(row, col, GetGameStrategy(level));
    while (!boardSearch->Step(SolverSlices::kNodesPerFrame)) {
        co_await engine::NextFrame{};
    }
    engine::Trace::Emit("clearable", {{"level", level},
                                      {"found", boardSearch->Found()},
                                      {"draws", boardSearch->Draws()},
                                      {"nodes", boardSearch->Nodes()}});
    preparedBoard = boardSearch->Board();
    boardSearch.reset();
    StartLevel();
}

void GameManager::StateMachineEnter_EndLevel(GameState /*state*/,
                                             const GeneralOptions* /*options*/) {
    PlayOnce(&SoundBase::levelComplete);
    CountForStatistics(&GameFigures::levelsCleared);
    RequestState(GameState::CreateNextLevel);
    Media::Show(Media::Type::Interstitial);
}

void GameManager::StateMachineEnter_EndGame(GameState /*state*/,
                                            const GeneralOptions* /*options*/) {
    PlayOnce(&SoundBase::lose);
    if (statistics != nullptr) {
        statistics->keeper.End(score, level);
    }
    const std::string key = Settings::BestScoreKey(EnumName(gameMode), EnumName(difficultLevel));
    engine::Log::Warning(key);
    if (engine::PrefsStore* store = engine::Application::Preferences()) {
        if (store->GetInt(key, 0) < score) {
            store->SetInt(key, score);
        }
    }
    if (mapUI != nullptr) {
        mapUI->ShowLoseDialog();
    }
}

void GameManager::StateMachineEnter_LoadSavedGame(GameState /*state*/,
                                                  const GeneralOptions* /*options*/) {
    engine::Log::Info("StateMachineEnter_LoadSavedGame");
    // Every value is checked before any is taken: a game that cannot be restored must not
    // bring its values (a never-saved mode reads as zeros) into the new game that replaces it.
    const StoredGame saved = StoredGame::Read();
    engine::Log::Warning("length: " + std::to_string(saved.board.size()));
    if (const std::string problem = SavedGameCheck::Problem(saved, gameMode, difficultLevel);
        !problem.empty()) {
        StartNewGameInstead(problem);
        return;
    }
    level = saved.level;
    // A game saved without a deal gets a new one for the rest of its boards.
    const std::optional<uint64_t> savedDeal = DealCode::Decode(saved.deal);
    TakeDeal(savedDeal ? *savedDeal : DealDraws::NewDeal());
    DealDraws::Start(deal, level);
    gameStrategy = StrategyFactory::CreateInstance(GetGameStrategy(level));
    score = saved.score;
    remainTime = static_cast<float>(saved.remainTime);
    SetSearchNum(saved.searchNum);
    SetShuffeNum(saved.shuffeNum);
    pairNum = saved.pairNum;
    SetTimeNum(saved.timeNum);
    matrix = std::make_shared<Matrix>(FromRowMajor(saved.board, row, col));
    if (mapUI != nullptr) {
        mapUI->Initialize(matrix, *this, GetGameStrategy(level));
    }
    currentPairCellIds = CoreGame::GetAvailablePair(*matrix);
    if (statistics != nullptr) {
        statistics->keeper.Resume(gameMode, difficultLevel);
    }
    RequestState(GameState::EnterLevel);
}

void GameManager::StartNewGameInstead(const std::string& reason) {
    engine::Log::Warning("GameManager::StateMachineEnter_LoadSavedGame : " + reason +
                         "; starting a new game");
    // The new game's first save replaces the stored one, which may still be worth a look.
    if (engine::PrefsStore* store = engine::Application::Preferences()) {
        store->KeepCopyAside("the saved game of save mode " + std::to_string(Settings::SaveMode()) +
                             " cannot be restored (" + reason + ")");
    }
    isSavedGame = false;
    RequestState(GameState::StartGame);
}

void GameManager::TakeDeal(uint64_t number) {
    deal = number;
    engine::Trace::Emit("deal", {{"code", DealCode::Encode(deal)}});
}

void GameManager::CountForStatistics(int GameFigures::*figure) {
    if (statistics != nullptr) {
        statistics->keeper.Count(figure);
    }
}

const HandlerTable& GameManager::StateHandlers() const {
    static const HandlerTable table({
        {"StateMachineEnter_StartGame", &GameManager::StateMachineEnter_StartGame},
        {"StateMachineExit_StartGame", &GameManager::StateMachineExit_StartGame},
        {"StateMachineEnter_CreateNextLevel", &GameManager::StateMachineEnter_CreateNextLevel},
        {"StateMachineEnter_EndLevel", &GameManager::StateMachineEnter_EndLevel},
        {"StateMachineEnter_EndGame", &GameManager::StateMachineEnter_EndGame},
        {"StateMachineEnter_LoadSavedGame", &GameManager::StateMachineEnter_LoadSavedGame},
    });
    return table;
}

GameState GameManager::CurrentState() const {
    return fsm != nullptr ? fsm->_state : GameState::Entry;
}

void GameManager::RequestState(GameState state) {
    StateMachineChange(state, nullptr);
}

void GameManager::Awake() {
    engine::Application::SetVSyncCount(0);
    engine::Application::SetTargetFrameRate(60);
}

void GameManager::OnApplicationPause(bool paused) {
    if (paused) {
        Media::RequestAll();
    }
    SaveGame();
}

void GameManager::OnApplicationQuit() {
    SaveGame();
}

void GameManager::OnDestroy() {
    SaveGame();
    if (instance == this) {
        instance = nullptr;
    }
}
