// The options of a run of the game, in a window or headless.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ads/AdNetworkMode.h"

/// How long to run, from which seed, with which data folder, input, scene, screenshot and
/// ad network.
struct RunOptions {
    /// Ticks to run; none for "until the player quits" (headless runs default to 1).
    std::optional<uint64_t> frames;
    std::optional<uint64_t> seed;
    /// Where the preferences file lives; empty for the user's data folder.
    std::string dataDir;
    /// A file of input events to play (see engine/input/InputScript.h); empty for none.
    std::string scriptFile;
    /// The scene to open.
    std::string scene = "Empty";
    /// Where to write the last frame as a PNG; empty for none (headless runs only).
    std::string screenshot;
    /// How the simulated ad network answers ("--ads sim|off|fail").
    AdNetworkMode ads = AdNetworkMode::Sim;

    /// Parses options such as "--frames 10"; an unknown scene is refused here too. On a
    /// bad argument, returns nothing and sets `problem` to what is wrong.
    static std::optional<RunOptions> Parse(const std::vector<std::string>& arguments,
                                           std::string& problem);
};
