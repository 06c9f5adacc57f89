// The player of the demo game: it shows the rule by playing pairs the way a player would.
#pragma once

#include <memory>

#include "board/Cell.h"
#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

class TapMarker;

namespace engine {
class PrefsStore;
}  // namespace engine

/// Lives in the demo's game screen. While the game takes touches it picks the pair the
/// simulation's First bot would (the manager's currentPairCellIds) and taps its two cards
/// through the engine's input, on the centres of the cells shown, slowly enough to follow.
/// Any press of the player's (a key, a click, a touch) loads the home screen.
///
/// From its creation to its OnDestroy the game's stored data is a copy kept in the data
/// folder's kPrefsFolder: the player's saved games, best scores and statistics are never
/// written by the demo. Made after every other object of its scene, it is the last to go.
class DemoPlayer : public engine::Component {
  public:
    /// The scene of the demo: the Leisure game screen with this player.
    static constexpr const char* kSceneName = "LeisureDemo";
    /// Where the copy of the stored data lives, under the player's data folder.
    static constexpr const char* kPrefsFolder = "demo";
    /// Seconds of looking at the board before the first card of each pair.
    static constexpr double kThinkSeconds = 1.2;
    /// Seconds between the two cards of a pair.
    static constexpr double kBetweenCardsSeconds = 0.6;

    DemoPlayer();
    ~DemoPlayer() override;

    /// Shows where each tap lands; borrowed from the same scene, may be null.
    TapMarker* tapMarker = nullptr;

  protected:
    void Start() override;
    void Update() override;
    /// The player's stored data is the game's again.
    void OnDestroy() override;

  private:
    /// The game is playing and not paused: the board view takes touches only then.
    static bool MayPlay();
    engine::Routine Play();
    /// A press and a release on the centre of the cell shown, marked; nothing without a
    /// board.
    void Tap(Cell cell);
    void GoHome();

    std::unique_ptr<engine::PrefsStore> demoStore;
    engine::PrefsStore* playerStore = nullptr;  // the application's; outlives the demo
    bool leaving = false;
};
