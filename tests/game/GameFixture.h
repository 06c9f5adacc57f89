// A game screen without drawing: a mode's manager and its board view, the sound holder on
// a recording device, a preference store in a temporary folder and a log of count events.
#pragma once

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "TempFolder.h"
#include "board/DifficultLevel.h"
#include "board/Matrix.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/GameLoop.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/render/Image.h"
#include "events/EventType.h"
#include "game/GameManager.h"
#include "game/GameMode.h"
#include "view/MapUI.h"

namespace game_test {

/// One published count: its key and its value.
struct CountEvent {
    Vorp::EventType key;
    int value;
    bool operator==(const CountEvent&) const = default;
};

/// Listens to the three count keys of the event dispatcher while it exists.
class CountEvents {
  public:
    CountEvents();
    ~CountEvents();
    CountEvents(const CountEvents&) = delete;
    CountEvents& operator=(const CountEvents&) = delete;

    std::vector<CountEvent> events;

  private:
    void OnCount(Vorp::EventType key, const std::any& data);
};

/// What a mode starts a game with at one difficulty.
struct ModeStart {
    GameMode mode;
    DifficultLevel difficulty;
    int shuffeNum;
    int searchNum;
    int timeNum;
    float matchTime;
    int pairNum;
};

/// Every mode at both difficulties, as the game's table gives them.
extern const ModeStart kModeStarts[8];

std::string Describe(GameMode mode, DifficultLevel difficulty);

/// A full Normal board (7 x 12) with pictures 1 to 25 twice each, none of them joinable.
Matrix StuckNormalBoard();

/// The pictures on the board, sorted, and which cells hold one: what a reshuffle keeps.
std::vector<int> Pictures(const Matrix& matrix);
std::vector<bool> Occupied(const Matrix& matrix);

class GameFixture : public ::testing::Test {
  protected:
    GameFixture();
    ~GameFixture() override;

    /// A new game screen holding the manager of `mode`, with its view wired.
    GameManager& CreateScreen(GameMode mode);
    /// CreateScreen, then the screen's hand-over of the options.
    GameManager& Start(GameMode mode, DifficultLevel difficulty, bool isSavedGame = false);
    static GeneralOptions Options(GameMode mode, DifficultLevel difficulty, bool isSavedGame);

    /// Like quitting the application and starting it again: the world goes (the manager
    /// saving as it is destroyed), the store is written and read back from its file.
    void Restart();

    /// Plays the record's pair as the board view does: StartPair when the player has
    /// joined it, FinishPair once its removal has played.
    void PlayPair();
    void StartPair();
    void FinishPair();
    /// PlayPair until the level number changes, waiting out automatic reshuffles.
    void ClearLevel();
    /// Replaces the board's cells (the view keeps sharing it) by a stuck one and asks the
    /// mode what to do about it, as after a pair.
    void GetStuck();

    GameState State() const { return manager->CurrentState(); }
    int PlayedCount(std::string_view clip) const;
    std::optional<int> Stored(std::string_view key) const;
    engine::World& World() { return loop->GetWorld(); }

    TempFolder folder;
    engine::NullAudioDevice device;
    std::unique_ptr<engine::PrefsStore> store;
    std::unique_ptr<engine::GameLoop> loop;
    std::unique_ptr<engine::HeadlessDriver> driver;
    CountEvents counts;
    GameManager* manager = nullptr;
    MapUI* view = nullptr;
    engine::Image* bar = nullptr;

  private:
    void Launch();
    void Close();

    engine::AudioDevice* previousDevice;
};

}  // namespace game_test
