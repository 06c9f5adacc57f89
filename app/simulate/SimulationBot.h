// A player for simulated games: it plays pairs the way the board view plays a player's.
#pragma once

#include <optional>

#include "board/PairPicker.h"
#include "engine/core/Component.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"

class GameManager;
class SimulationLog;

/// In the playing state and while the game is not paused, the bot thinks for a while,
/// picks a pair, requests Matching and removes it through the manager, waits as the view's
/// removal routine does, then lets the manager check the board and goes back to playing.
/// It stops for good once its limits are reached, or when it finds no pair to play.
class SimulationBot : public engine::Component {
  public:
    /// How the bot plays and when it stops; no limit means "until the game is lost".
    struct Plan {
        BotKind bot = BotKind::First;
        double think = 0.5;  ///< seconds of game time before each pair
        std::optional<int> pairs;
        std::optional<int> levels;  ///< cleared levels
    };

    /// Borrows the manager of the same screen and the log, which must outlive the bot.
    SimulationBot(GameManager& manager, const Plan& plan, SimulationLog& log);

    /// The bot has stopped playing: a limit was reached, there was no pair to play, or an
    /// error ended its routine.
    bool Finished() const;

  protected:
    void Start() override;

  private:
    /// In the playing state and not paused: the board view takes touches only then.
    bool MayPlay() const;
    engine::Routine Play();
    /// Requests Matching and removes the pair; false when it finds none to play.
    bool RemovePair();
    /// After the removal: the manager's check, back to playing, and the limits.
    void FinishPair(int levelBefore);

    GameManager& manager;
    Plan plan;
    SimulationLog& log;
    engine::RoutineHandle playing;
    bool started = false;
    int pairsPlayed = 0;
    int levelsCleared = 0;
    bool finished = false;
};
