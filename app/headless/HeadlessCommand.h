// `pairline --headless`: the game without a window, at a fixed time step.
#pragma once

#include "RunOptions.h"

class HeadlessCommand {
  public:
    /// Runs the ticks (one by default) and writes the screenshot if asked; returns the exit
    /// code: 0, 1 when drawing or writing the screenshot fails, 2 for a bad input script.
    static int Run(const RunOptions& options);
};
