// A screen of the game run as the headless command runs it, for the screens' benchmarks.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "GameSession.h"
#include "board/DifficultLevel.h"
#include "engine/backend/sdl/render/SoftwareCanvas.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/log/Log.h"
#include "game/GameManager.h"

/// A Hard game of one screen opened through the scene loader, drawn at 1280 x 720 on the
/// software canvas, with a fresh data folder (no saved game) and a fixed seed. The log is
/// silenced while it lives: every load warns once per card made.
class PlayingScreen {
  public:
    explicit PlayingScreen(const std::string& scene = "TimeModeScene",
                           DifficultLevel difficulty = DifficultLevel::Hard);
    ~PlayingScreen();
    PlayingScreen(const PlayingScreen&) = delete;
    PlayingScreen& operator=(const PlayingScreen&) = delete;

    /// Asks the scene loader for a new game of `scene` at this run's difficulty, as the
    /// restart does.
    void RequestLoad(const std::string& scene);
    /// Ticks until the loader has finished the load and the new screen's Initialize has
    /// started its game (its manager has left the state Entry); returns the ticks run.
    uint64_t RunUntilScreenStarted();
    /// Ticks until the loader has finished loading `scene`.
    void RunUntilLoaded(const std::string& scene);
    /// Ticks until the board takes touches (state EnterLevel).
    void RunUntilPlaying();
    /// Stores a preference, as an earlier run would have; before the first tick, the screen
    /// reads it as it starts.
    void SetPreference(std::string_view key, int value);
    /// One tick at the headless step.
    void Tick() { driver->RunFrames(1); }
    /// `count` ticks.
    void Ticks(int count) { driver->RunFrames(count); }
    /// Draws the current frame on the canvas.
    void Draw();
    /// Queues input script lines (engine/input/InputScript.h) from the next tick on; the
    /// frame numbers are counted from that tick (1 is the next one).
    void Script(const std::string& lines);
    /// Taps the two cards of the board's next pair and ticks until their removal (the red
    /// line, then the quarter turn) has begun.
    void StartRemoval();
    /// Whether a removal is playing on the board.
    bool Removing() { return Manager().CurrentState() == GameState::Matching; }

    /// The screen's game manager; throws when the scene has none.
    GameManager& Manager();
    /// Null while the loaded scene has no game manager yet.
    GameManager* FindManager();
    engine::World& World() { return session->Loop().GetWorld(); }

  private:
    /// Ticks until `done`; throws after a minute of game time.
    uint64_t TickUntil(const std::function<bool()>& done);

    engine::Log::Sink previousSink;
    std::filesystem::path dataDir;
    DifficultLevel difficulty;
    std::unique_ptr<engine::SoftwareCanvas> canvas;
    std::unique_ptr<GameSession> session;
    std::unique_ptr<engine::HeadlessDriver> driver;
};

/// One tick between two measured frames, itself not measured.
inline void TickUnmeasured(benchmark::State& state, PlayingScreen& screen) {
    state.PauseTiming();
    screen.Tick();
    state.ResumeTiming();
}

/// Measures the frames of the screen as it goes on, each after an unmeasured tick. A first
/// frame is drawn unmeasured: the texts and pictures of the screen are made once.
inline void MeasureFrames(benchmark::State& state, PlayingScreen& screen) {
    screen.Draw();
    for (auto _ : state) {
        TickUnmeasured(state, screen);
        screen.Draw();
    }
}
