// The options of a run of the game, in a window or headless.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ads/AdNetworkMode.h"
#include "board/DifficultLevel.h"
#include "scenes/SceneCatalog.h"

namespace CLI {
class App;
}

/// Window or headless, how long to run, from which seed, with which data folder, input,
/// scene and difficulty, screenshot and ad network.
struct RunOptions {
    /// Without a window, at a fixed step of 1/60 s.
    bool headless = false;
    /// Ticks to run; none for "until the player quits" (headless runs default to 1).
    std::optional<uint64_t> frames;
    std::optional<uint64_t> seed;
    /// Where the preferences file lives; empty for the user's data folder.
    std::string dataDir;
    /// A file of input events to play (see engine/input/InputScript.h); empty for none.
    std::string scriptFile;
    /// The scene to open; the home screen and the game scenes open through the scene loader,
    /// a game scene with a new game.
    /// Runs built in code (the simulation) open the empty scene.
    std::string scene = SceneCatalog::kEmpty;
    /// The scene of a command line without --scene: the home screen, through the loader.
    static constexpr const char* kDefaultScene = "Home";
    /// Whether the command line named the scene (--scene), the default's name included.
    bool sceneNamed = false;
    /// The difficulty of the game a game scene starts ("--difficulty normal|hard").
    DifficultLevel difficulty = DifficultLevel::Normal;
    /// A game scene continues the mode's saved game instead of starting a new one.
    bool continueGame = false;
    /// Where to write the run's trace (JSON Lines, see engine/trace/Trace.h); empty for none.
    std::string traceFile;
    /// Where to write the last frame as a PNG; empty for none (headless runs only).
    std::string screenshot;
    /// How the simulated ad network answers ("--ads sim|off|fail").
    AdNetworkMode ads = AdNetworkMode::Sim;
    /// Headless: a tick whose work takes longer than this many ms writes a "slow" {ms} trace
    /// event (none for no limit); for probes, as a figure of the machine's speed.
    std::optional<uint64_t> slowFrameMs;
    /// Where to write the run's input as a script that replays it; empty for none.
    std::string recordFile;
    /// The deal number a new game plays ("--deal CODE"); none for a deal of the seed's.
    std::optional<uint64_t> deal;

    /// The options that decide which game a run plays: the seed (when there is one), the
    /// scene, the difficulty, --continue, the ad network and the deal (when there is one), as
    /// command-line arguments.
    std::vector<std::string> GameArguments() const;

    /// Adds the options, bound to these fields, and --version to `app`, and sets the command
    /// line's defaults; the fields must outlive it.
    void AddTo(CLI::App& app);
};
