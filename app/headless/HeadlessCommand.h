// `pairline --headless`: the game's engine without a window, at a fixed time step.
#pragma once

#include "HeadlessOptions.h"

class HeadlessCommand {
  public:
    /// Boots the engine, runs the ticks and shuts down; returns the exit code.
    static int Run(const HeadlessOptions& options);
};
