// `pairline simulate`: a whole game played headless by a bot, reported as JSON Lines.
#pragma once

#include <cstdio>

#include "SimulateOptions.h"

class SimulateCommand {
  public:
    /// The longest run in game seconds: a game that is neither lost nor stopped by its
    /// limits by then is stopped, with a warning, so that no run can go on for ever. The
    /// usage text names it.
    static constexpr double kMaxGameSeconds = 4 * 60 * 60;

    /// Plays the game of `options` at a fixed step of 1/60 s, writing one line per event on
    /// `output`. Returns 0 once the game is lost or stopped and saved; 1, with a message on
    /// stderr, when there is no saved game to continue (none, or one that fails
    /// SavedGameCheck), the output cannot be written or the game cannot be saved.
    static int Run(const SimulateOptions& options, std::FILE* output);
};
