/*
 * Builds a whole game without a window, with world, sound, preferences and one mode's screen, and
 * plays it by driving the manager's state machine directly. Launch and Close bracket one run of
 * the program, and Restart joins them while the preference folder stays, so a saved game can be
 * continued. Within a run, a screen has to be created before the pair and level helpers are used,
 * as they work on the current manager. The free functions supply boards and board summaries for
 * comparisons.
 */
#include "GameFixture.h"

#include <algorithm>

#include "audio/SoundBase.h"
#include "board/BaseUtil.h"
#include "board/CoreGame.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioSource.h"
#include "engine/random/Random.h"
#include "events/EventDispatcher.h"
#include "game/ChallengeModeManager.h"
#include "game/DifficultLevelNames.h"
#include "game/LeisureModeManager.h"
#include "game/SurvivalModeManager.h"
#include "game/TimeModeManager.h"
#include "settings/Settings.h"

namespace game_test {

namespace {

constexpr Vorp::EventType kCountKeys[] = {
    Vorp::EventType::SEARCH_CHANGE, Vorp::EventType::SHUFFE_CHANGE, Vorp::EventType::TIME_CHANGE};

// Looks the value up in the enum's name table and gives "?" for a value without an entry, so a
// test's label never fails.
template <NamedEnum T>
std::string NameOf(T value) {
    for (const auto& [entry, name] : EnumNames<T>::entries) {
        if (entry == value) {
            return std::string(name);
        }
    }
    return "?";
}

}  // namespace

CountEvents::CountEvents() {
    for (Vorp::EventType key : kCountKeys) {
        EventDispatcher::Instance().AddListener(
            key, EventDispatcher::Handler::Bind(this, &CountEvents::OnCount), 0);
    }
}

// The dispatcher outlives this object, so the listeners must be removed here or it would call into
// a dead one. A handler bound anew to the same object and method stands for the one that was
// added.
CountEvents::~CountEvents() {
    for (Vorp::EventType key : kCountKeys) {
        EventDispatcher::Instance().RemoveListener(
            key, EventDispatcher::Handler::Bind(this, &CountEvents::OnCount));
    }
}

// The cast throws std::bad_any_cast if an event carries anything but an int.
void CountEvents::OnCount(Vorp::EventType key, const std::any& data) {
    events.push_back({key, std::any_cast<int>(data)});
}

// The last number depends on the difficulty alone: 25 for Normal, the number of pairs
// StuckNormalBoard lays out, and 64 for Hard.
const ModeStart kModeStarts[8] = {
    {GameMode::Leisure, DifficultLevel::Normal, 5, 10, 0, 0, 25},
    {GameMode::Leisure, DifficultLevel::Hard, 10, 15, 0, 0, 64},
    {GameMode::Time, DifficultLevel::Normal, 10, 5, 3, 135, 25},
    {GameMode::Time, DifficultLevel::Hard, 10, 5, 3, 360, 64},
    {GameMode::Challenge, DifficultLevel::Normal, 6, 3, 0, 240, 25},
    {GameMode::Challenge, DifficultLevel::Hard, 10, 5, 0, 360, 64},
    {GameMode::Survival, DifficultLevel::Normal, 3, 3, 0, 480, 25},
    {GameMode::Survival, DifficultLevel::Hard, 6, 6, 0, 720, 64},
};

std::string Describe(GameMode mode, DifficultLevel difficulty) {
    return NameOf(mode) + NameOf(difficulty);
}

// Fills rows 1 to 5 and columns 1 to 10 and leaves the border empty: 50 cells for 25 pictures. The
// four steps add 8, 4, 8 and 5 pairs, and any change must keep every picture on exactly two cells
// with no path between them.
Matrix StuckNormalBoard() {
    Matrix board(7, 12);
    int picture = 0;
    // Inside, every card is walled in by its neighbours and its twin is not next to it.
    for (int c = 2; c <= 9; ++c) {
        board(2, c) = board(4, c) = ++picture;
    }
    // Twins stand two columns apart, 2 with 4, 3 with 5, 6 with 8 and 7 with 9, so a different
    // card always lies between them.
    for (int c : {2, 3, 6, 7}) {
        board(3, c) = board(3, c + 2) = ++picture;
    }
    // On the rim, twins face different sides of the border, too far round for two turns.
    for (int c = 2; c <= 9; ++c) {
        board(1, c) = board(5, c) = ++picture;
    }
    const std::pair<Cell, Cell> rimPairs[] = {
        {{1, 1}, {5, 10}}, {{5, 1}, {1, 10}}, {{2, 1}, {3, 10}},
        {{3, 1}, {4, 10}}, {{4, 1}, {2, 10}},
    };
    for (const auto& [first, second] : rimPairs) {
        board[first] = board[second] = ++picture;
    }
    return board;
}

// Sorting drops the positions, so a board and its reshuffle give equal lists. Empty cells are left
// out.
std::vector<int> Pictures(const Matrix& matrix) {
    std::vector<int> pictures;
    for (int r = 0; r < matrix.Rows(); ++r) {
        for (int c = 0; c < matrix.Cols(); ++c) {
            if (matrix(r, c) > 0) {
                pictures.push_back(matrix(r, c));
            }
        }
    }
    std::ranges::sort(pictures);
    return pictures;
}

// Goes row by row and includes the border, so two results are comparable only for boards of the
// same size.
std::vector<bool> Occupied(const Matrix& matrix) {
    std::vector<bool> occupied;
    for (int r = 0; r < matrix.Rows(); ++r) {
        for (int c = 0; c < matrix.Cols(); ++c) {
            occupied.push_back(matrix(r, c) > 0);
        }
    }
    return occupied;
}

GameFixture::GameFixture() : previousDevice(engine::AudioDevice::SetCurrent(&device)) {
    // Seeded once per fixture and before the first launch. Restart does not seed again, so a
    // second run goes on with the sequence.
    engine::Random::Seed(20240611);
    Launch();
}

GameFixture::~GameFixture() {
    // The world has to go while this fixture's audio device is still current. The save mode is
    // process-wide and is set back for the next test.
    Close();
    Settings::SetSaveMode(0);
    engine::AudioDevice::SetCurrent(previousDevice);
}

void GameFixture::Launch() {
    // The store opens the same folder at every launch, which is how a game saved before Restart is
    // found again. It is installed before any component exists.
    store = std::make_unique<engine::PrefsStore>(folder.Path());
    engine::Application::SetPreferences(store.get());
    loop = std::make_unique<engine::GameLoop>();
    driver = std::make_unique<engine::HeadlessDriver>(*loop);
    engine::GameObject& soundObject = World().CreateObject("SoundBase");
    soundObject.AddComponent<engine::AudioSource>();
    auto& sound = soundObject.AddComponent<SoundBase>();
    sound.levelComplete = device.AddClip("levelComplete", 0.5);
    sound.lose = device.AddClip("lose", 0.5);
}

// The three pointers refer to objects of the world and would dangle once it is gone. The driver
// holds the loop and goes before it, and the store goes last because a screen saves while it is
// being destroyed.
void GameFixture::Close() {
    manager = nullptr;
    view = nullptr;
    bar = nullptr;
    driver.reset();
    loop.reset();
    engine::Application::SetPreferences(nullptr);
    store.reset();
}

void GameFixture::Restart() {
    Close();
    Launch();
}

// Only builds and connects the screen. The caller still has to call Initialize, which lets a test
// add options of its own, such as a deal, first.
GameManager& GameFixture::CreateScreen(GameMode mode) {
    engine::GameObject& board = World().CreateObject("Board");
    view = &board.AddComponent<MapUI>();
    bar = &board.CreateChild("CountDownBar").AddComponent<engine::Image>();
    view->countDownBar = bar;
    engine::GameObject& object = World().CreateObject("GameManager");
    switch (mode) {
        case GameMode::Leisure:
            manager = &object.AddComponent<LeisureModeManager>();
            break;
        case GameMode::Time:
            manager = &object.AddComponent<TimeModeManager>();
            break;
        case GameMode::Challenge:
            manager = &object.AddComponent<ChallengeModeManager>();
            break;
        case GameMode::Survival:
            manager = &object.AddComponent<SurvivalModeManager>();
            break;
    }
    manager->mapUI = view;
    return *manager;
}

GameManager& GameFixture::Start(GameMode mode, DifficultLevel difficulty, bool isSavedGame) {
    CreateScreen(mode).Initialize(Options(mode, difficulty, isSavedGame), nullptr);
    return *manager;
}

GeneralOptions GameFixture::Options(GameMode mode, DifficultLevel difficulty, bool isSavedGame) {
    return GeneralOptions::Create("difficultLevel", difficulty, "gameMode", mode, "isSavedGame",
                                  isSavedGame);
}

void GameFixture::PlayPair() {
    // A failed ASSERT leaves only the function it stands in, so without this wrapper FinishPair
    // would run after a pair that never started.
    ASSERT_NO_FATAL_FAILURE(StartPair());
    FinishPair();
}

// Plays the first pair the manager itself lists as available. The ids are turned into cells with
// the board's column count, and the path is checked before the state changes.
void GameFixture::StartPair() {
    ASSERT_FALSE(manager->currentPairCellIds.Empty());
    const auto [keyId, valueId] = *manager->currentPairCellIds.First();
    const Cell first = BaseUtil::GetCellById(keyId, 0, manager->col);
    const Cell second = BaseUtil::GetCellById(valueId, 0, manager->col);
    ASSERT_FALSE(manager->CheckPairTwoCell(first, second).empty());
    manager->StateMachineChange(GameState::Matching, nullptr);
    manager->DoPair(first, second);
}

void GameFixture::FinishPair() {
    manager->CheckGameState();
    // If the check has already led to another state, such as a reshuffle, that state must stand.
    // Only a game still in Matching is returned to play.
    if (State() == GameState::Matching) {
        manager->StateMachineChange(GameState::EnterLevel, nullptr);
    }
}

void GameFixture::ClearLevel() {
    const int startLevel = manager->level;
    while (manager->level == startLevel) {
        if (State() == GameState::ResetMap) {
            // Removing a pair can leave the board stuck and start a reshuffle. The game runs on
            // for 2.1 seconds, after which it must be back in EnterLevel.
            driver->RunFor(2.1);
        }
        ASSERT_EQ(State(), GameState::EnterLevel);
        ASSERT_NO_FATAL_FAILURE(PlayPair());
    }
}

// Writes into the existing matrix, so whoever shares it sees the stuck board. It suits only a
// Normal game, and the pair count is set to match the 25 pairs laid out.
void GameFixture::GetStuck() {
    *manager->matrix = StuckNormalBoard();
    manager->pairNum = 25;
    ASSERT_TRUE(CoreGame::GetAvailablePair(*manager->matrix).Empty());
    manager->StateMachineChange(GameState::Matching, nullptr);
    manager->CheckGameState();
}

int GameFixture::PlayedCount(std::string_view clip) const {
    return static_cast<int>(std::ranges::count_if(
        device.Played(), [clip](const auto& playback) { return playback.clip == clip; }));
}

// An absent key gives nullopt, which keeps it apart from a stored 0.
std::optional<int> GameFixture::Stored(std::string_view key) const {
    return store->HasKey(key) ? std::optional<int>(store->GetInt(key)) : std::nullopt;
}

}  // namespace game_test
